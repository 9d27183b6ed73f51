#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/DecodedImage.h"
#include "platform/services/ImageEncoder.h"

using namespace Platform;

namespace
{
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
} // namespace

// A table of more than 256 symbols made the decoder write past its tables; such a file is refused
// before the decoder reads it, and so is one that hides such a table after other segments.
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
    // The decoder skips fill bytes before the start of the image.
    std::vector<std::uint8_t> filled = JpegWithHuffmanTable(300);
    filled.insert(filled.begin(), 3, 0xFF);
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodeImage(filled, 1 << 20, image, error));
    EXPECT_NE(error.find("Huffman"), std::string::npos) << error;
    // 256 symbols fit: the file is refused for what it lacks, not for its table.
    EXPECT_FALSE(DecodeImage(JpegWithHuffmanTable(256), 1 << 20, image, error));
    EXPECT_EQ(error.find("Huffman"), std::string::npos) << error;
}

// An empty data chunk before the first real one used to be copied through a null pointer.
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

// A data chunk that claims 2 GB in a file of a few bytes made the decoder take that memory first.
TEST(DecodeImage, APngChunkLongerThanTheFileIsRefused)
{
    std::string png = EncodePng(DecodedImage{1, 1, {1, 2, 3, 255}});
    const std::size_t firstData = png.find("IDAT") - 4;
    png.replace(firstData, 4, std::string("\x7f\xff\xff\xf0", 4));
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(
        DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, 1, image, error));
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;
    // Bytes after the end chunk are not read as chunks.
    std::string trailing =
        EncodePng(DecodedImage{1, 1, {1, 2, 3, 255}}) + std::string("\x7f\xff\xff\xf0IDATjunk", 12);
    EXPECT_TRUE(DecodeImage({reinterpret_cast<const std::uint8_t*>(trailing.data()), trailing.size()}, 1,
                            image, error))
        << error;
}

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
    EXPECT_EQ(again.pixels, picture.pixels);
    EXPECT_FALSE(
        DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, 5, again, error));
}
