/*
 * Turns the bytes of a PNG or JPEG file into RGBA pixels using libpng and TurboJPEG. DecodeImage
 * picks the decoder from the leading bytes, not from a name or a declared type. Both decoders work
 * in the same order: read the header, test the size against the limit, allocate, decode, and fill
 * the output only once everything has succeeded. Failures come back as one sentence in `error`.
 */
#include "platform/net/DecodedImage.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <png.h>
#include <turbojpeg.h>

namespace Platform
{

namespace
{
constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t MARKER = 0xFF;
constexpr std::uint8_t START_OF_IMAGE = 0xD8;
constexpr std::size_t RGBA = 4;
constexpr const char* CANNOT_DECODE = "The image cannot be decoded: ";
constexpr const char* UNKNOWN_FORMAT = "it is neither a PNG nor a JPEG file.";

bool IsPng(std::span<const std::uint8_t> data)
{
    // The size test must come first, because std::equal reads all eight signature bytes from data.
    return data.size() >= sizeof PNG_SIGNATURE &&
           std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), data.begin());
}

// Where the JPEG starts: its first marker, which may follow fill bytes, or the size when the data
// is no JPEG.
std::size_t JpegStart(std::span<const std::uint8_t> data)
{
    // Stops at the last of a run of 0xFF bytes: for FF FF FF D8 it steps to 2, where FF D8 begins.
    // Writing at + 1 < size rather than size - 1 keeps empty data from wrapping around.
    std::size_t at = 0;
    while (at + 1 < data.size() && data[at] == MARKER && data[at + 1] == MARKER)
    {
        ++at;
    }
    return at + 1 < data.size() && data[at] == MARKER && data[at + 1] == START_OF_IMAGE ? at : data.size();
}

bool TooManyPixels(long long width, long long height, long long maxPixels, std::string& error)
{
    // Divides instead of multiplying, so huge sizes cannot overflow; height > 0 is tested first to
    // keep the division valid. With a limit of 100, 33 x 3 passes (100 / 3 is 33) and 34 x 3 does
    // not.
    if (width > 0 && height > 0 && width <= maxPixels / height)
    {
        return false;
    }
    error = "The image is " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, more than the limit of " + std::to_string(maxPixels) + ".";
    return true;
}

// The library's reason as the end of our sentence: without the name of the function that
// reported it, with a full stop.
std::string Reason(std::string detail)
{
    const std::size_t function = detail.find("(): ");
    if (function != std::string::npos)
    {
        // The 4 is the length of "(): ", so "tjInitDecompress(): No memory" leaves "No memory".
        detail.erase(0, function + 4);
    }
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' '))
    {
        detail.pop_back();
    }
    // Also keeps the back() below valid, which is undefined on an empty string.
    if (detail.empty())
    {
        detail = "the file is damaged";
    }
    if (detail.back() != '.')
    {
        detail += '.';
    }
    return CANNOT_DECODE + detail;
}

// Frees the reader's state on every path (freeing twice is harmless: the reader clears it).
struct PngReader
{
    // Zeroed first, then given its version: libpng requires both before a read begins.
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    // A copy would share the libpng state that image points to, and both destructors would free
    // it.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }
};

bool DecodePng(std::span<const std::uint8_t> data, long long maxPixels, DecodedImage& out, std::string& error)
{
    PngReader reader;
    png_image& image = reader.image;
    // Reads only the header, so the size can be judged before memory is set aside for the pixels.
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
    {
        error = Reason(image.message);
        return false;
    }
    if (TooManyPixels(image.width, image.height, maxPixels, error))
    {
        return false;
    }
    // Makes libpng convert every colour type to four 8-bit channels; pictures without transparency
    // get an opaque alpha.
    image.format = PNG_FORMAT_RGBA;
    // A 16-bit file that names no gamma is taken as sRGB, as 8-bit files are, not as linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const std::size_t width = image.width;
    const std::size_t height = image.height;
    // The row length is passed as a png_int_32, so width * 4 must fit in one; the second test
    // keeps the whole buffer size within size_t. Its divisor is not zero, since TooManyPixels has
    // turned away a width of 0.
    if (width > static_cast<std::size_t>(std::numeric_limits<png_int_32>::max()) / RGBA ||
        height > std::numeric_limits<std::size_t>::max() / (width * RGBA))
    {
        error = Reason("the picture does not fit in memory");
        return false;
    }
    std::vector<std::uint8_t> pixels(width * height * RGBA);
    // No background is needed because alpha is kept, and no colour map because the format has
    // none. The positive row length puts the top row first.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), static_cast<png_int_32>(width * RGBA),
                               nullptr))
    {
        error = Reason(image.message);
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels = std::move(pixels);
    return true;
}

// Lets unique_ptr close the decoder on each return path; it is not called for a null handle.
struct TurboJpegFree
{
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpeg = std::unique_ptr<void, TurboJpegFree>;

bool DecodeJpeg(std::span<const std::uint8_t> data, long long maxPixels, DecodedImage& out,
                std::string& error)
{
    const TurboJpeg decoder(tjInitDecompress());
    if (!decoder)
    {
        // With no handle to ask, the reason comes from TurboJPEG's global error text.
        error = Reason(tjGetErrorStr2(nullptr));
        return false;
    }
    // unsigned long has 32 bits on some platforms; DecodeImage has already limited the size to the
    // int range, so nothing is cut off.
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), data.data(), size, &width, &height, &subsampling, &colorspace) !=
        0)
    {
        error = Reason(tjGetErrorStr2(decoder.get()));
        return false;
    }
    // Tables alone, with no frame, read as a picture of no size.
    if (width <= 0 || height <= 0)
    {
        error = Reason("the JPEG file holds no picture");
        return false;
    }
    if (TooManyPixels(width, height, maxPixels, error))
    {
        return false;
    }
    // The factors are widened before multiplying, as 50000 x 50000 would overflow an int. The
    // decoder is given a pitch of 0, meaning rows of width * 4 bytes without padding, which is
    // what this size assumes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                     RGBA);
    // A damaged stream or one of too many progressive scans is refused, not shown half decoded.
    if (tjDecompress2(decoder.get(), data.data(), size, pixels.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING) != 0)
    {
        error = Reason(tjGetErrorStr2(decoder.get()));
        return false;
    }
    out.width = width;
    out.height = height;
    out.pixels = std::move(pixels);
    return true;
}
} // namespace

bool DecodeImage(std::span<const std::uint8_t> data, long long maxPixels, DecodedImage& out,
                 std::string& error)
{
    // Cleared before any check, so a failed call does not leave the caller with an earlier
    // picture.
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
    bool decoded = false;
    if (IsPng(data))
    {
        decoded = DecodePng(data, maxPixels, out, error);
    }
    else if (const std::size_t start = JpegStart(data); start < data.size())
    {
        // Skips the fill bytes, so the decoder's data begins at the start-of-image marker.
        decoded = DecodeJpeg(data.subspan(start), maxPixels, out, error);
    }
    else
    {
        error = std::string(CANNOT_DECODE) + UNKNOWN_FORMAT;
    }
    if (!decoded)
    {
        out = DecodedImage{};
        return false;
    }
    error.clear();
    return true;
}

} // namespace Platform
