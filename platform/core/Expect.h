#pragma once
// Programmer errors: a call that breaks a precondition documented beside it. The message is
// evaluated only when the condition fails. A debug build stops
// at the call, so the fault shows where it was made; a release build logs the message and the
// function returns safely, as documented. Bad data (a damaged file, a malformed download) is not
// a programmer error: it is logged and handled wherever it is read.
//
//   Transform* Transform::GetChild(int index) const
//   {
//       if (!HUB_EXPECT(index >= 0 && index < ChildCount(), "Child index out of range."))
//       {
//           return nullptr;
//       }
//       ...

#include <string_view>

namespace Platform::Detail
{
[[noreturn]] void PreconditionBroken(const char* condition, std::string_view message, const char* file,
                                     int line);
// Logs the message as an error; false.
bool PreconditionRefused(std::string_view message);
} // namespace Platform::Detail

#ifdef NDEBUG
#define HUB_EXPECT(condition, message) ((condition) ? true : ::Platform::Detail::PreconditionRefused(message))
#else
#define HUB_EXPECT(condition, message)                                                                       \
    ((condition) ? true                                                                                      \
                 : (::Platform::Detail::PreconditionBroken(#condition, message, __FILE__, __LINE__), false))
#endif
