#pragma once
// The lobby's screen "Lobby": coins and star points, the stage map, the stage to play next, the
// play modes, the shop and inventory, the daily reward and roulette buttons (each sliding aside
// once used for the day), the rewarded video, settings, game services and sharing.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "brick/framework/ui/widgets/JumppingIndicator.h"
#include "brick/game/screens/StageList.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UILobbyValues
{
    // Each text optional.
    Platform::Handle<Platform::UI::Text> m_gamePointsText;
    Platform::Handle<Platform::UI::Text> m_starPointsText;
    Platform::Handle<Platform::UI::Text> m_latestLevelText;
    Platform::Handle<StageListAdapter> m_stageListAdapter;
    Platform::Handle<Platform::SceneObject> m_shopIndicator;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_shopJumpIndicator;
    Platform::Handle<Platform::Transform> m_dailyButtonAnchor;
    Platform::Handle<Platform::SceneObject> m_dailyIndicator;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_dailyJumpIndicator;
    Platform::Handle<Platform::Transform> m_rouletteButtonAnchor;
    Platform::Handle<Platform::SceneObject> m_rouletteIndicator;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_rouletteJumpIndicator;
    Platform::Handle<Platform::SceneObject> m_advertisingIndicator;
    Platform::Handle<Qel::UI::Helper::JumppingIndicator> m_advertisingJumpIndicator;
    Platform::Handle<Platform::UI::Text> m_advertisingRewardText;

    friend bool operator==(const UILobbyValues&, const UILobbyValues&) = default;
};

class UILobby : public Qel::UI::UILayer, public UILobbyValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UILobby";
    static constexpr std::string_view TYPE_NAME = "UILobby";
    static constexpr std::string_view LAYER_NAME = "Lobby";
    static constexpr std::string_view STAGE_TEXT_ID = "stage_formated";
    static constexpr std::string_view AMOUNT_FORMAT = "{0:n0}";
    static constexpr std::string_view STAGE_PLAY = "StagePlay";
    static constexpr std::string_view CLASSIC_PLAY = "ClassicPlay";
    static constexpr std::string_view BALL100_PLAY = "100BallPlay";
    static constexpr std::string_view HANGAR = "Hangar";
    static constexpr std::string_view STAGE_MODE = "Stage";
    static constexpr std::string_view CLASSIC_MODE = "Classic";
    static constexpr std::string_view BALL100_MODE = "Ball100";
    static constexpr std::string_view MISSIONS_LAYER = "Missions";
    // Seconds.
    static constexpr float STAGE_FADE = 0.3f;
    static constexpr float MODE_FADE = 0.5f;
    static constexpr float HANGAR_FADE = 0.25f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float FIRST_SCROLL_DELAY = 0.1f;
    // Canvas units a used button moves aside.
    static constexpr float DAILY_ASIDE = 90.0f;
    static constexpr float ROULETTE_ASIDE = 95.0f;

    UILobby() = default;
    UILobby(const UILobby& other) : UILayer(other), UILobbyValues(other) {}

    void OnOpen() override;
    void OnClose() override;

    void OnPlay(int level);
    // The next stage: the last cleared + 1, at most the last stage.
    void OnPlay();
    void OnClassicModePlay();
    void On100BallModePlay();
    void OnCollection();
    void OnShop();
    void OnChargeGamePoints();
    void OnInventory();
    void OnMission();
    void OnSetting();
    void OnDailyReward();
    void OnRoulette();
    void OnAdvertising();
    void OnLeaderboards();
    void OnAchievements();
    void OnShare();
    void OnYoutube() {}

    void UpdateAssetInfo();
    void UpdateLatestLevel();
    void UpdateShopIndicator();
    void UpdateDailyRewardStatus(bool withAnimation);
    void UpdateRouletteStatus(bool withAnimation);
    void ScrollToAvailableStage();

    // The stage the play button starts.
    static int NextStage();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void Listen(bool listen);
    void OnDailyCheck() { UpdateDailyRewardStatus(true); }
    void Slide(Platform::Transform& anchor, Platform::Vector3 home, bool offered, float aside,
               bool withAnimation);

    bool m_prepared{false};
    bool m_listening{false};
    bool m_wasStarted{false};
    Platform::Vector3 m_dailyButtonPosition;
    Platform::Vector3 m_rouletteButtonPosition;
};

// The collection subscene's screen: its back button and the back key return to the lobby.
class UIHangar : public Qel::UI::UILayer
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIHangar";
    static constexpr std::string_view LAYER_NAME = "Hangar";

    UIHangar() = default;
    UIHangar(const UIHangar& other) = default;

    void OnLobby();
    bool Back() override;
};

} // namespace Talvor
