#pragma once
// "StartPlay": the caption of every play's start. It pops in, stays a moment, pops out and
// closes itself, ending where it began (scale 3, transparent).

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UIStartPlayValues
{
    Platform::Handle<Platform::UI::Text> m_captionText;

    friend bool operator==(const UIStartPlayValues&, const UIStartPlayValues&) = default;
};

class UIStartPlay : public Qel::UI::UILayer, public UIStartPlayValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIStartPlay";
    static constexpr std::string_view LAYER_NAME = "StartPlay";
    static constexpr float HIDDEN_SCALE = 3.0f;
    // Seconds of game time.
    static constexpr float POP_TIME = 0.5f;
    static constexpr float SHOW_WAIT = 1.0f;
    static constexpr float HIDE_WAIT = 0.5f;

    UIStartPlay() = default;
    UIStartPlay(const UIStartPlay& other) : UILayer(other), UIStartPlayValues(other) {}

    void OnOpen() override;

protected:
    void OnCreated() override;

private:
    Platform::Routine Caption();
};

} // namespace Talvor
