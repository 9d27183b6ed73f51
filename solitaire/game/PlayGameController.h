#pragma once
// The play screen: the move counter, the timer, the level caption, the new-game, hint, undo (or
// "Auto"), settings and back buttons, the lose pop-up and the auto-win offer. It starts new games,
// counts seconds, shows the win once per game, and turns a win into stars and a score (arcade) or
// a best time (classic).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform
{
class Camera;
}
namespace Platform::UI
{
class Button;
class CanvasGroup;
class Text;
} // namespace Platform::UI

class Compute;
class Table;

// The play screen's panel, buttons, texts, pop-ups and the table camera.
struct PlayGameControllerValues
{
    Platform::Handle<Platform::UI::CanvasGroup> PlayGame;
    Platform::Handle<Platform::UI::Button> m_NewGame;
    Platform::Handle<Platform::UI::Button> m_Hint;
    Platform::Handle<Platform::UI::Button> m_Undo;
    Platform::Handle<Platform::UI::Button> m_Setting;
    Platform::Handle<Platform::UI::Text> MoveText;
    Platform::Handle<Platform::UI::Text> TimeText;
    Platform::Handle<Platform::UI::Text> LevelText;
    Platform::Handle<Platform::UI::Text> UndoText;
    Platform::Handle<Platform::SceneObject> LosePopUp;
    Platform::Handle<Platform::SceneObject> AutoWinPopUp;
    Platform::Handle<Platform::Camera> MainCamera;

    friend bool operator==(const PlayGameControllerValues&, const PlayGameControllerValues&) = default;
};

class PlayGameController : public Platform::Behaviour, public PlayGameControllerValues
{
public:
    static constexpr const char* MOVE_PATTERN = "{0} : {1}";
    static constexpr const char* MOVE_WORD = "Move";
    static constexpr const char* TIME_PATTERN = "{0} {1:00}:{2:00}";
    static constexpr const char* TIME_WORD = "Time";
    static constexpr const char* LEVEL_CAPTION = "Level: ";
    static constexpr const char* UNDO_LABEL = "Undo";
    static constexpr const char* AUTO_LABEL = "Auto";
    static constexpr float DEAL_DELAY = 0.6f;
    static constexpr float CAMERA_Z = -800.0f;
    static constexpr float CAMERA_AWAY = 10000.0f;

    PlayGameController() = default;
    PlayGameController(const PlayGameController& other)
        : Platform::Behaviour(other), PlayGameControllerValues(other)
    {
    }

    void OnCreated() override;
    void OnFrame() override;
    // The model and the table report here from now on.
    void Attach(Compute& model, Table& table);

    void ShowPlayGame();
    void HidePlayGame();
    bool IsPlayGameShown() const;
    void OnSettingClick();
    void OnButtonBackClick();

    void StartGame();
    void NewGame();
    void LoadLevelText();
    void Hint();
    void Undo();
    void ShowAutoWin();
    void RunAutoWin();
    void HideAutoPopUp();
    void ShowAutoWinButton(bool isShow);
    // Once per game: a won game ignores it until the next deal has landed or a restore.
    void ShowWin();
    void SaveGame();
    void RunWin();
    void ShowLose();
    void RunLose();
    void HideLosePopUp();
    bool IsAutoWinOfferShown() const;
    bool IsLosePopUpShown() const;

    void ActiveUI(bool isPlay);
    void ActiveHintButton(bool isShow);
    void StartTimeCount();
    void StopTimeCount();
    void AddTime();
    void ShowMove(int move);
    void ShowTime(int time);

    int MoveCount() const;
    void SetMoveCount(int moveCount);
    int Time() const;
    void SetTime(int time);
    bool IsAuto() const { return isAuto; }
    bool IsWon() const { return m_Won; }
    bool IsTimerRunning() const;

    // Arcade scoring: stars and score for a win in `time` seconds (the score may come out at 0 or
    // below; what is stored is at least 1).
    static int ScoreFor(int time);
    static int StarsFor(int time);
    static std::string TimeTextFor(int time);
    static std::string MoveTextFor(int move);

private:
    Compute* Model() const;
    Table* GetTable() const;

    bool isPlayGame{false};
    bool isAuto{false};
    bool m_Won{false};
    bool m_TimerWanted{false};
};
