#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Result.h"

namespace Platform::Serial
{

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict: the length must be a multiple of 4, only alphabet characters before at most two
// trailing "=", and the bits the padding leaves unused must be zero. Whitespace is refused too.
Result<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace Platform::Serial
