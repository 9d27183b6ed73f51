#pragma once
// The app-wide toast: one line of text shown for a number of seconds above its sibling elements.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI
{
class Text;
}

struct MyTipViewValues
{
    Platform::Handle<Platform::UI::Text> lblText;

    friend bool operator==(const MyTipViewValues&, const MyTipViewValues&) = default;
};

class MyTipView : public Platform::Behaviour, public MyTipViewValues
{
public:
    MyTipView() = default;
    MyTipView(const MyTipView& other) : Platform::Behaviour(other), MyTipViewValues(other) {}
    static constexpr const char* TYPE_NAME = "MyTipView";
    static constexpr const char* MISSING_TOAST = "No toast exists to show: ";

    static inline Platform::Handle<MyTipView> instance;

    // Shows the registered toast with `text` and hides it `time` seconds (game time) later. Each
    // call's own timer hides it; none cancels an earlier one.
    static void ShowTips(std::string_view text, float time);

    void OnCreated() override;
    void OnStarted() override;

    void Show(std::string_view text, float time);
    Platform::Routine YieldClose(float time);
};
