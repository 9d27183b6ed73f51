#pragma once
// A table scene for the views' tests: the scene built and started, a deal landed or a position
// loaded, cards found by value, and the pointer driven at a card or a pile.

#include <gtest/gtest.h>

#include <string>

#include "SolitaireTestSupport.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/DrawCard.h"
#include "solitaire/view/Table.h"

namespace SolitaireTest
{

struct TableTest : testing::Test
{
    Compute* model{nullptr};
    Table* table{nullptr};
    DrawCard* pile{nullptr};
    // Writes of the saved game since the last ClearStores.
    int stores{0};

    void SetUp() override;

    // A new game from a seeded deck: gathered, dealt 0.6 s later, landed and settled.
    void DealAndLand(unsigned seed);
    // A position built card by card, restored through the reader.
    void Use(const PositionBuilder& position);
    ::Card& CardOf(int value) const;
    std::string Stored() const;

    // Screen pixels of a world point through the table camera.
    static Platform::Vector2 Screen(Platform::Vector3 world);
    // The visible strip of a card: its top edge, where a covered card shows.
    static Platform::Vector2 GripOf(const ::Card& card);
    // A press at `from`, moves in steps to `to`, a release there.
    static void Drag(Platform::Vector2 from, Platform::Vector2 to);
    static void Tap(Platform::Vector2 at);
};

} // namespace SolitaireTest
