/*
 * Checks Base64 in both directions: known pairs, a round trip of all byte values, and malformed
 * text. The decoder is strict and returns a Result, whose Ok has to be checked before Get is used.
 */
#include <gtest/gtest.h>

#include "platform/serial/Base64.h"

namespace Platform::Serial
{
namespace
{

std::vector<std::uint8_t> BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    // One byte left over gives two padding characters and two give one. For "f" the bits 01100110
    // split into 011001 and 10, filled up to 100000: Z and g.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded);
        const Result<std::vector<std::uint8_t>> decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.Ok()) << encoded << ": " << decoded.Error();
        EXPECT_EQ(decoded.Get(), BytesOf(plain));
    }
}

TEST(Base64, EveryByteValueRoundTripsThroughBothExtraCharacters)
{
    std::vector<std::uint8_t> bytes(256);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<std::uint8_t>(255 - i);
    }
    const std::string text = Base64Encode(bytes);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(text).Get(), bytes);
}

TEST(Base64, RejectsWhatIsNotStrictlyBase64)
{
    // Length is tested before characters, so "Zm9v\n" fails for its five characters, while the
    // text with four line-break characters reaches length 12 and fails on the first of them. In
    // "Zh==" the h stands for 100001, whose last four bits belong to no byte and must be zero.
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9", "not a multiple of 4"},
        {"Zm9v\n", "not a multiple of 4"},
        {"Zm9vYg==\r\n\r\n", "invalid character"},
        {"Zm 9", "invalid character at position 2"},
        {"Zm9-", "invalid character"}, // the URL alphabet is not the standard one
        {"Zg=a", "invalid character"},
        {"Z===", "invalid character"},
        {"====", "invalid character"},
        {"Zg==Zm8=", "invalid character at position 2"}, // padding in the middle
        {"Zh==", "padding bits are not zero"},
        {"Zm9=", "padding bits are not zero"},
    };
    for (const auto& [text, error] : cases)
    {
        const Result<std::vector<std::uint8_t>> decoded = Base64Decode(text);
        ASSERT_FALSE(decoded.Ok()) << text;
        EXPECT_NE(decoded.Error().find(error), std::string::npos) << text << ": " << decoded.Error();
    }
}

} // namespace
} // namespace Platform::Serial
