#pragma once
// The snake scene's designer values, authored in assets/snake/tuning.json: one object per
// component, each member optional (a missing one keeps the component's default). The file is
// checked for shape when it is read: an unknown member, a value of the wrong type or out of its
// range refuses the whole file with a line naming the member, and the scene keeps the defaults.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SettingKey.h"
#include "platform/serial/Result.h"
#include "snake/balls/Ball.h"
#include "snake/field/BlockColorManager.h"
#include "snake/field/Spawner.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/Game.h"

namespace Quillet
{

struct SnakeTuning
{
    GameFramework::GameValues game;
    GameFramework::ContinueManagerValues continues;
    BallSnakeValues snake;
    BallMovementManagerValues movement;
    SpawnManagerValues spawn;
    SpawnerValues spawner;
    BlockColorManagerValues colours;
};

// Which tuning asset the scene reads.
inline constexpr Platform::TextSetting TUNING_ASSET{"snake.tuning", "snake/tuning.json"};
inline constexpr const char* TUNING_ERROR = "snake tuning: ";

// The snake game's settings, as the settings file lists them.
std::vector<Platform::SettingEntry> SnakeSettings();

Platform::Serial::Result<SnakeTuning> ReadSnakeTuning(std::string_view text);
// The asset named by the setting, or the defaults (logged) when it is missing or malformed.
SnakeTuning LoadSnakeTuning();

} // namespace Quillet
