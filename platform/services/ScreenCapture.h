#pragma once
// Screen capture to a PNG file in the user data folder. The front end supplies the screen's
// pixels; without a front end the picture is blank (opaque black) at the screen's size.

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
    // The developer's capture (command line, scripts): any path, relative to the working folder.
    // False when it cannot be written, with the reason in `error` (given also when the log is off).
    static bool CaptureToPath(const std::string& path, std::string& error);

    // Fills the picture with what the screen shows; false when it cannot.
    static void SetPixelSource(std::function<bool(DecodedImage&)> source);
};

} // namespace Platform
