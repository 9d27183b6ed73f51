#pragma once
// Base of the controls: the interactable flag, the visual state (normal, highlighted, pressed,
// selected, disabled) and the transition that shows it on the target graphic. A control inside a
// canvas group that is not interactable counts as not interactable; it still catches the pointer
// (what is beneath gets nothing) but ignores it.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"

namespace Platform
{
class Sprite;
}

namespace Platform::UI
{

class Graphic;

enum class SelectableTransition
{
    None,
    ColorTint,
    SpriteSwap,
    Animation,
};

enum class SelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled,
};

// Tints multiplied into the target graphic's colour, per state.
struct ColorBlock
{
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier{1.0f};
    // Seconds, real time.
    float fadeDuration{0.1f};

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// Sprites shown on the target image per state (none: the image's own sprite).
struct SpriteState
{
    std::shared_ptr<const Sprite> highlightedSprite;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> selectedSprite;
    std::shared_ptr<const Sprite> disabledSprite;

    friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

// Animator trigger names per state: the Animation transition sets the current state's trigger on
// the Animator of the control's object (triggers its controller lacks are skipped).
struct AnimationTriggers
{
    std::string normalTrigger{"Normal"};
    std::string highlightedTrigger{"Highlighted"};
    std::string pressedTrigger{"Pressed"};
    std::string selectedTrigger{"Selected"};
    std::string disabledTrigger{"Disabled"};

    friend bool operator==(const AnimationTriggers&, const AnimationTriggers&) = default;
};

struct SelectableValues
{
    bool m_interactable{true};
    SelectableTransition m_transition{SelectableTransition::ColorTint};
    ColorBlock m_colors;
    SpriteState m_spriteState;
    AnimationTriggers m_animationTriggers;
    Handle<Graphic> m_targetGraphic;

    friend bool operator==(const SelectableValues&, const SelectableValues&) = default;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   private SelectableValues
{
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Own flag and every canvas group above allow it.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return m_transition; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return m_spriteState; }
    void SetSprites(const SpriteState& sprites) { m_spriteState = sprites; }
    const AnimationTriggers& Triggers() const { return m_animationTriggers; }
    void SetTriggers(const AnimationTriggers& triggers) { m_animationTriggers = triggers; }
    // The graphic the transition acts on; the graphic on the control's own object when unset.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const { return m_state; }
    // The animator trigger of the current state (Animation transition).
    const std::string& CurrentTrigger() const;
    bool IsPressed() const;
    bool IsHighlighted() const;
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : Behaviour(other), SelectableValues(other) {}
    // Shows the state; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    SelectionState ComputeState() const;
    bool GroupsAllowInteraction() const;
    void SetAnimatorTrigger() const;

    // Run state.
    SelectionState m_state{SelectionState::Normal};
    bool m_pointerInside{false};
    bool m_pointerDown{false};
    bool m_hasSelection{false};
    bool m_wasInteractable{true};
    // What the canvas groups above said, as of the version it was asked at.
    mutable bool m_groupsAllow{true};
    mutable bool m_groupsKnown{false};
    mutable CanvasGroup::Version m_groupsVersion;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI
