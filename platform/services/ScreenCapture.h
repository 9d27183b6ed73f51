#pragma once
// Screen capture to a PNG file in the user data folder. The front end supplies the window's
// pixels; headless, the picture is blank (opaque black) at the screen's size.

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/DecodedImage.h"

namespace Platform
{

class ScreenCapture
{
public:
    // `fileName` is a plain file name (no folders). False, logged, when it is not, or when the
    // picture cannot be had or written. The file appears whole or not at all.
    static bool CaptureToFile(std::string_view fileName);
    // Where CaptureToFile puts `fileName`.
    static std::string PathOf(std::string_view fileName);

    // Fills the picture with what the screen shows; false when it cannot.
    static void SetPixelSource(std::function<bool(DecodedImage&)> source);
};

} // namespace Platform
