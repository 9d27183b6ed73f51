/*
 * Plays the win animation as a chain of motions. DrawRectange copies its arguments and starts
 * Step, whose motion calls Step again when it ends, until the deck is used up and MoveRect turns
 * the four piles and reports through OnDone. isDraw gates every step: StopAnimation clears it, and
 * Reset must set it again before another run can start.
 */
#include "solitaire/view/Rectange.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Motion.h"
#include "solitaire/view/Card.h"

using namespace Platform;

namespace
{
// Where each pile goes in the turn: one corner clockwise.
constexpr int TURN_TARGET[Rectange::CORNERS] = {0, 3, 2, 1};
} // namespace

Rectange::Rectange()
{
    InitPosition();
}

void Rectange::InitPosition()
{
    for (auto& list : ListResult)
    {
        list.clear();
    }
    ListPos = {{Center.x, Center.y + Radius},
               {Center.x + Radius, Center.y},
               {Center.x, Center.y - Radius},
               {Center.x - Radius, Center.y}};
}

float Rectange::TurnTime(int i)
{
    // The extra time grows by 1, 2, 3 and so on steps: card 0 takes 1.00 s, card 3 takes 1.06 s
    // and card 12 takes 1.78 s.
    return TURN_TIME + TURN_STEP * static_cast<float>(i * (i + 1) / 2);
}

void Rectange::DrawRectange(const Cards& cards, const Deck& cardvalue)
{
    m_Cards = cards;
    m_Values = cardvalue;
    Step();
}

void Rectange::Step()
{
    if (!isDraw)
    {
        return;
    }
    if (index >= SoliteGameData::NUMBER_CARD)
    {
        MoveRect(m_Cards);
        index = 0;
        return;
    }
    const int k = index;
    const int corner = k % CORNERS;
    ListResult[corner].push_back(k);
    Card* card = m_Cards[m_Values[k]].Get();
    if (!card)
    {
        return;
    }
    const Vector2 to = ListPos[corner];
    Motion::Move(card->GetSceneObject(), {to.x, to.y, -static_cast<float>(k)}, TimeMove)
        .SetOnComplete(
            [this]
            {
                // A card still in flight when the animation stopped does not move the count on.
                if (!isDraw)
                {
                    return;
                }
                ++index;
                Step();
            });
    if (OnSound)
    {
        OnSound();
    }
}

void Rectange::MoveRect(const Cards& cards)
{
    const int n = static_cast<int>(ListResult[0].size());
    for (int g = 0; g < CORNERS; ++g)
    {
        for (int i = 0; i < n && i < static_cast<int>(ListResult[g].size()); ++i)
        {
            if (!isDraw)
            {
                return;
            }
            // ListResult holds step numbers, used here as card values. With a deck running from 51
            // down to 0, step k moved card 51 - k, so card 0 lies on corner 51 % 4 = 3 and goes to
            // corner 0, one clockwise. Another deck order would break this.
            Card* card = cards[ListResult[g][i]].Get();
            if (!card)
            {
                continue;
            }
            const Vector2 to = ListPos[TURN_TARGET[g]];
            MotionTween move =
                Motion::Move(card->GetSceneObject(), {to.x, to.y, -static_cast<float>(i)}, TurnTime(i))
                    .SetEase(Ease::InOutQuad);
            if (OnSound)
            {
                OnSound();
            }
            // The last card of a pile has the longest turn, so its end is the end of the whole
            // turn.
            if (g == CORNERS - 1 && i == n - 1)
            {
                move.SetOnComplete(
                    [this]
                    {
                        ListResult[0].clear();
                        if (OnDone)
                        {
                            OnDone();
                        }
                    });
            }
        }
    }
}

void Rectange::StopAnimation()
{
    isDraw = false;
    index = 0;
}

void Rectange::Reset()
{
    for (auto& list : ListResult)
    {
        list.clear();
    }
    isDraw = true;
}
