#pragma once
// Levels for tests that drive a board: a level asset read from rows of slot texts, and the stage
// mode's row supply (the level's row, or none beyond it).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"

namespace BrickGameTests
{

// A level asset of `members` (its JSON members but the rows) and rows top first, 9 slots each
// ("." empty, "id:durability"); a test fails when it does not read.
inline std::shared_ptr<Mirtle::Ovindo::Tarsk::LevelData> ReadLevelAsset(const std::string& members,
                                                                        const std::vector<std::string>& rows)
{
    std::string text = "{" + members + ", \"m_rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        text += (i ? ", \"" : "\"") + rows[i] + "\"";
    }
    text += "]}";
    std::string error;
    std::shared_ptr<Mirtle::Ovindo::Tarsk::LevelData> data =
        Mirtle::Ovindo::Tarsk::LevelAsset::Read(text, error);
    EXPECT_TRUE(data) << error;
    return data;
}

inline Talvor::BrickPlayBoard::BuildRowDelegate
RowsOf(const std::shared_ptr<Mirtle::Ovindo::Tarsk::Level>& level)
{
    const std::weak_ptr<Mirtle::Ovindo::Tarsk::Level> weak = level;
    return [weak](int row) -> Mirtle::Ovindo::Tarsk::Level::Row*
    {
        const auto l = weak.lock();
        return l ? l->GetRow(row) : nullptr;
    };
}

} // namespace BrickGameTests
