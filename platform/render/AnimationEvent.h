#pragma once
// An event at a time of a state's clip, and the interface of the components that receive them.
// When an animator's state passes an event's time, every component on the animator's object that
// is an AnimationEventReceiver gets it, and so does a handler registered on the animator under
// the event's function name. A looping state passes each event once per loop.

#include <string>

namespace Platform
{

struct AnimationEvent
{
    // Seconds into the clip.
    float time{0.0f};
    std::string functionName;
    std::string stringParameter;
    float floatParameter{0.0f};
    int intParameter{0};
};

class AnimationEventReceiver
{
public:
    virtual ~AnimationEventReceiver() = default;
    // Dispatch on event.functionName.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace Platform
