#pragma once
// A trigger cell that balls pass through: it reacts when a ball enters it and is retired at the
// end of the turn in which it was triggered.

#include <string_view>

#include "brick/game/cells/Cell.h"

namespace Talvor
{

struct SupporterValues
{
    // Destroyed at its first trigger.
    bool m_immediatelyExtinction{false};

    friend bool operator==(const SupporterValues&, const SupporterValues&) = default;
};

class Supporter : public Cell, public SupporterValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Supporter";

    Supporter() = default;
    Supporter(const Supporter& other) : Cell(other), SupporterValues(other) {}

    bool IsTriggered{false};

protected:
    bool m_storedTriggered{false};
};

} // namespace Talvor
