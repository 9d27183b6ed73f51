/*
 * Gathers the settings of the application, the platform services and the web requests into one
 * list, so that code can go through them without knowing each key.
 */
#include "platform/services/ServiceSettings.h"

#include "platform/core/AppSettings.h"

namespace Platform::ServiceSettings
{

// The list is kept by hand: a setting declared in a header does not appear here until a line is
// added for it. Each call builds a new vector, which the caller owns.
std::vector<Entry> All()
{
    // The order is the application's keys, then the service keys as their header declares them,
    // then the web keys; a new entry belongs at the matching place.
    return {
        Describe(AppSettings::VERSION),
        Describe(AppSettings::IDENTIFIER),
        Describe(AppSettings::COMPANY),
        Describe(AppSettings::PRODUCT),
        Describe(AppSettings::SYSTEM_LANGUAGE),
        Describe(AppSettings::NETWORK_REACHABLE),
        Describe(STORE_HOST),
        Describe(STORE_DEVELOPER_PAGE),
        Describe(SOCIAL_PAGE),
        Describe(PROMOTION_LIST_HOST),
        Describe(PROMOTION_SHARE_TOKEN),
        Describe(PROMOTION_LIST_SOURCE),
        Describe(PROBE_URL),
        Describe(ADS_APP_ID),
        Describe(ADS_BANNER_UNIT),
        Describe(ADS_INTERSTITIAL_UNIT),
        Describe(ADS_REWARDED_UNIT),
        Describe(ADS_FILL),
        Describe(ADS_LOAD_DELAY_SECONDS),
        Describe(ADS_INTERSTITIAL_SECONDS),
        Describe(ADS_VIDEO_SECONDS),
        Describe(ADS_REWARD_TYPE),
        Describe(ADS_REWARD_AMOUNT),
        Describe(GAME_SERVICES_SIGN_IN),
        Describe(GAME_SERVICES_USER_NAME),
        Describe(INSTALLED_PACKAGES),
        Describe(DESKTOP_URL_OPENER),
        Describe(ANALYTICS_FILE),
        Describe(WebSettings::TIMEOUT_SECONDS),
        Describe(WebSettings::CONNECT_TIMEOUT_SECONDS),
        Describe(WebSettings::MAX_BODY_BYTES),
        Describe(WebSettings::MAX_REDIRECTS),
        Describe(WebSettings::MAX_IMAGE_PIXELS),
        Describe(WebSettings::MAX_TRANSFERS),
        Describe(WebSettings::TRUSTED_CERTIFICATES_FILE),
    };
}

} // namespace Platform::ServiceSettings
