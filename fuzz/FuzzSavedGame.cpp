// Feeds each input to the saved game's reader as a whole text, and to the undo record's reader.
// What the reader takes must write back to the same game, read again to the same game, and its
// undo stack must undo step by step; what it refuses must say why.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "solitaire/model/DrawPile.h"
#include "solitaire/model/SavedGame.h"
#include "solitaire/model/UndoReplay.h"

namespace
{
using FuzzSupport::Check;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto game = SavedGame::Parse(text, error);
    if (!game)
    {
        Check(!error.empty());
    }
    else
    {
        const std::string written = game->ToText();
        std::string again;
        const auto reread = SavedGame::Parse(written, again);
        Check(reread.has_value() && *reread == *game && reread->ToText() == written);
        CollumArray collums = game->Collums;
        CardFlipArray cardFlip = game->CardFlip;
        DrawPile pile;
        pile.InitListCardResult(game->Stock);
        pile.InitListCardDrawed(game->Waste);
        for (auto record = game->Undo.rbegin(); record != game->Undo.rend(); ++record)
        {
            Check(UndoReplay::Fits(*record, collums, pile));
            const int covered = UndoReplay::CoveredCard(*record, collums, cardFlip);
            UndoReplay::Apply(*record, collums, pile);
            if (covered >= 0)
            {
                ++cardFlip[record->Collum];
            }
        }
    }
    if (const auto record = SoluteUndo::FromJson(text))
    {
        Check(SoluteUndo::FromJson(record->ToJson()) == record);
    }
    return 0;
}
