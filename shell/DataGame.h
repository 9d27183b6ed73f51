#pragma once
// The advertising identifiers the network adapter hands to the ad SDK. They are publisher account
// values kept in the settings (not secrets), read when first used.

#include <string>

class DataGame
{
public:
    static const std::string& IDApp();
    static const std::string& AdBannerAndorid();
    static const std::string& AdInerstitialAndorid();
    static const std::string& AdReWardD();
};
