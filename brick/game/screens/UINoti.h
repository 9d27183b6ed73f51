#pragma once
// The timed notice "Noti": a message that closes itself after the scene's duration. Opened with
// [text id] or [text, true] for a text shown as given. A notice without a positive duration
// stays until closed, and the back key closes it.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UINotiValues
{
    // Seconds.
    float m_duration{2.0f};
    Platform::Handle<Platform::UI::Text> m_messageText;

    friend bool operator==(const UINotiValues&, const UINotiValues&) = default;
};

class UINoti : public Qel::UI::UILayer, public UINotiValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UINoti";
    static constexpr std::string_view TYPE_NAME = "UINoti";
    static constexpr std::string_view LAYER_NAME = "Noti";

    UINoti() = default;
    UINoti(const UINoti& other) : UILayer(other), UINotiValues(other) {}

    void OnOpen() override;

    float RemainedTime() const { return m_remainedTime; }

protected:
    void OnFrame() override;

private:
    float m_remainedTime{0.0f};
};

} // namespace Talvor
