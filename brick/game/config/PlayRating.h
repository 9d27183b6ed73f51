#pragma once
// The rating of a stage play; its stars are the rating + 1 (0 to 3).

#include <array>
#include <cstddef>
#include <string_view>

namespace Talvor
{

enum class PlayRating
{
    None = -1,
    Step1 = 0,
    Step2 = 1,
    Step3 = 2,
    _Max = 3,
};

constexpr int StarsOf(PlayRating rating)
{
    return static_cast<int>(rating) + 1;
}

} // namespace Talvor
