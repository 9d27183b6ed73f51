/*
 * Tests the floating digits from activation to return to the pool, and the mapping of world points
 * to UI space. The fixture registers a digit template and loads a scene with two cameras, their
 * managers, an anchor and a driver; the tests then call the driver and step frames. A digit pops
 * to its size, holds, fades while rising, and is then released to the driver's pool, from which
 * later activations are served. Active count, pool count and the anchor's child count together
 * show whether an object was reused, added or destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "brick/framework/Scene.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/floating/FloatingDigitDriver.h"
#include "brick/framework/ui/floating/FloatingManager.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/RectTransform.h"

namespace
{
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Qel::UI::FloatingDigit;
using Qel::UI::FloatingDigitDriver;

// Links the template registered in SetUp with the driver's m_prefabPathName; the two have to match
// for Activate to find a digit.
constexpr std::string_view DIGIT_PATH = "Floating/Digit";
constexpr float FRAME = 1.0f / 64.0f;
constexpr float TOLERANCE = 1e-3f;

// Orthographic, so a point's distance from the camera does not change its place on screen. `size`
// is half the visible height.
Platform::Camera* AddCamera(std::string_view name, Vector3 position, float size)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    return object->AddComponentWith<Platform::Camera>(
        [size](Platform::Camera& camera)
        {
            camera.SetOrthographic(true);
            camera.SetOrthographicSize(size);
        });
}

class FloatingDigitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The factory builds a new digit object on each call. The TextMesh has to sit on the same
        // object as the FloatingDigit, since Alpha reads the colour from there.
        Platform::Resources::RegisterTemplate(DIGIT_PATH,
                                              []
                                              {
                                                  SceneObject* digit = SceneObject::Create("Digit");
                                                  digit->AddComponent<Platform::TextMesh>();
                                                  digit->AddComponent<FloatingDigit>();
                                                  return digit;
                                              });
        Platform::Testing::LoadScene(
            "floating",
            [this]
            {
                Platform::Camera* world = AddCamera("World Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
                // Offset by 100 units and twice the world camera's size, so a mapped point cannot
                // be mistaken for the world point it came from.
                ui = AddCamera("UI Camera", {100.0f, 0.0f, -10.0f}, 10.0f);
                floating = SceneObject::Create("Floating")
                               ->AddComponentWith<Qel::UI::FloatingManager>(
                                   [&](Qel::UI::FloatingManager& m)
                                   {
                                       m.m_mainCamera = world;
                                       m.m_uiCamera = ui;
                                   });
                // The UI manager and the floating manager are given the same UI camera.
                SceneObject::Create("UI")->AddComponentWith<Qel::UI::UIManager>([&](Qel::UI::UIManager& m)
                                                                                { m.m_camera = ui; });
                SceneObject* anchor = Platform::UI::CreateUIObject("Anchor");
                // Kept because activated digits become children of the anchor, and its child count
                // tells how many digit objects exist.
                anchorTransform = &anchor->GetTransform();
                driver = SceneObject::Create("Digits")->AddComponentWith<FloatingDigitDriver>(
                    [&](FloatingDigitDriver& d)
                    {
                        d.m_prefabPathName = DIGIT_PATH;
                        d.m_anchor = &Platform::UI::RectOf(*anchor);
                    });
                SceneObject::Create("Controller")->AddComponent<Qel::Scene>();
            });
    }
    void Run(float seconds) { StepSeconds(seconds, FRAME); }
    static float Alpha(const FloatingDigit& digit)
    {
        return digit.GetSceneObject().GetComponent<Platform::TextMesh>()->GetColor().a;
    }

    Platform::Camera* ui{nullptr};
    Qel::UI::FloatingManager* floating{nullptr};
    Platform::Transform* anchorTransform{nullptr};
    FloatingDigitDriver* driver{nullptr};
};

TEST_F(FloatingDigitTest, TheBackEaseShrinksFromThreeTimesWithADipBelowOne)
{
    EXPECT_FLOAT_EQ(FloatingDigit::EaseOutBack(3.0f, 1.0f, 0.0f), 3.0f);
    // The curve overshoots: halfway through it has covered about 1.0877 of the way from 3 to 1,
    // and 3 - 2 × 1.0877 = 0.8246, below the final 1.
    EXPECT_NEAR(FloatingDigit::EaseOutBack(3.0f, 1.0f, 0.5f), 0.8246f, TOLERANCE);
    EXPECT_FLOAT_EQ(FloatingDigit::EaseOutBack(3.0f, 1.0f, 1.0f), 1.0f);
}

TEST_F(FloatingDigitTest, DigitsArePlacedPopHoldFadeAndGoBackToThePoolForReuse)
{
    // The two digits differ in everything Activate takes: a number against a ready string, an
    // opaque colour against one with alpha 0.5, and scale 1 against 2.
    FloatingDigit* score = driver->Activate(Vector3(1.0f, 2.0f, 0.0f), 12345, Color::Yellow(), 1.0f);
    FloatingDigit* balls =
        driver->Activate(Vector3(3.0f, 4.0f, 0.0f), "+3", Color(1.0f, 0.0f, 1.0f, 0.5f), 2.0f);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(score->Text(), "12345") << "no group separators";
    EXPECT_EQ(balls->Text(), "+3");
    EXPECT_EQ(score->GetTransform().Position(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(score->GetTransform().Parent(), anchorTransform);
    EXPECT_EQ(Alpha(*balls), 1.0f) << "shown fully opaque whatever the colour's alpha";
    EXPECT_EQ(driver->ActiveCount(), 2);
    EXPECT_EQ(driver->Depth(), 2) << "one step per digit";

    StepFrames(1, FRAME);
    // The pop lasts 0.25 s, so one frame of 1/64 s is 1/16 of the way along the curve.
    EXPECT_NEAR(score->GetTransform().LocalScale().x, FloatingDigit::EaseOutBack(3.0f, 1.0f, FRAME / 0.25f),
                TOLERANCE)
        << "the pop starts near three times the size";
    // The scale argument multiplies the whole pop, so the larger digit stays at twice the smaller
    // one in every phase.
    EXPECT_NEAR(balls->GetTransform().LocalScale().x, 2.0f * score->GetTransform().LocalScale().x, TOLERANCE);

    // With the single frame before it this makes about 0.32 s, past the 0.25 s pop, so both digits
    // must have settled at exactly their own scale.
    Run(0.3f);
    EXPECT_TRUE(score->IsDisappearing()) << "the hold has begun";
    EXPECT_EQ(score->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(balls->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    Run(0.4f);
    EXPECT_EQ(Alpha(*score), 1.0f) << "held";
    // The height is checked along with the opacity, because the rise must not begin before the
    // fade does.
    EXPECT_EQ(score->GetTransform().Position().y, 2.0f);

    Run(0.3f);
    EXPECT_NEAR(Alpha(*score), 0.5f, 0.05f) << "half way through the fade";
    // A rise of 0.25 at one unit a second means the fade began about a quarter of a second ago.
    // Being half done by then, it needs about as long again, which the next 0.35 s covers.
    EXPECT_NEAR(score->GetTransform().Position().y, 2.25f, 0.03f) << "rising one unit a second";
    EXPECT_TRUE(score->IsValid());

    Run(0.35f);
    EXPECT_EQ(driver->ActiveCount(), 0);
    EXPECT_EQ(driver->PoolCount(), 2);
    // Pooled digits are only deactivated. They stay under the anchor, so the pointers remain
    // usable for the comparisons below.
    EXPECT_FALSE(score->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(balls->GetSceneObject().IsActiveSelf());

    FloatingDigit* first = driver->Activate(Vector3::Zero(), 7, Color::Cyan(), 1.0f);
    FloatingDigit* second = driver->Activate(Vector3::Zero(), -7, Color::Cyan(), 1.0f);
    // Released in the driver's order, highest first, and reused first in, first out.
    EXPECT_EQ(first, balls);
    EXPECT_EQ(second, score);
    EXPECT_EQ(second->Text(), "-7");
    // Two activations after two releases leave the child count at 2, so both were served from the
    // pool.
    EXPECT_EQ(anchorTransform->ChildCount(), 2) << "no new objects";
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(driver->PoolCount(), 0);
}

TEST_F(FloatingDigitTest, AHiddenDriverKeepsItsDigitsStillAndTheirClockRunning)
{
    driver->Enable(false);
    FloatingDigit* digit = driver->Activate(Vector3::Zero(), 5, Color::White(), 1.0f);
    ASSERT_NE(digit, nullptr);
    EXPECT_FALSE(digit->GetSceneObject().IsActiveSelf());
    // Longer than a whole digit life, so a digit that was still being updated would have gone back
    // to the pool by now.
    Run(2.0f);
    EXPECT_FALSE(digit->IsDisappearing()) << "no updates while hidden";
    EXPECT_EQ(driver->ActiveCount(), 1);

    driver->Enable(true);
    StepFrames(1, FRAME);
    EXPECT_TRUE(digit->IsDisappearing()) << "the pop ends at once: its time has long passed";
    EXPECT_TRUE(digit->IsValid());
    // The hold starts in the frame that ended the pop, not when the pop was due; otherwise the
    // digit would already have expired. About a second of hold and fade therefore still has to
    // pass before the release.
    Run(1.1f);
    EXPECT_EQ(driver->PoolCount(), 1);
}

TEST_F(FloatingDigitTest, WorldPointsMapThroughBothCamerasAndAreMirroredFromBehind)
{
    // World camera: half height 5 at a 0.5625 aspect. UI camera: half height 10, 100 units right.
    const Vector3 front = FloatingDigitDriver::WorldToScreenPosition({1.0f, 1.0f, 0.0f});
    // The half widths are 5 × 0.5625 = 2.8125 and 10 × 0.5625 = 5.625. The point lies 1 / 2.8125
    // of the half width to the right, which becomes 2 units there, and 100 + 2 = 102. In height, 1
    // of 5 becomes 2 of 10.
    EXPECT_NEAR(front.x, 102.0f, TOLERANCE);
    EXPECT_NEAR(front.y, 2.0f, TOLERANCE);
    EXPECT_EQ(front.z, 0.0f);

    const Vector3 behind = FloatingDigitDriver::WorldToScreenPosition({1.0f, 1.0f, -20.0f});
    // The point is behind the world camera at z = -10. Its viewport position (0.6778, 0.6) is
    // negated, mirroring it through the screen's corner and not its centre. The UI camera, 11.25
    // wide and 20 high, then gives 100 + (-0.6778 - 0.5) × 11.25 = 86.75 and (-0.6 - 0.5) × 20 =
    // -22.
    EXPECT_NEAR(behind.x, 86.75f, TOLERANCE);
    EXPECT_NEAR(behind.y, -22.0f, TOLERANCE);
    EXPECT_EQ(behind.z, 0.0f);

    // Without a world camera there is nothing to map through, and the result is the zero vector.
    floating->m_mainCamera = nullptr;
    EXPECT_EQ(FloatingDigitDriver::WorldToScreenPosition({1.0f, 1.0f, 0.0f}), Vector3::Zero());
}

TEST_F(FloatingDigitTest, WithoutATemplateNoDigitIsHandedOut)
{
    Platform::LogCapture capture;
    driver->m_prefabPathName = "Floating/Missing";
    // A failed activation returns null, so callers have to check the result; it logs one line and
    // leaves the active count untouched.
    EXPECT_EQ(driver->Activate(Vector3::Zero(), 1, Color::White(), 1.0f), nullptr);
    EXPECT_EQ(capture.Count("No floating element template - path: Floating/Missing"), 1);
    EXPECT_EQ(driver->ActiveCount(), 0);
}

TEST_F(FloatingDigitTest, ASecondReleaseOfTheSameElementIsIgnored)
{
    FloatingDigit* digit = driver->Activate(Vector3::Zero(), 1, Color::White(), 1.0f);
    driver->Release(digit);
    // The digit is already in the pool, so the second release must not add it again.
    driver->Release(digit);
    EXPECT_EQ(driver->PoolCount(), 1);
    // It also released itself; the driver's pass finds it no longer handed out.
    digit->Release();
    // The frame lets the driver make its pass over the handed-out digits after the element
    // released itself; the pool count must not rise to 2.
    StepFrames(1, FRAME);
    EXPECT_EQ(driver->PoolCount(), 1);

    FloatingDigit* first = driver->Activate(Vector3::Zero(), 2, Color::White(), 1.0f);
    // The pool held one digit, which `first` has taken, so this one has to be a new object. Had
    // the digit been pooled twice, both pointers would be equal and the text "3" would replace
    // "2".
    FloatingDigit* second = driver->Activate(Vector3::Zero(), 3, Color::White(), 1.0f);
    EXPECT_EQ(first, digit);
    EXPECT_NE(second, first) << "one element is never handed out twice";
    EXPECT_EQ(driver->ActiveCount(), 2);
    EXPECT_EQ(first->Text(), "2");
    EXPECT_EQ(second->Text(), "3");
}

TEST_F(FloatingDigitTest, ReleaseAllPoolsAndDestroyAllEmptiesEverything)
{
    FloatingDigit* digit = driver->Activate(Vector3::Zero(), 1, Color::White(), 1.0f);
    driver->Activate(Vector3::Zero(), 2, Color::White(), 1.0f);
    // Returns digits to the pool long before their time is up, and hides them as an ordinary
    // release does.
    driver->ReleaseAll();
    EXPECT_EQ(driver->ActiveCount(), 0);
    EXPECT_EQ(driver->PoolCount(), 2);
    EXPECT_FALSE(digit->GetSceneObject().IsActiveSelf());
    // Empties the pool as well, and the pooled objects go with it: the anchor loses both children,
    // so `digit` must not be used after this.
    driver->DestroyAll();
    // The counts are read one frame later, so the objects need not be gone the moment DestroyAll
    // returns.
    StepFrames(1);
    EXPECT_EQ(driver->PoolCount(), 0);
    EXPECT_EQ(anchorTransform->ChildCount(), 0);
}

} // namespace
