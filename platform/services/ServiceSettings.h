#pragma once
// Every address, identifier and tunable of the platform services, with its default. The settings
// file (assets/settings.example.json) lists the same keys and values; none of them is a secret.

#include <string>
#include <vector>

#include "platform/core/SettingKey.h"
#include "platform/net/WebSettings.h"

namespace Platform::ServiceSettings
{

// Store and maker pages. The store's details page of an app is STORE_HOST + "/store/apps/details?id=" + id.
inline constexpr TextSetting STORE_HOST{"store.host", "https://store.example.com"};
inline constexpr TextSetting STORE_DEVELOPER_PAGE{
    "store.developer_page_url", "https://store.example.com/store/apps/developer?id=GameHub"};
inline constexpr TextSetting SOCIAL_PAGE{"social.page_url", "https://social.example.com/gamehub"};

// The promotion list lives on a file-hosting endpoint under a share token of 15 lower-case
// letters and digits.
inline constexpr TextSetting PROMOTION_LIST_HOST{"promotion.list_host", "https://files.example.com"};
inline constexpr TextSetting PROMOTION_SHARE_TOKEN{"promotion.share_token", "placeholder0000"};
// Where the promotion list comes from: "off" (nothing is fetched), "bundled" (the sample list in
// assets/promotion/) or "remote" (the file-hosting endpoint above).
inline constexpr TextSetting PROMOTION_LIST_SOURCE{"promotion.list_source", "off"};

// The page the connectivity probe fetches.
inline constexpr TextSetting PROBE_URL{"probe.url", "https://example.com/"};

// The ad network's identifiers for this app (publisher account values, not secrets).
inline constexpr TextSetting ADS_APP_ID{"ads.app_id", "sim-app-0000000001"};
inline constexpr TextSetting ADS_BANNER_UNIT{"ads.banner_unit_id", "sim-banner-0000000001"};
inline constexpr TextSetting ADS_INTERSTITIAL_UNIT{"ads.interstitial_unit_id", "sim-interstitial-0000000001"};
inline constexpr TextSetting ADS_REWARDED_UNIT{"ads.rewarded_unit_id", "sim-rewarded-0000000001"};

// The simulated network: share of loads that fill (0 to 1), seconds a load takes, seconds an
// interstitial stays up and a rewarded video plays (real time), and what a video grants.
inline constexpr FloatSetting ADS_FILL{"ads.fill", 1.0f, 0.0f, 1.0f};
inline constexpr FloatSetting ADS_LOAD_DELAY_SECONDS{"ads.load_delay_seconds", 1.0f, 0.0f, 60.0f};
inline constexpr FloatSetting ADS_INTERSTITIAL_SECONDS{"ads.interstitial_seconds", 3.0f, 0.0f, 60.0f};
inline constexpr FloatSetting ADS_VIDEO_SECONDS{"ads.video_seconds", 5.0f, 0.0f, 120.0f};
inline constexpr TextSetting ADS_REWARD_TYPE{"ads.reward_type", "Reward"};
inline constexpr IntSetting ADS_REWARD_AMOUNT{"ads.reward_amount", 1, 0, 1000000};

// Local game services: whether signing in succeeds, and the local player's name.
inline constexpr BoolSetting GAME_SERVICES_SIGN_IN{"game_services.sign_in_succeeds", true};
inline constexpr TextSetting GAME_SERVICES_USER_NAME{"game_services.user_name", "Player"};

// Package ids the phone bridge reports as installed, comma separated (none on a desktop).
inline constexpr TextSetting INSTALLED_PACKAGES{"phone.installed_packages", ""};

// The program that opens web pages on the desktop; it gets the address as its one argument.
inline constexpr TextSetting DESKTOP_URL_OPENER{"desktop.url_opener", "xdg-open"};

// File names in the user data folder.
inline constexpr TextSetting ANALYTICS_FILE{"analytics.file_name", "analytics.jsonl"};

using Entry = SettingEntry;

// Every key above, of the application and of the web requests, in file order.
std::vector<Entry> All();

} // namespace Platform::ServiceSettings
