/*
 * Writes the screen as a PNG. CaptureToFile admits plain names only and passes the full path to
 * CaptureToPath, which gets pixels from the installed source or from Blank, encodes them, writes a
 * temporary file and renames it into place. CaptureToPath gives its failures as text and logs
 * nothing itself; CaptureToFile logs that text.
 */
#include "platform/services/ScreenCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/input/Screen.h"
#include "platform/services/ImageEncoder.h"

namespace Platform
{

namespace
{
constexpr std::uint8_t OPAQUE = 255;

// The hook's lambda removes the source, after which captures are blank again.
std::function<bool(DecodedImage&)>& Source()
{
    static std::function<bool(DecodedImage&)> s_source;
    static const ResetHook s_hooked{[] { s_source = nullptr; }};
    return s_source;
}

bool IsPlainFileName(std::string_view name)
{
    // Without separators or dot names the path stays in the user data folder; a NUL would cut it
    // short when passed as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

DecodedImage Blank(int width, int height)
{
    DecodedImage image{width, height, {}};
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // Alpha is the fourth byte of each pixel: a 2 by 1 picture has 8 bytes, with alpha at 3 and 7.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    {
        image.pixels[i] = OPAQUE;
    }
    return image;
}
} // namespace

std::string ScreenCapture::PathOf(std::string_view fileName)
{
    return Application::UserDataFolder() + "/" + std::string(fileName);
}

bool ScreenCapture::CaptureToFile(std::string_view fileName)
{
    if (!IsPlainFileName(fileName))
    {
        Log::Warning("A screen capture needs a plain file name; refused: " + std::string(fileName));
        return false;
    }
    std::string error;
    if (!CaptureToPath(PathOf(fileName), error))
    {
        Log::Warning(error);
        return false;
    }
    return true;
}

bool ScreenCapture::CaptureToPath(const std::string& path, std::string& error)
{
    DecodedImage picture;
    if (Source())
    {
        if (!Source()(picture))
        {
            error = "The screen's pixels could not be read; no capture written.";
            return false;
        }
    }
    else
    {
        picture = Blank(Screen::Width(), Screen::Height());
    }
    const std::string png = EncodePng(picture);
    if (png.empty())
    {
        error = "The screen capture could not be encoded.";
        return false;
    }
    // Written beside the target, so a failed write leaves an earlier capture at the path
    // untouched.
    const std::string temp = path + ".part";
    errno = 0;
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Saved now because fclose may change errno.
    const int writeError = errno;
    // fclose stands before written so that an opened file is closed even after a short write. Its
    // result counts too, since buffered bytes may fail only when flushed.
    written = out && std::fclose(out) == 0 && written;
    if (!written)
    {
        // A zero writeError means the failure came from fclose, so the current errno is used.
        error =
            "Cannot write the screen capture " + path + ": " + std::strerror(writeError ? writeError : errno);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = "Cannot write the screen capture " + path + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

void ScreenCapture::SetPixelSource(std::function<bool(DecodedImage&)> source)
{
    Source() = std::move(source);
}

} // namespace Platform
