/*
 * Shows the player's progress, balances and daily offers, and turns button presses into subscene
 * switches, layers or service calls. OnOpen fills the widgets and starts listening for two
 * messages; OnClose and OnDestroyed both stop it. The daily and roulette buttons are placed
 * relative to home positions saved on the first opening, so their status updates need OnOpen to
 * have run. The stage map is refreshed apart from this, in the start and enable hooks. The hangar
 * screen at the end only switches back to the lobby.
 */
#include "brick/game/screens/UILobby.h"

#include <algorithm>
#include <string>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/config/Configure.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/LobbySubscene.h"
#include "brick/game/screens/RewardInfo.h"
#include "brick/game/screens/UIDailyReward.h"
#include "brick/game/screens/UIInventory.h"
#include "brick/game/screens/UIRoulette.h"
#include "brick/game/screens/UISetting.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/WidgetState.h"
#include "brick/game/services/Advertising.h"
#include "brick/game/services/Share.h"
#include "platform/core/Format.h"
#include "platform/tween/Tweens.h"

namespace Talvor
{

using Screens::OpenLayer;
using Screens::SetIndicator;

namespace
{
constexpr std::string_view SCROLL_CALL = "ScrollToAvailableStage";

// Without a subscene manager the request is dropped and the lobby stays as it is.
void Switch(std::string_view subscene, float fadeTime, const Qel::UI::Arguments& args)
{
    if (SubsceneManager* subscenes = SubsceneManager::Instance())
    {
        subscenes->Activate(subscene, fadeTime, args);
    }
}

int Today()
{
    // The day of the month, compared below with the stored day numbers of the ad reward and the
    // spin.
    return static_cast<int>(static_cast<unsigned>(PlayerManager::Today().day()));
}
} // namespace

int UILobby::NextStage()
{
    // With 100 stages, a last level of 41 gives 42, while 100 gives 100 and not 101.
    return std::min(StageListAdapter::CatalogStageCount(), PlayerManager::GetLastLevel() + 1);
}

void UILobby::OnCreated()
{
    UILayer::OnCreated();
    if (StageListAdapter* map = m_stageListAdapter.Get())
    {
        // Captures a handle and tests it before use, because the map keeps this callback and could
        // call it after the lobby is gone.
        map->OnSelectCallback = [self = Platform::Handle<UILobby>(this)](int level)
        {
            if (self)
            {
                self->OnPlay(level);
            }
        };
    }
}

void UILobby::OnStarted()
{
    UILayer::OnStarted();
    m_wasStarted = true;
    Invoke(SCROLL_CALL, FIRST_SCROLL_DELAY, [this] { ScrollToAvailableStage(); });
}

void UILobby::OnEnabled()
{
    // Before OnStarted has run, the first scroll is left to its delayed call. Later enables
    // refresh the map, then scroll at once.
    if (!m_wasStarted)
    {
        return;
    }
    if (StageListAdapter* map = m_stageListAdapter.Get())
    {
        map->UpdateList();
    }
    ScrollToAvailableStage();
}

void UILobby::OnDestroyed()
{
    Listen(false);
}

void UILobby::Listen(bool listen)
{
    // A call that changes nothing returns here, so OnClose followed by OnDestroyed removes the
    // listeners once, and a repeated OnOpen does not add them twice.
    if (listen == m_listening)
    {
        return;
    }
    m_listening = listen;
    if (listen)
    {
        EventMessenger::AddListener(Message::UpdateDailyCheck, *this, &UILobby::OnDailyCheck);
        EventMessenger::AddListener(Message::UpdateAssets, *this, &UILobby::UpdateAssetInfo);
    }
    else
    {
        EventMessenger::RemoveListener(Message::UpdateDailyCheck, *this, &UILobby::OnDailyCheck);
        EventMessenger::RemoveListener(Message::UpdateAssets, *this, &UILobby::UpdateAssetInfo);
    }
}

void UILobby::OnOpen()
{
    UILayer::OnOpen();
    // The homes must be read before the first Slide, and only once: a later reading could find a
    // button already aside, and it would then move a further 90 or 95 units.
    if (!m_prepared)
    {
        m_prepared = true;
        if (Platform::Transform* daily = m_dailyButtonAnchor.Get())
        {
            m_dailyButtonPosition = daily->LocalPosition();
        }
        if (Platform::Transform* roulette = m_rouletteButtonAnchor.Get())
        {
            m_rouletteButtonPosition = roulette->LocalPosition();
        }
    }
    Listen(true);
    UpdateAssetInfo();
    UpdateLatestLevel();
    if (Platform::UI::Text* amount = m_advertisingRewardText.Get())
    {
        amount->SetText(
            Platform::Format(RewardInfo::COUNT_FORMAT, Configure::Current().m_advertisingReward.m_count));
    }
    UpdateShopIndicator();
    SetIndicator(m_advertisingIndicator, m_advertisingJumpIndicator, true);
    // Without animation the buttons are already in place when the lobby appears; sliding is used
    // for changes that come afterwards.
    UpdateDailyRewardStatus(false);
    UpdateRouletteStatus(false);
}

void UILobby::OnClose()
{
    Listen(false);
    UILayer::OnClose();
}

void UILobby::UpdateAssetInfo()
{
    if (Platform::UI::Text* coins = m_gamePointsText.Get())
    {
        coins->SetText(Platform::Format(AMOUNT_FORMAT, PlayerManager::GamePoints()));
    }
    if (Platform::UI::Text* stars = m_starPointsText.Get())
    {
        stars->SetText(Platform::Format(AMOUNT_FORMAT, PlayerManager::StarPoints()));
    }
}

void UILobby::UpdateLatestLevel()
{
    if (Platform::UI::Text* latest = m_latestLevelText.Get())
    {
        latest->SetText(Qel::Table::TextTable::FormattedLocalize(STAGE_TEXT_ID, NextStage()));
    }
}

void UILobby::UpdateShopIndicator()
{
    SetIndicator(m_shopIndicator, m_shopJumpIndicator, true);
}

void UILobby::Slide(Platform::Transform& anchor, Platform::Vector3 home, bool offered, float aside,
                    bool withAnimation)
{
    // Worked out from the home and not from the current x, so repeated calls end at the same
    // place. With a home x of 300 the used daily button goes to 390, and back to 300 when offered
    // again.
    const float target = offered ? home.x : home.x + aside;
    if (withAnimation)
    {
        Platform::Tweens::LocalMoveX(anchor, target, SLIDE_SECONDS);
    }
    else
    {
        anchor.SetLocalPosition({target, home.y, home.z});
    }
}

void UILobby::UpdateDailyRewardStatus(bool withAnimation)
{
    // Two rewards keep this button offered, the daily check and the ad reward. If today is 14, the
    // check is done and the stored ad day is 13, it stays; it moves aside only once the ad day is
    // 14 too.
    const bool offered = PlayerManager::IsNewDailyCheck() || Today() != PlayerManager::AdRewardDays();
    SetIndicator(m_dailyIndicator, m_dailyJumpIndicator, offered);
    if (Platform::Transform* anchor = m_dailyButtonAnchor.Get())
    {
        Slide(*anchor, m_dailyButtonPosition, offered, DAILY_ASIDE, withAnimation);
    }
}

void UILobby::UpdateRouletteStatus(bool withAnimation)
{
    // A single condition here: the stored spin day alone decides, so one spin today moves the
    // button aside.
    const bool offered = Today() != PlayerManager::DailySpinDay();
    SetIndicator(m_rouletteIndicator, m_rouletteJumpIndicator, offered);
    if (Platform::Transform* anchor = m_rouletteButtonAnchor.Get())
    {
        Slide(*anchor, m_rouletteButtonPosition, offered, ROULETTE_ASIDE, withAnimation);
    }
}

void UILobby::ScrollToAvailableStage()
{
    if (StageListAdapter* map = m_stageListAdapter.Get())
    {
        // The map scrolls to the player's available level, which is read separately from the
        // NextStage value that the play button uses.
        map->ScrollToStage(PlayerManager::GetAvailableLevel());
    }
}

void UILobby::OnPlay(int level)
{
    // The level is passed on unchecked, so the limit to the last stage holds only for calls that
    // come through NextStage.
    Switch(STAGE_PLAY, STAGE_FADE, {level, std::string(STAGE_MODE)});
}

void UILobby::OnPlay()
{
    OnPlay(NextStage());
}

void UILobby::OnClassicModePlay()
{
    // This mode and the 100-ball mode pass a fixed 1 where stage play passes the level.
    Switch(CLASSIC_PLAY, MODE_FADE, {1, std::string(CLASSIC_MODE)});
}

void UILobby::On100BallModePlay()
{
    Switch(BALL100_PLAY, MODE_FADE, {1, std::string(BALL100_MODE)});
}

void UILobby::OnCollection()
{
    Switch(HANGAR, HANGAR_FADE, {});
}

void UILobby::OnShop()
{
    if (Qel::UI::UILayer* shop = OpenLayer(UIShop::LAYER_NAME))
    {
        shop->OnClosedCallback = [self = Platform::Handle<UILobby>(this)]
        {
            if (self)
            {
                self->UpdateShopIndicator();
            }
        };
    }
}

void UILobby::OnChargeGamePoints()
{
    // Opens the same layer as OnShop but sets no closed callback, so the shop indicator is not
    // updated through this path.
    OpenLayer(UIShop::LAYER_NAME);
}

void UILobby::OnInventory()
{
    OpenLayer(UIInventory::LAYER_NAME);
}

void UILobby::OnMission()
{
    OpenLayer(MISSIONS_LAYER);
}

void UILobby::OnSetting()
{
    OpenLayer(UISetting::LAYER_NAME);
}

void UILobby::OnDailyReward()
{
    if (Qel::UI::UILayer* daily = OpenLayer(UIDailyReward::LAYER_NAME))
    {
        daily->OnClosedCallback = [self = Platform::Handle<UILobby>(this)]
        {
            if (self)
            {
                // The status is read afresh on closing, so the button slides aside only if both
                // rewards are used by then. The UpdateDailyCheck message leads to the same call
                // while the lobby is listening.
                self->UpdateDailyRewardStatus(true);
            }
        };
    }
}

void UILobby::OnRoulette()
{
    if (Qel::UI::UILayer* roulette = OpenLayer(UIRoulette::LAYER_NAME))
    {
        roulette->OnClosedCallback = [self = Platform::Handle<UILobby>(this)]
        {
            if (self)
            {
                // Closing without a spin leaves the day unchanged, and the slide then targets the
                // home position again.
                self->UpdateRouletteStatus(true);
            }
        };
    }
}

void UILobby::OnAdvertising()
{
    Services::ShowRewardedVideo();
}

void UILobby::OnLeaderboards()
{
    if (MainScene* scene = MainScene::Instance.Get())
    {
        scene->OpenLeaderboards();
    }
}

void UILobby::OnAchievements()
{
    if (MainScene* scene = MainScene::Instance.Get())
    {
        scene->OpenAchievements();
    }
}

void UILobby::OnShare()
{
    Services::Share({});
}

// UIHangar -----------------------------------------------------------------------------------

void UIHangar::OnLobby()
{
    Switch(LobbySubscene::NAME, UILobby::HANGAR_FADE, {});
}

bool UIHangar::Back()
{
    OnLobby();
    // The result is true even if no subscene manager was there to make the switch.
    return true;
}

} // namespace Talvor
