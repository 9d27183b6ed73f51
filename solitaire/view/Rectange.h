#pragma once
// The win animation: the 52 cards gathered one by one into four suit piles on the corners of a
// diamond, then the four piles turned one corner clockwise; at the end a new game starts.

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "solitaire/model/CardTypes.h"

class Card;

class Rectange
{
public:
    using Cards = std::array<Platform::Handle<Card>, SoliteGameData::NUMBER_CARD>;

    static constexpr int CORNERS = 4;
    static constexpr float TURN_TIME = 1.0f;
    static constexpr float TURN_STEP = 0.01f;

    Platform::Vector2 Center{0.0f, 0.0f};
    float Radius{2.5f};
    // Top, right, bottom, left.
    std::vector<Platform::Vector2> ListPos;
    float TimeMove{0.1f};

    // Each card that starts moving; the end of the turn.
    std::function<void()> OnSound;
    std::function<void()> OnDone;

    Rectange();
    void InitPosition();
    // Gathers cards[cardvalue[k]] for k = 0, 1, ... one per step, each step started by the end of
    // the one before, then turns the piles.
    void DrawRectange(const Cards& cards, const Deck& cardvalue);
    void MoveRect(const Cards& cards);
    // No further card starts, and the next animation starts from the first card again.
    void StopAnimation();
    void Reset();

    int GetIndex() const { return index; }
    bool IsDrawing() const { return isDraw; }
    const std::array<std::vector<int>, CORNERS>& GetListResult() const { return ListResult; }
    // Seconds the turn of a pile's card `i` takes.
    static float TurnTime(int i);

private:
    void Step();

    int index{0};
    std::array<std::vector<int>, CORNERS> ListResult;
    bool isDraw{true};
    Cards m_Cards;
    Deck m_Values{};
};
