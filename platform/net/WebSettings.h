#pragma once
// Tunables of web requests. Keys are read afresh for every request.

#include "platform/core/SettingKey.h"

namespace Platform::WebSettings
{

// Whole transfer, connecting included (a transfer waiting for its turn is not counted).
inline constexpr IntSetting TIMEOUT_SECONDS{"web.timeout_seconds", 30, 1, 600};
inline constexpr IntSetting CONNECT_TIMEOUT_SECONDS{"web.connect_timeout_seconds", 10, 1, 120};
// Larger bodies fail with a data processing error.
inline constexpr IntSetting MAX_BODY_BYTES{"web.max_body_bytes", 8 * 1024 * 1024, 1024, 64 * 1024 * 1024};
inline constexpr IntSetting MAX_REDIRECTS{"web.max_redirects", 5, 0, 20};
// Decoded images above this many pixels are refused (a 4096 x 4096 picture).
inline constexpr IntSetting MAX_IMAGE_PIXELS{"web.max_image_pixels", 4096 * 4096, 1, 8192 * 8192};
// Transfers running at once; later requests wait their turn in the order they were sent.
inline constexpr IntSetting MAX_TRANSFERS{"web.max_transfers", 8, 1, 64};
// A PEM file of certificates to trust instead of the system's store; empty uses the system's.
inline constexpr TextSetting TRUSTED_CERTIFICATES_FILE{"web.trusted_certificates_file", ""};

} // namespace Platform::WebSettings
