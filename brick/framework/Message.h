#pragma once
// The brick game's parameterless notifications. Handlers are filed under the value's name, so
// only the names leave this header; the numbers never do.

#include <array>
#include <cstddef>
#include <string_view>

namespace Talvor
{

enum class Message
{
    GameStart,
    OptionChanged,
    UpdateDailyCheck,
    UpdateAssets,
    UpdateAchievements,
    Pause,
    Resume,
    PrepareToPlay,
    StartPlay,
    StartPhase,
    LaunchCompleted,
    ScrollDown,
    EndPhase,
    ResultSuccess,
    ResultFailed,
    ReplayLevel,
    NextLevel,
    StartAiming,
    UpdateLauncher,
    LaunchTheBall,
    SpeedUp,
    BallRecoveryCompleted,
};

// The event name of each value, in declaration order.
inline constexpr std::array<std::string_view, 22> MESSAGE_NAMES = {
    "GameStart",
    "OptionChanged",
    "UpdateDailyCheck",
    "UpdateAssets",
    "UpdateAchievements",
    "Pause",
    "Resume",
    "PrepareToPlay",
    "StartPlay",
    "StartPhase",
    "LaunchCompleted",
    "ScrollDown",
    "EndPhase",
    "ResultSuccess",
    "ResultFailed",
    "ReplayLevel",
    "NextLevel",
    "StartAiming",
    "UpdateLauncher",
    "LaunchTheBall",
    "SpeedUp",
    "BallRecoveryCompleted",
};
static_assert(MESSAGE_NAMES.size() == static_cast<std::size_t>(Message::BallRecoveryCompleted) + 1);

// Found by the bus through argument-dependent lookup; empty for a value outside the enumeration.
constexpr std::string_view EnumName(Message message)
{
    const auto index = static_cast<std::size_t>(message);
    return index < MESSAGE_NAMES.size() ? MESSAGE_NAMES[index] : std::string_view{};
}

} // namespace Talvor
