/*
 * Holds one process-wide record of the simulated display and lets callers read and change it.
 * Setters check or clamp their input before writing, and those that store a value call
 * Input::EnsureRegistered first. Size, orientation and safe area are linked: a new size trims a
 * set safe area, while a turn between portrait and landscape swaps the sides and drops it.
 */
#include "platform/input/Screen.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace Platform
{

namespace
{
struct ScreenState
{
    int width{Screen::DEFAULT_WIDTH};
    int height{Screen::DEFAULT_HEIGHT};
    float dpi{Screen::DEFAULT_DPI};
    Rect safeArea{};
    bool safeAreaSet{false};
    ScreenOrientation orientation{ScreenOrientation::Portrait};
};

// Built on first use, so callers running during static initialisation still find the defaults in
// place.
ScreenState& S()
{
    static ScreenState s_state;
    return s_state;
}

bool IsLandscape(ScreenOrientation o)
{
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

Rect ClampToScreen(Rect area)
{
    const float w = static_cast<float>(S().width);
    const float h = static_cast<float>(S().height);
    const float xMin = Mathf::Clamp(area.XMin(), 0.0f, w);
    const float yMin = Mathf::Clamp(area.YMin(), 0.0f, h);
    // The lower bound is the clamped xMin, so an area wholly off screen collapses to zero width
    // instead of going negative. On a 1080 wide screen, 1000..1200 becomes 1000..1080.
    const float xMax = Mathf::Clamp(area.XMax(), xMin, w);
    const float yMax = Mathf::Clamp(area.YMax(), yMin, h);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}
} // namespace

int Screen::Width()
{
    return S().width;
}
int Screen::Height()
{
    return S().height;
}

void Screen::SetResolution(int width, int height)
{
    if (width < 1 || height < 1)
    {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused.");
        return;
    }
    // The input system owns the reset of these values.
    Input::EnsureRegistered();
    S().width = width;
    S().height = height;
    if (S().safeAreaSet)
    {
        // Trimming is permanent: growing the screen again does not bring back the part cut off
        // here.
        S().safeArea = ClampToScreen(S().safeArea);
    }
}

float Screen::Dpi()
{
    return S().dpi;
}

void Screen::SetDpi(float dpi)
{
    // Written as a negated test so that NaN is refused too.
    if (!(dpi > 0.0f))
    {
        Log::Warning("Screen dpi " + std::to_string(dpi) + " refused.");
        return;
    }
    Input::EnsureRegistered();
    S().dpi = dpi;
}

Rect Screen::SafeArea()
{
    if (S().safeAreaSet)
    {
        return S().safeArea;
    }
    return Rect(0.0f, 0.0f, static_cast<float>(S().width), static_cast<float>(S().height));
}

void Screen::SetSafeArea(Rect area)
{
    Input::EnsureRegistered();
    S().safeArea = ClampToScreen(area);
    S().safeAreaSet = true;
}

void Screen::ClearSafeArea()
{
    S().safeAreaSet = false;
}

ScreenOrientation Screen::Orientation()
{
    return S().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    Input::EnsureRegistered();
    ScreenState& s = S();
    // Taken from the current size, not the previous orientation, so a size set by SetResolution
    // counts. A square screen counts as portrait.
    const bool wasLandscape = s.width > s.height;
    s.orientation = orientation;
    if (orientation == ScreenOrientation::AutoRotation || IsLandscape(orientation) == wasLandscape)
    {
        return;
    }
    // From 1080x1920, LandscapeLeft gives 1920x1080; LandscapeRight after that returns early above
    // and keeps it.
    std::swap(s.width, s.height);
    s.safeAreaSet = false;
}

void Screen::ResetForTests()
{
    S() = ScreenState{};
}

} // namespace Platform
