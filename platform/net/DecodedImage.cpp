#include "platform/net/DecodedImage.h"

#include <cstring>
#include <limits>

// The decoder is compiled here only, with internal linkage, limited to the two formats we accept.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 16384
// clang-format off
#include "platform/net/detail/ThirdPartyWarningsOff.h"
#include <stb/stb_image.h>
#include "platform/net/detail/ThirdPartyWarningsOn.h"
// clang-format on

namespace Platform
{

bool DecodeImage(std::span<const std::uint8_t> data, long long maxPixels, DecodedImage& out,
                 std::string& error)
{
    out = DecodedImage{};
    if (data.empty())
    {
        error = "The image is empty.";
        return false;
    }
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        error = "The image file is too large.";
        return false;
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(data.data());
    const int length = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Check the size before any pixel memory is taken.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels))
    {
        error = std::string("The image cannot be decoded: ") + stbi_failure_reason();
        return false;
    }
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > maxPixels)
    {
        error = "The image is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than the limit of " + std::to_string(maxPixels) + ".";
        return false;
    }
    stbi_uc* decoded = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!decoded)
    {
        error = std::string("The image cannot be decoded: ") + stbi_failure_reason();
        return false;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    out.width = width;
    out.height = height;
    out.pixels.assign(decoded, decoded + size);
    stbi_image_free(decoded);
    error.clear();
    return true;
}

} // namespace Platform
