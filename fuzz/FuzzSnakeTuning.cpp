// Feeds each input to the snake scene's tuning reader. Whatever it accepts must be safe to build
// the scene from: a column count the spawner can mark, a positive spacing and cell size, and hit
// delay keys in increasing order; whatever it refuses must say why.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"
#include "snake/scenes/SnakeTuning.h"

namespace
{
using FuzzSupport::Check;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Platform::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = Quillet::ReadSnakeTuning(text);
    if (!read)
    {
        Check(!read.Error().empty());
        return 0;
    }
    const Quillet::SnakeTuning& tuning = read.Get();
    Check(tuning.spawner.column >= 1 && tuning.spawner.column <= 32);
    Check(tuning.spawner.cellSize.x > 0.0f && tuning.spawner.cellSize.y > 0.0f);
    Check(tuning.snake.spacing > 0.0f);
    Check(tuning.snake.startBallCount >= 0);
    const auto& keys = tuning.movement.delayBetweenHitByHitCountCurve.keys;
    Check(!keys.empty());
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        Check(keys[i].time >= keys[i - 1].time);
    }
    return 0;
}
