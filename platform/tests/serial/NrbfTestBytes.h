#pragma once
// Byte-building helpers for hand-written stream fixtures: numbers little-endian, strings with
// their 7-bit encoded length first.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Platform::Serial::Testing
{

using Bytes = std::vector<std::uint8_t>;

inline Bytes I32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

inline Bytes U32(std::uint32_t value)
{
    return I32(static_cast<std::int32_t>(value));
}

inline Bytes S(std::string_view text)
{
    Bytes bytes;
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
    {
        bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    }
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
    {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

// The stream followed by zeros up to the capacity, as it is stored.
inline Bytes Padded(Bytes bytes, std::size_t capacity)
{
    bytes.resize(capacity, 0);
    return bytes;
}

} // namespace Platform::Serial::Testing
