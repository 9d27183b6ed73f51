// Feeds each input to the picture decoder as a downloaded icon. A picture it accepts must be
// within the pixel limit with four bytes a pixel, and must come back unchanged through a PNG.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/net/DecodedImage.h"
#include "platform/services/ImageEncoder.h"

namespace
{
using FuzzSupport::Check;
constexpr long long MAX_PIXELS = 512 * 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    Platform::DecodedImage image;
    std::string error;
    if (!Platform::DecodeImage(std::span<const std::uint8_t>(data, size), MAX_PIXELS, image, error))
    {
        Check(!error.empty());
        return 0;
    }
    Check(image.width > 0 && image.height > 0);
    Check(static_cast<long long>(image.width) * image.height <= MAX_PIXELS);
    Check(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4);
    const std::string png = Platform::EncodePng(image);
    Check(!png.empty());
    Platform::DecodedImage again;
    Check(Platform::DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, MAX_PIXELS,
                                again, error));
    Check(again.width == image.width && again.height == image.height && again.pixels == image.pixels);
    return 0;
}
