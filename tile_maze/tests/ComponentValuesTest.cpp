// The game's components, copied through a template with their designer values set away from the
// defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/testing/ValuesCopyCheck.h"
#include "platform/ui/InputField.h"
#include "tile_maze/StartSceneManager.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/debug/TestMenu.h"
#include "tile_maze/effects/VictoryEffects.h"
#include "tile_maze/gems/Gems.h"
#include "tile_maze/grid/GridBuilder.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/GridManager.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/player/TilePainter.h"
#include "tile_maze/points/Points.h"
#include "tile_maze/screens/Popups.h"
#include "tile_maze/screens/Screens.h"
#include "tile_maze/themes/SouthBorder.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/BallViews.h"
#include "tile_maze/views/PaintedTileAnimatorController.h"
#include "tile_maze/views/PlayerView.h"
#include "tile_maze/views/TileView.h"
#include "tile_maze/views/TileWave.h"
#include "tile_maze/views/WormPlayerView.h"

using namespace Platform;
using Platform::Testing::ExpectCopyKeepsValues;

// A call names the component type, then its values struct or structs, then the type name as text.
// The optional function changes fields on the component and also receives a second scene object to
// point references at. A field left at its default proves little, because a new component would
// hold the same value even if nothing had been copied. When a component is renamed, the type and
// the text have to change together.
TEST(ComponentValues, DataAndSettingsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<GameConfig, GameConfigValues>("GameConfig",
                                                        [](GameConfig& c, SceneObject&)
                                                        {
                                                            // The defaults checked in the GameConfig tests are
                                                            // false, 30 and 0.3, so these three values differ
                                                            // from them. If a default is ever changed to one of
                                                            // these numbers, pick another number here.
                                                            c.GemEnabled = true;
                                                            c.ReviewRequestStep = 7;
                                                            c.shrinkAnimTime = 0.9f;
                                                        });
    ExpectCopyKeepsValues<DataManager, DataManagerValues>(
        "DataManager",
        [](DataManager& d, SceneObject&)
        {
            d.firstLevels = {std::make_shared<const TextAsset>(TextAsset{"a", "b"})};
            // The entry pairs level number 3 with a null text. That is enough for a value to carry
            // over, since the callback asks for no level.
            d.predefinedLevels = {{3, nullptr}};
            // One slot is overwritten instead of the whole table, so the copy has to match a mix
            // of default scores and the new 99.
            d.targetScores[2] = 99;
        });
    ExpectCopyKeepsValues<StartSceneManager, StartSceneManagerValues>(
        "StartSceneManager",
        [](StartSceneManager& s, SceneObject& outside)
        {
            s.themeIdValues = {"x"};
            s.AttributionMaxWaitTime = 3.0f;
            // The object is passed in by reference and belongs to the caller, so the stored
            // address is still good after the callback returns. The address of a local object
            // would not be.
            s.loadingObject = &outside;
        });
}

// Covers the chain that builds the field. Two of the components refer to another one, and for
// those a real component of the needed type is added to the outside object.
TEST(ComponentValues, GridComponentsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<GridBuilder, GridBuilderValues>("GridBuilder",
                                                          [](GridBuilder& b, SceneObject&)
                                                          {
                                                              // The callback just sets the fields and generates
                                                              // nothing. That matters for the seed, because
                                                              // generating a field writes the seed it used back
                                                              // into PredefinedSeed and would replace the 12.
                                                              b.UsePredefinedSeed = true;
                                                              b.PredefinedSeed = 12;
                                                              // A builder with default settings makes fields 20
                                                              // tiles wide, so 9 is clearly a changed value.
                                                              b.gen_width = 9;
                                                          });
    ExpectCopyKeepsValues<OrvnGrid, OrvnGridValues>("OrvnGrid",
                                                    [](OrvnGrid& g, SceneObject& outside)
                                                    {
                                                        // The root is held as a transform, so the outside
                                                        // object's transform is stored and not the object
                                                        // itself. The prefab below is given as a text.
                                                        g.root = &outside.GetTransform();
                                                        g.tilePrefab = "tile";
                                                        g.distanceOffsetModif = 1.5f;
                                                        // Three different numbers, so that swapped axes or
                                                        // an axis left out would show up. Three equal
                                                        // numbers would hide a swap.
                                                        g.southBorderLocalPosition = {1, 2, 3};
                                                    });
    // A null reference would look the same whether it was copied or lost, so the grid points at a
    // component that exists.
    ExpectCopyKeepsValues<GridHelper, GridHelperValues>("GridHelper", [](GridHelper& h, SceneObject& outside)
                                                        { h.grid = outside.AddComponent<OrvnGrid>(); });
    ExpectCopyKeepsValues<GridManager, GridManagerValues>(
        "GridManager",
        [](GridManager& m, SceneObject& outside) { m.gridBuilder = outside.AddComponent<GridBuilder>(); });
}

// These two components form a chain of references: the painter points at a controller, and the
// controller points at a player. Each link is tested by itself, with the target placed on the
// outside object.
TEST(ComponentValues, BallComponentsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<OrvanaPlayerController, OrvanaPlayerControllerValues>(
        "OrvanaPlayerController",
        [](OrvanaPlayerController& c, SceneObject& outside)
        {
            // The four fields are of different kinds: two numbers, an enum value and a component
            // pointer. A copy that handles numbers but drops references would fail on the last
            // one.
            c.playerSpeed = 10.0f;
            c.easeType = Ease::Linear;
            c.collisionTimeModif = 0.5f;
            c.player = outside.AddComponent<Player>();
        });
    ExpectCopyKeepsValues<TilePainter, TilePainterValues>(
        "TilePainter", [](TilePainter& p, SceneObject& outside)
        { p.playerController = outside.AddComponent<OrvanaPlayerController>(); });
}

// Gathers the components that show things: materials, tile and ball views, particles, overlays and
// the camera distance. Several calls change a single field, so when a field is added to one of
// these structs, a line that changes it belongs in the matching callback.
TEST(ComponentValues, ViewsAndEffectsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<ThemeMaterials, ThemeMaterialsValues>("ThemeMaterials",
                                                                [](ThemeMaterials& m, SceneObject&)
                                                                {
                                                                    m.uiColorDark = Color::Red();
                                                                    // A newly created material makes the reference
                                                                    // differ from null, and from any other material made
                                                                    // elsewhere.
                                                                    m.templatePaintedTileMaterial =
                                                                        Material::Create();
                                                                });
    ExpectCopyKeepsValues<TileView, TileViewValues>("TileView",
                                                    [](TileView& v, SceneObject& outside)
                                                    {
                                                        v.normalView = &outside;
                                                        // The clip is created here so that the field refers
                                                        // to something; nothing in the callback plays it.
                                                        v.paintSound = AudioClip::Create("paint", 1.0f);
                                                    });
    ExpectCopyKeepsValues<PaintedTileAnimatorController, PaintedTileAnimatorControllerValues>(
        "PaintedTileAnimatorController",
        [](PaintedTileAnimatorController& p, SceneObject& outside)
        {
            p.LaunchDelay = 1.0f;
            p.tileBackground = &outside;
        });
    // Two values structs are named for this component, and both have to arrive. If one were left
    // out of the copy, the fields it holds would fall back to their defaults.
    ExpectCopyKeepsValues<DiscoBallView, SquashTransformValues, DiscoBallViewValues>(
        "DiscoBallView",
        [](DiscoBallView& d, SceneObject& outside)
        {
            d.Strength = 3.0f;
            // A reference to a transform on the outside object, changed along with two plain
            // numbers so that both kinds are covered.
            d.scaleTarget = &outside.GetTransform();
            d.rotationSpeed = 4.0f;
        });
    // Three fields are changed at once, a switch and two numbers. The numbers differ from each
    // other, so mixing up the two fields in a copy would be noticed.
    ExpectCopyKeepsValues<SquashAndStretch, SquashAndStretchValues>("SquashAndStretch",
                                                                    [](SquashAndStretch& s, SceneObject&)
                                                                    {
                                                                        s.Test = true;
                                                                        s.Squash = 0.25f;
                                                                        s.Dampening = 0.5f;
                                                                    });
    // Turning the switch off counts as a change as long as it is on by default. Should the default
    // become false, this line has to set true, or it stops testing anything.
    ExpectCopyKeepsValues<PlayerView, PlayerViewValues>("PlayerView", [](PlayerView& v, SceneObject&)
                                                        { v.SetupBallColorEnabled = false; });
    ExpectCopyKeepsValues<Gem, GemValues>("Gem", [](Gem& g, SceneObject&) { g.gemPitchStep = 0.2f; });
    ExpectCopyKeepsValues<VictoryParticles, VictoryParticlesValues>(
        "VictoryParticles",
        [](VictoryParticles& v, SceneObject& outside) { v.defaultVictoryParticles = {&outside}; });
    // EndAlpha is the field set here, while the similar FlashCanvas further down has StartAlpha
    // changed. The two components have separate structs, and one test does not stand in for the
    // other.
    ExpectCopyKeepsValues<VignetteCanvas, VignetteCanvasValues>("VignetteCanvas",
                                                                [](VignetteCanvas& v, SceneObject&)
                                                                {
                                                                    v.EndAlpha = 0.9f;
                                                                    v.fadeTime = 2.0f;
                                                                });
    ExpectCopyKeepsValues<CameraDistanceController, CameraDistanceControllerValues>(
        "CameraDistanceController", [](CameraDistanceController& c, SceneObject&) { c.minDistance = 12.0f; });
    // The transform comes from the outside object, so this reference leads away from the
    // component's own object.
    ExpectCopyKeepsValues<WormPlayerView, WormPlayerViewValues>(
        "WormPlayerView",
        [](WormPlayerView& w, SceneObject& outside) { w.snakeTransform = &outside.GetTransform(); });
}

// Screens mostly hold references to buttons, markers and texts. The outside object can serve as
// target for several of them, because components of different types can sit on it side by side.
TEST(ComponentValues, ScreensKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<UVictory, UVictoryValues>("UVictory",
                                                    [](UVictory& v, SceneObject& outside)
                                                    {
                                                        v.DisplayUIDelay = 2.0f;
                                                        // The {0} is part of the designer's text. It has to
                                                        // come through the copy unchanged, and no number is
                                                        // filled in here.
                                                        v.victoryText = "Done {0}";
                                                        v.deactivateOnVictory = {&outside};
                                                    });
    // This root is a scene object, unlike the root of OrvnGrid, which is a transform. That is why
    // the address of the object itself is stored.
    ExpectCopyKeepsValues<UGameScreen, UGameScreenValues>(
        "UGameScreen", [](UGameScreen& g, SceneObject& outside) { g.root = &outside; });
    ExpectCopyKeepsValues<USettings, USettingsValues>("USettings", [](USettings& s, SceneObject& outside)
                                                      { s.themesAttentionMarker = &outside; });
    // A second case with two values structs: one for the animated popup and one for the themes
    // screen itself. Both are listed so that neither can be dropped from the copy unnoticed.
    ExpectCopyKeepsValues<UThemesScreen, UAnimatedPopupValues, UThemesScreenValues>(
        "UThemesScreen",
        [](UThemesScreen& t, SceneObject& outside)
        {
            t.closePopupButton = {outside.AddComponent<UI::Button>()};
            t.selectThemeButtons = {outside.AddComponent<USelectThemeButton>()};
        });
    // An empty ThemeData is enough, as the field just has to stop being null. The shared pointer
    // keeps it alive after the callback has ended.
    ExpectCopyKeepsValues<USelectThemeButton, USelectThemeButtonValues>(
        "USelectThemeButton",
        [](USelectThemeButton& b, SceneObject&) { b.targetTheme = std::make_shared<ThemeData>(); });
    ExpectCopyKeepsValues<UTestMenu, UTestMenuValues>("UTestMenu",
                                                      [](UTestMenu& m, SceneObject& outside)
                                                      {
                                                          m.gameSceneName = "Other";
                                                          // The input field is added to the outside object and
                                                          // not to the menu's own, so the reference crosses
                                                          // from one object to another.
                                                          m.targetLevelInputField =
                                                              outside.AddComponent<UI::InputField>();
                                                      });
    ExpectCopyKeepsValues<UPerfect, UPerfectValues>("UPerfect",
                                                    [](UPerfect& p, SceneObject&)
                                                    {
                                                        p.OutOfRangeMessage = "WOW";
                                                        // Entry 0 alone is replaced, and further entries
                                                        // keep their defaults. The copy must therefore carry
                                                        // the messages entry by entry and not fall back to
                                                        // the default set.
                                                        p.Messages[0] = "OK";
                                                    });
    ExpectCopyKeepsValues<ComboManager, ComboManagerValues>("ComboManager", [](ComboManager& c, SceneObject&)
                                                            { c.pitchStep = 0.1f; });
    ExpectCopyKeepsValues<UGamePoints, UGamePointsValues>("UGamePoints", [](UGamePoints& g, SceneObject&)
                                                          { g.comboAnimatedTextPrefab = "combo"; });
}

// The list is kept by hand and nothing adds to it automatically. A new component with a values
// struct needs its own call, here or in the group it belongs to.
TEST(ComponentValues, EveryOtherComponentKeepsEveryValueInACopy)
{
    ExpectCopyKeepsValues<FlashCanvas, FlashCanvasValues>("FlashCanvas",
                                                          [](FlashCanvas& f, SceneObject&)
                                                          {
                                                              // Both fields are changed because a flash with one
                                                              // of them lost would still run, just with the wrong
                                                              // strength or length.
                                                              f.StartAlpha = 0.9f;
                                                              f.fadeTime = 2.0f;
                                                          });
    // The calls from here to the end pass no function, so this test changes no field on these
    // components itself. If one of them gains a field whose loss would matter, give its call a
    // function that sets the field away from its default.
    ExpectCopyKeepsValues<TileWave, TileWaveValues>("TileWave");
    ExpectCopyKeepsValues<TileWaveManager, TileWaveManagerValues>("TileWaveManager");
    ExpectCopyKeepsValues<PlayerSoundController, PlayerSoundControllerValues>("PlayerSoundController");
    ExpectCopyKeepsValues<DiscoLightSprite, DiscoLightSpriteValues>("DiscoLightSprite");
    ExpectCopyKeepsValues<SouthBorder, SouthBorderValues>("SouthBorder");
    ExpectCopyKeepsValues<GemSpawner, GemSpawnerValues>("GemSpawner");
    ExpectCopyKeepsValues<GemView, GemViewValues>("GemView");
    ExpectCopyKeepsValues<URate, URateValues>("URate");
    ExpectCopyKeepsValues<UCurrentLevel, UCurrentLevelValues>("UCurrentLevel");
    ExpectCopyKeepsValues<UScore, UScoreValues>("UScore");
    ExpectCopyKeepsValues<UTutorial, UTutorialValues>("UTutorial");
    ExpectCopyKeepsValues<UBackButtonHandler, UBackButtonHandlerValues>("UBackButtonHandler");
    ExpectCopyKeepsValues<UToggleIndicator, UToggleIndicatorValues>("UToggleIndicator");
    ExpectCopyKeepsValues<UTestMenuButton, UTestMenuButtonValues>("UTestMenuButton");
    ExpectCopyKeepsValues<UDebugNextLevel, UDebugNextLevelValues>("UDebugNextLevel");
}
