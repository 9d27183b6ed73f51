#pragma once
// Dims a button's icon with the button: to the button's disabled colour when it cannot be
// pressed, back to its normal colour when it can, over 0.1 s.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Qel::UI::Helper
{

class ButtonIcon : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.ButtonIcon";
    static constexpr std::string_view TYPE_NAME = "ButtonIcon";
    static constexpr float TINT_TIME = 0.1f;

    ButtonIcon() = default;
    ButtonIcon(const ButtonIcon& other) : Behaviour(other) {}

    // Nothing without an image.
    void SetInteractable(const Platform::UI::Button& button, bool interactable);

protected:
    void OnCreated() override;

private:
    // The running tint: a new one replaces it.
    Platform::Tween m_tint;
    // The image on this object.
    Platform::Handle<Platform::UI::Image> m_image;
};

} // namespace Qel::UI::Helper
