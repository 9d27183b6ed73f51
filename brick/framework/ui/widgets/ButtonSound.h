#pragma once
// Plays an interface sound on every click of the button and every change of the toggle on its
// object, while enabled.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace Qel::UI
{

class ButtonSound : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.ButtonSound";
    static constexpr std::string_view TYPE_NAME = "ButtonSound";

    // Designer value: the interface sound's name.
    std::string m_sfxName;

    ButtonSound() = default;
    ButtonSound(const ButtonSound& other) : Behaviour(other), m_sfxName(other.m_sfxName) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Play();
};

} // namespace Qel::UI
