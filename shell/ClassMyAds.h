#pragma once
// One promoted app of the downloaded promotion list.

#include <string>

struct ClassMyAds
{
    // The app's key: its launched flag and the tail of its analytics values.
    std::string _dbName;
    // Opened when the app is tapped (https or a store link).
    std::string _link;
    // Shown under the icon and as the full-screen promotion's title.
    std::string _Name;
    // The app's package id, for the install test.
    std::string _PackName;
    int Bonus{0};
    // The icon's https address.
    std::string _LinkImage;
    std::string _des;
    // 1 once the app has been launched from the promotion list view.
    int _StateSave{0};
};
