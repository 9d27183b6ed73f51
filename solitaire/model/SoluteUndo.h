#pragma once
// One undo record, and its saved form: a compact JSON object with the five members in
// declaration order. Record kinds (every number is 0 or more):
//   move from a column   Index = place of the run's bottom card, Collum 0..10, CollumDes 0..10
//   move from the waste  Collum 12, CollumDes 0..10, one card
//   draw                 Collum 11, CollumDes 11, the one or three cards in draw order
//   recycle              Index 100, Collum 11, CollumDes 11, ListCard [100]

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solitaire/model/SoliteGameData.h"

struct SoluteUndo
{
    static constexpr int RECYCLE_INDEX = 100;

    int Index{0};
    int Collum{0};
    int CollumDes{0};
    std::vector<int> ListCard;
    // The move uncovered a face-down card, which the model then counted as face up.
    bool IsFlip{false};

    SoluteUndo() = default;
    SoluteUndo(int index, int collum, int collumDes, const std::vector<int>& list, bool isFlip)
        : Index(index), Collum(collum), CollumDes(collumDes), ListCard(list), IsFlip(isFlip)
    {
    }
    SoluteUndo(int index, int collum, int collumDes, int value, bool isFlip)
        : Index(index), Collum(collum), CollumDes(collumDes), ListCard{value}, IsFlip(isFlip)
    {
    }

    static SoluteUndo Recycle();

    bool IsRecycle() const;
    bool IsDraw() const;
    bool IsFromWaste() const;
    bool IsFromCollum() const;
    // The mode a draw was made in, read from the record itself: three cards only come from a
    // three-card draw, and a single card replays the same way in either mode.
    eModeDraw RecordedDrawMode() const;

    // One of the kinds above with cards 0..51 (a recycle's list is [100]).
    bool IsWellFormed() const;

    std::string ToJson() const;
    // Nothing for a text that is not a well-formed record object (empty text included).
    static std::optional<SoluteUndo> FromJson(std::string_view text);

    friend bool operator==(const SoluteUndo&, const SoluteUndo&) = default;
};
