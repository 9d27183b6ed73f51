#pragma once
// Shows the pressed state of one Button: an up look while it is up, a down look while it is down,
// the down look optionally only after a delay of scaled game time (a press shorter than the delay
// never shows it). Each kind changes one visual property.
//
// Kinds that work on a component of their own object when none is set take it when created, and
// again before a look while they still have none; a look with no target is skipped.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "uni/button/Button.h"
#include "uni/utilities/EventListener.h"

namespace UniButton
{

struct ButtonRendererValues
{
    // Designer values: the button followed, and the seconds from a press to the down look (0 or
    // less: at once).
    Platform::Handle<Button> button;
    float downDelay{0.0f};

    friend bool operator==(const ButtonRendererValues&, const ButtonRendererValues&) = default;
};

class ButtonRenderer : public Platform::Behaviour, public ButtonRendererValues
{
public:
    // A delayed down look is pending, with the seconds left.
    bool waitForDown{false};
    float waitTimeRemainingBeforeDown{0.0f};

    ButtonRenderer() = default;
    // A copy keeps the settings; it follows nothing until enabled.
    ButtonRenderer(const ButtonRenderer& other) : Platform::Behaviour(other), ButtonRendererValues(other) {}

    virtual void SetUp() = 0;
    virtual void SetDown() = 0;

    // Shows the button's current state (when the button component is enabled), then follows its
    // downs and ups. Following again replaces the previous subscription.
    virtual void Initialize();
    // For renderers created while the scene runs, once their button is set.
    void AfterRuntimeCreation() { Initialize(); }

    void OnCreated() override { ResolveTarget(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

protected:
    // Takes the kind's target from its own object when none is set.
    virtual void ResolveTarget() {}

    // The target, taken from this object when empty; nullptr when there is none.
    template <class T> T* Own(Platform::Handle<T>& target) const
    {
        if (!target)
        {
            target = GetComponent<T>();
        }
        return target.Get();
    }

private:
    void OnButtonDown();
    void ShowUp();
    void ShowDownNow();
    void StartDownDelay();
    void StopFollowing();

    Uni::EventListener m_down;
    Uni::EventListener m_up;
};

} // namespace UniButton
