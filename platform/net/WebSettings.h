#pragma once
// Tunables of web requests. Keys are read afresh for every request.

#include "platform/core/SettingKey.h"

namespace Platform::WebSettings
{

// Whole transfer, connecting included.
inline constexpr IntSetting TIMEOUT_SECONDS{"web.timeout_seconds", 30};
inline constexpr IntSetting CONNECT_TIMEOUT_SECONDS{"web.connect_timeout_seconds", 10};
// Larger bodies fail with a data processing error.
inline constexpr IntSetting MAX_BODY_BYTES{"web.max_body_bytes", 8 * 1024 * 1024};
inline constexpr IntSetting MAX_REDIRECTS{"web.max_redirects", 5};
// Decoded images above this many pixels are refused (a 4096 x 4096 picture).
inline constexpr IntSetting MAX_IMAGE_PIXELS{"web.max_image_pixels", 4096 * 4096};
// A PEM file of certificates to trust instead of the system's store; empty uses the system's.
inline constexpr TextSetting TRUSTED_CERTIFICATES_FILE{"web.trusted_certificates_file", ""};

} // namespace Platform::WebSettings
