#pragma once
// The result pop-ups a game ends with: "StageResultSuccess", "StageResultFailed", "ClassicResult"
// and "Ball100Result". They reveal the outcome on a timer, show the coins and the rewarded-video
// offer, and end the game through Retry (the same level again), Home (the lobby) or Next (the next
// stage). On the way out the review prompt may show once, or else an interstitial is offered.
//
// The layer's back-key flag is the input lock: locked from the opening until the timed reveal
// ends, and while a share runs; a locked screen ignores its buttons and the back key.
//
// Arguments: [mode name in lower case, cleared, level, score, rating, rating progress]; the
// cleared stage sends all six, the failed stage the first three, the other modes four.

#include <cstdint>
#include <string>
#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/game/screens/Timeline.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UIResultValues
{
    // Each optional, unless said otherwise.
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    Platform::Handle<Platform::UI::Text> m_stageText;
    Platform::Handle<Platform::UI::Text> m_resultText;
    Platform::Handle<Platform::UI::Image> m_backFx;
    Platform::Handle<Platform::UI::CanvasGroup> m_subInfoCanvas;
    Platform::Handle<Platform::UI::Button> m_advertisingButton;
    // Required: the marker on the rewarded-video button.
    Platform::Handle<Platform::SceneObject> m_advertisingIndicator;
    Platform::Handle<Platform::UI::Text> m_advertisingRewardText;

    friend bool operator==(const UIResultValues&, const UIResultValues&) = default;
};

class UIResult : public Qel::UI::UILayer, public UIResultValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIResult";
    static constexpr std::string_view STAGE_TEXT_ID = "stage_formated";
    static constexpr std::string_view AMOUNT_FORMAT = "{0:n0}";
    static constexpr std::string_view ANALYTICS_EVENT = "Game";
    static constexpr std::string_view ANALYTICS_PARAMETER = "breaker";
    // Seconds.
    static constexpr float HOME_FADE = 0.5f;
    static constexpr float NEXT_FADE = 0.5f;
    static constexpr float REVEAL_DURATION = 0.5f;
    // The review prompt's first stage, and the last cleared stage above which interstitials come.
    static constexpr int REVIEW_LEVEL = 7;
    static constexpr int INTERSTITIAL_AFTER_LEVEL = 10;

    enum class CloseType : std::int32_t
    {
        Retry = 0,
        Home = 1,
        Next = 2,
    };

    UIResult(const UIResult& other) : UILayer(other), UIResultValues(other) {}
    ~UIResult() override;

    // The common opening: locked, coins, arguments read, reveals hidden, video offer, caption.
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

    void UpdateAssets();
    virtual void UpdateStageInfo();
    void PrepareRewardAdvertising();
    void EnableRewardAdvertising(bool isReady);
    // Waits `delay`, reveals the background effect and the secondary group, then unlocks.
    Platform::Routine ShowSubGroups(float delay);
    // The same on the clock of a reveal already running.
    Platform::Routine ShowSubGroups(float delay, Screens::Timeline& time);

    virtual void OnRetry();
    virtual void OnHome();
    virtual void OnNext();
    void OnAdvertising();
    void OnShop();
    void OnInventory();
    void OnShare();

    const std::string& Mode() const { return m_mode; }
    int CurrentLevel() const { return m_currentLevel; }
    bool IsClear() const { return m_isClear; }
    int Score() const { return m_score; }
    CloseType GetCloseType() const { return m_closeType; }
    bool IsLocked() const { return !m_closeByBackkey; }
    // The review prompt was shown from this screen.
    bool ShowedReview() const { return m_adverstising; }

protected:
    UIResult() = default;

    void OnEnabled() override;
    void OnDisabled() override;

    void SetLocked(bool locked);
    // Carries out the close type, then the layer's own close.
    void OnPostProcess();
    // Shown at scale 0 growing to 1 with an overshoot while it fades in from white at alpha 0.
    static void Reveal(Platform::UI::Graphic& graphic);
    void LogResult(std::string_view outcome) const;

private:
    void CloseWith(CloseType type);
    // Opens a pop-up over the screen that refreshes the coins when it closes.
    void OpenRefreshing(std::string_view layer);
    void Listen(bool listen);

    CloseType m_closeType{CloseType::Home};
    bool m_adverstising{false};
    bool m_listening{false};
    std::string m_mode;
    int m_currentLevel{0};
    bool m_isClear{false};
    int m_score{0};
};

struct UIClassicResultValues
{
    Platform::Handle<Qel::UI::Helper::ProgressivePoint> m_score;
    Platform::Handle<Qel::UI::Helper::ProgressivePoint> m_level;

    friend bool operator==(const UIClassicResultValues&, const UIClassicResultValues&) = default;
};

// "ClassicResult": the score and the turn reached count up, then the reveal.
class UIClassicResult : public UIResult, public UIClassicResultValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIClassicResult";
    static constexpr std::string_view LAYER_NAME = "ClassicResult";

    UIClassicResult() = default;
    UIClassicResult(const UIClassicResult& other) : UIResult(other), UIClassicResultValues(other) {}

    void OnOpen() override;
};

struct UIHyperBallResultValues
{
    Platform::Handle<Qel::UI::Helper::ProgressivePoint> m_score;
    Platform::Handle<Qel::UI::Helper::ProgressivePoint> m_bestScore;

    friend bool operator==(const UIHyperBallResultValues&, const UIHyperBallResultValues&) = default;
};

// "Ball100Result": the score and the mode's best score count up, then the reveal.
class UIHyperBallResult : public UIResult, public UIHyperBallResultValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIHyperBallResult";
    static constexpr std::string_view LAYER_NAME = "Ball100Result";

    UIHyperBallResult() = default;
    UIHyperBallResult(const UIHyperBallResult& other) : UIResult(other), UIHyperBallResultValues(other) {}

    void OnOpen() override;
};

} // namespace Talvor
