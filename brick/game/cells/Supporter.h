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

    void SetFieldPosition(int x, int y) override;
    void StoreCurrentState() override;
    void ResetoreState() override;
    bool OnTrigger(Ball& ball) override;

    // A ball has entered it this turn.
    bool IsTriggered{false};

protected:
    void OnCreated() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;

private:
    bool m_storedTriggered{false};
};

} // namespace Talvor
