/*
 * Ties the UI to the frame phases: canvases are updated before pointers are processed, so hits are
 * tested against the current layout, and cross-fades advance with the tweens. The registry is
 * shared state reached through Registry.
 */
#include "platform/ui/UIRuntime.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI::Detail
{

namespace
{
class UISystem final : public RuntimeSystem
{
public:
    void OnSampleInput() override
    {
        Canvas::ForceUpdateCanvases();
        ProcessPointers();
    }
    void OnAdvanceTweens(float delta, float unscaledDelta) override { AdvanceFades(delta, unscaledDelta); }
    void OnReset() override
    {
        Registry() = UIRegistry{};
        ResetEventSystem();
    }
};
} // namespace

UIRegistry& Registry()
{
    static UIRegistry s_registry;
    return s_registry;
}

void EnsureRuntime()
{
    static UISystem s_system;
    // OnReset leaves this flag alone, so the system is not added twice after a reset.
    static bool s_registered = false;
    if (!s_registered)
    {
        s_registered = true;
        // Pointers are routed from this frame's input: the input phase must come first.
        Input::EnsureRegistered();
        Runtime::AddSystem(&s_system);
    }
}

} // namespace Platform::UI::Detail
