#pragma once
// "Play": the HUD of the three play modes. Coins, a title line by mode, a stage's rows left, the
// score counter, a stage's rating bar with its three star marks, a warning when bricks near the
// bottom, an aiming hint on the first stages, and the control bar: a ready panel with the items
// used before a volley (bomb, extra balls, line bomb, power ball, reflect ball, shop) and an
// in-progress panel for a running volley (recall, speed-up, turn reset). Items are used from the
// player's stock or paid in coins; when neither is possible the shop (or, for the reset, a notice)
// opens. The pause button and the back key open the pause screen.
//
// Opened with the play's arguments [level number, mode name].

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "brick/framework/ui/UILayer.h"
#include "brick/game/config/PlayRating.h"
#include "brick/game/level/LevelData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Qel::UI::Helper
{
class ProgressivePoint;
class ProgressiveSlider;
} // namespace Qel::UI::Helper

namespace Talvor
{

class BrickPlayBoard;
class ItemInfo;
class ItemInstanceInfo;
class Launcher;

struct UIPlayValues
{
    // Index = mode value (Stage, Classic, Ball100, Multi); only the current mode's part shows.
    std::array<Platform::Handle<Platform::Transform>, 4> m_modesRoot{};
    // The screen area the board is fitted into.
    Platform::Handle<Platform::UI::RectTransform> m_playBoardRect;
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    Platform::Handle<Platform::UI::Text> m_titleLabel;
    Platform::Handle<Platform::UI::Text> m_lineLabel;
    Platform::Handle<Qel::UI::Helper::ProgressivePoint> m_progressiveScore;
    Platform::Handle<Platform::SceneObject> m_guideHelper1;
    Platform::Handle<Platform::UI::CanvasGroup> m_warningCanvas;
    std::shared_ptr<const Platform::AudioClip> m_warningSfxClip;
    Platform::Handle<ItemInfo> m_adRewardItemInfo;
    Platform::Handle<Qel::UI::Helper::ProgressiveSlider> m_ratingProgressBar;
    // One per rating step.
    std::array<Platform::Handle<Platform::UI::RectTransform>, 3> m_ratingIndicators{};
    std::array<Platform::Handle<Platform::SceneObject>, 3> m_ratingIndicatorVfxs{};
    Platform::Handle<Platform::UI::Text> m_bestClassicLevelLabel;
    Platform::Handle<Platform::UI::Text> m_bestClassicScoreLabel;
    Platform::Handle<Platform::UI::Text> m_best100BallScoreLabel;
    Platform::Handle<ItemInstanceInfo> m_bombItemInfo;
    Platform::Handle<ItemInstanceInfo> m_addballItemInfo;
    Platform::Handle<ItemInstanceInfo> m_resetItemInfo;
    Platform::Handle<ItemInstanceInfo> m_lineBombItemInfo;
    Platform::Handle<ItemInstanceInfo> m_powerBallItemInfo;
    Platform::Handle<ItemInstanceInfo> m_reflectBallItemInfo;
    // Every item hint, hidden together.
    std::vector<Platform::Handle<Platform::SceneObject>> m_itemIndicators;
    Platform::Handle<Platform::SceneObject> m_bombIndicator;
    Platform::Handle<Platform::SceneObject> m_addballIndicator;
    Platform::Handle<Platform::SceneObject> m_lineBombIndicator;
    Platform::Handle<Platform::SceneObject> m_powerBallIndicator;
    Platform::Handle<Platform::SceneObject> m_reflectBallIndicator;
    Platform::Handle<Platform::Transform> m_readyGroup;
    Platform::Handle<Platform::UI::Button> m_skillButton;
    Platform::Handle<Platform::UI::Button> m_addBallButton;
    Platform::Handle<Platform::UI::Button> m_lineBombButton;
    Platform::Handle<Platform::UI::Button> m_powerBallButton;
    Platform::Handle<Platform::UI::Button> m_reflectBallButton;
    Platform::Handle<Platform::UI::Button> m_shopButton;
    Platform::Handle<Platform::Transform> m_inProgressGroup;
    Platform::Handle<Platform::UI::Button> m_recoveryButton;
    Platform::Handle<Platform::UI::Button> m_resetButton;
    Platform::Handle<Platform::UI::Button> m_speedUpButton;

    friend bool operator==(const UIPlayValues&, const UIPlayValues&) = default;
};

class UIPlay : public Qel::UI::UILayer, public UIPlayValues
{
public:
    using Mode = Mirtle::Ovindo::Tarsk::LevelData::Mode;

    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIPlay";
    static constexpr std::string_view LAYER_NAME = "Play";
    static constexpr std::string_view NOT_ENOUGH_MONEY = "not_enough_money";
    static constexpr std::string_view COINS_FORMAT = "{0:n0}";
    static constexpr std::string_view STAGE_FORMAT_ID = "stage_formated";
    static constexpr std::string_view LEVEL_FORMAT_ID = "level_format";
    static constexpr std::string_view BEST_SCORE_FORMAT_ID = "best_score_format";
    static constexpr std::string_view BEST_LEVEL_FORMAT_ID = "best_level_format";
    static constexpr std::string_view CUMULATIVE_SCORE_FORMAT_ID = "cumulative_score_format";
    static constexpr std::string_view REMAINING_ROW_ID = "remaining_row";
    // Stage levels below this asset number show the aiming hint.
    static constexpr int GUIDE_LEVEL_LIMIT = 6;

    enum class ControlPanelState
    {
        None = 0,
        Ready = 1,
        InProgress = 2,
    };

    UIPlay() = default;
    UIPlay(const UIPlay& other) : UILayer(other), UIPlayValues(other) {}

    // Set by the play subscene on activation.
    Platform::Handle<BrickPlayBoard> m_playBoard;

    void OnOpen() override;
    void OnClose() override;
    // Opens "Pause" (once) and announces it; always handled.
    bool Back() override;

    // Called by the play subscenes.
    void OnUpdateScore(int totalScore, int additionalScore, int combo);
    void OnResultSuccess();
    void OnResultFailed();
    void InitPlayRating();
    void OnUpdatePlayRating(float ratingProgress, PlayRating rating);

    // Buttons.
    void OnPause();
    void OnShop();
    void OnBomb();
    void OnAddBall();
    void OnLineBomb();
    void OnPowerBall();
    void OnReflectBall();
    void OnRecovery();
    void OnActivateSpeedUp();
    void OnReset();
    void OnAdsRewardItem() {}
    void ActivateAdReward(bool /*active*/) {}

    void SetControlPanelState(ControlPanelState state);
    void ActivateWarning(bool active);

    ControlPanelState PanelState() const { return m_controlPanelState; }
    bool IsWarning() const { return m_isWarning; }
    int ShownRating() const { return m_rating; }
    int Level() const { return m_level; }
    Mode PlayMode() const { return m_mode; }

protected:
    void OnStarted() override;

private:
    void Listen(bool on);
    void UpdateAssetInfo();
    void OnPrepareToPlay();
    void OnStartPlay();
    void OnLaunchCompleted();
    void UpdateRemainedRows();
    void OnReplayLevel();
    void OnStartPhase();
    void OnEndPhase();
    void OnStartAiming();
    void OnLaunchTheBall();
    void OnSpeedUp();

    void InitRatingIndicators();
    void HideItemIndicators();
    void ShowGuide(bool show);
    void ShowPanel(Platform::Transform* panel, bool show);
    void OpenPause();
    // The HUD is in the Ready state with an item it can pay for; opens the shop when it cannot.
    bool CanUseReadyItem(const ItemInstanceInfo* info);
    // Hides the power and reflect buttons' chance for this turn and offers the extra balls.
    void AfterAbility();
    Launcher* PlayLauncher() const;
    bool IsConsumable(const Platform::Handle<ItemInstanceInfo>& info) const;

    int m_level{0};
    Mode m_mode{Mode::Stage};
    int m_rating{-1};
    Platform::Tween m_scoreTextSequence;
    ControlPanelState m_controlPanelState{ControlPanelState::None};
    bool m_isWarning{false};
};

// "None", "Ready", "InProgress".
std::string_view EnumName(UIPlay::ControlPanelState state);

} // namespace Talvor
