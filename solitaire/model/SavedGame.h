#pragma once
// The game in progress as one text, nine fields joined by "*":
//   0 arcade level (or -1)  1 per card "deck order_face up_collider" joined by "-"
//   2 piles 0..10 joined by "-", values by "_"  3 undo records as JSON joined by "-"
//   4 the seven face-down counts  5 seconds  6 moves  7 stock  8 waste (values joined by "_")
// Parse checks a text whole (shape, numbers, every card once, foundations, face-down counts and
// an undo stack that undoes step by step) before anything reads it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solitaire/model/CardTypes.h"
#include "solitaire/model/SoluteUndo.h"

struct SavedGame
{
    // Preference key of the text.
    static constexpr const char* DATA_GAME = "DATA_GAME_KLONDIKE";
    static constexpr int FIELD_COUNT = 9;
    // Counters above these are refused as damage: a game's next second or move must not overflow.
    static constexpr int MAX_TIME = 1'000'000'000;
    static constexpr int MAX_MOVE_COUNT = 10'000'000;

    int Level{-1};
    Deck CardValues{};
    CollumArray Collums;
    std::vector<SoluteUndo> Undo;
    CardFlipArray CardFlip{};
    int Time{0};
    int MoveCount{0};
    CardList Stock;
    CardList Waste;

    // The whole text; the face-up marks follow the face-down counts, every collider mark is 1.
    // A caller that keeps the undo field written already passes it instead of Undo.
    std::string ToText(const std::string* undoField = nullptr) const;
    // Fields 2 to 6 with the separators between them.
    std::string ModelText(const std::string* undoField = nullptr) const;
    // Field 3: the records as JSON joined by "-"; AppendUndo adds one record to such a field.
    std::string UndoText() const;
    static void AppendUndo(std::string& field, const SoluteUndo& record);

    // Nothing, with the reason in `error`, for a text the writer cannot have made.
    static std::optional<SavedGame> Parse(std::string_view text, std::string& error);
    static std::optional<SavedGame> Parse(const std::vector<std::string_view>& fields, std::string& error);
    // The text split into its fields.
    static std::vector<std::string_view> SplitFields(std::string_view text);

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// Text split at every separator, empty parts kept ("" gives one empty part).
std::vector<std::string_view> SplitText(std::string_view text, char separator);
