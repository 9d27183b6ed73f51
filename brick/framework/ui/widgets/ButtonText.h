#pragma once
// Dims a button's label with the button: its own colour times the button's disabled colour when
// the button cannot be pressed, its own colour when it can, over 0.1 s.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Qel::UI::Helper
{

class ButtonText : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.ButtonText";
    static constexpr std::string_view TYPE_NAME = "ButtonText";
    static constexpr float TINT_TIME = 0.1f;

    ButtonText() = default;
    ButtonText(const ButtonText& other) : Behaviour(other) {}

    // Nothing without a label.
    void SetInteractable(const Platform::UI::Button& button, bool interactable);
    // The label's colour when this component was created.
    Platform::Color DefaultColor() const { return m_defColot; }

protected:
    void OnCreated() override;

private:
    // The running tint: a new one replaces it.
    Platform::Tween m_tint;
    Platform::Handle<Platform::UI::Text> m_text;
    Platform::Color m_defColot{Platform::Color::White()};
};

} // namespace Qel::UI::Helper
