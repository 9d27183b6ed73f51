#pragma once
// Tests of programmer errors (see platform/core/Expect.h): a debug build must stop at the call
// with the message; a release build must log it as an error and go on, so a test checks the safe
// result after the macro when PRECONDITIONS_STOP is false.

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace Platform::Testing
{
#ifdef NDEBUG
inline constexpr bool PRECONDITIONS_STOP = false;
#else
inline constexpr bool PRECONDITIONS_STOP = true;
#endif
} // namespace Platform::Testing

#ifdef NDEBUG
#define EXPECT_PRECONDITION_BROKEN(statement, message)                                                       \
    do                                                                                                       \
    {                                                                                                        \
        ::Platform::LogCapture precondition_log_;                                                            \
        statement;                                                                                           \
        EXPECT_TRUE(precondition_log_.Contains(::Platform::LogLevel::Error, message)) << #statement;         \
    } while (false)
#else
#define EXPECT_PRECONDITION_BROKEN(statement, message) EXPECT_DEATH(statement, message)
#endif
