/*
 * Checks how renderers that follow a button turn its presses into looks. A test builds a button,
 * adds a renderer whose fields are set inside the AddComponentWith callback, drives the button
 * with Press, Release or Cancel, and reads the look back from the target as "up", "down" or
 * "other". Without a delay the look changes within the call; with downDelay set, the down look
 * waits for frames that Step runs by hand. Several tests paint the target red first, a colour the
 * renderers here do not write, to tell an untouched target from a drawn one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestScene.h"
#include "uni/button/Button.h"
#include "uni/renderers/ButtonRenderer_Material.h"
#include "uni/renderers/ButtonRenderer_MaterialColor.h"
#include "uni/renderers/ButtonRenderer_ObjectActivation.h"
#include "uni/renderers/ButtonRenderer_SpriteColor.h"
#include "uni/renderers/ButtonRenderer_SpriteTexture.h"
#include "uni/renderers/ButtonRenderer_TextColor.h"
#include "uni/renderers/ButtonRenderer_Texture.h"

using namespace UniButton;
using Platform::Color;
using Platform::SceneObject;
using Platform::SpriteRenderer;

namespace
{

// Frames of 0.125 s: every sum of them is exact.
constexpr float FRAME = 0.125f;

// Time moves by whole frames of fixed length, so a delay of 0.25 s takes exactly two of them.
void Step(int frames = 1)
{
    Platform::Testing::StepFrames(frames, FRAME);
}

// White and black are what the colour renderers show when their colours are left at the defaults.
// Anything else, such as a red mark, reads as "other".
std::string ColorLook(Color c)
{
    return c == Color::White() ? "up" : c == Color::Black() ? "down" : "other";
}
// Compares with ==, which for shared pointers means the same object: a second sprite with equal
// content would read as "other".
template <class T> std::string PairLook(const T& value, const T& up, const T& down)
{
    return value == up ? "up" : value == down ? "down" : "other";
}

std::shared_ptr<const Platform::Sprite> MakeSprite(const char* name)
{
    Platform::SpriteDef def;
    def.name = name;
    return Platform::Sprite::Create(def);
}

// Adds one kind of renderer beside the button and gives back what its target shows.
using Look = std::function<std::string()>;
using Build = std::function<Look(SceneObject&, Button&)>;

struct KindCase
{
    const char* name;
    // The look is called after the builder has returned, so it must capture what it reads by
    // value, not by reference to the builder's locals.
    Build build;
};

// One row for each kind of renderer under test. A further kind is covered by adding a row, as long
// as its look answers "up" and "down".
const std::vector<KindCase>& Kinds()
{
    // Built on the first call and kept. It holds names and functions but no scene objects, so
    // nothing in it goes stale between tests.
    static const std::vector<KindCase> s_kinds = {
        {"object activation",
         [](SceneObject& o, Button& b) -> Look
         {
             SceneObject* up = SceneObject::Create("Up", &o.GetTransform());
             SceneObject* down = SceneObject::Create("Down", &o.GetTransform());
             // The callback sets the button before the renderer starts to follow. Given
             // afterwards, the button would be ignored until AfterRuntimeCreation or the next
             // enabling.
             o.AddComponentWith<ButtonRenderer_ObjectActivation>(
                 [&](ButtonRenderer_ObjectActivation& r)
                 {
                     r.button = &b;
                     // A missing entry is skipped.
                     r.activateOnUp = {up, nullptr};
                     r.activateOnDown = {down};
                 });
             const Platform::Handle<SceneObject> u(up), d(down);
             return [u, d]
             {
                 const bool upOn = u->IsActiveSelf(), downOn = d->IsActiveSelf();
                 // Exactly one of the two may be on. Both on or both off is "other", so a renderer
                 // that shows one object and forgets to hide the other fails.
                 return upOn && !downOn ? "up" : downOn && !upOn ? "down" : "other";
             };
         }},
        {"material",
         [](SceneObject& o, Button& b) -> Look
         {
             auto* target = o.AddComponent<SpriteRenderer>();
             auto up = Platform::Material::Create(), down = Platform::Material::Create();
             o.AddComponentWith<ButtonRenderer_Material>(
                 [&](ButtonRenderer_Material& r)
                 {
                     r.button = &b;
                     // The target is named outright here, while the colour, sprite and texture
                     // rows leave the renderer to find it on its own object.
                     r.buttonRenderer = target;
                     r.up = up;
                     r.down = down;
                 });
             return [target, up, down] { return PairLook(target->SharedMaterial(), up, down); };
         }},
        {"material colour",
         [](SceneObject& o, Button& b) -> Look
         {
             auto* target = o.AddComponent<SpriteRenderer>();
             // No colours are set, so this row also pins the defaults: white for up and black for
             // down.
             o.AddComponentWith<ButtonRenderer_MaterialColor>([&](ButtonRenderer_MaterialColor& r)
                                                              { r.button = &b; });
             return [target] { return ColorLook(target->GetMaterial()->GetMainColor()); };
         }},
        {"sprite colour",
         [](SceneObject& o, Button& b) -> Look
         {
             auto* target = o.AddComponent<SpriteRenderer>();
             o.AddComponentWith<ButtonRenderer_SpriteColor>([&](ButtonRenderer_SpriteColor& r)
                                                            { r.button = &b; });
             return [target] { return ColorLook(target->GetColor()); };
         }},
        {"sprite",
         [](SceneObject& o, Button& b) -> Look
         {
             auto* target = o.AddComponent<SpriteRenderer>();
             // Two separate sprites that differ in name alone are enough, since the look compares
             // the pointers.
             auto up = MakeSprite("up"), down = MakeSprite("down");
             o.AddComponentWith<ButtonRenderer_SpriteTexture>(
                 [&](ButtonRenderer_SpriteTexture& r)
                 {
                     r.button = &b;
                     r.spriteUp = up;
                     r.spriteDown = down;
                 });
             return [target, up, down] { return PairLook(target->GetSprite(), up, down); };
         }},
        {"text colour",
         [](SceneObject& o, Button& b) -> Look
         {
             auto* target = o.AddComponent<Platform::TextMesh>();
             o.AddComponentWith<ButtonRenderer_TextColor>([&](ButtonRenderer_TextColor& r)
                                                          { r.button = &b; });
             return [target] { return ColorLook(target->GetColor()); };
         }},
        {"texture",
         [](SceneObject& o, Button& b) -> Look
         {
             auto* target = o.AddComponent<SpriteRenderer>();
             auto up = Platform::Texture2D::Create(2, 2, "up"),
                  down = Platform::Texture2D::Create(2, 2, "down");
             o.AddComponentWith<ButtonRenderer_Texture>(
                 [&](ButtonRenderer_Texture& r)
                 {
                     r.button = &b;
                     r.spriteUp = up;
                     r.spriteDown = down;
                 });
             return [target, up, down] { return PairLook(target->GetMaterial()->MainTexture(), up, down); };
         }},
    };
    return s_kinds;
}

// Each call makes an object of its own, so the renderers of one case cannot follow the button of
// the next.
Button& MakeButton()
{
    return *SceneObject::Create("Button")->AddComponent<Button>();
}

TEST(ButtonRendererTest, EachKindShowsTheButtonsState)
{
    for (const KindCase& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        Button& button = MakeButton();
        const Look look = kind.build(button.GetSceneObject(), button);
        // Nothing has been pressed yet: the renderer shows the up look as soon as it starts to
        // follow.
        EXPECT_EQ(look(), "up");
        button.Press();
        EXPECT_EQ(look(), "down");
        button.Release();
        EXPECT_EQ(look(), "up");
        button.Press();
        // A cancelled press gets no Release, so Cancel itself has to bring the up look back.
        button.Cancel();
        EXPECT_EQ(look(), "up");
    }
}

TEST(ButtonRendererTest, AColourKindCanKeepItsTargetsAlpha)
{
    Button& button = MakeButton();
    auto* sprite = button.GetSceneObject().AddComponent<SpriteRenderer>();
    // The renderer replaces red, green and blue but leaves the alpha of 0.5: red turns white when
    // the renderer is added, then black on the press.
    sprite->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    button.GetSceneObject().AddComponentWith<ButtonRenderer_SpriteColor>(
        [&](ButtonRenderer_SpriteColor& r)
        {
            r.button = &button;
            r.dontControlAlpha = true;
        });
    EXPECT_EQ(sprite->GetColor(), (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    button.Press();
    EXPECT_EQ(sprite->GetColor(), (Color{0.0f, 0.0f, 0.0f, 0.5f}));
}

// A renderer added before its target on the same object: the first look finds nothing and is
// skipped; the next look takes the target.
TEST(ButtonRendererTest, ALookWithoutTargetIsSkippedUntilTheTargetExists)
{
    Button& button = MakeButton();
    SceneObject& object = button.GetSceneObject();
    object.AddComponentWith<ButtonRenderer_SpriteColor>([&](ButtonRenderer_SpriteColor& r)
                                                        { r.button = &button; });
    auto* sprite = object.AddComponent<SpriteRenderer>();
    sprite->SetColor(Color::Red());
    // A frame passes to show that time alone does not make the renderer try again; it takes the
    // next change of the button.
    Step();
    EXPECT_EQ(sprite->GetColor(), Color::Red());
    button.Press();
    EXPECT_EQ(sprite->GetColor(), Color::Black());
}

// Built in one batch, the renderer takes its target when created, so the look shown on enabling
// lands even though the target was added after it.
TEST(ButtonRendererTest, ATargetAddedInTheSameBuildIsTakenWhenCreated)
{
    SpriteRenderer* sprite = nullptr;
    {
        // Holds the creation and enabling hooks back until it goes out of scope, which is why the
        // expectation stands after the closing brace.
        Platform::HookBatch batch;
        SceneObject* object = SceneObject::Create("Button");
        Button* button = object->AddComponent<Button>();
        // The object has no text, so this renderer finds no target. That must not keep the sprite
        // renderer after it from getting its look.
        object->AddComponentWith<ButtonRenderer_TextColor>([&](ButtonRenderer_TextColor& r)
                                                           { r.button = button; });
        object->AddComponentWith<ButtonRenderer_SpriteColor>([&](ButtonRenderer_SpriteColor& r)
                                                             { r.button = button; });
        sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetColor(Color::Red());
    }
    EXPECT_EQ(sprite->GetColor(), Color::White());
}

// Google Test builds a new fixture for each test, so each one has its own button. Make has to run
// before Look, as the sprite is null until then.
struct DelayFixture : ::testing::Test
{
    Button& button = MakeButton();
    ButtonRenderer_SpriteColor* renderer{nullptr};
    SpriteRenderer* sprite{nullptr};

    void Make(bool enabled = true)
    {
        // Added before the renderer, which looks for its target on the same object.
        sprite = button.GetSceneObject().AddComponent<SpriteRenderer>();
        renderer = button.GetSceneObject().AddComponentWith<ButtonRenderer_SpriteColor>(
            [&](ButtonRenderer_SpriteColor& r)
            {
                r.button = &button;
                // Two frames of 0.125 s.
                r.downDelay = 0.25f;
                // Set inside the callback, so with false the renderer starts out disabled instead
                // of showing a look first.
                r.SetEnabled(enabled);
            });
        Step();
    }
    std::string Look() const { return ColorLook(sprite->GetColor()); }
    // The look after each of `frames` frames.
    std::vector<std::string> Looks(int frames)
    {
        // Takes each look after its frame has run, so the first entry stands for 0.125 s after the
        // last action, not for the moment of the action.
        std::vector<std::string> looks;
        for (int i = 0; i < frames; ++i)
        {
            Step();
            looks.push_back(Look());
        }
        return looks;
    }
};

TEST_F(DelayFixture, APressShorterThanTheDelayNeverShowsTheDownLook)
{
    Make();
    button.Press();
    // One frame is 0.125 s of the 0.25 s needed.
    EXPECT_EQ(Looks(1), (std::vector<std::string>{"up"}));
    button.Release();
    // These frames run well past the time at which the down look was due, so a release has to drop
    // the waiting look, not merely cover it.
    EXPECT_EQ(Looks(3), (std::vector<std::string>{"up", "up", "up"}));
}

TEST_F(DelayFixture, ALongerPressShowsItFromTheDelayUntilRelease)
{
    Make();
    button.Press();
    // At 0.125 s it is still up; the frame that brings the sum to 0.25 s already shows the down
    // look.
    EXPECT_EQ(Looks(3), (std::vector<std::string>{"up", "down", "down"}));
    button.Release();
    // Read without a step in between: the delay holds back the down look, not the return to up.
    EXPECT_EQ(Look(), "up");

    // The delay runs on game time: it stands still while time does.
    Platform::Time::SetTimeScale(0.0f);
    button.Press();
    EXPECT_EQ(Looks(4), (std::vector<std::string>{"up", "up", "up", "up"}));
    // The time scale is global, so it must go back to 1 for the tests that follow as well. The
    // four frames before added nothing to the delay, so two more are needed.
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Looks(2), (std::vector<std::string>{"up", "down"}));
}

TEST_F(DelayFixture, EnabledWhileHeldItShowsTheDownLookAfterTheDelay)
{
    Make(false);
    // Marks the sprite, so that a look drawn too early would be seen.
    sprite->SetColor(Color::Red());
    button.Press();
    renderer->SetEnabled(true);
    // While the delay runs the sprite stays red: enabling with the button held does not flash the
    // up look first.
    EXPECT_EQ(Looks(2), (std::vector<std::string>{"other", "down"}));

    renderer->downDelay = 0.0f;
    renderer->SetEnabled(false);
    renderer->SetEnabled(true);
    // With no delay the down look is there right after enabling, without a frame in between.
    EXPECT_EQ(Look(), "down");
}

// Counts its looks.
struct CountingRenderer : ButtonRenderer
{
    int ups{0};
    int downs{0};
    // Draws nothing, so this renderer needs no target and the counts show just how often the base
    // class asks for a look.
    void SetUp() override { ++ups; }
    void SetDown() override { ++downs; }
};

TEST(ButtonRendererTest, ReEnablingFollowsTheButtonExactlyOnce)
{
    Button& button = MakeButton();
    auto* renderer = button.GetSceneObject().AddComponentWith<CountingRenderer>([&](CountingRenderer& r)
                                                                                { r.button = &button; });
    for (int i = 0; i < 3; ++i)
    {
        renderer->SetEnabled(false);
        renderer->SetEnabled(true);
    }
    // One up look when the renderer was added and one for each of the three times it was enabled
    // again: 1 + 3 = 4.
    EXPECT_EQ(renderer->ups, 4);
    button.Press();
    // If disabling left its subscription behind, the four enablings would add up and one press
    // would count more than once.
    EXPECT_EQ(renderer->downs, 1);

    // Disabled, it follows nothing.
    button.Release();
    renderer->SetEnabled(false);
    button.Press();
    EXPECT_EQ(renderer->downs, 1);
}

TEST(ButtonRendererTest, WithoutAButtonNothingIsShownUntilItIsGiven)
{
    Button& button = MakeButton();
    auto* renderer = SceneObject::Create("Renderer")->AddComponent<CountingRenderer>();
    EXPECT_EQ(renderer->ups, 0);
    // Setting the field alone starts nothing: the renderer was enabled without a button, so the
    // press below passes it by.
    renderer->button = &button;
    button.Press();
    EXPECT_EQ(renderer->downs, 0);

    // Let go first, so that the looks shown from here on are up looks and the down count still
    // stands at zero.
    button.Release();

    // Created at run time, it starts following once told; asking again keeps one subscription.
    renderer->AfterRuntimeCreation();
    renderer->AfterRuntimeCreation();
    // Each of the two calls shows the current look again, hence two, while the single down look
    // below shows that they did not subscribe twice.
    EXPECT_EQ(renderer->ups, 2);
    button.Press();
    EXPECT_EQ(renderer->downs, 1);

    // A disabled button gets no look when the renderer is enabled, but is still followed.
    Button& disabled = MakeButton();
    // Disabled before the renderer is added, so the button is already off when the renderer would
    // show its first look.
    disabled.SetEnabled(false);
    auto* late = SceneObject::Create("Late")->AddComponentWith<CountingRenderer>([&](CountingRenderer& r)
                                                                                 { r.button = &disabled; });
    EXPECT_EQ(late->ups + late->downs, 0);
    // Press still raises its change on a disabled button, and the renderer passes it on as a down
    // look.
    disabled.Press();
    EXPECT_EQ(late->downs, 1);
}

} // namespace
