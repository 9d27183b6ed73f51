#pragma once
// A picture decoded from a download: RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform
{

struct DecodedImage
{
    int width{0};
    int height{0};
    // width * height * 4 bytes.
    std::vector<std::uint8_t> pixels;
};

// PNG or JPEG only. False, with the reason in `error`, for anything else, a damaged file or a
// picture of more than `maxPixels` pixels.
bool DecodeImage(std::span<const std::uint8_t> data, long long maxPixels, DecodedImage& out,
                 std::string& error);

} // namespace Platform
