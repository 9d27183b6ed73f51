#pragma once
// A board cell built from a level slot: a template id, a category, a size in slots, hit effects,
// and the functions and actions it carries. Cells never decide the course of a turn: they report
// their destruction to the board, which scores it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/game/cells/CellCategory.h"
#include "brick/game/cells/Entity.h"
#include "brick/game/level/Level.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Talvor
{

class Ball;
namespace Action
{
class Action;
class Fader;
class Motor;
} // namespace Action
namespace Function
{
class Function;
}

// Designer values of every cell.
struct CellValues
{
    // Level slots name cells by this id.
    int m_id{-1};
    std::string m_name;
    std::string m_comment;
    CellCategory m_cellCategory{CellCategory::Normal};
    Platform::Handle<Platform::ParticleSystem> m_hitFx;
    // Stays in place when the rows scroll and is not held by its level slot.
    bool m_ignoreScrollDown{false};
    // Slots covered, anchored at the lower-left one.
    int m_width{1};
    int m_height{1};
    Platform::Handle<Platform::SpriteRenderer> m_renderer;
    // Flash shown during the hit animation.
    Platform::Handle<Platform::SpriteRenderer> m_hitRenderer;
    Platform::Vector3 m_hitScale{1.2f, 1.2f, 1.2f};

    friend bool operator==(const CellValues&, const CellValues&) = default;
};

// The level slot a cell was built from, found again through the level while the level lives.
class SlotRef
{
public:
    SlotRef() = default;
    SlotRef(const std::shared_ptr<Mirtle::Ovindo::Tarsk::Level>& level, Math::Point point)
        : m_level(level), m_point(point)
    {
    }
    Mirtle::Ovindo::Tarsk::Level::Slot* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Math::Point Point() const { return m_point; }

private:
    std::weak_ptr<Mirtle::Ovindo::Tarsk::Level> m_level;
    Math::Point m_point{};
};

class Cell : public Entity, public CellValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Cell";
    // Seconds of one scroll step.
    static constexpr float SCROLL_DOWN_DURATION = 0.5f;
    static constexpr float SPAWN_DURATION = 0.5f;
    // Hit animations closer together than this (game time) are ignored.
    static constexpr float HIT_ANIMATION_INTERVAL = 0.1f;
    static constexpr float HIT_ANIMATION_DURATION = 0.15f;
    static constexpr float HIT_PUNCH = -0.075f;
    // A running hit effect restarts only once this share of it is left.
    static constexpr float HIT_FX_RESTART_SHARE = 0.75f;

    // The template id, not the runtime's object id.
    using CellValues::m_id;

    Cell() = default;
    Cell(const Cell& other) : Entity(other), CellValues(other) {}

    void AttachTo(IPlayBoard& board, bool resetScale, bool attachTransform) override;
    void OnInactiveResuable() override;
    void SetFieldPosition(int x, int y) override;
    void Activate() override;
    void Inactivate() override;
    void StoreCurrentState() override;
    void ResetoreState() override;
    // A cell in play runs its functions' invalidation first (a bomb explodes).
    void OnEntityDestroyed() override;

    // The rows finished a scroll step.
    virtual void OnUpdatedRow();
    // Colliders follow the alpha; every sprite keeps its colour with the new alpha.
    virtual void Alpha(float alpha);
    virtual void UpdateColor(int /*colorIndex*/) {}
    // A ball entered the cell: unless it came from this cell, the functions' trigger hooks run
    // and the ball remembers the cell. Returns whether the functions ran.
    virtual bool OnTrigger(Ball& ball);

    // Dropped in from one unit above and faded in, then in play.
    void OnSpawned();
    // One row down over the scroll duration (or at once for a cell that ignores the scroll).
    void ScrollDown();
    void FadeIn(float duration, bool afterActivate);
    void FadeOut(float duration, bool afterDestroy);
    void PlayHitAnimation();
    void ActivateHitFx(bool hit);
    void EnableMotor(bool on);
    // A motor reached the bottom line: the level is lost.
    void OnHitFailedLine();

    Platform::Color HitColor() const { return m_hitColor; }
    float HitFxTime() const { return m_hitFxTime; }
    float LatestHitTime() const { return m_latestHitTime; }
    Action::Fader* GetFader() const;
    Action::Motor* GetMotor() const;

    SlotRef ReferedSlot;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // Runs `call` on this cell later only if it is still in the same life (not pooled meanwhile).
    std::function<void()> WhileAlive(std::function<void(Cell&)> call);

    Platform::Color m_hitColor{Platform::Color::White()};
    Platform::Vector3 m_defScale{1.0f, 1.0f, 1.0f};

private:
    // From the start of its run, whatever share of it was left.
    void RestartHitFx(Platform::ParticleSystem& fx);

    Platform::Handle<Action::Fader> m_fader;
    std::vector<Platform::Handle<Function::Function>> m_functions;
    std::vector<Platform::Handle<Action::Action>> m_actions;
    Platform::Handle<Action::Motor> m_motor;
    float m_hitFxTime{0.0f};
    Platform::Tween m_hitBodyTweener;
    Platform::Tween m_hitScaleTweener;
    Platform::Tween m_hitFadeTweener;
    float m_latestHitTime{-1000.0f};
};

} // namespace Talvor
