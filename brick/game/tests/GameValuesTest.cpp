// Every component of the brick game, copied through a template with its designer values set away
// from their defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "brick/game/actions/Motor.h"
#include "brick/game/actions/Rotator.h"
#include "brick/game/ball/Ball.h"
#include "brick/game/ball/Guider.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/board/CameraShake.h"
#include "brick/game/board/Projectile.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/Configure.h"
#include "brick/game/content/Shapes.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/functions/Functions.h"
#include "brick/game/provider/Providers.h"
#include "platform/render/Camera.h"
#include "platform/testing/ValuesCopyCheck.h"

namespace
{
using Platform::SceneObject;
using Platform::Testing::ExpectCopyKeepsValues;
using namespace Talvor;

// Fills the fields shared by cells and balls. The outside object supplies the targets for the
// reference fields, so these are pointers that a copy has to carry over as well as plain numbers.
void SetEntity(Entity& e, SceneObject& outside)
{
    e.m_sortingLayerId = 3;
    e.m_orderInLayer = 20;
    // Adds a SpriteRenderer to outside and pairs it with the value 2. SetCell and the Destroyable
    // setup later fetch that same renderer with GetComponent, so this line must run before them.
    e.m_sortingElements = {{outside.AddComponent<Platform::SpriteRenderer>(), 2}};
    e.m_destroyFxWithColor = true;
    e.m_destroyFxColor = Platform::Color(0.5f, 0.1f, 0.2f);
    e.m_destroyFxPrefab = &outside;
}

// Builds on SetEntity and adds the fields common to cells. Concrete cell types call it first and
// then set only their own fields.
void SetCell(Cell& c, SceneObject& outside)
{
    // Must come first: the renderer lookups below find the component that this call adds to
    // outside.
    SetEntity(c, outside);
    c.m_id = 42;
    c.m_name = "Big";
    c.m_comment = "two by two";
    c.m_cellCategory = CellCategory::Moving;
    // The particle system is added to outside as well, so the field refers to a real component and
    // not to null.
    c.m_hitFx = outside.AddComponent<Platform::ParticleSystem>();
    c.m_ignoreScrollDown = true;
    // Width and height differ, so a copy that swapped the two would be noticed.
    c.m_width = 2;
    c.m_height = 3;
    // Both renderer fields point at the one SpriteRenderer on outside, so this pair would not
    // reveal a swap between them.
    c.m_renderer = outside.GetComponent<Platform::SpriteRenderer>();
    c.m_hitRenderer = outside.GetComponent<Platform::SpriteRenderer>();
    c.m_hitScale = {2.0f, 2.0f, 1.0f};
}

// Lists each value struct along the inheritance chain, from the entity through the cell to the
// concrete type. A new struct in the chain needs to be added to these template arguments to be
// compared too.
TEST(GameValues, CellsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<Destroyable, EntityValues, CellValues, DestroyableValues>(
        "Destroyable",
        [](Destroyable& d, SceneObject& outside)
        {
            SetCell(d, outside);
            d.m_specialFxPrefab = &outside;
            // Only the clip is set here, and m_coveredSfx below gets only a volume, so between
            // them two different members of the sound settings are exercised.
            d.m_destroySfx.m_audipClip = Content::SoundClip("boom");
            d.m_durabilityText = outside.AddComponent<Platform::TextMesh>();
            // The values are chosen away from their defaults, so a flag that starts out true has
            // to be set to false to prove anything.
            d.m_useTextColor = false;
            d.m_coverable = true;
            d.m_coveredAtStart = false;
            // Relies on SetCell having put a SpriteRenderer on outside through SetEntity.
            d.m_coverRenderer = outside.GetComponent<Platform::SpriteRenderer>();
            d.m_coveredSfx.m_volume = 0.5f;
        });
    ExpectCopyKeepsValues<Supporter, EntityValues, CellValues, SupporterValues>(
        "Supporter",
        [](Supporter& s, SceneObject& outside)
        {
            SetCell(s, outside);
            // The only field set beyond the common cell values, and so the only one here that
            // exercises SupporterValues.
            s.m_immediatelyExtinction = true;
        });
}

// Covers components that are not cells. Ball shares the entity fields and goes through SetEntity,
// while the motor, the rotator and the shake have a single value struct each.
TEST(GameValues, ActionsBallsAndTheCameraShakeKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<Action::Motor, Action::MotorValues>("Motor",
                                                              [](Action::Motor& m, SceneObject& outside)
                                                              {
                                                                  // An enum field is copied like a number, so a member
                                                                  // other than the default is needed to tell a real
                                                                  // copy from a freshly built component.
                                                                  m.m_direction =
                                                                      Action::MotorDirection::OnewayVertical;
                                                                  m.m_range = 3;
                                                                  m.m_startToRightOrDown = false;
                                                                  // The two speeds differ, so an exchange of minimum
                                                                  // and maximum would show.
                                                                  m.m_minSpeed = 0.5f;
                                                                  m.m_maxSpeed = 0.9f;
                                                                  m.m_engineUpOrLeft = &outside;
                                                              });
    ExpectCopyKeepsValues<Action::Rotator, Action::RotatorValues>("Rotator",
                                                                  [](Action::Rotator& r, SceneObject& outside)
                                                                  {
                                                                      // Takes the address of the Transform belonging to
                                                                      // outside, which stays valid only as long as that
                                                                      // object does.
                                                                      r.m_rotateAnchor =
                                                                          &outside.GetTransform();
                                                                      r.m_speed = 45.0f;
                                                                      r.m_direction =
                                                                          Action::RotatorDirection::CW;
                                                                  });
    ExpectCopyKeepsValues<Ball, EntityValues, BallValues>("Ball",
                                                          [](Ball& b, SceneObject& outside)
                                                          {
                                                              // A ball has the entity fields but none of the cell
                                                              // ones, so SetEntity is called and not SetCell.
                                                              SetEntity(b, outside);
                                                              b.m_radius = 0.2f;
                                                              // Two different sprites are used for the default and
                                                              // the dummy, so assigning one to both would be
                                                              // caught.
                                                              b.m_defSprite = Content::DiscSprite();
                                                              b.m_dummySprite = Content::RingSprite();
                                                              b.m_defScale = {0.4f, 0.4f, 1.0f};
                                                          });
    // There are only plain values here and no references, so the outside parameter stays unnamed.
    ExpectCopyKeepsValues<CameraShake, CameraShakeValues>("CameraShake",
                                                          [](CameraShake& c, SceneObject&)
                                                          {
                                                              // These fields carry no m_ prefix, unlike those of
                                                              // the other components, so a search for that prefix
                                                              // misses them.
                                                              c.debugMode = true;
                                                              c.shakeAmount = 0.3f;
                                                              c.shakeDuration = 0.2f;
                                                          });
}

// Groups the board with the components that act on it. Bomb and Striker both have an effective
// range of the same enum type, and they are given different members, Cross and Vertical.
TEST(GameValues, TheBoardFunctionsAndProjectileKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<BrickPlayBoard, BrickPlayBoardValues>(
        "BrickPlayBoard",
        [](BrickPlayBoard& b, SceneObject& outside)
        {
            b.m_cellLayer = &outside.GetTransform();
            // Despite its name, this field accepts a Camera component.
            b.m_launcher = outside.AddComponent<Platform::Camera>();
            // A list with one object shows that the elements of the vector are copied, since an
            // empty result would differ in size.
            b.m_wallObjects = {&outside};
            // The three sound fields are filled in three ways: a clip assigned directly, a list of
            // clips, and only an interval. Each reaches a different part of the sound settings.
            b.m_failedSfx = Content::SoundClip("failed");
            b.m_hitSfx.m_clips = {Content::SoundClip("hit")};
            b.m_bounceSfx.m_interval = 0.05f;
            b.m_bombPrefab = &outside;
        });
    ExpectCopyKeepsValues<Projectile, ProjectileValues>("Projectile",
                                                        [](Projectile& p, SceneObject&)
                                                        {
                                                            // The delay is a plain number, while the sound below
                                                            // is a nested struct, so both kinds of member are
                                                            // covered for the projectile.
                                                            p.m_delay = 0.7f;
                                                            p.m_hitSfx.m_audipClip =
                                                                Content::SoundClip("hit");
                                                        });
    ExpectCopyKeepsValues<Function::Ability, Function::AbilityValues>("Ability",
                                                                      [](Function::Ability& a, SceneObject&)
                                                                      {
                                                                          // The ability kind and its amount are separate
                                                                          // fields, and both must arrive, since neither can be
                                                                          // worked out from the other.
                                                                          a.m_ability = BallAbility::SizeUp;
                                                                          a.m_value = 150;
                                                                      });
    ExpectCopyKeepsValues<Function::Bomb, Function::BombValues>("Bomb",
                                                                [](Function::Bomb& b, SceneObject&)
                                                                {
                                                                    b.m_effectiveRange =
                                                                        Function::EffectiveRange::Cross;
                                                                    b.m_range = 3;
                                                                });
    ExpectCopyKeepsValues<Function::Shifter, Function::ShifterValues>(
        "Shifter",
        [](Function::Shifter& s, SceneObject& outside)
        {
            // The flag, the angle range and the reference direction are set together although they
            // are independent; the test compares stored values and does not run the shifter.
            s.m_random = true;
            s.m_spreadRange = 30.0f;
            s.m_refDirection = &outside.GetTransform();
        });
    ExpectCopyKeepsValues<Function::Striker, Function::StrikerValues>(
        "Striker",
        [](Function::Striker& s, SceneObject&)
        {
            s.m_effectiveRange = Function::EffectiveRange::Vertical;
            s.m_power = 4;
        });
    // Warp has one field set, so the check rests entirely on Out being different from the default
    // type.
    ExpectCopyKeepsValues<Function::Warp, Function::WarpValues>("Warp", [](Function::Warp& w, SceneObject&)
                                                                { w.m_warpType = Function::WarpType::Out; });
}

// The launcher mixes references, sprites, a table, numbers and a sound, so it touches most kinds
// of field in one component.
TEST(GameValues, TheLauncherAndTheGuideKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<Launcher, LauncherValues>("Launcher",
                                                    [](Launcher& l, SceneObject& outside)
                                                    {
                                                        l.m_spawnTransform = &outside.GetTransform();
                                                        l.m_defaultSprite = Content::DiscSprite();
                                                        // Two different entries let the copy be checked for
                                                        // both length and order of the table.
                                                        l.m_randomDeployTables = {-1.0f, 1.0f};
                                                        l.m_maxAngle = 80.0f;
                                                        // Sets the single bit for layer 14, giving 16384.
                                                        // The field holds a bit mask and not a layer index,
                                                        // so writing plain 14 would select layers 1, 2 and
                                                        // 3.
                                                        l.m_touchLayerMask = 1 << 14;
                                                        l.m_fireSfx.m_volume = 0.4f;
                                                        // The indicator group and the ball prefab point at
                                                        // the same object, so the copy must keep both
                                                        // references, but a swap between them would go
                                                        // unseen.
                                                        l.m_indicatorGroup = &outside;
                                                        l.m_ballPrefab = &outside;
                                                    });
    ExpectCopyKeepsValues<Guider, GuiderValues>("Guider",
                                                [](Guider& g, SceneObject& outside)
                                                {
                                                    // The sample is a reference and the count below a
                                                    // plain number; the guide's dots are not built from
                                                    // them in this setup step.
                                                    g.m_guideSample = &outside;
                                                    g.m_guideElementCount = 12;
                                                });
}

// The three providers have the same shape but store their amount under different names: m_score,
// m_life and m_value. Each is checked through its own values struct.
TEST(GameValues, ProvidersKeepTheirValueInACopy)
{
    ExpectCopyKeepsValues<Provider::Score, Provider::ScoreValues>(
        "Score", [](Provider::Score& p, SceneObject&) { p.m_score = 4; });
    ExpectCopyKeepsValues<Provider::Life, Provider::LifeValues>("Life", [](Provider::Life& p, SceneObject&)
                                                                { p.m_life = 3; });
    ExpectCopyKeepsValues<Provider::Money, Provider::MoneyValues>(
        "Money", [](Provider::Money& p, SceneObject&) { p.m_value = 5; });
}

// Mostly lists of small records, so the copy has to reach into each element and not just carry the
// list sizes over.
TEST(GameValues, TheConfigurationKeepsEveryValueInACopy)
{
    ExpectCopyKeepsValues<Configure, ConfigureValues>(
        "Configure",
        [](Configure& c, SceneObject&)
        {
            c.m_isDebugMode = true;
            c.m_brickColors = {Platform::Color::Red()};
            // One record mixes an enum, a string, a float and two integers, and the integers
            // differ so that their order is checked.
            c.m_randomPageRewards = {{Data::RewardType::Item, "item_bomb", 5.0f, 1, 2}};
            c.m_classDiffModes = {{52, 2, 0.5f}};
            // The fifth member is written out here, while the services fixture leaves it off and
            // so gets its default.
            c.m_achievements = {{"Stars", 10, "a", "b", false}};
            c.m_leaderBoards = {{"classic", "x", "y"}};
            c.m_androidMarketUrl = "market://details?id=x";
        });
}

} // namespace
