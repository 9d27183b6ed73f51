#pragma once
// Base of the components that show something in the selected language. While enabled they are
// shown again on every language change; on enabling, when the language changed meanwhile.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace UniLocalisation
{

class LanguageFollower : public Platform::Behaviour
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    LanguageFollower() = default;
    // A copy starts without a listener.
    LanguageFollower(const LanguageFollower& other) : Behaviour(other) {}

    // Notes the language shown, then ShowLanguage().
    void Show();
    virtual void ShowLanguage() = 0;

private:
    Platform::ListenerId m_listener{0};
    std::string m_shownLanguageCode;
};

} // namespace UniLocalisation
