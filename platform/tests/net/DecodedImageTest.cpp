#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/net/DecodedImage.h"
#include "platform/services/ImageEncoder.h"

using namespace Platform;

namespace
{
const std::string CANNOT_DECODE = "The image cannot be decoded: ";

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> ReadCorpus(const std::string& name)
{
    std::ifstream in(std::string(HUB_IMAGE_CORPUS) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two flat halves, so a JPEG keeps the colours closely.
DecodedImage Halves(int width, int height)
{
    DecodedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (x < width / 2)
            {
                image.pixels.insert(image.pixels.end(), {200, 40, 30, 255});
            }
            else
            {
                image.pixels.insert(image.pixels.end(), {20, 90, 220, 255});
            }
        }
    }
    return image;
}

// PNG chunks written by hand, for what the encoder does not write.
void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void AppendChunk(std::vector<std::uint8_t>& png, const std::string& type,
                 const std::vector<std::uint8_t>& data)
{
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> checked(type.begin(), type.end());
    checked.insert(checked.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : checked)
    {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
        {
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
        }
    }
    png.insert(png.end(), checked.begin(), checked.end());
    AppendBigEndian(png, crc ^ 0xFFFFFFFFu);
}

// A one-row 16-bit grey PNG of `samples`, naming no gamma, its data in one stored (uncompressed) block.
std::vector<std::uint8_t> GreyPng16(const std::vector<std::uint16_t>& samples)
{
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(samples.size()));
    AppendBigEndian(header, 1);
    header.insert(header.end(), {16, 0, 0, 0, 0});
    AppendChunk(png, "IHDR", header);
    std::vector<std::uint8_t> row{0};
    for (const std::uint16_t sample : samples)
    {
        row.insert(row.end(), {static_cast<std::uint8_t>(sample >> 8), static_cast<std::uint8_t>(sample)});
    }
    const auto length = static_cast<std::uint16_t>(row.size());
    std::vector<std::uint8_t> data{0x78,
                                   0x01,
                                   0x01,
                                   static_cast<std::uint8_t>(length),
                                   static_cast<std::uint8_t>(length >> 8),
                                   static_cast<std::uint8_t>(~length),
                                   static_cast<std::uint8_t>(~length >> 8)};
    data.insert(data.end(), row.begin(), row.end());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : row)
    {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    AppendBigEndian(data, (b << 16) | a);
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return png;
}

// A JPEG start with one Huffman table of `symbols` symbols (counts spread over the 16 lengths).
std::vector<std::uint8_t> JpegWithHuffmanTable(int symbols)
{
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xC4};
    const int length = 2 + 17 + symbols;
    bytes.push_back(static_cast<std::uint8_t>(length >> 8));
    bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
    bytes.push_back(0x00);
    int left = symbols;
    for (int i = 0; i < 16; ++i)
    {
        const int count = std::min(left, 255);
        bytes.push_back(static_cast<std::uint8_t>(count));
        left -= count;
    }
    bytes.insert(bytes.end(), static_cast<std::size_t>(symbols), 0x01);
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

// A valid progressive grey JPEG of one 8 x 8 block whose coefficients are all zero (a flat 128),
// sent in 64 * (bits + 1) scans: each of the 64 coefficients first at `bits` bits of precision
// shed, then refined one bit a scan. Every scan codes its one block in a single bit.
std::vector<std::uint8_t> ProgressiveGreyJpeg(int bits)
{
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    bytes.insert(bytes.end(), 64, 0x01);
    // Progressive frame: 8 bits, 8 x 8, one component (id 1, no subsampling, table 0).
    bytes.insert(bytes.end(), {0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
    // A DC and an AC table, each holding one code of one bit for symbol 0 (no difference / end of band).
    for (const std::uint8_t table : {0x00, 0x10})
    {
        bytes.insert(bytes.end(), {0xFF, 0xC4, 0x00, 0x14, table, 0x01});
        bytes.insert(bytes.end(), 15, 0x00);
        bytes.push_back(0x00);
    }
    auto scan = [&bytes](int first, int high, int low)
    {
        const auto successive = static_cast<std::uint8_t>((high << 4) | low);
        const auto band = static_cast<std::uint8_t>(first);
        // The bit 0, padded with ones.
        bytes.insert(bytes.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, band, band, successive, 0x7F});
    };
    for (int coefficient = 0; coefficient < 64; ++coefficient)
    {
        scan(coefficient, 0, bits);
        for (int bit = bits; bit > 0; --bit)
        {
            scan(coefficient, bit, bit - 1);
        }
    }
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

// Refused with a reason and nothing decoded; returns the reason.
std::string ExpectRefused(const std::vector<std::uint8_t>& bytes, const std::string& what)
{
    DecodedImage image{5, 5, std::vector<std::uint8_t>(100, 1)};
    std::string error;
    EXPECT_FALSE(DecodeImage(bytes, 1 << 20, image, error)) << what;
    EXPECT_EQ(error.rfind(CANNOT_DECODE, 0), 0u) << what << ": " << error;
    EXPECT_EQ(image.width, 0) << what;
    EXPECT_EQ(image.height, 0) << what;
    EXPECT_TRUE(image.pixels.empty()) << what;
    return error;
}
} // namespace

TEST(DecodeImage, PicturesComeBackThroughAPng)
{
    DecodedImage picture{3, 2, {}};
    for (int i = 0; i < 6; ++i)
    {
        picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(40 * i), 7, 200, 255});
    }
    const std::string png = EncodePng(picture);
    DecodedImage again;
    std::string error;
    ASSERT_TRUE(DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, 6, again, error))
        << error;
    EXPECT_EQ(again.width, 3);
    EXPECT_EQ(again.height, 2);
    EXPECT_EQ(again.pixels, picture.pixels);
    EXPECT_TRUE(error.empty());
}

TEST(DecodeImage, AJpegComesBackCloseToItsPixels)
{
    const DecodedImage picture = Halves(16, 8);
    const std::vector<std::uint8_t> jpeg = Bytes(EncodeJpeg(picture, 100));
    // Fill bytes may stand before the first marker.
    std::vector<std::uint8_t> filled = jpeg;
    filled.insert(filled.begin(), 3, 0xFF);
    for (const std::vector<std::uint8_t>& bytes : {jpeg, filled})
    {
        DecodedImage again;
        std::string error;
        ASSERT_TRUE(DecodeImage(bytes, 16 * 8, again, error)) << error;
        ASSERT_EQ(again.width, 16);
        ASSERT_EQ(again.height, 8);
        ASSERT_EQ(again.pixels.size(), picture.pixels.size());
        for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        {
            EXPECT_LE(std::abs(again.pixels[i] - picture.pixels[i]), 4) << "byte " << i;
        }
    }
}

// A 16-bit file that names no gamma holds the same kind of values as an 8-bit one: each keeps its
// high byte (rounded), not read as linear light and brightened.
TEST(DecodeImage, A16BitPngKeepsItsValues)
{
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeImage(GreyPng16({0x0000, 0x8080, 0x4000, 0xFFFF}), 4, image, error)) << error;
    ASSERT_EQ(image.width, 4);
    EXPECT_EQ(image.pixels, std::vector<std::uint8_t>(
                                {0, 0, 0, 255, 128, 128, 128, 255, 64, 64, 64, 255, 255, 255, 255, 255}));
}

// Size checks come before any pixel memory is taken, with the same sentence for both formats.
TEST(DecodeImage, APictureOverThePixelLimitIsRefused)
{
    const DecodedImage picture = Halves(3, 2);
    for (const std::string& file : {EncodePng(picture), EncodeJpeg(picture)})
    {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodeImage(Bytes(file), 5, image, error));
        EXPECT_EQ(error, "The image is 3 x 2 pixels, more than the limit of 5.");
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_TRUE(DecodeImage(Bytes(file), 6, image, error)) << error;
    }
}

TEST(DecodeImage, WhatIsNeitherAPngNorAJpegIsRefused)
{
    const struct
    {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "The image is empty."},
        {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;",
         "The image cannot be decoded: it is neither a PNG nor a JPEG file."},
        {"text", "<html>not found</html>",
         "The image cannot be decoded: it is neither a PNG nor a JPEG file."},
        {"fill bytes alone", "\xFF\xFF\xFF",
         "The image cannot be decoded: it is neither a PNG nor a JPEG file."},
        {"half a PNG signature", "\x89PNG",
         "The image cannot be decoded: it is neither a PNG nor a JPEG file."},
    };
    for (const auto& c : cases)
    {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodeImage(Bytes(c.bytes), 1 << 20, image, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// A damaged file is refused whole, never shown half decoded.
TEST(DecodeImage, DamagedFilesAreRefused)
{
    const DecodedImage picture = Halves(32, 16);
    const std::vector<std::uint8_t> png = Bytes(EncodePng(picture));
    const std::vector<std::uint8_t> jpeg = Bytes(EncodeJpeg(picture));
    const std::size_t pngData = EncodePng(picture).find("IDAT") + 4;

    ExpectRefused({0xFF, 0xD8}, "a JPEG start alone");
    ExpectRefused({png.begin(), png.begin() + 8}, "a PNG signature alone");
    ExpectRefused({jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)}, "half a JPEG");
    ExpectRefused({png.begin(), png.begin() + static_cast<std::ptrdiff_t>(pngData + 6)},
                  "a PNG cut in its data");
    // Signature and header, then an empty data chunk whose check is cut short.
    std::vector<std::uint8_t> emptyData(png.begin(), png.begin() + 33);
    emptyData.insert(emptyData.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF});
    ExpectRefused(emptyData, "an empty data chunk cut short");
    std::vector<std::uint8_t> flipped = png;
    flipped[pngData + 4] ^= 0x10;
    ExpectRefused(flipped, "a PNG data byte that fails its check");
}

// A table of more than 256 symbols once made a decoder write past its tables; it is refused, also
// after fill bytes before the start of the image.
TEST(DecodeImage, AHuffmanTableOfMoreThan256SymbolsIsRefused)
{
    for (const int symbols : {257, 300, 4080})
    {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodeImage(JpegWithHuffmanTable(symbols), 1 << 20, image, error)) << symbols;
        EXPECT_NE(error.find("Huffman"), std::string::npos) << error;
        EXPECT_EQ(image.pixels.size(), 0u);
    }
    std::vector<std::uint8_t> filled = JpegWithHuffmanTable(300);
    filled.insert(filled.begin(), 3, 0xFF);
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodeImage(filled, 1 << 20, image, error));
    EXPECT_NE(error.find("Huffman"), std::string::npos) << error;
    // 256 symbols fit: the file is refused for what it lacks, not for its table.
    EXPECT_FALSE(DecodeImage(JpegWithHuffmanTable(256), 1 << 20, image, error));
    EXPECT_EQ(error.rfind(CANNOT_DECODE, 0), 0u) << error;
    EXPECT_EQ(error.find("Huffman"), std::string::npos) << error;
}

// Every scan of a progressive file goes over the whole picture again, so a small file of very many
// scans costs a long time: past 500 scans the file is refused.
TEST(DecodeImage, AProgressiveJpegOfMoreThan500ScansIsRefused)
{
    for (const int bits : {0, 6})
    {
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(DecodeImage(ProgressiveGreyJpeg(bits), 1 << 20, image, error))
            << (bits + 1) * 64 << error;
        ASSERT_EQ(image.pixels.size(), 8u * 8u * 4u);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
        {
            EXPECT_EQ(image.pixels[i], i % 4 == 3 ? 255 : 128) << "byte " << i;
        }
    }
    const std::string error = ExpectRefused(ProgressiveGreyJpeg(7), "512 scans");
    EXPECT_NE(error.find("500 scans"), std::string::npos) << error;
}

// An empty data chunk before the first real one was once copied through a null pointer.
TEST(DecodeImage, EmptyPngDataChunksAreSkipped)
{
    const DecodedImage picture{1, 1, {9, 8, 7, 255}};
    std::string png = EncodePng(picture);
    const std::size_t firstData = png.find("IDAT") - 4;
    ASSERT_NE(firstData, std::string::npos);
    // Length 0, the type, and the CRC of the type alone.
    png.insert(firstData, std::string("\0\0\0\0IDAT\x35\xAF\x06\x1E", 12));
    DecodedImage again;
    std::string error;
    ASSERT_TRUE(DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, 1, again, error))
        << error;
    EXPECT_EQ(again.pixels, picture.pixels);
}

// A data chunk that claims 2 GB in a file of a few bytes is refused; bytes after the end chunk are
// not read as chunks.
TEST(DecodeImage, APngChunkLongerThanTheFileIsRefused)
{
    std::string png = EncodePng(DecodedImage{1, 1, {1, 2, 3, 255}});
    const std::size_t firstData = png.find("IDAT") - 4;
    png.replace(firstData, 4, std::string("\x7f\xff\xff\xf0", 4));
    ExpectRefused(Bytes(png), "a chunk past the end");
    const std::string trailing =
        EncodePng(DecodedImage{1, 1, {1, 2, 3, 255}}) + std::string("\x7f\xff\xff\xf0IDATjunk", 12);
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(DecodeImage(Bytes(trailing), 1, image, error)) << error;
    EXPECT_EQ(image.pixels, std::vector<std::uint8_t>({1, 2, 3, 255}));
}

// The fuzzer's seed pictures: the damaged ones it found are refused with a reason, the icons decode.
TEST(DecodeImage, TheFuzzCorpusDecodesOrIsRefusedCleanly)
{
    const struct
    {
        const char* file;
        int width; // 0: refused
        int height;
    } cases[] = {
        {"blocktower.png", 128, 128},
        {"pixelkart.png", 128, 128},
        {"skyhop.png", 128, 128},
        {"wordgarden.png", 128, 128},
        {"one_pixel.jpg", 1, 1},
        {"progressive_8x8.jpg", 8, 8},
        {"one_pixel_cut_short.jpg", 0, 0},
        {"chunk_past_the_end.png", 0, 0},
        {"empty_data_chunk_cut_short.png", 0, 0},
        {"huffman_overflow.jpg", 0, 0},
        {"huffman_overflow_after_fill.jpg", 0, 0},
        {"huffman_check_on_damaged_scan.jpg", 0, 0},
        {"scan_runs_out_of_bits.jpg", 0, 0},
        {"unset_state_progressive.jpg", 0, 0},
    };
    for (const auto& c : cases)
    {
        if (c.width == 0)
        {
            ExpectRefused(ReadCorpus(c.file), c.file);
            continue;
        }
        DecodedImage image;
        std::string error;
        EXPECT_TRUE(DecodeImage(ReadCorpus(c.file), 1 << 20, image, error)) << c.file << ": " << error;
        EXPECT_EQ(image.width, c.width) << c.file;
        EXPECT_EQ(image.height, c.height) << c.file;
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4) << c.file;
    }
    // Whatever else the corpus holds keeps the contract too.
    for (const auto& entry : std::filesystem::directory_iterator(HUB_IMAGE_CORPUS))
    {
        DecodedImage image;
        std::string error;
        const std::string name = entry.path().filename().string();
        if (DecodeImage(ReadCorpus(name), 1 << 20, image, error))
        {
            EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 4) << name;
        }
        else
        {
            EXPECT_TRUE(image.pixels.empty()) << name;
            EXPECT_FALSE(error.empty()) << name;
        }
    }
}
