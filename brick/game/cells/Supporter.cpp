/*
 * Adds a per-turn trigger mark to a cell: a ball entering the collider reaches OnTrigger, which
 * plays the hit feedback and sets the mark. Placement clears the mark, and the store and restore
 * pair carries it through a turn reset.
 */
#include "brick/game/cells/Supporter.h"

#include "brick/game/ball/Ball.h"

namespace Talvor
{

void Supporter::OnCreated()
{
    Cell::OnCreated();
    m_hitColor = Platform::Color::White();
}

void Supporter::SetFieldPosition(int x, int y)
{
    Cell::SetFieldPosition(x, y);
    IsTriggered = false;
}

void Supporter::StoreCurrentState()
{
    Cell::StoreCurrentState();
    m_storedTriggered = IsTriggered;
}

void Supporter::ResetoreState()
{
    Cell::ResetoreState();
    IsTriggered = m_storedTriggered;
}

bool Supporter::OnTrigger(Ball& ball)
{
    if (!Cell::OnTrigger(ball))
    {
        return false;
    }
    ActivateHitFx(true);
    PlayHitAnimation();
    if (!IsTriggered)
    {
        // Feedback repeats at each accepted trigger, while this mark limits immediate destruction
        // to the first one.
        IsTriggered = true;
        if (m_immediatelyExtinction)
        {
            OnEntityDestroyed();
        }
    }
    return true;
}

void Supporter::OnTriggerEnter2D(Platform::Collider2D& other)
{
    if (!IsActive)
    {
        return;
    }
    Ball* ball = other.GetComponent<Ball>();
    if (!ball)
    {
        ball = other.GetSceneObject().GetComponentInParent<Ball>();
    }
    if (ball && ball->IsActive)
    {
        OnTrigger(*ball);
    }
}

} // namespace Talvor
