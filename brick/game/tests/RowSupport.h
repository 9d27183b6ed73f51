#pragma once
// The stage mode's row supply for tests that drive a board: the level's row, or none beyond it.

#include <memory>

#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/level/Level.h"

namespace BrickGameTests
{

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
