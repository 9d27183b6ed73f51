/*
 * Splits each behaviour of the map in two: a Values struct with what the designer sets, and a
 * class adding the state of the running game. The copy constructors pass on the Values part only,
 * so a copied button or page starts with default state. MapController drives two
 * MapBoxControllers, and each of those owns a list of LevelControllers.
 */
#pragma once
// The arcade level map: two pages side by side, one in view; a swipe or an arrow key slides them
// and the mini-map dots follow; a tap on an open level plays it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "solitaire/game/SoluteSceneManager.h"

namespace Platform::UI
{
class CanvasGroup;
class Image;
class Text;
} // namespace Platform::UI

struct LevelControllerValues
{
    Platform::Handle<Platform::UI::Text> LevelText;
    std::vector<Platform::Handle<Platform::UI::Image>> StarList;
    Platform::Handle<Platform::UI::Image> Block;

    friend bool operator==(const LevelControllerValues&, const LevelControllerValues&) = default;
};

class LevelController : public Platform::Behaviour, public LevelControllerValues
{
public:
    // Grey of the lock image, about 0.54 on each colour channel; the lock itself is shown by
    // alpha.
    static constexpr float LOCK_GREY = 137.0f / 255.0f;

    bool IsLock{true};
    // Level number from 0 across the maps, not the place on one map.
    int Level{0};
    int Star{0};
    SoluteSceneManager::Record mapData;

    LevelController() = default;
    // Leaves the lock, level, stars and record at their defaults, so a button copied from the
    // template needs its own InitData.
    LevelController(const LevelController& other) : Platform::Behaviour(other), LevelControllerValues(other)
    {
    }
    void InitData(const SoluteSceneManager::Record& _mapData, int _mapLevel);
    void OnThisLevelClick();
};

struct MapBoxControllerValues
{
    Platform::Handle<Platform::SceneObject> Template;
    Platform::Handle<Platform::UI::Text> Level;
    // Zero or less skips the grid placing in BuildButtons, which also avoids a division by zero.
    int Columns{4};
    Platform::Vector2 LevelStep{187.0f, -187.0f};

    friend bool operator==(const MapBoxControllerValues&, const MapBoxControllerValues&) = default;
};

class MapBoxController : public Platform::Behaviour, public MapBoxControllerValues
{
public:
    // Order matters: a button's index here decides which record and level number it gets.
    std::vector<Platform::Handle<LevelController>> CurrentLevelList;
    // Where the buttons go: rows of `Columns` from the template's place, `LevelStep` apart.

    MapBoxController() = default;
    MapBoxController(const MapBoxController& other)
        : Platform::Behaviour(other), MapBoxControllerValues(other)
    {
    }
    void OnStarted() override;
    // The page's level buttons, made once.
    void BuildButtons();
    void InitData(int level, const std::vector<SoluteSceneManager::Record>& mapData);
    // The map last given to InitData, or 0 before the first call.
    int ShownMap() const { return m_Map; }

private:
    int m_Map{0};
};

struct MapControllerValues
{
    Platform::Handle<Platform::UI::CanvasGroup> Map;
    // The two pages take turns in view, and the one out of view is refilled for each slide.
    Platform::Handle<MapBoxController> MapBox1;
    Platform::Handle<MapBoxController> MapBox2;
    std::vector<Platform::Handle<Platform::SceneObject>> MiniMap;
    // Used for both pages of a slide, so they move together.
    float TimeTween{0.2f};
    // Least sideways travel of a swipe, in the units of the touch position.
    int OffSet{3};

    friend bool operator==(const MapControllerValues&, const MapControllerValues&) = default;
};

class MapController : public Platform::Behaviour, public MapControllerValues
{
public:
    // How far from the centre a page waits or leaves; the page in view stands at 0.
    static constexpr float PAGE_OFFSET = 800.0f;
    static constexpr float TOUCH_DELAY = 0.5f;

    MapController() = default;
    MapController(const MapController& other) : Platform::Behaviour(other), MapControllerValues(other) {}
    void OnFrame() override;

    void ShowMap();
    void HideMap();
    bool IsShown() const;
    void OnChangeMapClick(bool isRight);
    void OnMoveComplete();
    void NextLevel();
    void OnBackClick();
    // The map to open: that of the first level never won.
    int CheckCurrentMap() const;

    int CurrentPage() const { return _currentLevel; }
    bool IsTouchOn() const { return _isTouch; }
    bool IsSliding() const { return isBlockClick; }
    MapBoxController* PageInView() const;

private:
    void UpdateMiniMap();
    void Fill(MapBoxController* page, int map) const;

    // The number of the map in view, counted from 1, not a level.
    int _currentLevel{1};
    // Where the current touch began, kept until its end is compared with it.
    Platform::Vector3 positon;
    // Swipes are read only while this is set; arrow keys do not depend on it.
    bool _isTouch{false};
    bool isShowMap1{true};
    bool isBlockClick{false};
};
