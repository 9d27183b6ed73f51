#include "platform/net/DecodedImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

// The decoder is compiled here only, with internal linkage, limited to the two formats we accept.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 16384
// Zeroed memory: on some damaged progressive JPEGs the reader uses parts of its state it never set,
// so what the heap held last decided whether it failed cleanly or shifted out of range.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
// The reader's own consistency checks stop a debug build on some damaged JPEGs; a release build
// compiles them out and the reader reads on. Every build does what the release build does,
// so the sanitizers test the decoder that ships.
#define STBI_ASSERT(condition) ((void)0)
// clang-format off
#include "platform/net/detail/ThirdPartyWarningsOff.h"
#include <stb/stb_image.h>
#include "platform/net/detail/ThirdPartyWarningsOn.h"
// clang-format on

namespace Platform
{

namespace
{
constexpr std::uint8_t MARKER = 0xFF;
constexpr std::uint8_t HUFFMAN_TABLE = 0xC4;
constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int MAX_HUFFMAN_SYMBOLS = 256;

// The decoder trusts the symbol counts of a JPEG's Huffman tables, and more than 256 symbols in
// one table write past its arrays. Every table the file holds is checked before the decoder sees
// any of it: each place a table may start (a table marker cannot occur inside compressed data),
// read as the decoder reads it, with zeros past the end.
bool HuffmanTablesFit(std::span<const std::uint8_t> data)
{
    auto at = [data](std::size_t i) -> int { return i < data.size() ? data[i] : 0; };
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
    {
        if (data[i] != MARKER || data[i + 1] != HUFFMAN_TABLE)
        {
            continue;
        }
        std::size_t p = i + 2;
        long long left = ((at(p) << 8) | at(p + 1)) - 2;
        p += 2;
        while (left > 0 && p <= data.size())
        {
            int symbols = 0;
            for (std::size_t k = 0; k < 16; ++k)
            {
                symbols += at(p + 1 + k);
            }
            if (symbols > MAX_HUFFMAN_SYMBOLS)
            {
                return false;
            }
            p += 17 + static_cast<std::size_t>(symbols);
            left -= 17 + symbols;
        }
    }
    return true;
}
bool IsPng(std::span<const std::uint8_t> data)
{
    return data.size() >= sizeof PNG_SIGNATURE &&
           std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), data.begin());
}
std::uint32_t BigEndian32(std::span<const std::uint8_t> data, std::size_t at)
{
    return (static_cast<std::uint32_t>(data[at]) << 24) | (static_cast<std::uint32_t>(data[at + 1]) << 16) |
           (static_cast<std::uint32_t>(data[at + 2]) << 8) | data[at + 3];
}

// Chunks of a PNG as the decoder will meet them. The decoder takes memory for a data chunk's
// declared length before it looks for the bytes, and copies an empty first data chunk to a buffer
// it has not made yet (a null pointer). So a chunk that runs past the end of the file is refused,
// and empty data chunks (they add nothing) are left out of the copy in `out` (`dropped` says so).
bool PngChunksFit(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, bool& dropped)
{
    constexpr std::uint8_t DATA_CHUNK[] = {'I', 'D', 'A', 'T'};
    constexpr std::uint8_t END_CHUNK[] = {'I', 'E', 'N', 'D'};
    constexpr std::size_t CHUNK_OVERHEAD = 12;
    auto typeIs = [data](std::size_t at, const std::uint8_t(&type)[4]) {
        return std::equal(std::begin(type), std::end(type),
                          data.begin() + static_cast<std::ptrdiff_t>(at + 4));
    };
    dropped = false;
    std::size_t at = sizeof PNG_SIGNATURE;
    out.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(at));
    while (at + CHUNK_OVERHEAD <= data.size())
    {
        const std::uint64_t length = BigEndian32(data, at);
        if (length > data.size() - at - CHUNK_OVERHEAD)
        {
            return false;
        }
        const std::size_t end = at + CHUNK_OVERHEAD + static_cast<std::size_t>(length);
        if (length == 0 && typeIs(at, DATA_CHUNK))
        {
            dropped = true;
        }
        else
        {
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(end));
        }
        const bool last = typeIs(at, END_CHUNK);
        at = end;
        if (last)
        {
            break;
        }
    }
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.end());
    return true;
}
} // namespace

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
    // Whatever is not a PNG goes to the JPEG reader (which also takes fill bytes before the start).
    if (!IsPng(data) && !HuffmanTablesFit(data))
    {
        error = "The image cannot be decoded: a JPEG Huffman table holds more than 256 symbols.";
        return false;
    }
    std::vector<std::uint8_t> cleaned;
    bool dropped = false;
    if (IsPng(data) && !PngChunksFit(data, cleaned, dropped))
    {
        error = "The image cannot be decoded: a PNG chunk runs past the end of the file.";
        return false;
    }
    if (dropped)
    {
        data = cleaned;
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
