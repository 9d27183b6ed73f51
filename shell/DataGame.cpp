/*
 * Reads each ad identifier from the service settings on the first call of its getter and keeps it
 * in a function-local static, so later calls return the same string and miss any later settings
 * change.
 */
#include "shell/DataGame.h"

#include "platform/services/ServiceSettings.h"

using namespace Platform;

const std::string& DataGame::IDApp()
{
    static const std::string s_value = ServiceSettings::ADS_APP_ID.Read();
    return s_value;
}

const std::string& DataGame::AdBannerAndorid()
{
    static const std::string s_value = ServiceSettings::ADS_BANNER_UNIT.Read();
    return s_value;
}

const std::string& DataGame::AdInerstitialAndorid()
{
    static const std::string s_value = ServiceSettings::ADS_INTERSTITIAL_UNIT.Read();
    return s_value;
}

const std::string& DataGame::AdReWardD()
{
    static const std::string s_value = ServiceSettings::ADS_REWARDED_UNIT.Read();
    return s_value;
}
