#pragma once
// The cell functions: a ball ability, a blast when the cell is destroyed, a throw in a new
// direction, a strike along a line or over an area, and the warp entrance and exit.

#include <optional>
#include <string_view>

#include "brick/game/ball/BallAbility.h"
#include "brick/game/functions/Function.h"

namespace Talvor::Function
{

struct AbilityValues
{
    BallAbility m_ability{BallAbility::None};
    int m_value{1};
    friend bool operator==(const AbilityValues&, const AbilityValues&) = default;
};

// Gives a ball without ability its ability for the rest of the volley.
class Ability : public Function, public AbilityValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Function.Ability";
    Ability() = default;
    Ability(const Ability& other) : Function(other), AbilityValues(other) {}
    void OnTrigger(IPlayBoard& playBoard, Ball& ball) override;
};

struct BombValues
{
    EffectiveRange m_effectiveRange{EffectiveRange::None};
    int m_range{1};
    friend bool operator==(const BombValues&, const BombValues&) = default;
};

// When its cell is destroyed, hits the bricks of its line, column, both, or around it with the
// bomb power, shields ignored, and shakes the camera.
class Bomb : public Function, public BombValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Function.Bomb";
    Bomb() = default;
    Bomb(const Bomb& other) : Function(other), BombValues(other) {}
    void OnInvalidated() override;

private:
    TargetList m_destroyableList;
};

struct ShifterValues
{
    bool m_random{false};
    // Degrees either side of the reference direction.
    float m_spreadRange{80.0f};
    // The reference direction's object; a fully random throw without one.
    Platform::Handle<Platform::Transform> m_refDirection;
    friend bool operator==(const ShifterValues&, const ShifterValues&) = default;
};

// Throws the ball off from the cell's centre in a new direction.
class Shifter : public Function, public ShifterValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Function.Shifter";
    Shifter() = default;
    Shifter(const Shifter& other) : Function(other), ShifterValues(other) {}
    void OnTrigger(IPlayBoard& playBoard, Ball& ball) override;
    // The angle the next throw takes, in degrees.
    float NextAngle() const;
};

struct StrikerValues
{
    EffectiveRange m_effectiveRange{EffectiveRange::None};
    int m_range{1};
    int m_power{1};
    friend bool operator==(const StrikerValues&, const StrikerValues&) = default;
};

// Hits the bricks of its line, column, both or area once per ball passing, shields respected.
class Striker : public Function, public StrikerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Function.Striker";
    Striker() = default;
    Striker(const Striker& other) : Function(other), StrikerValues(other) {}
    void OnTrigger(IPlayBoard& playBoard, Ball& ball) override;

private:
    TargetList m_destroyableList;
};

struct WarpValues
{
    WarpType m_warpType{WarpType::In};
    friend bool operator==(const WarpValues&, const WarpValues&) = default;
};

// An entrance sends the ball to an exit; an exit does nothing when a ball enters it.
class Warp : public Function, public WarpValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Function.Warp";
    Warp() = default;
    Warp(const Warp& other) : Function(other), WarpValues(other) {}
    void OnTrigger(IPlayBoard& playBoard, Ball& ball) override;
    bool IsWarpExit() const override { return m_warpType == WarpType::Out; }
};

} // namespace Talvor::Function
