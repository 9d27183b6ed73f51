/*
 * Exercises single cells against a recording board: how hits change durability, how shields follow
 * the scroll, what happens on destruction and how cells return to the pool. Tests build a fresh
 * CellScene and get cells from it by Spawn, which puts them in play, or by Place, which leaves
 * them inactive. Cells write durability through to their level slot and tell the board when they
 * are destroyed. The board's poolAtOnce switch decides whether a destroyed cell goes back to the
 * pool within the same call, which matters to tests that touch it afterwards.
 */
#include <gtest/gtest.h>

#include "brick/framework/Options.h"
#include "brick/game/actions/Fader.h"
#include "brick/game/ball/Ball.h"
#include "brick/game/cells/EntityRef.h"
#include "brick/game/config/Configure.h"
#include "brick/game/tests/CellTestSupport.h"
#include "platform/core/Time.h"
#include "platform/services/PhoneBridge.h"

namespace
{
using namespace BrickGameTests;
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelData;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Destroyable;
using Talvor::SlotRef;
using Talvor::Supporter;

// A brick that can carry a shield. With coveredAtStart true it enters uncovered and gains the
// shield at the first scroll; with false it is shielded from placement.
Talvor::CellSpec Coverable(bool coveredAtStart, bool ignoreScroll = false)
{
    Talvor::CellSpec spec = CellScene::Brick(coveredAtStart ? 3 : 4);
    // Gives the variant that stays in place its own name, so both can be used in one scene without
    // sharing one.
    spec.name += ignoreScroll ? "Fixed" : "";
    spec.coverable = true;
    spec.coveredAtStart = coveredAtStart;
    spec.ignoreScrollDown = ignoreScroll;
    return spec;
}

// A level with one brick slot at (4, 5) for the cells to mirror into.
std::shared_ptr<Level> LevelWithSlot()
{
    LevelData data;
    data.SetBrick({4, 5}, 1, 1, 1, true);
    return std::make_shared<Level>(data);
}

// A hit takes the smaller of power and durability, and zero or negative power takes everything.
// For example, 300 hit by 200 leaves 100, while 50 hit by -1 leaves 0. An absorbed hit still
// returns true, because the brick did receive it; only a brick already at 0 returns false.
TEST(Cell, HitsTakeDurabilityUnlessAShieldAbsorbsThem)
{
    struct Case
    {
        const char* name;
        int durability;
        bool covered;
        int power;
        bool ignoreShield;
        bool taken;
        int after;
        bool destroyed;
    };
    const Case cases[] = {
        {"power above durability", 3, false, 5, false, true, 0, true},
        {"power below durability", 3, false, 1, false, true, 2, false},
        {"exact power", 4, false, 4, false, true, 0, true},
        {"zero power takes all", 10, false, 0, false, true, 0, true},
        {"line bomb power", 50, false, -1, true, true, 0, true},
        {"shield absorbs a ball", 3, true, 1, false, true, 3, false},
        {"shield absorbs a striker", 3, true, 2, false, true, 3, false},
        {"line bomb ignores the shield", 3, true, -1, true, true, 0, true},
        {"bomb ignores the shield", 300, true, 200, true, true, 100, false},
        {"already destroyed", 0, false, 1, false, false, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CellScene scene;
        const std::shared_ptr<Level> level = LevelWithSlot();
        // Coverable(false) is the variant that starts shielded, as the assertion below confirms.
        auto* brick = scene.Spawn<Destroyable>(c.covered ? Coverable(false) : CellScene::Brick());
        brick->ReferedSlot = SlotRef(level, {4, 5});
        brick->UpdateDurability(c.durability);
        ASSERT_EQ(brick->IsCovered(), c.covered);
        EXPECT_EQ(brick->OnHit(c.power, c.ignoreShield), c.taken);
        EXPECT_EQ(brick->CurDurability(), c.after);
        EXPECT_EQ(scene.board->destroyed.size(), c.destroyed ? 1u : 0u);
        // Shielded cases are left out of the slot check; for the others the level must hold the
        // same number as the brick.
        if (c.taken && !c.covered)
        {
            EXPECT_EQ((*level)[5][4].m_durability, c.after);
        }
        // The hit sound belongs to a hit that costs durability and leaves the brick standing.
        // Destruction and an absorbed hit do not play it.
        EXPECT_EQ(scene.board->hitSfx, c.taken && !c.destroyed && !(c.covered && !c.ignoreShield) ? 1 : 0);
    }
}

TEST(Cell, ADestroyedBrickRefusesTheNextHitOfTheSameStep)
{
    CellScene scene;
    // Keeps the brick out of the pool, as when several hits land before it is collected. The
    // refusal must then come from the brick's own state, even for a hit that ignores shields.
    scene.board->poolAtOnce = false;
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    brick->UpdateDurability(3);
    EXPECT_TRUE(brick->OnHit(5, false));
    EXPECT_FALSE(brick->OnHit(5, false));
    EXPECT_FALSE(brick->OnHit(-1, true));
    EXPECT_EQ(scene.board->destroyed.size(), 1u);
}

TEST(Cell, TheDurabilityLabelGroupsDigits)
{
    CellScene scene;
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    brick->UpdateDurability(12345);
    EXPECT_EQ(brick->m_durabilityText->Text(), "12,345");
    brick->UpdateDurability(7);
    EXPECT_EQ(brick->m_durabilityText->Text(), "7");
}

// Both bricks start uncovered, so three scrolls give on, off, on. The scroll also stores the
// current durability, which is why 6 is set before it and read back from StoredDurability after
// it.
TEST(Cell, TheShieldAlternatesAtEveryScrollAlsoForCellsThatStayInPlace)
{
    CellScene scene;
    auto* moving = scene.Spawn<Destroyable>(Coverable(true), 2, 5);
    auto* fixed = scene.Spawn<Destroyable>(Coverable(true, true), 6, 5);
    for (Destroyable* brick : {moving, fixed})
    {
        EXPECT_FALSE(brick->IsCovered());
        EXPECT_FALSE(brick->m_coverRenderer->GetSceneObject().IsActiveSelf());
    }
    const float movingY = moving->GetTransform().LocalPosition().y;
    const float fixedY = fixed->GetTransform().LocalPosition().y;
    const bool expected[] = {true, false, true};
    for (bool covered : expected)
    {
        moving->UpdateDurability(6);
        fixed->UpdateDurability(6);
        moving->ScrollDown();
        fixed->ScrollDown();
        // A cell that ignores the scroll updates at once; the other when its 0.5 s slide ends.
        EXPECT_EQ(fixed->IsCovered(), covered);
        EXPECT_EQ(fixed->StoredDurability(), 6);
        // 0.6 s is past the 0.5 s slide, at whose end the moving brick flips its shield and stores
        // its durability.
        StepSeconds(0.6f);
        EXPECT_EQ(moving->IsCovered(), covered);
        EXPECT_EQ(moving->StoredDurability(), 6);
        // A shield going off fades for 0.35 s before it hides.
        StepSeconds(0.4f);
        for (Destroyable* brick : {moving, fixed})
        {
            EXPECT_EQ(brick->m_coverRenderer->GetSceneObject().IsActiveSelf(), covered);
        }
    }
    // Three scrolls of one unit each move the first brick down by 3; the other has not moved at
    // all.
    EXPECT_NEAR(moving->GetTransform().LocalPosition().y, movingY - 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fixed->GetTransform().LocalPosition().y, fixedY);
    // A covered brick keeps its durability against a ball.
    EXPECT_TRUE(moving->OnHit(1, false));
    EXPECT_EQ(moving->CurDurability(), 6);
}

TEST(Cell, ABrickCoveredAtStartFalseIsPlacedShielded)
{
    CellScene scene;
    auto* brick = scene.Place<Destroyable>(Coverable(false));
    EXPECT_TRUE(brick->IsCovered());
    EXPECT_TRUE(brick->m_coverRenderer->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(brick->m_coverRenderer->GetColor(), Platform::Color::White());
}

// LatestHitTime changes only when an animation is accepted, so it shows whether a call was taken
// or dropped. The call at 0.05 s is dropped and the one at 0.1 s is accepted.
TEST(Cell, HitAnimationsAreAcceptedAtMostOnceATenthOfASecond)
{
    CellScene scene;
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    StepFrames(1);
    brick->PlayHitAnimation();
    const float first = brick->LatestHitTime();
    EXPECT_FLOAT_EQ(first, Platform::Time::GameTime());
    EXPECT_TRUE(brick->m_hitRenderer->GetSceneObject().IsActiveSelf());
    StepFrames(3); // 0.05 s
    brick->PlayHitAnimation();
    EXPECT_FLOAT_EQ(brick->LatestHitTime(), first);
    StepFrames(3); // 0.1 s after the first
    brick->PlayHitAnimation();
    EXPECT_GT(brick->LatestHitTime(), first);
    // The flash hides itself once its fade is done.
    StepSeconds(0.3f);
    EXPECT_FALSE(brick->m_hitRenderer->GetSceneObject().IsActiveSelf());
}

// HitFxTime is the time left, counting down from the full duration. After 0.2 of it, 0.8 is left
// and a new request is ignored; after 0.3, 0.7 is left, which is under three quarters, and the
// effect starts again.
TEST(Cell, AHitEffectRestartsOnlyInItsLastThreeQuarters)
{
    CellScene scene;
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    const float duration = brick->m_hitFx->Main().duration;
    brick->ActivateHitFx(true);
    EXPECT_FLOAT_EQ(brick->HitFxTime(), duration);
    EXPECT_TRUE(brick->m_hitFx->GetSceneObject().IsActiveSelf());
    // Within the first quarter: not restarted.
    StepSeconds(duration * 0.2f);
    const float running = brick->HitFxTime();
    brick->ActivateHitFx(true);
    EXPECT_FLOAT_EQ(brick->HitFxTime(), running);
    // Past the first quarter: restarted at its full length.
    StepSeconds(duration * 0.1f);
    brick->ActivateHitFx(true);
    EXPECT_FLOAT_EQ(brick->HitFxTime(), duration);
    // Passing false neither stops the effect nor shortens it; it runs out by itself and then
    // hides.
    brick->ActivateHitFx(false);
    EXPECT_FLOAT_EQ(brick->HitFxTime(), duration);
    StepSeconds(duration + 0.05f);
    EXPECT_EQ(brick->HitFxTime(), 0.0f);
    EXPECT_FALSE(brick->m_hitFx->GetSceneObject().IsActiveSelf());
}

// Reports the effect the pool hands out.
class EffectProbe : public Platform::Behaviour, public Qel::Internal::IReusableObject
{
public:
    // Called when the pool hands the object out, so the entry marks the moment the effect appears
    // among the other events.
    void OnActiveReusable() override { Events().push_back("effect"); }
    void OnInactiveResuable() override {}
};

TEST(Cell, DestructionRunsFunctionsEffectBoardHapticsThenSound)
{
    Platform::SceneObject* effect = nullptr;
    {
        // Objects made inside this scope are templates, not live scene objects. The effect is made
        // once, ahead of the loop, and serves as the prefab in both passes.
        Platform::TemplateScope scope;
        effect = Platform::SceneObject::Create("Effect");
        effect->AddComponent<EffectProbe>();
    }
    for (bool vibration : {true, false})
    {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        CellScene scene;
        Talvor::Options::SetVibration(vibration);
        // The handler is static and outlasts the scene, so it is cleared again at the end of each
        // pass.
        Platform::PhoneBridge::SetHapticHandler(
            [](Platform::HapticKind kind)
            { Events().push_back(kind == Platform::HapticKind::Medium ? "haptic" : "?"); });
        Talvor::CellSpec spec = CellScene::Brick();
        spec.name = vibration ? "WithFunction" : "WithFunction2";
        auto* brick = scene.Spawn<Destroyable>(
            spec, 4, 5, [](Platform::SceneObject& root) { root.AddComponent<RecordingFunction>(); });
        brick->m_destroyFxPrefab = effect;
        brick->UpdateDurability(1);
        brick->OnHit(1, false);
        const std::vector<std::string> withHaptics = {"function", "effect", "board", "haptic", "sound"};
        const std::vector<std::string> withoutHaptics = {"function", "effect", "board", "sound"};
        // Compares the complete list, so a missing, extra or misplaced step fails. Turning
        // vibration off must remove the haptic entry and leave the order of the rest unchanged.
        EXPECT_EQ(Events(), vibration ? withHaptics : withoutHaptics);
        Platform::PhoneBridge::SetHapticHandler(nullptr);
    }
}

TEST(Cell, ACellOutOfPlayIsDestroyedWithoutItsFunctionsOrEffect)
{
    CellScene scene;
    // Place leaves the cell inactive. Destroying it still informs the board and plays the sound,
    // but its function is not run.
    auto* brick =
        scene.Place<Destroyable>(CellScene::Brick(), 4, 5,
                                 [](Platform::SceneObject& root) { root.AddComponent<RecordingFunction>(); });
    brick->UpdateDurability(2);
    brick->OnHit(-1, true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"board", "sound"}));
}

TEST(Cell, ChainedDestructionsWalkSnapshotsAndDestroyEachCellOnce)
{
    CellScene scene;
    // Cells go back to the pool during the chain itself, so the walk over a cell's functions must
    // survive that cell being recycled in the middle of it.
    scene.board->poolAtOnce = true;
    Talvor::CellSpec spec = CellScene::Brick();
    spec.name = "Chained";
    const auto withFunction = [](Platform::SceneObject& root) { root.AddComponent<RecordingFunction>(); };
    auto* a = scene.Spawn<Destroyable>(spec, 3, 5, withFunction);
    auto* b = scene.Spawn<Destroyable>(spec, 5, 5, withFunction);
    a->UpdateDurability(1);
    b->UpdateDurability(1);
    // The callbacks hold handles and not raw pointers, since the other brick may be gone by the
    // time they run.
    const Platform::Handle<Destroyable> ha(a), hb(b);
    // Each one's blast hits the other, which may already be down and back in the pool.
    a->GetComponent<RecordingFunction>()->onInvalidated = [hb]
    {
        if (hb)
        {
            hb->OnHit(200, true);
        }
    };
    b->GetComponent<RecordingFunction>()->onInvalidated = [ha]
    {
        if (ha)
        {
            ha->OnHit(200, true);
        }
    };
    // The hit destroys a, whose function hits b; b goes down and its function hits a again, which
    // refuses. That makes two destructions and two function runs, with no endless loop between
    // them.
    a->OnHit(1, false);
    EXPECT_EQ(scene.board->destroyed.size(), 2u);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "function"), 2);
}

TEST(Cell, AnEntityBackInThePoolReadsAsGoneEvenWhenHandedOutAgain)
{
    CellScene scene;
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    brick->UpdateDurability(1);
    // The reference remembers this particular use of the object, not just its address. After a
    // trip through the pool the address is the same but the use is a new one, so the old reference
    // stays empty while a new one works.
    const Talvor::EntityRef<Destroyable> target(brick);
    ASSERT_EQ(target.Get(), brick);
    brick->OnHit(1, false);
    EXPECT_EQ(target.Get(), nullptr);
    auto* again = scene.Spawn<Destroyable>(CellScene::Brick());
    ASSERT_EQ(again, brick) << "the pool hands the same object out again";
    EXPECT_EQ(target.Get(), nullptr);
    EXPECT_EQ(Talvor::EntityRef<Destroyable>(again).Get(), again);
}

TEST(Cell, ReturningToThePoolUnlinksTheSlot)
{
    CellScene scene;
    const std::shared_ptr<Level> level = LevelWithSlot();
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    // Slot and brick are linked in both directions here, and the return to the pool has to undo
    // both. Otherwise the slot would point at an object that may come back as a different cell.
    brick->ReferedSlot = SlotRef(level, {4, 5});
    (*level)[5][4].m_entity = brick;
    brick->UpdateDurability(1);
    brick->OnHit(1, false);
    EXPECT_FALSE((*level)[5][4].m_entity.IsAlive());
    EXPECT_FALSE(brick->ReferedSlot);
}

TEST(Cell, TheTurnStateComesBackOnReset)
{
    CellScene scene;
    const std::shared_ptr<Level> level = LevelWithSlot();
    // The destroyed brick has to stay out of the pool, because it is restored further down.
    scene.board->poolAtOnce = false;
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    brick->ReferedSlot = SlotRef(level, {4, 5});
    brick->UpdateDurability(7);
    // Saves 7 as the value to return to. The hits then go 7 to 4 to 0, and the slot is emptied as
    // well.
    brick->StoreCurrentState();
    brick->OnHit(3, false);
    EXPECT_EQ((*level)[5][4].m_durability, 4);
    brick->OnHit(4, false);
    (*level).Clear(4, 5);
    // Restoring rebuilds the slot too: the cell id 1 and durability 7 are written back although
    // the slot had been cleared, and the label follows.
    brick->ResetoreState();
    EXPECT_EQ(brick->CurDurability(), 7);
    EXPECT_EQ((*level)[5][4].m_cell, 1);
    EXPECT_EQ((*level)[5][4].m_durability, 7);
    EXPECT_EQ(brick->m_durabilityText->Text(), "7");

    Talvor::CellSpec plus;
    plus.name = "Plus";
    plus.id = 7;
    plus.kind = Talvor::CellKind::Supporter;
    auto* supporter = scene.Spawn<Supporter>(plus, 1, 5);
    supporter->StoreCurrentState();
    // Triggered after the state was stored, so the reset has to take the flag back.
    supporter->IsTriggered = true;
    supporter->ResetoreState();
    EXPECT_FALSE(supporter->IsTriggered);
}

TEST(Cell, ABallTriggersASupporterOncePerPassage)
{
    CellScene scene;
    // Keeps the supporter usable after its first trigger destroys it, so that the later triggers
    // can be tested.
    scene.board->poolAtOnce = false;
    Talvor::CellSpec spec;
    spec.name = "Plus";
    spec.id = 7;
    spec.kind = Talvor::CellKind::Supporter;
    spec.immediatelyExtinction = true;
    auto* supporter = scene.Spawn<Supporter>(
        spec, 4, 5, [](Platform::SceneObject& root) { root.AddComponent<RecordingFunction>(); });
    auto* ball = Platform::SceneObject::Create("Ball")->AddComponent<Talvor::Ball>();
    EXPECT_TRUE(supporter->OnTrigger(*ball));
    // The ball remembers the identity of what it last touched. The supporter compares against that
    // to ignore repeated contacts during one passage.
    EXPECT_EQ(ball->LatestHitObject, Talvor::IdentityOf(supporter->GetSceneObject()));
    EXPECT_TRUE(supporter->IsTriggered);
    EXPECT_EQ(scene.board->destroyed.size(), 1u);
    // The same ball again without touching anything else: nothing.
    EXPECT_FALSE(supporter->OnTrigger(*ball));
    EXPECT_EQ(supporter->GetComponent<RecordingFunction>()->triggers, 1);
    // Another object in between: it counts again, but only the first trigger destroys.
    ball->LatestHitObject = 0;
    EXPECT_TRUE(supporter->OnTrigger(*ball));
    EXPECT_EQ(supporter->GetComponent<RecordingFunction>()->triggers, 2);
    EXPECT_EQ(scene.board->destroyed.size(), 1u);
    EXPECT_EQ(supporter->HitColor(), Platform::Color::White());
}

TEST(Cell, ColoursComeFromTheBandAndKeepEachPartsAlpha)
{
    CellScene scene;
    Platform::SceneObject::Create("Configure")
        ->AddComponentWith<Talvor::Configure>(
            [](Talvor::Configure& c)
            {
                // Two entries per table, with different colours for body and text, so a mix-up of
                // index or table shows in the results.
                c.m_brickColors = {Platform::Color(1, 0, 0), Platform::Color(0, 0, 1)};
                c.m_textColors = {Platform::Color(0, 1, 0), Platform::Color(1, 1, 0)};
            });
    auto* brick = scene.Spawn<Destroyable>(CellScene::Brick());
    // Half transparent on purpose: a colour change must replace red, green and blue and keep this
    // 0.5, while HitColor gives the band's colour fully opaque.
    brick->m_renderer->SetColor(Platform::Color(1, 1, 1, 0.5f));
    brick->UpdateDurability(12);
    EXPECT_EQ(brick->m_renderer->GetColor(), Platform::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(brick->HitColor(), Platform::Color(0, 0, 1));
    EXPECT_EQ(brick->m_durabilityText->GetColor(), Platform::Color(1, 1, 0));
    EXPECT_TRUE(brick->m_destroyFxWithColor);
    EXPECT_EQ(brick->m_destroyFxColor, Platform::Color(1, 1, 0));
    // Without the text colour, the effect takes the body's colour; beyond the table, white.
    brick->m_useTextColor = false;
    // Index 5 is past the two entries, so the body turns white but keeps its alpha of 0.5.
    brick->UpdateColor(5);
    EXPECT_EQ(brick->m_renderer->GetColor(), Platform::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(brick->m_destroyFxColor, Platform::Color::White());
    // No bands: the colour stays.
    scene.board->colorIndex = [](int) { return -1; };
    brick->UpdateDurability(2);
    EXPECT_EQ(brick->m_renderer->GetColor(), Platform::Color(1, 1, 1, 0.5f));
}

TEST(Cell, SpawnedCellsDropInAndFadeIntoPlay)
{
    CellScene scene;
    auto* brick = scene.Place<Destroyable>(CellScene::Brick(), 4, 5);
    EXPECT_FALSE(brick->IsActive);
    const Platform::Vector3 rest = brick->GetTransform().LocalPosition();
    brick->Alpha(0.0f);
    // Lifts the cell one unit above its resting place and starts the drop and fade. At 0.3 s it is
    // still inactive; by 0.6 s it rests at its place, opaque and in play.
    brick->OnSpawned();
    EXPECT_FLOAT_EQ(brick->GetTransform().LocalPosition().y, rest.y + 1.0f);
    StepSeconds(0.3f);
    EXPECT_FALSE(brick->IsActive);
    StepSeconds(0.3f);
    EXPECT_TRUE(brick->IsActive);
    EXPECT_NEAR(brick->GetTransform().LocalPosition().y, rest.y, 1e-4f);
    EXPECT_FLOAT_EQ(brick->m_renderer->GetColor().a, 1.0f);
}

} // namespace
