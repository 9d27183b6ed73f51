#pragma once
// The device screen: size in pixels, dots per inch, safe area and orientation. The front end and
// tests set the values; the default is a portrait phone.

#include "platform/math/Rect.h"

namespace Platform
{

enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

class Screen
{
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
    static constexpr float DEFAULT_DPI = 320.0f;

    static int Width();
    static int Height();
    // Sizes below one pixel are refused (logged) and leave the screen as it was.
    static void SetResolution(int width, int height);

    static float Dpi();
    // Non-positive values are refused (logged).
    static void SetDpi(float dpi);

    // The part of the screen clear of notches and rounded corners, in pixels from the
    // bottom-left. The whole screen until set; a set area is kept inside the screen.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();

    // Switching between a portrait and a landscape orientation swaps width and height (the
    // window follows the device) and clears a set safe area.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static void ResetForTests();
};

} // namespace Platform
