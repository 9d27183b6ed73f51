#pragma once
// Calls that a service owes its caller, run on the main thread in a later frame (never inside the
// call that queued them), before routines resume. The stand-ins deliver their results this way.

#include <functional>

namespace Platform
{

class MainThreadQueue
{
public:
    // Runs `call` in the first frame after this one in which `realSeconds` of real time have passed.
    static void Post(std::function<void()> call, float realSeconds = 0.0f);
    static int PendingCount();
};

} // namespace Platform
