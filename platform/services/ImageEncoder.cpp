/*
 * Turns a decoded picture into PNG or JPEG bytes in memory through stb_image_write, whose
 * implementation is compiled privately here without its file functions.
 */
#include "platform/services/ImageEncoder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
// clang-format off
#include "platform/net/detail/ThirdPartyWarningsOff.h"
#include <stb/stb_image_write.h>
#include "platform/net/detail/ThirdPartyWarningsOn.h"
// clang-format on

namespace Platform
{

namespace
{
// The encoders trust width and height for how far to read, so the buffer must hold exactly four
// bytes a pixel: 2 by 3 needs 24.
bool IsConsistent(const DecodedImage& image)
{
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() ==
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// The encoder may deliver its output in several pieces; context is the string that gathers them.
void Append(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
} // namespace

std::string EncodePng(const DecodedImage& image)
{
    std::string out;
    // The last argument is the row stride in bytes, with no padding.
    if (IsConsistent(image) && !stbi_write_png_to_func(&Append, &out, image.width, image.height, 4,
                                                       image.pixels.data(), image.width * 4))
    {
        // Pieces may have arrived before the failure; dropping them keeps empty as the sign of
        // failure.
        out.clear();
    }
    return out;
}

std::string EncodeJpeg(const DecodedImage& image, int quality)
{
    std::string out;
    // JPEG stores no alpha, so the fourth channel is ignored.
    if (IsConsistent(image) &&
        !stbi_write_jpg_to_func(&Append, &out, image.width, image.height, 4, image.pixels.data(), quality))
    {
        out.clear();
    }
    return out;
}

} // namespace Platform
