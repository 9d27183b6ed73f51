/*
 * Runs tweens and sequences on scene objects, materials, audio sources and plain values, and
 * compares them at frames worked out from their durations. The fixture sets a linear default ease,
 * so half the time means half the way. Making a tween returns a handle; the runner's steps move
 * the tween and call its callbacks. A tween ends by finishing, by being killed or by losing its
 * target, and its handle then reports inactive unless the finished tween was told to stay. Several
 * tests change the set of tweens from inside a callback, while the frame is still being worked
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace
{
// Turns durations into frame counts: 0.25 s is 15 frames, 0.5 s is 30 and 1 s is 60.
constexpr float FRAME = 1.0f / 60.0f;

void Frames(int n)
{
    Runner::Step(n, FRAME);
}

class TweenTest : public testing::Test
{
protected:
    // The expected midpoints rest on this; with another ease, half the time would not be half the
    // distance.
    void SetUp() override { Tweens::SetDefaultEase(Ease::Linear); }

    // Places the object before returning it, so a tween made afterwards starts from that position.
    static Transform& Make(const char* name, Vector3 at = Vector3::Zero())
    {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        return o->GetTransform();
    }
};
} // namespace

TEST_F(TweenTest, MoveReachesItsEndAtItsDuration)
{
    Transform& t = Make("mover");
    int completed = 0;
    const Tween tween = Tweens::Move(t, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(t.Position().x, 5.0f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    // 59 frames in all, one short of the duration, so completion must not have come early.
    Frames(29);
    EXPECT_EQ(completed, 0);
    Frames(1);
    // Compared exactly, unlike the midpoint: frame times add up with rounding, but the last step
    // has to set the end value itself.
    EXPECT_EQ(t.Position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EaseShapesTheWayNotTheEnd)
{
    Transform& t = Make("eased");
    Tweens::MoveX(t, 1.0f, 1.0f).SetEase(20); // circular ease-in, as scene data stores it
    Frames(30);
    // The formula gives 1 - sqrt(0.75), about 0.134, where a linear ease would give 0.5.
    EXPECT_NEAR(t.Position().x, EaseValue(Ease::InCirc, 0.5f), 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
}

TEST_F(TweenTest, SequenceMovesThenFadesAndEndsOnTime)
{
    Transform& t = Make("card");
    SpriteRenderer* sprite = t.GetSceneObject().AddComponent<SpriteRenderer>();
    std::vector<std::string> log;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Move(t, {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { log.push_back("moved"); }));
    // Appended, so it starts when the move ends: the fade fills 1.0 s to 1.5 s and the sequence
    // lasts 90 frames.
    s.Append(Tweens::Fade(*sprite, 0.0f, 0.5f).OnStart([&] { log.push_back("fading"); }));
    s.OnComplete([&] { log.push_back("done at " + std::to_string(Time::FrameCount())); });

    Frames(60);
    EXPECT_EQ(t.Position(), Vector3(4.0f, 0.0f, 0.0f));
    // Frame 60 is where the parts meet: the move has arrived and the fade has not yet changed
    // anything.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    Frames(15);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-3f);
    // Brings the total to 89 frames, one before the end.
    Frames(14);
    EXPECT_TRUE(s.IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_EQ(sprite->GetColor().r, 1.0f) << "a fade moves the alpha only";
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "fading", "done at 90"}));
}

TEST_F(TweenTest, SequencePlacesPartsByAppendJoinInsertAndCallbacks)
{
    Transform& a = Make("a");
    Transform& b = Make("b");
    std::vector<std::string> log;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(a, 1.0f, 0.5f));
    // Join uses the start time of the part appended before it, here 0, and does not lengthen the
    // sequence.
    s.Join(Tweens::MoveX(b, 1.0f, 0.5f));
    s.AppendInterval(0.25f);
    // The moves end at 0.5 s and the interval at 0.75 s, so this is due in frame 45.
    s.AppendCallback([&] { log.push_back("after interval " + std::to_string(Time::FrameCount())); });
    // Insert takes a time from the start of the sequence: y moves from 0.25 s to 0.5 s and ends
    // together with both x moves.
    s.Insert(0.25f, Tweens::MoveY(b, 2.0f, 0.25f));
    s.InsertCallback(0.5f, [&] { log.push_back("half " + std::to_string(Time::FrameCount())); });
    s.OnComplete([&] { log.push_back("end " + std::to_string(Time::FrameCount())); });

    Frames(15);
    EXPECT_NEAR(a.Position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(b.Position().x, 0.5f, 1e-3f) << "joined parts run together";
    EXPECT_NEAR(b.Position().y, 0.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(b.Position(), Vector3(1.0f, 2.0f, 0.0f));
    Frames(15);
    // The callback placed at the very end still runs, and it runs before the sequence reports
    // completion. The inserted one comes first although it was added last, since time decides the
    // order.
    EXPECT_EQ(log, (std::vector<std::string>{"half 30", "after interval 45", "end 45"}));
}

TEST_F(TweenTest, SequenceLoopsStartEachLoopFromTheStart)
{
    Transform& t = Make("looper");
    SpriteRenderer* sprite = t.GetSceneObject().AddComponent<SpriteRenderer>();
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(t, 2.0f, 1.0f));
    s.Append(Tweens::Fade(*sprite, 0.0f, 0.5f));
    s.SetLoops(2);
    // 1.25 s is halfway through the fade of the first loop, which lasts 1.5 s.
    Frames(75);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-3f);
    Frames(30);
    // 105 frames are 1.75 s, so the second loop is 0.25 s old and x is a quarter of the way to 2.
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f) << "the fade is rewound for the second loop";
    Frames(75);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
}

TEST_F(TweenTest, GameTimeFreezesAtTimeScaleZeroWhileRealTimeGoesOn)
{
    Transform& game = Make("game");
    Transform& real = Make("real");
    Tweens::MoveX(game, 1.0f, 1.0f);
    // Makes this tween follow real time, so the time scale does not reach it.
    Tweens::MoveX(real, 1.0f, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(game.Position().x, 0.0f);
    EXPECT_NEAR(real.Position().x, 0.5f, 1e-3f);
    Time::SetTimeScale(1.0f);
    Frames(30);
    // 30 frames since the release give half the way: the frozen half second is not caught up.
    EXPECT_NEAR(game.Position().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(real.Position().x, 1.0f);
}

TEST_F(TweenTest, KilledTweenNeverCompletes)
{
    struct Case
    {
        const char* how;
        // Takes both the handle and the target so that every way of killing fits one signature.
        // The lambdas capture nothing, so a plain function pointer can hold them.
        void (*kill)(Tween&, Transform&);
    };
    // Where a kill reports a count, it must be 1, the one tween made for that case.
    const Case cases[] = {
        {"by handle", [](Tween& tw, Transform&) { tw.Kill(); }},
        {"by target", [](Tween&, Transform& t) { EXPECT_EQ(Tweens::Kill(t), 1); }},
        {"by its object", [](Tween&, Transform& t) { EXPECT_EQ(Tweens::Kill(t.GetSceneObject()), 1); }},
        {"by id", [](Tween&, Transform&) { EXPECT_EQ(Tweens::KillById("slide"), 1); }},
        {"all", [](Tween&, Transform&) { EXPECT_EQ(Tweens::KillAll(), 1); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        Transform& t = Make("victim");
        bool completed = false;
        bool killed = false;
        Tween tween = Tweens::MoveX(t, 1.0f, 0.5f)
                          .SetId("slide")
                          .OnComplete([&] { completed = true; })
                          .OnKill([&] { killed = true; });
        Frames(6);
        // Read just before the kill, about a fifth of the way after 6 of 30 frames.
        const float where = t.Position().x;
        c.kill(tween, t);
        // Twice the duration, so a tween that survived would have completed by now.
        Frames(60);
        EXPECT_FALSE(completed);
        EXPECT_TRUE(killed);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(t.Position().x, where) << "a killed tween leaves the value where it stood";
        Object::DestroyImmediate(&t.GetSceneObject());
    }
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce)
{
    Transform& t = Make("finisher");
    int completed = 0;
    Tween tween = Tweens::MoveX(t, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(1);
    tween.Kill(true);
    // No frame has passed since the kill, so the jump to the end happens inside the call.
    EXPECT_FLOAT_EQ(t.Position().x, 3.0f);
    // Runs past the original end to show that the completion is not reported a second time.
    Frames(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenKillingItselfFromItsUpdateStopsThere)
{
    Transform& t = Make("self");
    bool completed = false;
    // Declared before the tween is made, because the callback captures the handle by reference. It
    // is assigned before the first frame can call that callback.
    Tween tween;
    tween = Tweens::MoveX(t, 1.0f, 0.1f)
                .OnUpdate(
                    [&]
                    {
                        // x grows by a sixth each frame, so it reaches 0.33 in the second and the
                        // tween kills itself there, in the middle of its own update.
                        if (t.Position().x > 0.3f)
                        {
                            tween.Kill();
                        }
                    })
                .OnComplete([&] { completed = true; });
    Frames(30);
    EXPECT_FALSE(completed);
    EXPECT_LT(t.Position().x, 1.0f);
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsWithoutTouchingIt)
{
    Transform& t = Make("doomed");
    SceneObject* object = &t.GetSceneObject();
    SpriteRenderer* sprite = object->AddComponent<SpriteRenderer>();
    int updates = 0;
    bool anything = false;
    const Tween move =
        Tweens::MoveX(t, 1.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { anything = true; });
    // A target's destruction is not reported as a kill: this callback must stay silent too.
    const Tween fade = Tweens::Fade(*sprite, 0.0f, 1.0f).OnKill([&] { anything = true; });
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::ScaleX(t, 2.0f, 0.5f));
    // Would write through a dangling pointer if the sequence outlived the object.
    s.AppendCallback(
        [sprite, &anything]
        {
            sprite->SetColor(Color::Red());
            anything = true;
        });
    Frames(6);
    Object::Destroy(object);
    Frames(1); // destroyed at the end of this frame
    // Taken after the frame of the destruction, since the move may still have been updated in it.
    const int updatesBefore = updates;
    // Two seconds reach past the end of both tweens and past 0.5 s, when the sequence's callback
    // would be due.
    Frames(120);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(anything);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(s.IsActive());
    // Inactive handles alone would not show this: nothing may be left behind in the library
    // either.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenOfADestroyedComponentStopsWhileItsObjectLives)
{
    Transform& t = Make("holder");
    SpriteRenderer* sprite = t.GetSceneObject().AddComponent<SpriteRenderer>();
    const Tween fade = Tweens::Fade(*sprite, 0.0f, 1.0f);
    const Tween move = Tweens::MoveX(t, 1.0f, 1.0f);
    Frames(3);
    // The fade is bound to the renderer and the move to the transform, so only the fade loses its
    // target.
    Object::DestroyImmediate(sprite);
    Frames(3);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenTest, LoopTypesRunTheirLoops)
{
    // Expected x after 90 and after 120 frames of two one-second loops. Restart begins again at 0,
    // so it is at 0.5 and ends at 1. Yoyo runs back from 1, so it is at 0.5 and ends at 0.
    // Incremental goes on from 1, so it is at 1.5 and ends at 2.
    struct Case
    {
        LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1.0f},
        {LoopType::Yoyo, 0.5f, 0.0f},
        {LoopType::Incremental, 1.5f, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& t = Make("loops");
        int completed = 0;
        Tweens::MoveX(t, 1.0f, 1.0f).SetLoops(2, c.type).OnComplete([&] { ++completed; });
        Frames(90);
        EXPECT_NEAR(t.Position().x, c.atOneAndAHalf, 1e-3f);
        Frames(30);
        EXPECT_NEAR(t.Position().x, c.atEnd, 1e-5f);
        // Completion belongs to the whole tween, so two loops still report it once.
        EXPECT_EQ(completed, 1);
        Object::DestroyImmediate(&t.GetSceneObject());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete)
{
    Transform& t = Make("forever");
    bool completed = false;
    const Tween tween =
        Tweens::LocalMoveY(t, 1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Ten seconds are forty loops of 0.25 s.
    Frames(600);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenItStarts)
{
    Transform& t = Make("late");
    Tweens::MoveX(t, 10.0f, 1.0f).SetDelay(0.5f);
    Frames(15);
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
    // Moves the object during the delay, before the tween has read its start value.
    t.SetPosition({5.0f, 0.0f, 0.0f});
    Frames(15 + 30);
    // Halfway from 5 to 10. A start value taken when the tween was made would give 5 here.
    EXPECT_NEAR(t.Position().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, AxisTweensRunSideBySideAndRelativeTweensAdd)
{
    Transform& t = Make("axes", {0.0f, 0.0f, 7.0f});
    // Shares its transform with the next tween. Each may write its own axis only, or one would
    // undo the other; z has to keep its 7.
    Tweens::MoveX(t, 3.0f, 0.5f);
    Tweens::MoveY(t, 4.0f, 1.0f);
    Transform& r = Make("relative", {2.0f, 1.0f, 0.0f});
    // Relative turns the end into an offset: (2, 1) plus (1, -1) is (3, 0).
    Tweens::Move(r, {1.0f, -1.0f, 0.0f}, 1.0f).SetRelative();
    Frames(60);
    EXPECT_EQ(t.Position(), Vector3(3.0f, 4.0f, 7.0f));
    EXPECT_EQ(r.Position(), Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan)
{
    Transform& t = Make("hit", {1.0f, 2.0f, 3.0f});
    t.SetLocalScale({2.0f, 2.0f, 2.0f});
    Tweens::PunchScale(t, {-0.15f, -0.15f, -0.15f}, 0.15f, 10, 1.0f);
    Tweens::ShakePosition(t, 0.5f, {1.0f, 1.0f, 0.0f});
    bool moved = false;
    bool grew = false;
    for (int i = 0; i < 10; ++i)
    {
        // Looks after every frame, because a swinging value may pass through its start in any
        // single one.
        Frames(1);
        moved = moved || t.LocalPosition() != Vector3(1.0f, 2.0f, 3.0f);
        grew = grew || t.LocalScale() != Vector3(2.0f, 2.0f, 2.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(grew);
    // The punch lasts 9 frames and the shake 30, so 40 frames in all are past both.
    Frames(30);
    // An exact match is required: a small leftover would add up over repeated punches.
    EXPECT_EQ(t.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(t.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenTest, JumpArcsToItsPowerAndLandsOnItsEnd)
{
    Transform& t = Make("jumper");
    // Two hops in one second take 0.5 s each, so the first is at its top of 2 in frame 15 and
    // lands in frame 30, while x moves evenly.
    Tweens::Jump(t, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f);
    Frames(15);
    EXPECT_NEAR(t.Position().y, 2.0f, 1e-3f) << "top of the first hop";
    Frames(15);
    EXPECT_NEAR(t.Position().y, 0.0f, 1e-3f) << "landing between hops";
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(t.Position(), Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessToldOtherwise)
{
    Transform& fast = Make("fast");
    Transform& beyond = Make("beyond");
    Tweens::Rotate(fast, {0.0f, 0.0f, 90.0f}, 1.0f);
    // FastBeyond360 keeps the full 540 degrees, so half the time gives 270. Reduced to 180 first,
    // it would give 90.
    Tweens::LocalRotate(beyond, {0.0f, 0.0f, 540.0f}, 1.0f, RotateMode::FastBeyond360);
    Frames(30);
    EXPECT_NEAR(fast.EulerAngles().z, 45.0f, 0.05f);
    EXPECT_NEAR(beyond.LocalEulerAngles().z, 270.0f, 0.05f) << "half of one and a half turns";
    Frames(30);
    EXPECT_NEAR(fast.EulerAngles().z, 90.0f, 0.05f);
}

TEST_F(TweenTest, KeptTweenCompletesAndRestartsOnDemand)
{
    Transform& t = Make("kept");
    int completed = 0;
    // With auto kill off, the tween stays after its 12 frames and its handle can start it again.
    Tween punch =
        Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.2f).SetAutoKill(false).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_TRUE(punch.IsActive());
    EXPECT_TRUE(punch.IsComplete());
    punch.Restart();
    // Three of twelve frames, so the punch is under way again and the scale differs from one.
    Frames(3);
    EXPECT_NE(t.LocalScale(), Vector3::One());
    // Ends the second run at once and calls OnComplete again, which makes the count 2.
    punch.Complete();
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    EXPECT_EQ(completed, 2);
    Object::Destroy(&t.GetSceneObject());
    Frames(2);
    EXPECT_FALSE(punch.IsActive()) << "a kept tween still goes with its object";
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidFrame)
{
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    bool bCompleted = false;
    Tweens::MoveX(a, 1.0f, 0.1f)
        .OnComplete(
            [&]
            {
                // Kills b and makes a new tween while the library is still going through its
                // tweens for this frame.
                Tweens::KillAll();
                Tweens::MoveX(c, 1.0f, 0.5f);
            });
    Tweens::MoveX(b, 1.0f, 1.0f).OnComplete([&] { bCompleted = true; });
    Frames(6);
    EXPECT_FLOAT_EQ(c.Position().x, 0.0f) << "a tween made during the pass first moves next frame";
    // 30 frames are the whole 0.5 s of the new tween, counted from the frame after it was made.
    Frames(30);
    EXPECT_FALSE(bCompleted);
    EXPECT_FLOAT_EQ(c.Position().x, 1.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnceUnlessKilled)
{
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // Adds 10 instead of 1, so a call from the killed tween would be told apart from a repeated
    // one.
    Tween killed = Tweens::DelayedCall(0.5f, [&] { calls += 10; });
    // One frame short of 0.5 s, so neither call is due yet.
    Frames(29);
    EXPECT_EQ(calls, 0);
    killed.Kill();
    Frames(31);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, MaterialAndValueTweensReachTheirEnds)
{
    auto material = Material::Create();
    material->SetMainColor(Color::White());
    SceneObject* o = SceneObject::Create("painted");
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    float counter = 0.0f;
    int score = 0;
    Tweens::Tint(material, Color::Red(), 1.0f);
    Tweens::Float(material, 2.0f, "_Squash", 1.0f);
    // The getter supplies the start value and the setter receives each new one. The variables are
    // captured by reference and must outlive the tweens.
    Tweens::To([&] { return counter; }, [&](float v) { counter = v; }, 8.0f, 1.0f);
    Tweens::To([&] { return score; }, [&](int v) { score = v; }, 120, 1.0f);
    Frames(30);
    // White to red takes green from 1 to 0, so it is at 0.5 halfway.
    EXPECT_NEAR(material->GetMainColor().g, 0.5f, 1e-3f);
    EXPECT_EQ(score, 60);
    Frames(30);
    EXPECT_EQ(material->GetMainColor(), Color::Red());
    EXPECT_FLOAT_EQ(material->GetFloat("_Squash"), 2.0f);
    EXPECT_FLOAT_EQ(counter, 8.0f);
    EXPECT_EQ(score, 120);
}

TEST_F(TweenTest, AudioSourceFadesOutAndDiesWithItsObject)
{
    SceneObject* o = SceneObject::Create("music");
    AudioSource* source = o->AddComponent<AudioSource>();
    const Tween fade = Tweens::Fade(*source, 0.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(source->Volume(), 0.5f, 1e-3f);
    Object::DestroyImmediate(o);
    Frames(1);
    // The fade was only half done, so it is inactive because its source is gone, not because it
    // finished.
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldAndIdsFindThem)
{
    Transform& t = Make("held");
    Tween tween = Tweens::MoveX(t, 1.0f, 1.0f).SetId(7);
    Frames(15);
    EXPECT_EQ(Tweens::Pause(t), 1);
    Frames(15);
    // Still the quarter reached before the pause, although another 15 frames have passed.
    EXPECT_NEAR(t.Position().x, 0.25f, 1e-3f);
    // A paused tween still counts as tweening and can be found by its id.
    EXPECT_TRUE(Tweens::IsTweening(7));
    tween.Play();
    Frames(15);
    // Playing goes on from the quarter: 15 more frames make a half.
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-3f);
    EXPECT_EQ(Tweens::CompleteById(7), 1);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, PartKilledOnItsOwnIsSkippedEvenWhenItsRecordIsReused)
{
    Transform& a = Make("a");
    Transform& b = Make("b");
    Tween first = Tweens::MoveX(a, 1.0f, 0.5f);
    Sequence s = Tweens::CreateSequence();
    s.Append(first);
    s.Append(Tweens::MoveX(b, 1.0f, 0.5f));
    bool done = false;
    s.OnComplete([&] { done = true; });
    Frames(6);
    // Kills the part by its own handle while the sequence that contains it is running.
    first.Kill();
    const float where = a.Position().x;
    Frames(1);
    Transform& c = Make("c");
    Tweens::MoveY(c, 4.0f, 1.0f); // takes the freed record
    Frames(15);
    // 4 units in one second is 1 after 15 frames. A sequence still holding the freed record would
    // move it as well.
    EXPECT_NEAR(c.Position().y, 1.0f, 1e-3f) << "moved by its own clock only";
    // 67 frames since the start of the sequence and 60 since c's tween began, so both have ended.
    Frames(45);
    // The killed part stays where it stood, yet the sequence goes on to its next part and
    // completes.
    EXPECT_FLOAT_EQ(a.Position().x, where);
    EXPECT_FLOAT_EQ(b.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(c.Position().y, 4.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TweensMoveInTheOrderTheyWereMadeWhateverRecordsTheyReuse)
{
    // Two tweens of one value: the one made later moves after the other each frame, so it wins,
    // even when finished tweens have left records free that it and the earlier one reuse.
    std::vector<std::string> order;
    // Makes an update callback that writes down its name, so one frame leaves the names in the
    // order the tweens moved.
    const auto tracer = [&order](const char* name)
    { return [&order, name](float) { order.push_back(name); }; };
    // Ten seconds outlast the whole test, so this oldest tween has to stay first throughout.
    Tweens::Virtual(0.0f, 1.0f, 10.0f, tracer("long"));
    // Finishing one after another, each in its own frame.
    for (int i = 0; i < 4; ++i)
    {
        // Lasts 0.02, 0.06, 0.10 and 0.14 s in turn. The longest ends in the ninth frame, within
        // the 12 stepped below.
        Tweens::Virtual(0.0f, 1.0f, 0.02f + 0.04f * static_cast<float>(i), [](float) {});
    }
    Frames(12);
    Tweens::Virtual(0.0f, 1.0f, 1.0f, tracer("first"));
    Tweens::Virtual(0.0f, 1.0f, 1.0f, tracer("second"));
    Tweens::Virtual(0.0f, 1.0f, 1.0f, tracer("third"));
    // Drops the names from the earlier frames, so the list holds a single pass.
    order.clear();
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"long", "first", "second", "third"}));

    // A burst of many tweens leaves the order of those still running alone.
    for (int i = 0; i < 1000; ++i)
    {
        // 0.05 s is about three frames, so the whole burst is over well within the ten stepped
        // next.
        Tweens::Virtual(0.0f, 1.0f, 0.05f, [](float) {});
    }
    Frames(10);
    Tweens::Virtual(0.0f, 1.0f, 1.0f, tracer("fourth"));
    order.clear();
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"long", "first", "second", "third", "fourth"}));
    // Only the five named tweens are left; the thousand short ones no longer count.
    EXPECT_EQ(Tweens::ActiveCount(), 5);
}
