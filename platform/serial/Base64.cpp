/*
 * Turns bytes into Base64 text and back. Encoding joins 3 bytes into a 24-bit group and cuts it
 * into four 6-bit alphabet indexes. Decoding looks characters up in a table built at compile time
 * and gathers their bits until a byte is full; the first fault ends it with a Failure and no
 * partial output.
 */
#include "platform/serial/Base64.h"

#include <array>

namespace Platform::Serial
{

namespace
{
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr std::uint8_t INVALID = 0xFF;

// Inverts ALPHABET, so 'B' gives 1. All 256 entries exist, so a char cast to unsigned can index
// the table directly, and real values stop at 63, clear of INVALID.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
    {
        entry = INVALID;
    }
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
    {
        table[static_cast<std::uint8_t>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> DECODE = MakeDecodeTable();

Failure BadCharacter(std::size_t index)
{
    return Failure{"Base64: invalid character at position " + std::to_string(index)};
}
} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // Bytes 1, 2, 3 make 0x010203, which splits into 0, 16, 8, 3 and gives "AQID".
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(ALPHABET[(group >> 18) & 0x3F]);
        text.push_back(ALPHABET[(group >> 12) & 0x3F]);
        text.push_back(ALPHABET[(group >> 6) & 0x3F]);
        text.push_back(ALPHABET[group & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // Missing bytes count as zero bits: a lone byte 1 splits into 0 and 16 and gives "AQ==".
        std::uint32_t group = bytes[i] << 16;
        if (rest == 2)
        {
            group |= bytes[i + 1] << 8;
        }
        text.push_back(ALPHABET[(group >> 18) & 0x3F]);
        text.push_back(ALPHABET[(group >> 12) & 0x3F]);
        text.push_back(rest == 2 ? ALPHABET[(group >> 6) & 0x3F] : PAD);
        text.push_back(PAD);
    }
    return text;
}

Result<std::vector<std::uint8_t>> Base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
    {
        return Failure{"Base64: length " + std::to_string(text.size()) + " is not a multiple of 4"};
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == PAD)
    {
        // A non-empty text has at least 4 characters here, so size() - 2 is in range.
        padding = text[text.size() - 2] == PAD ? 2 : 1;
    }
    const std::size_t symbols = text.size() - padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < symbols; ++i)
    {
        // Any "=" before the counted padding is not in the table and is refused here.
        const std::uint8_t sextet = DECODE[static_cast<std::uint8_t>(text[i])];
        if (sextet == INVALID)
        {
            return BadCharacter(i);
        }
        // Only the lowest `bits` bits are still pending; older ones drift up and off the top,
        // hence the mask when a byte is taken.
        group = (group << 6) | sextet;
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
        }
    }
    // A final quantum of 2 or 3 symbols leaves 4 or 2 bits over; they must be zero.
    if (bits > 0 && (group & ((1u << bits) - 1)) != 0)
    {
        // "AR==" fails: 'R' is 17, which leaves 0001 over. Accepting it would give byte 1 a second
        // spelling beside "AQ==".
        return Failure{"Base64: padding bits are not zero"};
    }
    return bytes;
}

} // namespace Platform::Serial
