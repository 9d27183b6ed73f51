#pragma once
// A cell template as authored in assets/brick/Cell/cells.json: the values its builder sets on the
// template's components. The format is described in assets/brick/README.md.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brick/game/actions/ActionTypes.h"
#include "brick/game/ball/BallAbility.h"
#include "brick/game/cells/CellCategory.h"
#include "brick/game/functions/FunctionTypes.h"
#include "platform/math/Color.h"

namespace Talvor
{

enum class CellKind
{
    // A brick with durability (Destroyable).
    Brick = 0,
    // A trigger cell balls pass through (Supporter).
    Supporter = 1,
    // A solid cell that is neither.
    Plain = 2,
};
inline constexpr std::array<std::string_view, 3> CELL_KIND_NAMES = {"Brick", "Supporter", "Plain"};

enum class CellShape
{
    Box = 0,
    Circle = 1,
    Diamond = 2,
    Ring = 3,
};
inline constexpr std::array<std::string_view, 4> CELL_SHAPE_NAMES = {"Box", "Circle", "Diamond", "Ring"};

enum class FunctionKind
{
    Ability = 0,
    Bomb = 1,
    Shifter = 2,
    Striker = 3,
    Warp = 4,
};
inline constexpr std::array<std::string_view, 5> FUNCTION_KIND_NAMES = {"Ability", "Bomb", "Shifter",
                                                                        "Striker", "Warp"};

enum class ActionKind
{
    Motor = 0,
    Rotator = 1,
};
inline constexpr std::array<std::string_view, 2> ACTION_KIND_NAMES = {"Motor", "Rotator"};

struct FunctionSpec
{
    FunctionKind kind{FunctionKind::Ability};
    BallAbility ability{BallAbility::None};
    std::int32_t value{1};
    Function::EffectiveRange effectiveRange{Function::EffectiveRange::None};
    std::int32_t range{1};
    std::int32_t power{1};
    bool random{false};
    float spreadRange{80.0f};
    // The reference direction's angle in degrees; none for a fully random throw.
    std::optional<float> refAngle;
    Function::WarpType warpType{Function::WarpType::In};
};

struct ActionSpec
{
    ActionKind kind{ActionKind::Motor};
    Action::MotorDirection direction{Action::MotorDirection::Horizontal};
    std::int32_t range{2};
    bool startToRightOrDown{true};
    float minSpeed{0.3f};
    float maxSpeed{0.6f};
    float speed{1.0f};
    Action::RotatorDirection rotation{Action::RotatorDirection::Random};
};

struct CellSpec
{
    std::string name;
    std::int32_t id{-1};
    CellKind kind{CellKind::Brick};
    CellCategory category{CellCategory::Normal};
    std::string comment;
    std::int32_t width{1};
    std::int32_t height{1};
    CellShape shape{CellShape::Box};
    Platform::Color color{Platform::Color::White()};
    // Text shown on a cell that is not a brick (a brick shows its durability).
    std::string label;
    // A fixed-colour sign drawn over the body (the body of a brick takes its band colour).
    std::optional<CellShape> markShape;
    Platform::Color markColor{Platform::Color::White()};
    bool ignoreScrollDown{false};
    std::optional<std::int32_t> score;
    std::optional<std::int32_t> life;
    std::optional<std::int32_t> money;
    bool coverable{false};
    bool coveredAtStart{true};
    bool immediatelyExtinction{false};
    // Clip names; empty for none.
    std::string destroySfx;
    std::string coveredSfx;
    std::vector<FunctionSpec> functions;
    std::vector<ActionSpec> actions;
};

} // namespace Talvor
