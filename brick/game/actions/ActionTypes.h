#pragma once
// The kinds the cell actions are set up with.

#include <array>
#include <cstddef>
#include <string_view>

namespace Talvor::Action
{

enum class MotorDirection
{
    Horizontal = 0,
    Vertical = 1,
    OnewayHorizontal = 2,
    OnewayVertical = 3,
};

inline constexpr std::array<std::string_view, 4> MOTOR_DIRECTION_NAMES = {
    "Horizontal", "Vertical", "OnewayHorizontal", "OnewayVertical"};

enum class RotatorDirection
{
    Random = 0,
    CW = 1,
    CCW = 2,
};

inline constexpr std::array<std::string_view, 3> ROTATOR_DIRECTION_NAMES = {"Random", "CW", "CCW"};

} // namespace Talvor::Action
