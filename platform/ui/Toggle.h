#pragma once
// An on/off control. A click flips it; in a group, turning one on turns the others off, and the
// last one on cannot be turned off unless the group allows switching off. The check graphic
// shows the state (fading in and out with the Fade transition).

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

class ToggleGroup;

enum class ToggleTransition
{
    None,
    Fade,
};

struct ToggleValues
{
    // Raised with the new state when it changes (not for a change the group refused).
    UIEvent<bool> onValueChanged;
    bool m_isOn{true};
    Handle<ToggleGroup> m_group;
    Handle<Graphic> m_graphic;
    ToggleTransition m_toggleTransition{ToggleTransition::Fade};

    friend bool operator==(const ToggleValues&, const ToggleValues&) = default;
};

class Toggle : public Selectable, public IPointerClickHandler, public ToggleValues
{
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), ToggleValues(other) {}
    static constexpr float FADE_SECONDS = 0.1f;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return m_graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return m_toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_toggleTransition = transition; }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);
};

} // namespace Platform::UI
