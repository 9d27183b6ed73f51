/*
 * Carries out what a cell does to a passing ball or to the bricks around it. Bomb and Striker
 * share one path: Search() fills their member list, then HitAll() empties it and hits the targets.
 * The others act on the ball itself or hand it to the play board.
 */
#include "brick/game/functions/Functions.h"

#include "brick/game/ball/Ball.h"
#include "brick/game/board/CameraShake.h"
#include "brick/game/board/IPlayBoard.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "platform/core/Random.h"

namespace Talvor::Function
{

namespace
{
constexpr float FULL_TURN = 360.0f;

// Hits every target still in play, in list order, and empties the list.
void HitAll(TargetList& list, int power, bool ignoreShield)
{
    // The targets move to a local first, so a hit that leads back to the same function can refill
    // its list without disturbing this loop.
    const TargetList targets = std::move(list);
    list.clear();
    for (const EntityRef<Destroyable>& ref : targets)
    {
        // Resolved just before the hit, since an earlier hit in this loop may have removed the
        // brick.
        if (Destroyable* brick = ref.Get())
        {
            brick->OnHit(power, ignoreShield);
        }
    }
}

void Search(const Function& function, EffectiveRange range, int size, TargetList& list)
{
    if (range == EffectiveRange::Range)
    {
        // The range counts from the centre to each side, so range 1 asks for a box of side 2.
        function.GetDestroyableInBoxedRange(2.0f * static_cast<float>(size), list);
        return;
    }
    function.GetDestroyable(range, list);
}
} // namespace

void Ability::OnTrigger(IPlayBoard& /*playBoard*/, Ball& ball)
{
    if (ball.CurAbility() == BallAbility::None)
    {
        ball.SetAbility(m_ability, m_value);
    }
}

void Bomb::OnInvalidated()
{
    Search(*this, m_effectiveRange, m_range, m_destroyableList);
    HitAll(m_destroyableList, Configure::BOMB_POWER, true);
    CameraShake::Shake(CameraShake::ROW_BLAST_AMOUNT, CameraShake::ROW_BLAST_DURATION);
}

float Shifter::NextAngle() const
{
    if (const Platform::Transform* reference = m_refDirection.Get())
    {
        float angle = reference->EulerAngles().z;
        if (m_random)
        {
            // With a reference at 90 degrees and a spread of 80, the throw lies between 10 and
            // 170.
            angle += m_spreadRange * Platform::Random::Range(-1.0f, 1.0f);
        }
        return angle;
    }
    return Platform::Random::Range(0.0f, FULL_TURN);
}

void Shifter::OnTrigger(IPlayBoard& /*playBoard*/, Ball& ball)
{
    const float angle = NextAngle();
    // Without an owner the ball keeps its position but still gets the new direction.
    if (const Cell* owner = Owner())
    {
        ball.SetPosition(owner->GetTransform().Position());
    }
    ball.SetDirection(angle);
}

void Striker::OnTrigger(IPlayBoard& playBoard, Ball& /*ball*/)
{
    Search(*this, m_effectiveRange, m_range, m_destroyableList);
    HitAll(m_destroyableList, m_power, false);
    playBoard.PlayStrikerSfx();
}

void Warp::OnTrigger(IPlayBoard& playBoard, Ball& ball)
{
    if (m_warpType != WarpType::In)
    {
        return;
    }
    if (Cell* owner = Owner())
    {
        playBoard.WarpOut(ball, *owner);
    }
}

} // namespace Talvor::Function
