/*
 * Checks small scene and interface components: a toggle button, a progress bar, scrolling to an
 * item, a screen fader and several one-purpose behaviours. Each test builds its objects inside
 * LoadScene, fills component fields through the callback given to AddComponentWith, then steps
 * frames or calls the component and reads the resulting sprites, sizes, colours or transforms.
 * Objects needed after loading are held in handles, which can still be tested once their object is
 * gone. Some frames may already have run when LoadScene returns, so moving values are compared
 * with a reading taken after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "helpers/DisableOnStart.h"
#include "helpers/GraphicIgnoreRaycast.h"
#include "helpers/Rotate.h"
#include "helpers/ScreenFader.h"
#include "helpers/ScrollToSelected.h"
#include "helpers/SelfDestroy.h"
#include "helpers/TranslateUp.h"
#include "helpers/USlicedImageProgress.h"
#include "helpers/UToggleButton.h"
#include "helpers/ZeroRootObject.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace Platform;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// An overlay canvas at the screen's size.
SceneObject* MakeCanvas()
{
    SceneObject* canvas = UI::CreateUIObject("Canvas");
    canvas->AddComponent<UI::Canvas>();
    return canvas;
}

// A UI element of the given size under `parent`, centred.
SceneObject* Element(const char* name, Transform* parent, Vector2 size)
{
    SceneObject* object = UI::CreateUIObject(name, parent);
    UI::RectOf(*object).SetSizeDelta(size);
    return object;
}
} // namespace

// --- toggle button ---

class ToggleTest : public testing::Test
{
protected:
    // Builds a toggle whose image and button sit on its own object. The listener is added once the
    // scene has loaded, so m_changes holds only what the test itself causes.
    void SetUp() override
    {
        Testing::LoadScene("Toggle",
                           [this]
                           {
                               SceneObject* canvas = MakeCanvas();
                               SceneObject* object = Element("Toggle", &canvas->GetTransform(), {100, 100});
                               UI::Image* image = object->AddComponent<UI::Image>();
                               UI::Button* button = object->AddComponent<UI::Button>();
                               m_toggle = object->AddComponentWith<UToggleButton>(
                                   [&](UToggleButton& t)
                                   {
                                       t.button = button;
                                       t.targetImage = image;
                                       t.onSprite = m_on;
                                       t.offSprite = m_off;
                                   });
                           });
        m_toggle->onValueChangedEvent.AddListener([this](bool value) { m_changes.push_back(value); });
    }

    // Reads the sprite from the image rather than from the toggle, so the tests check what is
    // displayed.
    const std::shared_ptr<const Sprite>& Shown() const { return m_toggle->targetImage->GetSprite(); }

    // Sprites are compared by pointer, so what matters is that each call creates a separate one.
    static std::shared_ptr<const Sprite> Named(const char* name)
    {
        SpriteDef def;
        def.name = name;
        return Sprite::Create(def);
    }

    // Both sprites are built with the fixture, before SetUp hands them to the toggle.
    std::shared_ptr<const Sprite> m_on = Named("on");
    std::shared_ptr<const Sprite> m_off = Named("off");
    Handle<UToggleButton> m_toggle;
    std::vector<bool> m_changes;
};

TEST_F(ToggleTest, StartsShowingItsStateAndEachClickFlipsIt)
{
    EXPECT_EQ(Shown(), m_off);
    EXPECT_TRUE(m_changes.empty());
    // Goes through the button, so the link from a click to the toggle is tested along with the
    // flip.
    m_toggle->button->Press();
    EXPECT_TRUE(m_toggle->IsOn());
    EXPECT_EQ(Shown(), m_on);
    m_toggle->button->Press();
    EXPECT_FALSE(m_toggle->IsOn());
    EXPECT_EQ(Shown(), m_off);
    EXPECT_EQ(m_changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTheValueItAlreadyHasStillReportsItOnce)
{
    // The toggle is already off, yet the call is reported. Every call here gives one report,
    // changed or not, so the sequence ends as false, true, true.
    m_toggle->SetIsOn(false);
    EXPECT_EQ(m_changes, (std::vector<bool>{false}));
    m_toggle->SetIsOn(true);
    m_toggle->SetIsOn(true);
    EXPECT_EQ(m_changes, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Shown(), m_on);
}

// --- progress bar ---

TEST(SlicedImageProgressTest, TheWidthFollowsTheShareUnclamped)
{
    Handle<USlicedImageProgress> progress;
    Testing::LoadScene("Progress",
                       [&]
                       {
                           // The width of 500 at load is what a share of 1 stands for.
                           SceneObject* bar = Element("Bar", nullptr, {500, 40});
                           progress = bar->AddComponentWith<USlicedImageProgress>(
                               [&](USlicedImageProgress& p) { p.progressTransform = &UI::RectOf(*bar); });
                       });
    struct Case
    {
        float fill, width;
    };
    for (Case c : {Case{0.5f, 250.0f}, Case{0.0f, 0.0f}, Case{1.0f, 500.0f}, Case{1.2f, 600.0f}})
    {
        // The share is taken of the original width, not the current one: after 0 has shrunk the
        // bar to nothing, 1 must bring back 500. A share above 1 is not cut off, so 1.2 gives 600.
        progress->SetFillAmount(c.fill);
        EXPECT_FLOAT_EQ(progress->progressTransform->SizeDelta().x, c.width) << c.fill;
        EXPECT_FLOAT_EQ(progress->progressTransform->SizeDelta().y, 40.0f);
        EXPECT_FLOAT_EQ(progress->FillAmount(), c.fill);
    }
}

// --- scroll to an item ---

class ScrollToSelectedTest : public testing::Test
{
protected:
    // Builds a view 200 high with content of the given height hanging from its top edge. One item
    // sits inside the content, and an outsider sits next to the view under the canvas. A test
    // calls this first, because the handles are empty until then.
    void Load(float contentHeight)
    {
        Testing::LoadScene(
            "Scroll",
            [&]
            {
                SceneObject* canvas = MakeCanvas();
                SceneObject* view = Element("View", &canvas->GetTransform(), {100, VIEW_HEIGHT});
                SceneObject* content = Element("Content", &view->GetTransform(), {100, contentHeight});
                UI::RectTransform& contentRect = UI::RectOf(*content);
                // Ties the content to the top edge of the view across its full width. With the
                // pivot also at the top, local y counts from the content's top edge, so an item at
                // -400 lies 400 below it.
                contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                contentRect.SetPivot({0.5f, 1.0f});
                // Set again after the anchors, because across a stretched axis the size is a
                // difference from the parent's width: 0 means as wide as the view. The height is
                // not stretched, so it is given in full.
                contentRect.SetSizeDelta({0.0f, contentHeight});
                m_scroll = view->AddComponentWith<UI::ScrollRect>(
                    [&](UI::ScrollRect& s)
                    {
                        s.SetContent(&contentRect);
                        s.SetHorizontal(false);
                        // Without inertia no leftover movement can shift the position that a test
                        // reads.
                        s.SetInertia(false);
                    });
                m_scrollTo = view->AddComponent<ScrollToSelected>();
                m_item = &UI::RectOf(*Element("Item", &content->GetTransform(), {100, 50}));
                m_outsider = &UI::RectOf(*Element("Outsider", &canvas->GetTransform(), {100, 50}));
            });
    }

    // Places the item relative to the content's top edge; negative values lie further down.
    void PlaceItem(float localY) { m_item->GetTransform().SetLocalPosition(Vector3(0.0f, localY, 0.0f)); }

    static constexpr float VIEW_HEIGHT = 200.0f;
    Handle<UI::ScrollRect> m_scroll;
    Handle<ScrollToSelected> m_scrollTo;
    Handle<UI::RectTransform> m_item, m_outsider;
};

TEST_F(ScrollToSelectedTest, PutsTheItemAtItsOffsetFromTheTopOfTheView)
{
    Load(1000.0f);
    struct Case
    {
        float itemY, yOffset, position;
    };
    // position = clamp((1000 - (0 - itemY) - yOffset) / (1000 - 200), 0, 1)
    for (Case c : {Case{-400.0f, 0.0f, 0.75f}, Case{-600.0f, 100.0f, 0.375f}, Case{50.0f, -50.0f, 1.0f},
                   Case{-900.0f, 300.0f, 0.0f}})
    {
        // The second case gives (1000 - 600 - 100) / 800 = 0.375. The third gives 1100 / 800 =
        // 1.375 and is held at 1, and the last gives -200 / 800 = -0.25 and is held at 0.
        PlaceItem(c.itemY);
        m_scrollTo->CenterOnItem(m_item.Get(), c.yOffset);
        EXPECT_NEAR(m_scroll->VerticalNormalizedPosition(), c.position, 1e-4f) << c.itemY << " " << c.yOffset;
        EXPECT_EQ(m_scrollTo->Selected(), m_item.Get());
    }
}

TEST_F(ScrollToSelectedTest, AnItemElsewhereIsMovedUnderTheContent)
{
    Load(1000.0f);
    // The outsider starts under the canvas, where its local position says nothing about the
    // content. It has to be moved under the content before an offset can be worked out.
    m_scrollTo->CenterOnItem(m_outsider.Get(), 0.0f);
    EXPECT_EQ(m_outsider->GetTransform().Parent(),
              m_scroll->Content() ? &m_scroll->Content()->GetTransform() : nullptr);
    // A null item is ignored, and the earlier selection stays.
    m_scrollTo->CenterOnItem(nullptr, 0.0f);
    EXPECT_EQ(m_scrollTo->Selected(), m_outsider.Get());
}

TEST_F(ScrollToSelectedTest, ContentNoTallerThanTheViewIsLeftWhereItIs)
{
    // Content and view are both 200 high, so the range that the formula divides by is zero. The
    // position must stay as it was instead of becoming an invalid number.
    Load(VIEW_HEIGHT);
    const float before = m_scroll->VerticalNormalizedPosition();
    PlaceItem(-100.0f);
    m_scrollTo->CenterOnItem(m_item.Get(), 0.0f);
    EXPECT_FLOAT_EQ(m_scroll->VerticalNormalizedPosition(), before);
}

// --- fader ---

class ScreenFaderTest : public testing::Test
{
protected:
    // Builds a cover of 1080 by 1920 whose image is opaque at first. The listener only counts
    // finished fade-ins, so a test can tell one report from several.
    void SetUp() override
    {
        Testing::LoadScene("Fader",
                           [this]
                           {
                               SceneObject* canvas = MakeCanvas();
                               SceneObject* cover = Element("Cover", &canvas->GetTransform(), {1080, 1920});
                               // Three different colour parts, so a fade that overwrote more than
                               // the alpha would show.
                               UI::Image* image = cover->AddComponentWith<UI::Image>(
                                   [](UI::Image& i) { i.SetColor(Color(0.2f, 0.3f, 0.4f, 1.0f)); });
                               m_fader = cover->AddComponentWith<ScreenFader>(
                                   [&](ScreenFader& f)
                                   {
                                       f.target = image;
                                       f.FadeSpeed = 10.0f;
                                   });
                           });
        m_fader->onFadeIn.AddListener([this] { ++m_fadeIns; });
    }

    // Read from the image, so it is the alpha on display and not the fader's own figure.
    float Alpha() const { return m_fader->target->GetColor().a; }

    Handle<ScreenFader> m_fader;
    int m_fadeIns{0};
};

TEST_F(ScreenFaderTest, TheScreenStartsCoveredClearsAndTheCoverHides)
{
    EXPECT_TRUE(m_fader->IsFadeOut());
    // One frame of the fade has already run when the scene is loaded: 1 - 1/60 is about 0.983.
    EXPECT_NEAR(Alpha(), 1.0f - FRAME, 1e-4f);
    // Speed 10: a full fade in one second; the colour keeps its hue.
    Testing::StepSeconds(0.5f, FRAME);
    // That first frame plus half a second leaves 1 - 1/60 - 0.5, about 0.483.
    EXPECT_NEAR(Alpha(), 0.5f - FRAME, 1e-3f);
    EXPECT_FLOAT_EQ(m_fader->target->GetColor().r, 0.2f);
    Testing::StepSeconds(0.6f, FRAME);
    // By now 1.1 s have been stepped, more than the full fade. The exact comparison requires the
    // alpha to stop at 0 and not run below it.
    EXPECT_EQ(m_fader->CurrentAlpha(), 0.0f);
    EXPECT_FALSE(m_fader->GetSceneObject().IsActiveSelf());
}

TEST_F(ScreenFaderTest, AFadeInCoversTheScreenReportsOnceAndALaterFadeRunsAgain)
{
    // Lets the opening fade finish, so the cover is hidden and StartFadeIn has to activate it
    // again.
    Testing::StepSeconds(1.5f, FRAME);
    m_fader->StartFadeIn();
    EXPECT_TRUE(m_fader->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    Testing::StepSeconds(0.9f, FRAME);
    // At 0.9 s the cover is not yet opaque, so nothing is reported. The next 0.2 s takes it past
    // the full second, and the report comes once.
    EXPECT_EQ(m_fadeIns, 0);
    Testing::StepSeconds(0.2f, FRAME);
    EXPECT_EQ(m_fadeIns, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The fader switches itself off when the cover is complete, and the count stays at 1 through
    // the extra half second that follows.
    EXPECT_FALSE(m_fader->IsEnabled());
    Testing::StepSeconds(0.5f, FRAME);
    EXPECT_EQ(m_fadeIns, 1);

    // Has to switch the disabled fader on again, or the alpha would stay at 1 and the cover would
    // not hide.
    m_fader->StartFadeOut();
    Testing::StepSeconds(1.1f, FRAME);
    EXPECT_FALSE(m_fader->GetSceneObject().IsActiveSelf());
}

// --- small scene components ---

TEST(SceneComponentsTest, TheSpinnerTurnsOnRealTimeEvenWhilePaused)
{
    Handle<SceneObject> spinner;
    Testing::LoadScene("Spin",
                       [&]
                       {
                           spinner = SceneObject::Create("Spinner");
                           spinner->AddComponent<Rotate>();
                       });
    // Read after loading, so turning done in the first frames is not counted.
    const float start = spinner->GetTransform().EulerAngles().z;
    // With game time stopped, any turn that is measured must come from real time.
    Time::SetTimeScale(0.0f);
    // Half a second for 50 degrees means 100 degrees a second. DeltaAngle gives the signed
    // shortest difference, so a step from 0 to 310 reads as -50 and not 310.
    Testing::StepSeconds(0.5f, FRAME);
    // 50 degrees clockwise.
    EXPECT_NEAR(Mathf::DeltaAngle(start, spinner->GetTransform().EulerAngles().z), -50.0f, 0.05f);
}

TEST(SceneComponentsTest, SelfDestroyRemovesItsObjectAfterItsTime)
{
    // A handle and not a raw pointer, because it is tested after its object has been destroyed.
    Handle<SceneObject> object;
    Testing::LoadScene("Destroy",
                       [&]
                       {
                           object = SceneObject::Create("Spark");
                           object->AddComponentWith<SelfDestroy>([](SelfDestroy& s) { s.time = 0.5f; });
                       });
    // The two checks fall at 0.4 s and 0.6 s, six frames either side of the 0.5 s limit, so a
    // frame or two spent in loading does not matter.
    Testing::StepSeconds(0.4f, FRAME);
    EXPECT_TRUE(object);
    Testing::StepSeconds(0.2f, FRAME);
    EXPECT_FALSE(object);
}

TEST(SceneComponentsTest, TranslateUpDriftsAlongItsOwnUpEveryFrame)
{
    Handle<SceneObject> object;
    Testing::LoadScene("Drift",
                       [&]
                       {
                           object = SceneObject::Create("Label");
                           // Turned by -90 degrees about z, the object's own up points along world
                           // x. Moving along the world's up would then show in y, which must stay
                           // at 0.
                           object->GetTransform().SetEulerAngles(Vector3(0.0f, 0.0f, -90.0f));
                           object->AddComponent<TranslateUp>();
                       });
    const Vector3 start = object->GetTransform().Position();
    // Per frame, whatever the frame's length.
    Testing::StepFrames(5, 0.1f);
    const Vector3 moved = object->GetTransform().Position() - start;
    // Five frames of 0.1 units each, all of it along x.
    EXPECT_NEAR(moved.x, 0.5f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
}

TEST(SceneComponentsTest, DisableOnStartHidesItsObjectAndTheMarkerDoesNothing)
{
    Handle<SceneObject> hidden, marked;
    Testing::LoadScene("Start",
                       [&]
                       {
                           hidden = SceneObject::Create("Hidden");
                           hidden->AddComponent<DisableOnStart>();
                           marked = SceneObject::Create("Root");
                           marked->AddComponent<ZeroRootObject>();
                       });
    // The object has to be inactive by the time loading returns, with no further frame stepped.
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_TRUE(marked->IsActiveSelf());
    // The marker leaves its object active; what counts is that it can be found by type.
    EXPECT_NE(SceneObject::FindObjectOfType<ZeroRootObject>(), nullptr);
}

TEST(SceneComponentsTest, AGraphicThatIgnoresRaycastsLetsThePointerThrough)
{
    Handle<SceneObject> back, front;
    Testing::LoadScene("Raycast",
                       [&]
                       {
                           SceneObject* canvas = MakeCanvas();
                           back = Element("Back", &canvas->GetTransform(), {400, 400});
                           back->AddComponent<UI::Image>();
                           // Added after Back under the same canvas, so it lies on top and would
                           // be the first hit if it took the pointer.
                           front = Element("Front", &canvas->GetTransform(), {200, 200});
                           front->AddComponent<UI::Image>();
                           front->AddComponent<GraphicIgnoreRaycast>();
                       });
    // The middle of a 1080 by 1920 screen, which lies inside both centred elements.
    const Vector2 centre{540.0f, 960.0f};
    std::vector<UI::RaycastResult> hits;
    UI::EventSystem::RaycastAll(centre, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Object(), back.Get());
    // Asked directly, the component itself refuses a point that is inside its graphic.
    EXPECT_FALSE(front->GetComponent<GraphicIgnoreRaycast>()->IsRaycastLocationValid(centre, nullptr));

    // Off again, the graphic takes the pointer as it did before.
    front->GetComponent<GraphicIgnoreRaycast>()->SetEnabled(false);
    // The same vector is passed again and must hold only the new results: 2 hits, not 1 + 2.
    UI::EventSystem::RaycastAll(centre, hits);
    ASSERT_EQ(hits.size(), 2u);
    // Hits are ordered from the top down, so the front element comes first again.
    EXPECT_EQ(hits[0].Object(), front.Get());

    // A copy made while it is on behaves the same and gives its own graphic back.
    front->GetComponent<GraphicIgnoreRaycast>()->SetEnabled(true);
    // While the component is on, its image has the raycast target turned off, and the copy starts
    // from that state. It must still know to turn its own image back on when it is disabled.
    SceneObject* copy = SceneObject::Instantiate(*front, front->GetTransform().Parent(), false);
    copy->GetComponent<GraphicIgnoreRaycast>()->SetEnabled(false);
    EXPECT_TRUE(copy->GetComponent<UI::Image>()->RaycastTarget());
    // Disabling the copy must leave the original's image alone, since the original's component is
    // still on.
    EXPECT_FALSE(front->GetComponent<UI::Image>()->RaycastTarget());
}
