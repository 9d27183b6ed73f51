#pragma once
// A store link on a button: a click opens the link of the running platform, when there is one.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace Talvor
{

struct AppLinkValues
{
    std::string m_iosUrl;
    std::string m_androidUrl;

    friend bool operator==(const AppLinkValues&, const AppLinkValues&) = default;
};

class AppLink : public Platform::Behaviour, public AppLinkValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "AppLink";
    static constexpr std::string_view TYPE_NAME = "AppLink";

    AppLink() = default;
    AppLink(const AppLink& other) : Behaviour(other), AppLinkValues(other) {}

    void OnClick();
    // The iPhone's link there, the Android one everywhere else.
    const std::string& Url() const;

protected:
    void OnCreated() override;

private:
    Platform::Handle<Platform::UI::Button> m_button;
};

} // namespace Talvor
