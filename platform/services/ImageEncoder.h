#pragma once
// Encodes RGBA pictures (rows from the top) for files: screen captures and test fixtures.

#include <string>

#include "platform/net/DecodedImage.h"

namespace Platform
{

// The encoded file's bytes; empty when the picture is empty or inconsistent.
std::string EncodePng(const DecodedImage& image);
// quality 1 to 100.
std::string EncodeJpeg(const DecodedImage& image, int quality = 90);

} // namespace Platform
