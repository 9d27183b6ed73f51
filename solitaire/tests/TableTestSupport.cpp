/*
 * Builds the table scene for a test and drives it with stepped frames and pointer events. SetUp
 * has to succeed first, because DealAndLand, Use and CardOf go through the pointers it fills.
 * Positions enter as saved-game text, and the pointer helpers take screen pixels, so world points
 * pass through the camera first.
 */
#include "TableTestSupport.h"

#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/input/InputFeeder.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"
#include "solitaire/scenes/TableScene.h"
#include "solitaire/view/SoluteGameControl.h"

using namespace Platform;

namespace SolitaireTest
{

void TableTest::SetUp()
{
    Testing::LoadScene("OneSceneOnly", &TableScene::Build);
    ASSERT_TRUE(SolitaireStart::Build());
    model = Compute::GetInstance();
    table = Table::GetInstance();
    pile = SceneObject::FindObjectOfType<DrawCard>();
    ASSERT_TRUE(model && table && pile);
    model->OnStored = [this] { ++stores; };
    Testing::StepFrames(1);
}

void TableTest::DealAndLand(unsigned seed)
{
    Random::InitState(seed);
    table->ResetTable();
    Testing::StepSeconds(0.6f);
    table->CHIABAI();
    // The seven columns take 0.1 + 0.05 (c + 1) s each, 2.1 s in all, which leaves 0.4 s for the
    // last top card to turn.
    Testing::StepSeconds(2.5f);
}

void TableTest::Use(const PositionBuilder& position)
{
    const std::string text = position.Build().ToText();
    ASSERT_TRUE(model->LoadDataGame(text)) << text;
    Testing::StepFrames(1);
}

::Card& TableTest::CardOf(int value) const
{
    return *table->GetCard(value);
}

std::string TableTest::Stored() const
{
    return Prefs::GetString("DATA_GAME_KLONDIKE");
}

Vector2 TableTest::Screen(Vector3 world)
{
    return Vector2(Camera::Main()->WorldToScreenPoint(world));
}

Vector2 TableTest::GripOf(const ::Card& card)
{
    const Vector3 at = card.GetTransform().Position();
    // A covered card shows the top third of its height, or a sixth when face down; 0.4 above the
    // centre is 0.1 below the edge, inside both.
    return Screen({at.x, at.y + SoliteGameData::CARD_HEIGHT * 0.4f, at.z});
}

void TableTest::Drag(Vector2 from, Vector2 to)
{
    constexpr int STEPS = 8;
    InputFeeder::PointerDown(0, from);
    Testing::StepFrames(1);
    for (int i = 1; i <= STEPS; ++i)
    {
        // The float cast keeps the fraction from truncating to zero; step 8 of 8 lands exactly on
        // `to`.
        InputFeeder::PointerMove(0, from + (to - from) * (static_cast<float>(i) / STEPS));
        Testing::StepFrames(1);
    }
    InputFeeder::PointerUp(0, to);
    Testing::StepFrames(1);
}

void TableTest::Tap(Vector2 at)
{
    InputFeeder::PointerDown(0, at);
    Testing::StepFrames(1);
    InputFeeder::PointerUp(0, at);
    Testing::StepFrames(1);
}

} // namespace SolitaireTest
