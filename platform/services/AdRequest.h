#pragma once
// What an ad load asks the network for. The simulated network records it and fills regardless.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{

enum class AdGender
{
    Unknown,
    Male,
    Female,
};

struct AdBirthday
{
    int year{0};
    int month{0};
    int day{0};
};

struct AdRequest
{
    // Devices that get test ads ("SIMULATOR" for the simulator).
    std::vector<std::string> testDevices{};
    std::vector<std::string> keywords{};
    AdGender gender{AdGender::Unknown};
    std::optional<AdBirthday> birthday{};
    // Unset: not tagged either way.
    std::optional<bool> childDirected{};
    std::vector<std::pair<std::string, std::string>> extras{};
};

struct AdSize
{
    int width{320};
    int height{50};
};

// The standard banner: 320 x 50 points.
inline constexpr AdSize BANNER_AD_SIZE{320, 50};

enum class AdPosition
{
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
};

struct AdReward
{
    std::string type;
    double amount{0.0};
};

} // namespace Platform
