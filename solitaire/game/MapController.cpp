/*
 * Runs the arcade level map, from the level buttons up to the sliding pages. ShowMap picks a map,
 * fills both pages through Fill and sets the first in view; from then on OnFrame turns arrow keys
 * and swipes into OnChangeMapClick, which slides one page out and the other in. Each page hands
 * its records on to its buttons, and a tap on an open button hides the map and starts or resumes
 * that level. The scene manager holds the records and the current level, map and mode. Two flags
 * gate input: isBlockClick while a slide runs, _isTouch for swipes.
 */
#include "solitaire/game/MapController.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Motion.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "solitaire/game/Panel.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/view/AudioController.h"

using namespace Platform;

namespace
{
// Names the delayed call that turns swipes on. ShowMap and HideMap must use the same name, or the
// cancel would miss the pending call.
constexpr const char* TOUCH_ON = "MapTouchOn";

SoluteSceneManager* Manager()
{
    return SoluteSceneManager::instance();
}

void SetX(MapBoxController* page, float x)
{
    if (page)
    {
        page->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// A level button

void LevelController::InitData(const SoluteSceneManager::Record& _mapData, int _mapLevel)
{
    // Levels count from 0 across the maps; only the label adds 1.
    Level = _mapLevel;
    mapData = _mapData;
    // A button without a record behaves as a locked level with no stars.
    Star = _mapData ? _mapData->Star : 0;
    IsLock = !_mapData || _mapData->IsLock;
    if (UI::Text* text = LevelText.Get())
    {
        text->SetText(std::to_string(Level + 1));
    }
    for (std::size_t i = 0; i < StarList.size(); ++i)
    {
        if (UI::Image* star = StarList[i].Get())
        {
            // Stars are shown and hidden by alpha alone: with Star at 2, images 0 and 1 are opaque
            // and image 2 is transparent.
            star->SetColor({1.0f, 1.0f, 1.0f, static_cast<int>(i) < Star ? 1.0f : 0.0f});
        }
    }
    if (UI::Image* block = Block.Get())
    {
        block->SetColor({LOCK_GREY, LOCK_GREY, LOCK_GREY, IsLock ? 1.0f : 0.0f});
    }
}

void LevelController::OnThisLevelClick()
{
    AudioController::Button();
    SoluteSceneManager* manager = Manager();
    // A locked level still gives the button sound, but leaves the map open and the game untouched.
    if (IsLock || !manager)
    {
        return;
    }
    if (MapController* map = manager->MapController.Get())
    {
        map->HideMap();
    }
    PlayGameController* play = manager->PlayGameController.Get();
    if (play)
    {
        play->ShowPlayGame();
    }
    // Opening a level is what makes the game an arcade one.
    const bool resume =
        manager->m_GameMode == SoluteSceneManager::GameMode::Arcade && manager->CurrentLevel == Level;
    // Must come after `resume` is worked out, because the mode is arcade from here on and the test
    // could no longer tell a classic game from an arcade one.
    manager->SetMode(SoluteSceneManager::GameMode::Arcade);
    manager->CurrentMapData = mapData;
    // Tapping the level already in play only brings its board back. Any other level, or a game in
    // another mode, gets a new deal.
    if (!resume)
    {
        manager->SetCurrentLevel(Level);
        if (play)
        {
            play->NewGame();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A page

void MapBoxController::OnStarted()
{
    BuildButtons();
}

// Makes the page's buttons from the template, which itself serves as button 0. A filled list ends
// the call at once, so OnStarted and InitData can both call this in either order.
void MapBoxController::BuildButtons()
{
    if (!CurrentLevelList.empty())
    {
        return;
    }
    SceneObject* first = Template.Get();
    LevelController* firstButton = first ? first->GetComponent<LevelController>() : nullptr;
    if (!firstButton)
    {
        return;
    }
    CurrentLevelList.emplace_back(firstButton);
    auto* firstRect = first->GetComponent<UI::RectTransform>();
    const Vector2 origin = firstRect ? firstRect->AnchoredPosition() : Vector2{};
    const int perMap = Manager() ? Manager()->LevelPerMap : SoluteSceneManager::LEVEL_PER_MAP;
    // Starts at 1 because the template already holds place 0. With 4 columns and a step of (187,
    // -187), button 5 falls in column 1, row 1, so it lies at the origin plus (187, -187).
    for (int i = 1; i < perMap; ++i)
    {
        SceneObject* copy = SceneObject::Instantiate(*first, first->GetTransform().Parent());
        copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* rect = copy->GetComponent<UI::RectTransform>(); rect && Columns > 0)
        {
            rect->SetAnchoredPosition({origin.x + LevelStep.x * static_cast<float>(i % Columns),
                                       origin.y + LevelStep.y * static_cast<float>(i / Columns)});
        }
        CurrentLevelList.emplace_back(copy->GetComponent<LevelController>());
    }
}

// Shows map `level`, counted from 1, by handing record i to button i. The buttons are built first
// if OnStarted has not run yet.
void MapBoxController::InitData(int level, const std::vector<SoluteSceneManager::Record>& mapData)
{
    BuildButtons();
    m_Map = level;
    if (UI::Text* text = Level.Get())
    {
        text->SetText(std::to_string(level));
    }
    const int perMap = Manager() ? Manager()->LevelPerMap : SoluteSceneManager::LEVEL_PER_MAP;
    for (std::size_t i = 0; i < CurrentLevelList.size(); ++i)
    {
        LevelController* button = CurrentLevelList[i].Get();
        if (!button)
        {
            continue;
        }
        if (i < mapData.size())
        {
            // Turns a place on the page into a level number. With 20 levels per map, button 3 on
            // map 2 gets 3 + 20 * 1 = 23 and shows 24.
            button->InitData(mapData[i], static_cast<int>(i) + perMap * (level - 1));
        }
        else
        {
            button->GetSceneObject().SetActive(false);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The map

int MapController::CheckCurrentMap() const
{
    const SoluteSceneManager* manager = Manager();
    if (!manager)
    {
        return 1;
    }
    for (const auto& [map, levels] : manager->AllMapData)
    {
        for (const SoluteSceneManager::Record& record : levels)
        {
            // A score of 0 marks a level not yet won, so the first map holding one is the map to
            // open.
            if (record->Score == 0)
            {
                return map;
            }
        }
    }
    return static_cast<int>(manager->AllMapData.size()) - 1;
}

// Loads a page with the records of `map`. A map number with no entry gives an empty list, which
// makes the page switch its buttons off.
void MapController::Fill(MapBoxController* page, int map) const
{
    const SoluteSceneManager* manager = Manager();
    if (!page || !manager)
    {
        return;
    }
    const auto found = manager->AllMapData.find(map);
    page->InitData(map, found == manager->AllMapData.end() ? std::vector<SoluteSceneManager::Record>{}
                                                           : found->second);
}

// Opens the map in a fixed starting state: page 1 in view with the map from CheckCurrentMap, page
// 2 waiting on the right with the next map. Whatever page was in view before does not matter,
// since positions and flags are all set anew.
void MapController::ShowMap()
{
    Panel::Show(Map.Get());
    SoluteSceneManager* manager = Manager();
    const int m = CheckCurrentMap();
    _currentLevel = m;
    Fill(MapBox1.Get(), m);
    if (manager && manager->AllMapData.count(m + 1))
    {
        Fill(MapBox2.Get(), m + 1);
    }
    else if (m >= 2)
    {
        // There is no next map, so the waiting page repeats this one. OnChangeMapClick refills the
        // incoming page anyway before it slides.
        Fill(MapBox2.Get(), m);
    }
    SetX(MapBox1.Get(), 0.0f);
    SetX(MapBox2.Get(), PAGE_OFFSET);
    isShowMap1 = true;
    isBlockClick = false;
    if (manager)
    {
        manager->CurrentMap = _currentLevel;
    }
    UpdateMiniMap();
    // Drops a call still pending from an earlier show, so the delay counts from this one.
    CancelInvoke(TOUCH_ON);
    Invoke(TOUCH_ON, TOUCH_DELAY, [this] { _isTouch = true; });
}

void MapController::HideMap()
{
    Panel::Hide(Map.Get());
    _isTouch = false;
    // Without this, a map closed within the delay would have its swipes turned on while hidden.
    CancelInvoke(TOUCH_ON);
}

bool MapController::IsShown() const
{
    return Panel::IsVisible(Map.Get());
}

MapBoxController* MapController::PageInView() const
{
    return isShowMap1 ? MapBox1.Get() : MapBox2.Get();
}

void MapController::UpdateMiniMap()
{
    for (std::size_t i = 0; i < MiniMap.size(); ++i)
    {
        if (SceneObject* dot = MiniMap[i].Get())
        {
            // Dots count from 0 and maps from 1: map 3 lights dot 2 and turns the others off.
            dot->SetActive(static_cast<int>(i) == _currentLevel - 1);
        }
    }
}

// Turns to the next map when `isRight`, else to the previous one. The new number is not checked
// here, so the caller must know that the map exists, as OnFrame does before calling.
void MapController::OnChangeMapClick(bool isRight)
{
    if (isBlockClick)
    {
        return;
    }
    isBlockClick = true;
    _currentLevel += isRight ? 1 : -1;
    // Both pages are picked before isShowMap1 flips at the end; after the flip the roles would be
    // swapped.
    MapBoxController* outgoing = PageInView();
    MapBoxController* incoming = isShowMap1 ? MapBox2.Get() : MapBox1.Get();
    // The incoming page starts on the side it slides in from: for the next map it goes from 800 to
    // 0 while the outgoing one goes from 0 to -800.
    SetX(incoming, isRight ? PAGE_OFFSET : -PAGE_OFFSET);
    if (outgoing)
    {
        Motion::MoveLocalX(outgoing->GetSceneObject(), isRight ? -PAGE_OFFSET : PAGE_OFFSET, TimeTween)
            .SetOnComplete([this] { OnMoveComplete(); });
    }
    Fill(incoming, _currentLevel);
    if (incoming)
    {
        Motion::MoveLocalX(incoming->GetSceneObject(), 0.0f, TimeTween)
            .SetOnComplete([this] { OnMoveComplete(); });
    }
    AudioController::SortCard();
    if (SoluteSceneManager* manager = Manager())
    {
        manager->CurrentMap = _currentLevel;
    }
    isShowMap1 = !isShowMap1;
    UpdateMiniMap();
}

// Ends a slide and lets clicks and swipes through again. Both pages' tweens call it, and the
// second call sets the same values.
void MapController::OnMoveComplete()
{
    _isTouch = true;
    isBlockClick = false;
}

// Loads the record of whatever level CurrentLevel already names, without advancing it. If that
// level has no record, CurrentMapData keeps its old one.
void MapController::NextLevel()
{
    SoluteSceneManager* manager = Manager();
    if (!manager)
    {
        return;
    }
    if (SoluteSceneManager::Record record = manager->RecordOf(manager->CurrentLevel))
    {
        manager->CurrentMapData = record;
    }
}

void MapController::OnBackClick()
{
    AudioController::Button();
    if (SoluteSceneManager* manager = Manager())
    {
        manager->OnButtonBackNativeClick();
    }
}

void MapController::OnFrame()
{
    // Without a manager the count is 1, so no move to a next map passes the checks below.
    const int maps = Manager() ? Manager()->MapNumber : 1;
    if (IsShown() && !isBlockClick)
    {
        // The right arrow goes back a map, as a rightward swipe does: the pages move the way the
        // key points.
        if (Input::GetKeyDown(KeyCode::RightArrow) && _currentLevel > 1)
        {
            OnChangeMapClick(false);
        }
        else if (Input::GetKeyDown(KeyCode::LeftArrow) && _currentLevel < maps)
        {
            OnChangeMapClick(true);
        }
    }
    // This gate also covers the time of a swipe's own slide, since _isTouch is cleared below and
    // set again by OnMoveComplete.
    if (!_isTouch || Input::TouchCount() < 1)
    {
        return;
    }
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began)
    {
        positon = {touch.position.x, touch.position.y, 0.0f};
    }
    else if (touch.phase == TouchPhase::Ended)
    {
        // With OffSet at 3 and a touch begun at x = 100, ending at 103 or more goes back a map,
        // below 97 goes on, and between those nothing turns.
        if (touch.position.x >= positon.x + static_cast<float>(OffSet) && _currentLevel >= 2)
        {
            _isTouch = false;
            OnChangeMapClick(false);
        }
        else if (touch.position.x < positon.x - static_cast<float>(OffSet) && _currentLevel < maps)
        {
            _isTouch = false;
            OnChangeMapClick(true);
        }
    }
}
