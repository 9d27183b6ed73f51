#pragma once
// The solitaire scene's manager: the stored keys and their defaults, the arcade progress table
// and its stored record, the three best classic times, the game mode, the level being played and
// its record, the start-up order of the scene with the restore of a saved game, and the back key.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "solitaire/game/MapData.h"

class PlayGameController;
class SoluteHomeController;
class MainSettingController;
class CardPackController;
class CardFaceController;
class BackGroundController;
class LoadingController;
class MapController;
class PopUpRateController;
class PopupController;

// The panels of the scene, the number of maps, levels per map and the rate pop-up's period in levels.
struct SoluteSceneManagerValues
{
    // The one count of levels on a map: the records, the pages, the level arithmetic.
    static constexpr int LEVEL_PER_MAP = 20;

    Platform::Handle<::SoluteHomeController> HomeController;
    Platform::Handle<::MainSettingController> MainSettingController;
    Platform::Handle<::CardPackController> CardPackController;
    Platform::Handle<::LoadingController> LoadingController;
    Platform::Handle<::PlayGameController> PlayGameController;
    Platform::Handle<::BackGroundController> BackGroundController;
    Platform::Handle<::CardFaceController> CardFaceController;
    Platform::Handle<::MapController> MapController;
    Platform::Handle<::PopUpRateController> PopUpRateController;
    Platform::Handle<::PopupController> PopupController;
    int MapNumber{5};
    int LevelPerMap{LEVEL_PER_MAP};
    int NumberLevelShowPopUp{20};

    friend bool operator==(const SoluteSceneManagerValues&, const SoluteSceneManagerValues&) = default;
};

class SoluteSceneManager : public Platform::Behaviour, public SoluteSceneManagerValues
{
public:
    enum class GameMode
    {
        None = 0,
        Arcade = 1,
        Classis = 2,
    };
    using Record = std::shared_ptr<MapData>;

    static constexpr const char* CARD_BACK = "CARD_BACKKLONDIKE";
    static constexpr const char* USER_DATA = "USER_DATAKLONDIKE";
    static constexpr const char* TOP_SCORE = "TOP_SCOREKLONDIKE";
    static constexpr const char* LEVEL_MAX = "LevelMax";
    static constexpr int NO_TIME = 10000;
    static constexpr int TOP_COUNT = 3;

    const std::string DATA_GAME{"DATA_GAME_KLONDIKE"};
    const std::string CARD_FACE{"CARD_FACE"};
    const std::string BACK_GROUND{"BACK_GROUND"};
    const std::string GAME_MODE{"GAME_MODE"};

    int CurrentLevel{-1};
    bool isPlayGame{false};
    std::map<int, std::vector<Record>> AllMapData;
    int CurrentMap{1};
    Record CurrentMapData;
    GameMode m_GameMode{GameMode::None};

    SoluteSceneManager() = default;
    SoluteSceneManager(const SoluteSceneManager& other)
        : Platform::Behaviour(other), SoluteSceneManagerValues(other)
    {
    }
    static SoluteSceneManager* instance();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void CreateNewDataUser();
    void LoadUserData();
    void SaveData();
    void SavePoint();
    void SaveTopScore(int time);
    std::vector<int> GetTopScore() const;
    int GetCardBack() const;
    int GetCardFace() const;
    int GetBackGround() const;
    int GetGameMode() const;
    void SetCardBack(int value);
    void SetCardFace(int value);
    void SetBackGround(int value);
    void SetGameMode(int value);
    // The saved game's mode and level; the game itself goes through the checked reader.
    void LoadDataGame();
    void OnButtonBackNativeClick();
    void ClearData();
    void ClearDataGame();
    int GetCurrentLevel() const;

    // Mode and level as the saved game will name them.
    void SetMode(GameMode mode);
    void SetCurrentLevel(int level);
    // The record of arcade level `level` (from 0), or nothing past the last level.
    Record RecordOf(int level) const;
    int LastLevel() const { return MapNumber * LEVEL_PER_MAP - 1; }

    // The scene's start step: the first update of the table, then the restore and the panels.
    void StartStep();

private:
    bool ReadUserData();
    void SyncSaveLevel();

    static Platform::Handle<SoluteSceneManager> s_instance;
    bool m_Started{false};
};

// The rank key of the best times: the key with the rank appended.
std::string TopScoreKey(int rank);
