#pragma once
// Plays an interface sound on every click of the button and every change of the toggle on its
// object, while enabled.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace Qel::UI
{

struct ButtonSoundValues
{
    // Designer value: the interface sound's name.
    std::string m_sfxName;

    friend bool operator==(const ButtonSoundValues&, const ButtonSoundValues&) = default;
};

class ButtonSound : public Platform::Behaviour, public ButtonSoundValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.ButtonSound";
    static constexpr std::string_view TYPE_NAME = "ButtonSound";

    ButtonSound() = default;
    ButtonSound(const ButtonSound& other) : Platform::Behaviour(other), ButtonSoundValues(other) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Play();
};

} // namespace Qel::UI
