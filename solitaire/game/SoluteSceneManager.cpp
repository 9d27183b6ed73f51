/*
 * Keeps the player's progress, choices and best times in Prefs and brings the scene to its opening
 * state. OnCreated fills in absent keys and reads the progress table, which StartStep relies on
 * when it restores a saved game before setting the panels. CurrentLevel, CurrentMap and
 * CurrentMapData then describe the level in play, and SavePoint moves the level and map on and
 * writes the table back. Mode and level changes pass through SetMode and SetCurrentLevel so that
 * the model's save level follows. The back key is answered according to which panel is showing.
 */
#include "solitaire/game/SoluteSceneManager.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SingleInstance.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/Popups.h"
#include "solitaire/model/Compute.h"
#include "solitaire/model/SavedGame.h"
#include "solitaire/view/SolitaireInstance.h"
#include "solitaire/view/SoluteGameControl.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
// The stored table reads like *+1-0-0+0-0-0: a * before each map, a + before each level, then the
// open flag, stars and score parted by -.
constexpr char MAP_MARK = '*';
constexpr char ENTRY_MARK = '+';
constexpr char FIELD_MARK = '-';
constexpr int ENTRY_FIELDS = 3;
constexpr const char* SAVED_GAME_REFUSED = "The stored game could not be read and was cleared";

// Accepts text only if all of it is one non-negative int: "12" passes, while "", "12x", "-3" and a
// number too large for int are refused. After a refusal out may still hold a parsed value, so
// callers must go by the result.
bool ReadNumber(std::string_view text, int& out)
{
    if (text.empty())
    {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}
} // namespace

Handle<SoluteSceneManager> SoluteSceneManager::s_instance;

// Appends the rank as one character, so rank 2 gives TOP_SCOREKLONDIKE2. This holds for single
// digits only; a rank of 10 or more would need another conversion.
std::string TopScoreKey(int rank)
{
    return std::string(SoluteSceneManager::TOP_SCORE) + static_cast<char>('0' + rank);
}

SoluteSceneManager* SoluteSceneManager::instance()
{
    return s_instance.Get();
}

void SoluteSceneManager::OnCreated()
{
    Platform::ClaimInstance(s_instance, *this, SOLITAIRE_INSTANCE);
    // Defaults go in only where the key is absent, so a choice stored earlier survives each start.
    for (const std::string& key : {std::string(CARD_BACK), CARD_FACE, BACK_GROUND})
    {
        if (!Prefs::HasKey(key))
        {
            Prefs::SetInt(key, 0);
        }
    }
    if (!Prefs::HasKey(GAME_MODE))
    {
        Prefs::SetInt(GAME_MODE, 1);
    }
    // The record has to exist before LoadUserData reads it below.
    if (!Prefs::HasKey(USER_DATA))
    {
        CreateNewDataUser();
    }
    // With no times stored this seeds all the ranks. On later starts it changes nothing, because
    // NO_TIME is not below any stored time.
    SaveTopScore(NO_TIME);
    LoadUserData();
    // Metrics, then the model's anchors, then the table: whatever order the scene made them in.
    SolitaireStart::Build();
}

void SoluteSceneManager::OnStarted()
{
    StartStep();
}

void SoluteSceneManager::OnDestroyed()
{
    Platform::ReleaseInstance(s_instance, *this);
}

// Attaches the controller, gives the table its first update and its looks, restores the saved
// game, and sets the panels last. Each panel and singleton is tested for null, so a scene lacking
// one of them still starts.
void SoluteSceneManager::StartStep()
{
    // A repeated call does nothing; a second restore would replace the game being played with the
    // stored one.
    if (m_Started)
    {
        return;
    }
    m_Started = true;
    Table* table = Table::GetInstance();
    Compute* model = Compute::GetInstance();
    ::PlayGameController* play = PlayGameController.Get();
    if (play && model && table)
    {
        play->Attach(*model, *table);
    }
    // The table's first update before anything is restored onto it.
    if (table)
    {
        table->FirstUpdate();
    }
    if (SoluteGameControl* control = SoluteGameControl::Instance())
    {
        control->ChangeBG(GetBackGround());
    }
    if (table)
    {
        table->ChangeCardBack(GetCardBack());
    }
    // The key may be present with empty text, in which case LoadDataGame returns early and the
    // level text is still refreshed.
    if (Prefs::HasKey(DATA_GAME))
    {
        LoadDataGame();
        if (play)
        {
            play->LoadLevelText();
        }
    }
    else
    {
        Prefs::SetString(DATA_GAME, "");
    }
    if (::SoluteHomeController* home = HomeController.Get())
    {
        home->HideHome();
    }
    // The handle members carry the names of their classes, so within this class the type has to be
    // written with a leading ::.
    if (::LoadingController* loading = LoadingController.Get())
    {
        loading->ShowLoading();
    }
    if (::MainSettingController* settings = MainSettingController.Get())
    {
        settings->HideMainSetting();
    }
    if (::CardPackController* picker = CardPackController.Get())
    {
        picker->HideCardPack();
    }
    if (::BackGroundController* picker = BackGroundController.Get())
    {
        picker->HideBG();
    }
    if (::CardFaceController* picker = CardFaceController.Get())
    {
        picker->HideCardPack();
    }
    if (play)
    {
        play->HidePlayGame();
    }
    if (::MapController* map = MapController.Get())
    {
        map->HideMap();
    }
    if (::PopUpRateController* rate = PopUpRateController.Get())
    {
        rate->HidePopUpRate();
    }
}

void SoluteSceneManager::OnFrame()
{
    if (Input::GetKeyDown(KeyCode::Escape))
    {
        OnButtonBackNativeClick();
    }
#ifndef NDEBUG
    // Builds without NDEBUG can bring up the losing panel with the C key.
    if (Input::GetKeyDown(KeyCode::C))
    {
        if (::PlayGameController* play = PlayGameController.Get())
        {
            play->ShowLose();
        }
    }
#endif
}

// ---------------------------------------------------------------------------------------------
// Progress

void SoluteSceneManager::CreateNewDataUser()
{
    std::string record;
    for (int map = 1; map <= MapNumber; ++map)
    {
        record += MAP_MARK;
        for (int level = 0; level < LEVEL_PER_MAP; ++level)
        {
            // Only the first level of the first map starts open. With 5 maps of 20 levels that is
            // one 1-0-0 entry followed by 99 entries of 0-0-0.
            record += map == 1 && level == 0 ? "+1-0-0" : "+0-0-0";
        }
    }
    Prefs::SetString(USER_DATA, record);
}

// Splits the record by map, then level, then field. On a bad entry it returns false with
// AllMapData partly filled, so the caller has to clear the table.
bool SoluteSceneManager::ReadUserData()
{
    AllMapData.clear();
    const std::string record = Prefs::GetString(USER_DATA);
    const auto maps = SplitText(record, MAP_MARK);
    // The record begins with a mark, so piece 0 is the empty text before it. Starting at 1 skips
    // that piece and makes k the map number; j numbers the levels in the same way.
    for (std::size_t k = 1; k < maps.size(); ++k)
    {
        std::vector<Record> levels;
        const auto entries = SplitText(maps[k], ENTRY_MARK);
        for (std::size_t j = 1; j < entries.size(); ++j)
        {
            const auto fields = SplitText(entries[j], FIELD_MARK);
            int open = 0;
            int star = 0;
            int score = 0;
            // Fields beyond the third are ignored; a missing or unreadable one rejects the whole
            // record, not just its level.
            if (fields.size() < ENTRY_FIELDS || !ReadNumber(fields[0], open) ||
                !ReadNumber(fields[1], star) || !ReadNumber(fields[2], score))
            {
                return false;
            }
            levels.push_back(std::make_shared<MapData>(static_cast<int>(j), open, star, score));
        }
        AllMapData[static_cast<int>(k)] = std::move(levels);
    }
    return true;
}

// One unreadable entry costs the whole table: the stored record is replaced by a new player's and
// read again.
void SoluteSceneManager::LoadUserData()
{
    if (!ReadUserData())
    {
        AllMapData.clear();
        CreateNewDataUser();
        ReadUserData();
    }
}

void SoluteSceneManager::SaveData()
{
    std::string record;
    for (int map = 1; map <= MapNumber; ++map)
    {
        const auto found = AllMapData.find(map);
        if (found == AllMapData.end())
        {
            continue;
        }
        record += MAP_MARK;
        for (const Record& data : found->second)
        {
            record += ENTRY_MARK;
            record += data->IsLock ? '0' : '1';
            record += FIELD_MARK;
            // A negative number would bring its own - into the text. A star of -1 would give
            // 1--1-0, whose empty field ReadNumber refuses, and the next load would then reset all
            // progress.
            record += std::to_string(std::max(0, data->Star));
            record += FIELD_MARK;
            record += std::to_string(std::max(0, data->Score));
        }
    }
    Prefs::SetString(USER_DATA, record);
}

// Turns a level counted from 0 into map and place: level 45 is map 3, place 5. The result shares
// its object with the table, so a change made through it is what SaveData writes.
SoluteSceneManager::Record SoluteSceneManager::RecordOf(int level) const
{
    // Integer division rounds towards zero, so -1 would pass as map 1 with place -1 and index
    // outside the vector.
    if (level < 0)
    {
        return nullptr;
    }
    const auto found = AllMapData.find(level / LEVEL_PER_MAP + 1);
    if (found == AllMapData.end() || level % LEVEL_PER_MAP >= static_cast<int>(found->second.size()))
    {
        return nullptr;
    }
    return found->second[static_cast<std::size_t>(level % LEVEL_PER_MAP)];
}

// Moves on to the next level, puts the finished level's record in the table, opens the level after
// it and saves. CurrentMapData must still be the finished level's record here, and it stays so
// afterwards; only CurrentLevel and CurrentMap advance.
void SoluteSceneManager::SavePoint()
{
    // The finished level is kept aside because the map to update is the one it belongs to. After
    // level 19 the records to change are on map 1 while CurrentMap becomes 2.
    const int old = CurrentLevel;
    // The last level stays the level: a win there still updates and stores its record.
    SetCurrentLevel(std::min(old + 1, LastLevel()));
    const int map = old / LEVEL_PER_MAP + 1;
    CurrentMap = CurrentLevel / LEVEL_PER_MAP + 1;
    const auto found = AllMapData.find(map);
    if (found == AllMapData.end() || !CurrentMapData)
    {
        return;
    }
    std::vector<Record>& levels = found->second;
    const auto at = std::find_if(levels.begin(), levels.end(),
                                 [this](const Record& r) { return r->Level == CurrentMapData->Level; });
    if (at != levels.end())
    {
        *at = CurrentMapData;
        const std::size_t p = static_cast<std::size_t>(at - levels.begin());
        // The last level of a map opens the first level of the next map, if there is one.
        if (p + 1 < levels.size())
        {
            levels[p + 1]->IsLock = false;
        }
        else if (const auto next = AllMapData.find(map + 1);
                 next != AllMapData.end() && !next->second.empty())
        {
            next->second.front()->IsLock = false;
        }
    }
    SaveData();
    // The highest level reached only rises, so replaying an early level does not lower it.
    if (Prefs::GetInt(LEVEL_MAX, 0) < CurrentLevel)
    {
        Prefs::SetInt(LEVEL_MAX, CurrentLevel);
    }
}

// Inserts a time, lower being better, into the three stored ranks. With 50, 70 and 90 stored, 60
// gives 50, 60 and 70, and 95 changes nothing. An equal time goes below the one already there.
void SoluteSceneManager::SaveTopScore(int time)
{
    // Rank 1 stands for all three keys. When it is absent the ranks are only seeded and the given
    // time is not entered.
    if (!Prefs::HasKey(TopScoreKey(1)))
    {
        for (int rank = 1; rank <= TOP_COUNT; ++rank)
        {
            Prefs::SetInt(TopScoreKey(rank), NO_TIME);
        }
        return;
    }
    const int t1 = Prefs::GetInt(TopScoreKey(1));
    const int t2 = Prefs::GetInt(TopScoreKey(2));
    const int t3 = Prefs::GetInt(TopScoreKey(3));
    if (time < t1)
    {
        // The old values were read beforehand, so shifting them down cannot overwrite one that is
        // still needed.
        Prefs::SetInt(TopScoreKey(3), t2);
        Prefs::SetInt(TopScoreKey(2), t1);
        Prefs::SetInt(TopScoreKey(1), time);
    }
    else if (time < t2)
    {
        Prefs::SetInt(TopScoreKey(3), t2);
        Prefs::SetInt(TopScoreKey(2), time);
    }
    else if (time < t3)
    {
        Prefs::SetInt(TopScoreKey(3), time);
    }
}

std::vector<int> SoluteSceneManager::GetTopScore() const
{
    std::vector<int> times;
    for (int rank = 1; rank <= TOP_COUNT; ++rank)
    {
        times.push_back(Prefs::GetInt(TopScoreKey(rank), NO_TIME));
    }
    return times;
}

int SoluteSceneManager::GetCardBack() const
{
    return Prefs::GetInt(CARD_BACK);
}

int SoluteSceneManager::GetCardFace() const
{
    return Prefs::GetInt(CARD_FACE);
}

int SoluteSceneManager::GetBackGround() const
{
    return Prefs::GetInt(BACK_GROUND);
}

int SoluteSceneManager::GetGameMode() const
{
    return Prefs::GetInt(GAME_MODE);
}

namespace
{
void SetIfChanged(std::string_view key, int value)
{
    // The HasKey test matters when the new value equals what GetInt answers for an absent key: it
    // still has to be stored.
    if (Prefs::GetInt(key) != value || !Prefs::HasKey(key))
    {
        Prefs::SetInt(key, value);
    }
}
} // namespace

void SoluteSceneManager::SetCardBack(int value)
{
    SetIfChanged(CARD_BACK, value);
}

void SoluteSceneManager::SetCardFace(int value)
{
    SetIfChanged(CARD_FACE, value);
}

void SoluteSceneManager::SetBackGround(int value)
{
    SetIfChanged(BACK_GROUND, value);
}

void SoluteSceneManager::SetGameMode(int value)
{
    SetIfChanged(GAME_MODE, value);
}

void SoluteSceneManager::SetMode(GameMode mode)
{
    m_GameMode = mode;
    SyncSaveLevel();
}

void SoluteSceneManager::SetCurrentLevel(int level)
{
    CurrentLevel = level;
    SyncSaveLevel();
}

void SoluteSceneManager::SyncSaveLevel()
{
    if (Compute* model = Compute::GetInstance())
    {
        // The model is told -1 for anything but arcade play, and LoadDataGame reads a negative
        // level back as a classic game. CurrentLevel itself is left as it was.
        model->SetSaveLevel(m_GameMode == GameMode::Arcade ? CurrentLevel : -1);
    }
}

// Lets the model load the stored text, then derives mode, level, map and record from the level the
// model reports. AllMapData must already be loaded, or RecordOf finds nothing.
void SoluteSceneManager::LoadDataGame()
{
    const std::string text = Prefs::GetString(DATA_GAME);
    Compute* model = Compute::GetInstance();
    if (text.empty() || !model)
    {
        return;
    }
    if (!model->LoadDataGame(text))
    {
        Log::Warning(SAVED_GAME_REFUSED);
        // The key is deleted and then stored empty, so the refused text is not tried again at the
        // next start.
        ClearDataGame();
        Prefs::SetString(DATA_GAME, "");
        return;
    }
    CurrentLevel = model->GetSaveLevel();
    if (CurrentLevel < 0)
    {
        CurrentLevel = -1;
        SetMode(GameMode::Classis);
        return;
    }
    // A level beyond the table is brought back to the last one: with 5 maps, 150 becomes 99, which
    // is on map 5. SetMode comes afterwards because it hands this level back to the model.
    CurrentLevel = std::min(CurrentLevel, LastLevel());
    SetMode(GameMode::Arcade);
    CurrentMap = CurrentLevel / LEVEL_PER_MAP + 1;
    CurrentMapData = RecordOf(CurrentLevel);
}

// The tests run in a fixed order and the first panel found showing decides: home quits, the map
// returns to home, a picker returns to the settings, and the settings return to the game or to
// home.
void SoluteSceneManager::OnButtonBackNativeClick()
{
    ::PlayGameController* play = PlayGameController.Get();
    ::SoluteHomeController* home = HomeController.Get();
    ::MainSettingController* settings = MainSettingController.Get();
    ::MapController* map = MapController.Get();
    // Nothing while a win is being shown or the auto-win is on offer.
    if ((PopupController && PopupController.Get()->IsShown()) || (play && play->IsAutoWinOfferShown()))
    {
        return;
    }
    if (home && home->IsShown())
    {
        Application::Quit();
        return;
    }
    if (map && map->IsShown())
    {
        map->HideMap();
        if (home)
        {
            home->ShowHome(home->isPlayGame);
        }
        return;
    }
    // Finding one picker open hides all three, then brings back the settings they lead to, with
    // the same IsPlayGame flag as before.
    PickerController* pickers[] = {CardPackController.Get(), BackGroundController.Get(),
                                   CardFaceController.Get()};
    if (std::any_of(std::begin(pickers), std::end(pickers),
                    [](PickerController* p) { return p && p->IsShown(); }))
    {
        for (PickerController* picker : pickers)
        {
            if (picker)
            {
                picker->Hide();
            }
        }
        if (settings)
        {
            settings->ShowMainSetting(settings->IsPlayGame);
        }
        return;
    }
    // None of the panels tested so far is showing, so back leaves the game for the home panel.
    if (!settings || !settings->IsShown())
    {
        if (play)
        {
            play->HidePlayGame();
        }
        if (home)
        {
            home->ShowHome(true);
        }
        return;
    }
    settings->HideMainSetting();
    // IsPlayGame tells where closing the settings leads: to the game if set, otherwise to home.
    if (settings->IsPlayGame)
    {
        if (play)
        {
            play->ShowPlayGame();
        }
    }
    else if (home)
    {
        home->ShowHome(home->isPlayGame);
    }
}

// Removes the stored record only. AllMapData stays in memory, and OnCreated writes a new player's
// record when it finds the key absent.
void SoluteSceneManager::ClearData()
{
    Prefs::DeleteKey(USER_DATA);
}

void SoluteSceneManager::ClearDataGame()
{
    Prefs::DeleteKey(DATA_GAME);
}

// The result is the number of records on CurrentMap, or 0 if the map is absent; it is not
// CurrentLevel.
int SoluteSceneManager::GetCurrentLevel() const
{
    const auto found = AllMapData.find(CurrentMap);
    return found == AllMapData.end() ? 0 : static_cast<int>(found->second.size());
}
