#pragma once
// Delayed and repeating calls of behaviours, run on game time in the routine phase.

#include <functional>
#include <string_view>

#include "platform/core/Object.h"

namespace Platform
{

class Invokes
{
public:
    static void Add(ObjectId owner, std::string_view name, float delay, float repeat,
                    std::function<void()> call);
    static void Cancel(ObjectId owner, std::string_view name);
    static void CancelAll(ObjectId owner);
    static bool IsPending(ObjectId owner, std::string_view name);
    static bool IsPendingAny(ObjectId owner);
    static void RunDue();
    static void ResetForTests();
};

} // namespace Platform
