#pragma once
// A label that localises itself once, when it starts: its text at creation is the text id, shown
// unchanged when the text table gives nothing for it.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace Qel::UI::Helper
{

class Localize : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.Localize";
    static constexpr std::string_view TYPE_NAME = "Localize";

    const std::string& TextId() const { return m_textId; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    // The label on this object.
    Platform::Handle<Platform::UI::Text> m_uiText;
    std::string m_textId;
};

} // namespace Qel::UI::Helper
