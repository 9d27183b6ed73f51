#pragma once
// Every panel of the solitaire is a group of the one scene: shown at full opacity taking input at
// its place, hidden transparent and letting input through far off screen. A panel counts as
// visible when its opacity is exactly 1.

#include "platform/math/Vector2.h"

namespace Platform::UI
{
class CanvasGroup;
}

struct Panel
{
    static constexpr Platform::Vector2 SHOWN{0.0f, 0.0f};
    static constexpr Platform::Vector2 POPUP_SHOWN{0.0f, 150.0f};
    static constexpr Platform::Vector2 HIDDEN{10000.0f, 10000.0f};
    static constexpr Platform::Vector2 SETTINGS_HIDDEN{5000.0f, 0.0f};

    static void Show(Platform::UI::CanvasGroup* group, Platform::Vector2 at = SHOWN);
    static void Hide(Platform::UI::CanvasGroup* group, Platform::Vector2 at = HIDDEN);
    static bool IsVisible(const Platform::UI::CanvasGroup* group);
};
