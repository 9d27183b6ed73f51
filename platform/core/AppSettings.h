#pragma once
// The application's own settings, with their defaults (listed with every other setting in the
// settings file, assets/settings.example.json).

#include "platform/core/SettingKey.h"

namespace Platform::AppSettings
{

inline constexpr TextSetting VERSION{"app.version", "1.0.0"};
inline constexpr TextSetting IDENTIFIER{"app.identifier", "com.gamehub.casual"};
inline constexpr TextSetting COMPANY{"app.company", "GameHub"};
inline constexpr TextSetting PRODUCT{"app.product", "Game Hub"};
// The device's language as the system reports it ("English", "French", ...).
inline constexpr TextSetting SYSTEM_LANGUAGE{"app.system_language", "English"};
// Whether the device counts as online (the stand-in for the phone's reachability).
inline constexpr BoolSetting NETWORK_REACHABLE{"network.reachable", true};

} // namespace Platform::AppSettings
