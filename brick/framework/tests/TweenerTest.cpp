/*
 * Checks tweens by stepping a simulated clock and reading the tweened property or the tween factor
 * after a known time. Begin starts a tween and returns the component, whose public settings a test
 * may then change before it steps frames. The factor runs between 0 and 1 over the duration, and a
 * run that plays once ends in the step that carries it past an end, not in the one that lands on
 * it. Frame counts therefore often hold one frame more than the duration needs. Finish listeners
 * count into locals captured by reference, so those locals must outlive the stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brick/framework/tween/AlphaTweener.h"
#include "brick/framework/tween/PositionTweener.h"
#include "brick/framework/tween/RotationTweener.h"
#include "brick/framework/tween/ScaleTweener.h"
#include "brick/framework/tween/TransformTweener.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace
{
using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Testing::StepFrames;
using namespace Qel::Tween;

// Binary fractions, so factors land on 0.5 and 1 exactly.
constexpr float FRAME = 0.25f;
// For properties worked out from the factor, such as an angle read back from a quaternion, where
// rounding rules out an exact match.
constexpr float TOLERANCE = 1e-4f;

SceneObject* NewObject()
{
    return SceneObject::Create("Tweened");
}

// Runs the same timeline over the five kinds of tweener: start value at once, midpoint at half
// time, end value at full time, then one finish call in the frame after. A new kind needs a row
// that begins a one-second tween and reads back one number that changes linearly with the factor.
TEST(TweenerTest, EveryKindReachesItsEndValueAtItsDurationOnGameTime)
{
    struct Kind
    {
        const char* name;
        // Begins a one-second tween on the object and gives it.
        std::function<Tweener*(SceneObject&)> begin;
        // The moved property as one number.
        std::function<float(SceneObject&)> read;
        // What read must give straight after begin, before a frame has passed. Begin takes it from
        // the object's present state, such as x = 0 or a scale of 1.
        float start;
        float end;
    };
    // Declared outside the table because the transform row captures it by reference and reads it
    // when its turn in the loop comes.
    SceneObject* destination = SceneObject::Create("Destination");
    destination->GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    const Kind kinds[] = {
        {"alpha",
         [](SceneObject& o)
         {
             // The tween needs something with a colour to fade, so the renderer has to be on the
             // object before Begin runs.
             o.AddComponent<Platform::SpriteRenderer>();
             return AlphaTweener::Begin(o, 1.0f, 0.2f);
         },
         [](SceneObject& o) { return o.GetComponent<Platform::SpriteRenderer>()->GetColor().a; }, 1.0f, 0.2f},
        {"position",
         [](SceneObject& o) {
             return PositionTweener::Begin(o, 1.0f, {4.0f, 0.0f, 0.0f});
         },
         [](SceneObject& o) { return o.GetTransform().LocalPosition().x; }, 0.0f, 4.0f},
        {"rotation",
         [](SceneObject& o) { return RotationTweener::Begin(o, 1.0f, Quaternion::Euler(0.0f, 0.0f, 90.0f)); },
         [](SceneObject& o) { return o.GetTransform().LocalEulerAngles().z; }, 0.0f, 90.0f},
        {"scale",
         [](SceneObject& o) {
             return ScaleTweener::Begin(o, 1.0f, {3.0f, 3.0f, 3.0f});
         },
         [](SceneObject& o) { return o.GetTransform().LocalScale().y; }, 1.0f, 3.0f},
        {"transform",
         [&](SceneObject& o) { return TransformTweener::Begin(o, 1.0f, &destination->GetTransform()); },
         [](SceneObject& o) { return o.GetTransform().Position().y; }, 0.0f, 6.0f},
    };
    // Half speed tells game time from real time: a frame of 0.25 s adds 0.125 to the factor. On
    // real time the tween would be at its end after the first four frames, and the midpoint check
    // would fail.
    Platform::Time::SetTimeScale(0.5f);
    for (const Kind& kind : kinds)
    {
        SceneObject* object = NewObject();
        Tweener* tweener = kind.begin(*object);
        ASSERT_NE(tweener, nullptr) << kind.name;
        // Has to be cleared before the first step, or that step could already count at full speed.
        tweener->m_ignoreTimeScale = false;
        int finished = 0;
        tweener->AddOnFinished([&finished] { ++finished; });
        EXPECT_NEAR(kind.read(*object), kind.start, TOLERANCE) << kind.name;

        StepFrames(4, FRAME); // half a second of game time
        // The factor is 4 * 0.125 = 0.5 here. For position that is x = 2, for rotation 45 degrees,
        // and for alpha (1 + 0.2) / 2 = 0.6.
        EXPECT_NEAR(kind.read(*object), (kind.start + kind.end) / 2.0f, TOLERANCE) << kind.name;
        StepFrames(4, FRAME);
        EXPECT_NEAR(kind.read(*object), kind.end, TOLERANCE) << kind.name;
        // Eight frames bring the factor to exactly 1, which is not yet past the end, so the
        // listener has not been called.
        EXPECT_EQ(finished, 0) << kind.name << ": finishes once past the end";
        // The ninth frame would take the factor to 1.125. That overrun ends the run, calls the
        // listener and disables the tweener, while the property stays at its end value.
        StepFrames(1, FRAME);
        EXPECT_EQ(finished, 1) << kind.name;
        EXPECT_FALSE(tweener->IsEnabled()) << kind.name;
        EXPECT_NEAR(kind.read(*object), kind.end, TOLERANCE) << kind.name;
        // More frames after the end must not call the listener again, since a disabled tweener no
        // longer advances.
        StepFrames(2, FRAME);
        EXPECT_EQ(finished, 1) << kind.name;
    }
}

TEST(TweenerTest, PlayJumpsToTheStartAndWaitsForTheDelay)
{
    SceneObject* object = NewObject();
    ScaleTweener* tweener = ScaleTweener::Begin(*object, 1.0f, {2.0f, 2.0f, 2.0f});
    // Takes the factor to 0.75 first, so that the jump back to the start made by PlayForward can
    // be seen.
    StepFrames(3, FRAME);
    tweener->m_delay = 0.5f;
    tweener->PlayForward();
    // No frame has passed since PlayForward, so the start value must have been written by the call
    // itself rather than by the next update.
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One());
    StepFrames(1, FRAME);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One()) << "still waiting";
    // Three frames make 0.75 s since the call, which is beyond the 0.5 s delay. The check asks for
    // movement alone and leaves open how much of the last frame counts.
    StepFrames(2, FRAME);
    EXPECT_GT(object->GetTransform().LocalScale().x, 1.0f) << "moving once the delay has passed";
}

TEST(TweenerTest, DisablingKeepsTheFactorAndEnablingWaitsForTheDelayAgain)
{
    SceneObject* object = NewObject();
    ScaleTweener* tweener = ScaleTweener::Begin(*object, 1.0f, {2.0f, 2.0f, 2.0f});
    StepFrames(2, FRAME);
    // Disabling acts as a pause: the next two frames, half a second, must leave the factor at 0.5.
    tweener->SetEnabled(false);
    StepFrames(2, FRAME);
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.5f);

    // Set while disabled, because the wait is measured afresh from the moment of enabling. With a
    // delay of one frame, the first frame is spent waiting and the second adds 0.25.
    tweener->m_delay = FRAME;
    tweener->SetEnabled(true);
    StepFrames(1, FRAME);
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.5f) << "waiting for the delay";
    StepFrames(1, FRAME);
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.75f);
}

// With a duration of 0 there is nothing to divide the time by, so the tween lands on its end
// inside the call that starts it. This test steps no frames at all.
TEST(TweenerTest, NoDurationEndsOnTheFirstStep)
{
    SceneObject* object = NewObject();
    int finished = 0;
    ScaleTweener* begun = ScaleTweener::Begin(*object, 0.0f, {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f)) << "Begin lands at once";
    EXPECT_FALSE(begun->IsEnabled());

    begun->m_to = {5.0f, 5.0f, 5.0f};
    // Begin has already finished its own run by now, so this listener hears of the PlayForward run
    // alone and the count is 1.
    begun->AddOnFinished([&finished] { ++finished; });
    // Playing again re-enables the tweener, picks up the changed m_to, and ends within the same
    // call.
    begun->PlayForward();
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(begun->IsEnabled());
}

TEST(TweenerTest, LoopStylesPastTheEnds)
{
    SceneObject* object = NewObject();
    ScaleTweener* tweener = ScaleTweener::Begin(*object, 1.0f, {2.0f, 2.0f, 2.0f});
    tweener->m_loopStyle = LoopStyle::PingPong;
    tweener->PlayForward();
    // The factor would reach 1.25. Ping-pong folds the overrun back, 1 - 0.25 = 0.75, and turns
    // the direction round.
    StepFrames(5, FRAME); // 1.25 s
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.75f);
    EXPECT_EQ(tweener->direction(), PlayDirection::Reverse);
    // From 0.75, four frames backwards give -0.25, which folds to 0.25 and turns the direction
    // forwards again.
    StepFrames(4, FRAME); // back past 0
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.25f);
    EXPECT_EQ(tweener->direction(), PlayDirection::Forward);

    int finished = 0;
    tweener->AddOnFinished([&finished] { ++finished; });
    tweener->m_loopStyle = LoopStyle::Loop;
    tweener->PlayReverse();
    // Three seconds are enough to pass 0 from any factor. A looping tween wraps at the upper end
    // but not at the lower one: it rests on m_from, stays enabled and calls no listener.
    StepFrames(12, FRAME);
    EXPECT_EQ(object->GetTransform().LocalScale(), tweener->m_from) << "below 0 nothing wraps";
    EXPECT_TRUE(tweener->IsEnabled());
    EXPECT_EQ(finished, 0);

    // Playing forwards starts again from 0, so five frames give 1.25, and wrapping drops the whole
    // part to leave 0.25.
    tweener->PlayForward();
    StepFrames(5, FRAME);
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.25f) << "wrapped past 1";
}

// Unlike PlayForward and PlayReverse, Toggle does not jump to an end: it turns round at the
// present factor. From 0.75 one frame back gives 0.5.
TEST(TweenerTest, ToggleReversesWhereItStands)
{
    SceneObject* object = NewObject();
    PositionTweener* tweener = PositionTweener::Begin(*object, 1.0f, {4.0f, 0.0f, 0.0f});
    StepFrames(3, FRAME);
    ASSERT_FLOAT_EQ(tweener->TweenFactor(), 0.75f);
    tweener->Toggle();
    EXPECT_EQ(tweener->direction(), PlayDirection::Reverse);
    StepFrames(1, FRAME);
    EXPECT_FLOAT_EQ(tweener->TweenFactor(), 0.5f);
    // 0.5 - 0.75 = -0.25 passes the start, so the run ends there, with the position held at x = 0
    // and the tweener disabled.
    StepFrames(3, FRAME);
    EXPECT_FALSE(tweener->IsEnabled()) << "ran back past the start";
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0.0f);

    // A finished tweener is started again by Toggle, so callers need not enable it themselves.
    tweener->Toggle();
    EXPECT_EQ(tweener->direction(), PlayDirection::Forward) << "from factor 0 it plays forwards";
    EXPECT_TRUE(tweener->IsEnabled());
}

TEST(TweenerTest, BeginReusesOnlyGroupZero)
{
    SceneObject* object = NewObject();
    // Added by hand and put in group 3 before Begin is called, so Begin finds a tweener of the
    // right type in another group. It must leave that one alone and add a second.
    auto* grouped = object->AddComponent<ScaleTweener>();
    grouped->m_tweenGroup = 3;
    ScaleTweener* begun = ScaleTweener::Begin(*object, 1.0f, {2.0f, 2.0f, 2.0f});
    EXPECT_NE(begun, grouped);
    EXPECT_EQ(object->GetComponents<ScaleTweener>().size(), 2u);
    // Begin called twice on an object restarts the group 0 tweener rather than piling up
    // components that would write the same property.
    EXPECT_EQ(ScaleTweener::Begin(*object, 1.0f, Vector3::One()), begun) << "the group 0 one is found again";
    EXPECT_EQ(begun->m_loopStyle, LoopStyle::Once);
}

// Measures how far the factor moves in half a second of real time for each choice of clock. A long
// tween of ten seconds keeps it away from its ends, so the gain depends on the clock alone.
TEST(TweenerTest, TimeSources)
{
    struct Case
    {
        const char* name;
        bool ignoreTimeScale;
        bool fixed;
        float timeScale;
        // Of a ten-second tween over half a second of real time.
        float factorGained;
    };
    // The gain is 0.5 s times the time scale in force, divided by 10 s. At double speed that is 1
    // / 10 = 0.1. The last row sets both flags: the fixed update wins and the time scale still
    // applies, 0.25 / 10 = 0.025.
    const Case cases[] = {
        {"real time runs while paused", true, false, 0.0f, 0.05f},
        {"game time stops while paused", false, false, 0.0f, 0.0f},
        {"game time at double speed", false, false, 2.0f, 0.1f},
        {"physics steps are on game time", true, true, 0.5f, 0.025f},
    };
    // The factor gained in one physics step. The frames need not line up with the physics steps,
    // so the measured span may hold one step more or less than its length suggests.
    constexpr float ONE_PHYSICS_STEP = Platform::Time::DEFAULT_FIXED_DELTA / 10.0f;
    for (const Case& c : cases)
    {
        Platform::Time::SetTimeScale(c.timeScale);
        SceneObject* object = NewObject();
        ScaleTweener* tweener = ScaleTweener::Begin(*object, 10.0f, {2.0f, 2.0f, 2.0f});
        tweener->m_ignoreTimeScale = c.ignoreTimeScale;
        tweener->m_useFixedUpdate = c.fixed;
        // One frame is left out of the measurement, so that whatever happens in the first update
        // after Begin does not count.
        StepFrames(1, 0.1f);
        const float before = tweener->TweenFactor();
        StepFrames(5, 0.1f);
        EXPECT_NEAR(tweener->TweenFactor() - before, c.factorGained, ONE_PHYSICS_STEP * 1.05f) << c.name;
    }
}

TEST(TweenerTest, EasesAsNamed)
{
    struct Case
    {
        Type type;
        bool steeper;
        float at;
        float expected;
    };
    // The plain curves follow sines: ease-in at 0.5 is 1 - cos(pi / 4), and ease-in-out at 0.25 is
    // 0.25 - 1 / (2 * pi). The steeper ones are quadratic: 0.5 * 0.5 = 0.25. BounceOut mirrors
    // BounceIn, 1 - 0.765625 = 0.234375. Inputs outside 0 to 1 are clamped, as 1.5 and -1 show.
    const Case cases[] = {
        {Type::Linear, false, 0.3f, 0.3f},        {Type::EaseIn, false, 0.5f, 0.2928932f},
        {Type::EaseIn, true, 0.5f, 0.25f},        {Type::EaseOut, false, 0.5f, 0.7071068f},
        {Type::EaseOut, true, 0.5f, 0.75f},       {Type::EaseInOut, false, 0.25f, 0.0908451f},
        {Type::EaseInOut, true, 0.25f, 0.125f},   {Type::EaseInOut, true, 0.75f, 0.875f},
        {Type::BounceIn, false, 0.5f, 0.765625f}, {Type::BounceOut, false, 0.5f, 0.234375f},
        {Type::BounceIn, false, 1.0f, 1.0f},      {Type::EaseOut, false, 1.5f, 1.0f},
        {Type::EaseIn, false, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Detail::EaseFactor(c.type, c.steeper, c.at), c.expected, 1e-5f)
            << static_cast<int>(c.type) << (c.steeper ? " steeper" : "") << " at " << c.at;
    }
    // The bounce curve is pieced together from parabolas, so a fine sweep looks for a spot where a
    // piece rises above 1. The assertion stops at the first such spot instead of reporting
    // thousands.
    for (int i = 0; i <= 10000; ++i)
    {
        const float v = Detail::EaseFactor(Type::BounceIn, false, static_cast<float>(i) / 10000.0f);
        ASSERT_LE(v, 1.0f) << "at " << i;
    }
}

TEST(TweenerTest, AlphaFindsItsTargetInOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(SceneObject&)> add;
        std::function<float(SceneObject&)> read;
    };
    const Case cases[] = {
        {"canvas group before sprite",
         [](SceneObject& o)
         {
             // The sprite is added first, so the order of the components cannot be what makes the
             // canvas group win. The read function checks that the sprite kept its alpha of 1.
             o.AddComponent<Platform::SpriteRenderer>();
             o.AddComponent<Platform::UI::CanvasGroup>();
         },
         [](SceneObject& o)
         {
             EXPECT_EQ(o.GetComponent<Platform::SpriteRenderer>()->GetColor().a, 1.0f);
             return o.GetComponent<Platform::UI::CanvasGroup>()->Alpha();
         }},
        {"image", [](SceneObject& o) { o.AddComponent<Platform::UI::Image>(); },
         [](SceneObject& o) { return o.GetComponent<Platform::UI::Image>()->GetColor().a; }},
        {"text", [](SceneObject& o) { o.AddComponent<Platform::UI::Text>(); },
         [](SceneObject& o) { return o.GetComponent<Platform::UI::Text>()->GetColor().a; }},
        {"material of its own",
         [](SceneObject& o)
         { o.AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(Platform::Material::Create()); },
         [](SceneObject& o)
         {
             auto* renderer = o.GetComponent<Platform::MeshRenderer>();
             // Asked before GetMaterial is called, so the answer reflects what the tween did.
             // Fading must give the renderer a material of its own and not change the shared one.
             EXPECT_TRUE(renderer->HasOwnMaterial());
             return renderer->GetMaterial()->GetMainColor().a;
         }},
    };
    for (const Case& c : cases)
    {
        SceneObject* object = NewObject();
        c.add(*object);
        // A duration of 0 applies the alpha inside Begin, so no frames are needed before reading.
        AlphaTweener::Begin(*object, 0.0f, 0.25f);
        EXPECT_FLOAT_EQ(c.read(*object), 0.25f) << c.name;
    }
    AlphaTweener* bare = AlphaTweener::Begin(*NewObject(), 0.0f, 0.25f);
    EXPECT_EQ(bare->Value(), 1.0f) << "nothing to fade reads as opaque";
}

TEST(TweenerTest, TransformTweenerParentsUnderTheDestinationWhenDone)
{
    SceneObject* from = SceneObject::Create("From");
    from->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
    SceneObject* to = SceneObject::Create("To");
    to->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    to->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject* object = NewObject();
    TransformTweener* tweener =
        TransformTweener::Begin(*object, 1.0f, &from->GetTransform(), &to->GetTransform());
    tweener->m_parentWhenFinished = true;
    // Half way: x is the middle of -2 and 2, and the scale is the middle of 1 and 2, which is 1.5.
    // The object has no parent yet, because it moves under the destination when the run finishes.
    StepFrames(2, FRAME);
    EXPECT_NEAR(object->GetTransform().Position().x, 0.0f, TOLERANCE);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.5f, TOLERANCE);
    EXPECT_EQ(object->GetTransform().Parent(), nullptr);
    // Three more frames bring the factor to 1.25, past the end, which triggers the parenting. The
    // destination has a scale of 2 and an offset, so the world position holds only if the local
    // one is worked out anew.
    StepFrames(3, FRAME);
    EXPECT_EQ(object->GetTransform().Parent(), &to->GetTransform());
    EXPECT_NEAR(object->GetTransform().Position().x, 2.0f, TOLERANCE) << "placement kept";
}

TEST(TweenerTest, ATemplateTweenerPlaysByItselfInEachCopy)
{
    int finished = 0;
    Platform::Resources::RegisterTemplate("Test/Pop",
                                          [&finished]
                                          {
                                              SceneObject* pop = SceneObject::Create("Pop");
                                              // The settings go in through the callback, so
                                              // m_playAtStart is set while the component is being
                                              // added.
                                              pop->AddComponentWith<ScaleTweener>(
                                                  [&finished](ScaleTweener& t)
                                                  {
                                                      t.m_playAtStart = true;
                                                      t.m_from = Vector3::Zero();
                                                      t.m_to = {2.0f, 2.0f, 2.0f};
                                                      t.m_duration = 0.5f;
                                                      t.m_easeType = Type::EaseOut;
                                                      t.AddOnFinished([&finished] { ++finished; });
                                                  });
                                              return pop;
                                          });
    SceneObject* copy = Platform::Resources::InstantiateTemplate("Test/Pop");
    auto* tweener = copy->GetComponent<ScaleTweener>();
    EXPECT_TRUE(tweener->IsEnabled());
    StepFrames(1, FRAME);
    // Half of the 0.5 s has passed, and ease-out at 0.5 is sin(pi / 4), so the scale is 2 * 0.7071
    // = 1.4142.
    EXPECT_NEAR(copy->GetTransform().LocalScale().x, 2.0f * 0.7071068f, TOLERANCE) << "eased out";
    StepFrames(1, FRAME);
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    // The second frame landed exactly on 1, and this third one passes it and finishes. A count of
    // 1 also shows that the template itself did not play.
    StepFrames(1, FRAME);
    EXPECT_EQ(finished, 1);

    SceneObject* second = Platform::Resources::InstantiateTemplate("Test/Pop");
    StepFrames(3, FRAME);
    EXPECT_EQ(second->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(finished, 2) << "listeners bound on the template come with each copy";
}

} // namespace
