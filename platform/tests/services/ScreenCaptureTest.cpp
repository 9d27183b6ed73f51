/*
 * Captures the screen to a PNG in the user data folder and decodes the file again to compare size
 * and pixels. The pixels come from a source the front end sets, or from a blank picture of the
 * Screen resolution when there is none. A failing source or a name that is not a plain file name
 * makes the capture fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/net/DecodedImage.h"
#include "platform/services/ScreenCapture.h"

using namespace Platform;
using ServicesTesting::ReadFile;
using ServicesTesting::TempFolder;

namespace
{
// A failed decode is recorded but does not stop the function, so the caller then gets whatever the
// decoder left in the picture.
DecodedImage ReadPng(const std::string& path)
{
    const std::string file = ReadFile(path);
    DecodedImage picture;
    std::string error;
    EXPECT_TRUE(DecodeImage({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, 1 << 20,
                            picture, error))
        << error;
    return picture;
}
} // namespace

TEST(ScreenCaptureTest, AHeadlessCaptureIsABlankPictureOfTheScreenSize)
{
    TempFolder folder;
    Screen::SetResolution(90, 160);
    ASSERT_TRUE(ScreenCapture::CaptureToFile("result_share.png"));
    const DecodedImage picture = ReadPng(folder.File("result_share.png"));
    // Four bytes per pixel make 57,600 here. The assertion must hold before single bytes are
    // indexed below.
    ASSERT_EQ(picture.pixels.size(), 90u * 160u * 4u);
    EXPECT_EQ(picture.width, 90);
    EXPECT_EQ(picture.height, 160);
    EXPECT_EQ(picture.pixels[0], 0);
    // Colour 0 with alpha 255: blank means opaque black, not transparent.
    EXPECT_EQ(picture.pixels[3], 255);
    EXPECT_FALSE(std::filesystem::exists(folder.File("result_share.png.part")));
}

TEST(ScreenCaptureTest, ACaptureTakesThePixelsTheFrontEndGives)
{
    TempFolder folder;
    ScreenCapture::SetPixelSource(
        [](DecodedImage& image)
        {
            // Two pixels in one row, eight different positions to check, so swapped channels or
            // pixels would show.
            image = DecodedImage{2, 1, {10, 20, 30, 255, 40, 50, 60, 255}};
            return true;
        });
    ASSERT_TRUE(ScreenCapture::CaptureToFile("shot.png"));
    EXPECT_EQ(ReadPng(folder.File("shot.png")).pixels,
              (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));

    ScreenCapture::SetPixelSource([](DecodedImage&) { return false; });
    EXPECT_FALSE(ScreenCapture::CaptureToFile("none.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.png")));
}

TEST(ScreenCaptureTest, ACaptureNameMustBeAPlainFileName)
{
    TempFolder folder;
    // These are empty, name a folder, or carry a separator that leads to a subfolder or out of the
    // user data folder.
    for (const char* name : {"", ".", "..", "../escape.png", "sub/shot.png", "/tmp/shot.png"})
    {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(ScreenCapture::CaptureToFile(name));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "plain file name"));
    }
}
