/*
 * Drives the play HUD from two sides: game messages, listened to while the layer is open, and
 * button presses. The control panel state joins them, since Ready unlocks the items used before a
 * volley and InProgress the recall, speed-up and reset, and the handlers refuse to act in the
 * wrong state. A turn runs from StartPhase, which sets Ready and may pick an item hint, through
 * LaunchTheBall, which sets InProgress. Mode, level and board feed the labels and the payments, so
 * OnOpen reads its arguments before it prepares anything that depends on them.
 */
#include "brick/game/screens/UIPlay.h"

#include <any>
#include <array>
#include <utility>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/LetterCase.h"
#include "brick/framework/Log.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/widgets/ButtonCoolTimer.h"
#include "brick/framework/ui/widgets/ButtonExt.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/config/Configure.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/ItemInstanceInfo.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/UINoti.h"
#include "brick/game/screens/UIPause.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/WidgetState.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Talvor
{

namespace
{
using Qel::Table::TextTable;
using Qel::UI::Helper::ButtonExt;

constexpr std::string_view PANEL_TRACE = "Control panel state: ";
constexpr float PANEL_TIME = 0.25f;
constexpr float SCORE_COUNT_TIME = 0.5f;
constexpr float SCORE_JUMP_HEIGHT = 5.0f;
constexpr float SCORE_JUMP_TIME = 0.25f;
constexpr float WARNING_SCALE = 3.0f;
// Shorter than the 0.5 of the scale tween that starts with it, so the warning is fully opaque
// while it is still shrinking into place.
constexpr float WARNING_FADE_IN = 0.3f;
constexpr float WARNING_FADE_OUT = 0.5f;
constexpr float WARNING_SCALE_TIME = 0.5f;
constexpr float GUIDE_TIME = 0.5f;
constexpr float RATING_BAR_TIME = 0.5f;

void Interactable(const Platform::Handle<Platform::UI::Button>& button, bool interactable)
{
    if (Platform::UI::Button* b = button.Get())
    {
        ButtonExt::SetInteractable(*b, interactable);
    }
}

// A missing button counts as interactable, so a scene that leaves one out does not block the item
// and reset handlers that ask here.
bool IsInteractable(const Platform::Handle<Platform::UI::Button>& button)
{
    const Platform::UI::Button* b = button.Get();
    return !b || b->Interactable();
}

void SetText(const Platform::Handle<Platform::UI::Text>& text, const std::string& value)
{
    if (Platform::UI::Text* t = text.Get())
    {
        t->SetText(value);
    }
}

template <class List> void HideAll(const List& objects)
{
    for (const Platform::Handle<Platform::SceneObject>& object : objects)
    {
        Screens::SetActive(object, false);
    }
}

Qel::UI::UIManager* Ui()
{
    return Qel::UI::UIManager::IsValidInstance() ? Qel::UI::UIManager::Instance() : nullptr;
}
} // namespace

std::string_view EnumName(UIPlay::ControlPanelState state)
{
    switch (state)
    {
    case UIPlay::ControlPanelState::None:
        return "None";
    case UIPlay::ControlPanelState::Ready:
        return "Ready";
    case UIPlay::ControlPanelState::InProgress:
        return "InProgress";
    }
    return {};
}

// ---- Layer ----

void UIPlay::OnStarted()
{
    UILayer::OnStarted();
    BrickPlayBoard* board = m_playBoard.Get();
    // Both handles must be set before the layer starts, because this is the one place in the class
    // that fits the board to the HUD's area; otherwise the step is skipped.
    if (board && m_playBoardRect)
    {
        board->UpdateScaleAndPosition(*m_playBoardRect);
    }
}

void UIPlay::OnOpen()
{
    UILayer::OnOpen();
    const Screens::ScreenArgs args(GetArguments());
    m_level = args.Int(0);
    m_mode = args.Enum(1, Mode::Stage);
    Listen(true);
    for (std::size_t i = 0; i < m_modesRoot.size(); ++i)
    {
        if (Platform::Transform* root = m_modesRoot[i].Get())
        {
            root->GetSceneObject().SetActive(static_cast<Mode>(i) == m_mode);
        }
    }
    if (Platform::UI::Button* lineBomb = m_lineBombButton.Get())
    {
        if (auto* timer = lineBomb->GetSceneObject().GetComponent<Qel::UI::ButtonCoolTimer>())
        {
            timer->SetEnabled(m_mode != Mode::Ball100);
        }
    }
    m_scoreTextSequence.Kill();
    m_scoreTextSequence = {};
    UpdateAssetInfo();
    InitRatingIndicators();
    if (ItemInfo* reward = m_adRewardItemInfo.Get())
    {
        reward->GetSceneObject().SetActive(false);
    }
    HideItemIndicators();
    Interactable(m_speedUpButton, true);
    ActivateWarning(false);
    ShowGuide(false);
    if (Qel::UI::Helper::ProgressivePoint* score = m_progressiveScore.Get())
    {
        score->InitValue(0);
    }
}

void UIPlay::OnClose()
{
    Listen(false);
    UILayer::OnClose();
}

void UIPlay::Listen(bool on)
{
    using Handler = void (UIPlay::*)();
    // One table serves both adding and removing, so there is no second list to keep in step. The
    // size must change with the entries: too many fail to compile, while too few leave trailing
    // pairs with a null handler.
    static constexpr std::array<std::pair<Message, Handler>, 11> HANDLERS = {{
        {Message::UpdateAssets, &UIPlay::UpdateAssetInfo},
        {Message::PrepareToPlay, &UIPlay::OnPrepareToPlay},
        {Message::StartPlay, &UIPlay::OnStartPlay},
        {Message::LaunchCompleted, &UIPlay::OnLaunchCompleted},
        {Message::ScrollDown, &UIPlay::UpdateRemainedRows},
        {Message::ReplayLevel, &UIPlay::OnReplayLevel},
        {Message::StartPhase, &UIPlay::OnStartPhase},
        {Message::EndPhase, &UIPlay::OnEndPhase},
        {Message::StartAiming, &UIPlay::OnStartAiming},
        {Message::LaunchTheBall, &UIPlay::OnLaunchTheBall},
        {Message::SpeedUp, &UIPlay::OnSpeedUp},
    }};
    for (const auto& [message, handler] : HANDLERS)
    {
        if (on)
        {
            EventMessenger::AddListener(message, *this, handler);
        }
        else
        {
            EventMessenger::RemoveListener(message, *this, handler);
        }
    }
}

bool UIPlay::Back()
{
    Qel::UI::UIManager* ui = Ui();
    // With the pause menu already open the key still counts as handled, but Pause is not broadcast
    // a second time.
    if (ui && ui->IsOpen(UIPause::LAYER_NAME))
    {
        return true;
    }
    OpenPause();
    return true;
}

void UIPlay::OnPause()
{
    OpenPause();
}

void UIPlay::OpenPause()
{
    EventMessenger::Broadcast(Message::Pause);
    if (Qel::UI::UIManager* ui = Ui())
    {
        const BrickPlayBoard* board = m_playBoard.Get();
        // UIPause reads this argument as whether its retry button can be pressed, so a missing
        // board disables the replay.
        ui->Open(UIPause::LAYER_NAME, {std::any(board && board->IsPlaying())});
    }
}

void UIPlay::OnShop()
{
    if (Qel::UI::UIManager* ui = Ui())
    {
        ui->Open(UIShop::LAYER_NAME, {});
    }
}

// ---- Messages ----

void UIPlay::UpdateAssetInfo()
{
    SetText(m_gamePointsText, Platform::Format(COINS_FORMAT, PlayerManager::GamePoints()));
}

void UIPlay::OnPrepareToPlay()
{
    ShowGuide(false);
    SetControlPanelState(ControlPanelState::Ready);
}

void UIPlay::OnStartPlay()
{
    const std::string mode = Qel::Detail::ToLower(EnumName(m_mode));
    switch (m_mode)
    {
    case Mode::Ball100:
        SetText(m_titleLabel,
                TextTable::FormattedLocalize(BEST_SCORE_FORMAT_ID, PlayerManager::GetBestScore(mode)));
        if (m_lineLabel)
        {
            m_lineLabel->GetSceneObject().SetActive(false);
        }
        SetText(m_best100BallScoreLabel,
                TextTable::FormattedLocalize(CUMULATIVE_SCORE_FORMAT_ID,
                                             PlayerManager::GetCumulativeScore(mode)));
        if (auto* bar = m_ratingProgressBar.Get())
        {
            bar->GetSceneObject().SetActive(false);
        }
        break;
    case Mode::Classic:
        // Classic counts phases as levels: the title shows 1 here and takes the board's phase
        // number at StartPhase.
        SetText(m_titleLabel, TextTable::FormattedLocalize(LEVEL_FORMAT_ID, 1));
        if (m_lineLabel)
        {
            m_lineLabel->GetSceneObject().SetActive(false);
        }
        SetText(m_bestClassicLevelLabel,
                TextTable::FormattedLocalize(BEST_LEVEL_FORMAT_ID, PlayerManager::GetBestLevel(mode)));
        SetText(m_bestClassicScoreLabel,
                TextTable::FormattedLocalize(BEST_SCORE_FORMAT_ID, PlayerManager::GetBestScore(mode)));
        if (auto* bar = m_ratingProgressBar.Get())
        {
            bar->GetSceneObject().SetActive(false);
        }
        break;
    default:
    {
        const BrickPlayBoard* board = m_playBoard.Get();
        // The loaded level's own index wins over the number the layer was opened with, which is
        // the fallback when there is no board or level data.
        const int stage = board && board->GetLevelData() ? board->GetLevelData()->m_levelIndex : m_level;
        SetText(m_titleLabel, TextTable::FormattedLocalize(STAGE_FORMAT_ID, stage));
        if (m_lineLabel)
        {
            // The label has to be active before UpdateRemainedRows runs, because that method
            // leaves an inactive label alone.
            m_lineLabel->GetSceneObject().SetActive(true);
        }
        UpdateRemainedRows();
        if (auto* bar = m_ratingProgressBar.Get())
        {
            bar->GetSceneObject().SetActive(true);
            bar->InitValue(0.0f);
        }
        m_rating = -1;
        break;
    }
    }
    if (Platform::UI::CanvasGroup* warning = m_warningCanvas.Get())
    {
        // Switched off before ActivateWarning, which then finds the object inactive and returns
        // after stopping its tweens; a new play thus begins without a fade-out.
        warning->GetSceneObject().SetActive(false);
    }
    ActivateWarning(false);
    Interactable(m_speedUpButton, true);
}

void UIPlay::OnLaunchCompleted()
{
    // OnReset checks this button's state, so disabling it ends the chance to reset the turn;
    // recall and speed-up are left as they are.
    Interactable(m_resetButton, false);
}

void UIPlay::UpdateRemainedRows()
{
    Platform::UI::Text* label = m_lineLabel.Get();
    // An inactive label also means that the count does not apply: OnStartPlay hides it in Ball100
    // and Classic, so ScrollDown changes nothing there. Once hidden at zero rows it stays hidden
    // until OnStartPlay shows it for a stage again.
    if (!label || !label->GetSceneObject().IsActiveSelf())
    {
        return;
    }
    const BrickPlayBoard* board = m_playBoard.Get();
    const int rows = board ? board->GetRemainedRows() : 0;
    if (rows <= 0)
    {
        label->GetSceneObject().SetActive(false);
        return;
    }
    label->SetText(TextTable::FormattedLocalize(REMAINING_ROW_ID, rows));
}

void UIPlay::OnReplayLevel()
{
    ActivateWarning(false);
    Interactable(m_speedUpButton, true);
}

bool UIPlay::IsConsumable(const Platform::Handle<ItemInstanceInfo>& info) const
{
    const ItemInstanceInfo* widget = info.Get();
    return widget && widget->Item() && PlayerManager::IsConsumable(*widget->Item());
}

void UIPlay::OnStartPhase()
{
    Interactable(m_addBallButton, true);
    SetControlPanelState(ControlPanelState::Ready);
    // SetControlPanelState(Ready) has just disabled this button together with recall and reset, so
    // this line has to come after it.
    Interactable(m_speedUpButton, true);
    HideItemIndicators();
    const BrickPlayBoard* board = m_playBoard.Get();
    if (board && board->IsWarning())
    {
        ActivateWarning(true);
        if (IsConsumable(m_lineBombItemInfo))
        {
            Screens::SetActive(m_lineBombIndicator, true);
        }
    }
    else
    {
        ActivateWarning(false);
        // At most four hints can qualify. They fill the array from the front, so slots from count
        // onwards stay null, and the bomb competes in phase 1 only.
        std::array<const Platform::Handle<Platform::SceneObject>*, 4> candidates{};
        int count = 0;
        if (board && board->Phase() == 1 && IsConsumable(m_bombItemInfo))
        {
            candidates[static_cast<std::size_t>(count++)] = &m_bombIndicator;
        }
        if (IsConsumable(m_addballItemInfo))
        {
            candidates[static_cast<std::size_t>(count++)] = &m_addballIndicator;
        }
        if (IsConsumable(m_powerBallItemInfo))
        {
            candidates[static_cast<std::size_t>(count++)] = &m_powerBallIndicator;
        }
        if (IsConsumable(m_reflectBallItemInfo))
        {
            candidates[static_cast<std::size_t>(count++)] = &m_reflectBallIndicator;
        }
        if (count > 0)
        {
            // With three candidates the index must be 0, 1 or 2, so this relies on Range leaving
            // out its upper bound; the slot at count holds no hint.
            Screens::SetActive(*candidates[static_cast<std::size_t>(Platform::Random::Range(0, count))],
                               true);
        }
    }
    // With the limit at 6, stage 5 still shows the hint and stage 6 does not; a board without
    // level data hides it.
    ShowGuide(m_mode == Mode::Stage && board && board->GetLevelData() &&
              board->GetLevelData()->m_levelIndex < GUIDE_LEVEL_LIMIT);
    if (m_mode == Mode::Classic && board)
    {
        SetText(m_titleLabel, TextTable::FormattedLocalize(LEVEL_FORMAT_ID, board->Phase()));
    }
}

void UIPlay::OnEndPhase()
{
    ActivateWarning(false);
}

void UIPlay::OnStartAiming()
{
    ShowGuide(false);
}

void UIPlay::OnLaunchTheBall()
{
    SetControlPanelState(ControlPanelState::InProgress);
}

void UIPlay::OnSpeedUp()
{
    Interactable(m_speedUpButton, false);
}

// ---- Control bar ----

void UIPlay::SetControlPanelState(ControlPanelState state)
{
    Qel::Log::Trace(std::string(PANEL_TRACE) + std::string(EnumName(state)));
    m_controlPanelState = state;
    for (Platform::Transform* panel : {m_readyGroup.Get(), m_inProgressGroup.Get()})
    {
        if (panel)
        {
            // Running tweens are finished first, so that an earlier shrink, whose end deactivates
            // its panel, is not still under way when the same panel is shown again.
            Platform::Tweens::Complete(panel->GetSceneObject());
        }
    }
    ShowPanel(m_readyGroup.Get(), state == ControlPanelState::Ready);
    ShowPanel(m_inProgressGroup.Get(), state == ControlPanelState::InProgress);
    const bool ready = state == ControlPanelState::Ready;
    // None leaves these buttons as they were and folds both panels away. The shop button is set
    // outside this test, so None disables it too.
    if (state != ControlPanelState::None)
    {
        for (const auto* button :
             {&m_skillButton, &m_addBallButton, &m_powerBallButton, &m_reflectBallButton})
        {
            Interactable(*button, ready);
        }
        Interactable(m_lineBombButton, ready && m_mode != Mode::Ball100);
        for (const auto* button : {&m_resetButton, &m_recoveryButton, &m_speedUpButton})
        {
            // InProgress turns all three on, which undoes what a recall, speed-up or reset
            // disabled in the turn before.
            Interactable(*button, !ready);
        }
    }
    Interactable(m_shopButton, ready);
}

void UIPlay::ShowPanel(Platform::Transform* panel, bool show)
{
    if (!panel)
    {
        return;
    }
    Platform::SceneObject& object = panel->GetSceneObject();
    if (show)
    {
        object.SetActive(true);
        Platform::Tweens::ScaleY(*panel, 1.0f, PANEL_TIME).SetEase(Platform::Ease::OutQuad);
        return;
    }
    if (!object.IsActiveSelf())
    {
        return;
    }
    // The tween outlives this call, so it keeps a handle that can be tested, not a reference to an
    // object that may be destroyed before the panel has shrunk.
    const Platform::Handle<Platform::SceneObject> hidden(&object);
    Platform::Tweens::ScaleY(*panel, 0.0f, PANEL_TIME)
        .SetEase(Platform::Ease::InQuad)
        .OnComplete(
            [hidden]
            {
                if (hidden)
                {
                    hidden->SetActive(false);
                }
            });
}

// ---- Items ----

Launcher* UIPlay::PlayLauncher() const
{
    const BrickPlayBoard* board = m_playBoard.Get();
    // The cast gives null for a launcher of another type, just as for a missing one; callers then
    // skip the ability, recall or speed-up.
    return board ? dynamic_cast<Launcher*>(board->m_launcher.Get()) : nullptr;
}

// The check has a side effect, the opening of the shop, so callers with conditions of their own,
// such as a closed button or the wrong mode, test those first. A true result also guarantees that
// info, its item and the board are set, which lets the callers use them without further tests.
bool UIPlay::CanUseReadyItem(const ItemInstanceInfo* info)
{
    if (m_controlPanelState != ControlPanelState::Ready || !info || !info->Item() || !m_playBoard)
    {
        return false;
    }
    if (!PlayerManager::IsConsumable(*info->Item()))
    {
        OnShop();
        return false;
    }
    return true;
}

void UIPlay::HideItemIndicators()
{
    HideAll(m_itemIndicators);
}

void UIPlay::OnBomb()
{
    ItemInstanceInfo* info = m_bombItemInfo.Get();
    // Paid only when the board had a brick to aim at.
    if (!CanUseReadyItem(info) || !m_playBoard->Bomb())
    {
        return;
    }
    info->Consume(m_mode, m_level, true);
    HideItemIndicators();
}

void UIPlay::OnAddBall()
{
    ItemInstanceInfo* info = m_addballItemInfo.Get();
    // Unlike the two bombs, the extra balls are paid for before they are added, so a failed
    // payment leaves the board unchanged.
    if (!CanUseReadyItem(info) || !info->Consume(m_mode, m_level, true))
    {
        return;
    }
    HideItemIndicators();
    Interactable(m_addBallButton, false);
    m_playBoard->AddAddTemporaryBall();
}

// Clears the row first and pays afterwards. DestroyLastLine stands last in the test because it
// changes the board, and must not run in Ball100 mode, outside the Ready state or without a usable
// item.
void UIPlay::OnLineBomb()
{
    ItemInstanceInfo* info = m_lineBombItemInfo.Get();
    // Paid only when a row was destroyed.
    if (m_mode == Mode::Ball100 || !CanUseReadyItem(info) || !m_playBoard->DestroyLastLine())
    {
        return;
    }
    info->Consume(m_mode, m_level, true);
    HideItemIndicators();
    Interactable(m_lineBombButton, false);
}

void UIPlay::AfterAbility()
{
    HideItemIndicators();
    if (IsConsumable(m_addballItemInfo))
    {
        Screens::SetActive(m_addballIndicator, true);
    }
    Interactable(m_powerBallButton, false);
    Interactable(m_reflectBallButton, false);
}

void UIPlay::OnPowerBall()
{
    ItemInstanceInfo* info = m_powerBallItemInfo.Get();
    // One ability a volley: the first one closes both buttons until the next turn.
    if (!IsInteractable(m_powerBallButton) || !CanUseReadyItem(info) || !info->Consume(m_mode, m_level, true))
    {
        return;
    }
    AfterAbility();
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->SetBallAbility(BallAbility::PowerUp);
    }
}

void UIPlay::OnReflectBall()
{
    ItemInstanceInfo* info = m_reflectBallItemInfo.Get();
    if (!IsInteractable(m_reflectBallButton) || !CanUseReadyItem(info) ||
        !info->Consume(m_mode, m_level, true))
    {
        return;
    }
    AfterAbility();
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->SetBallAbility(BallAbility::Reflect);
    }
}

void UIPlay::OnRecovery()
{
    if (m_controlPanelState != ControlPanelState::InProgress)
    {
        return;
    }
    // The three close together, so a volley being recalled cannot also be reset or sped up from
    // the HUD; the next InProgress state opens them again.
    Interactable(m_recoveryButton, false);
    Interactable(m_resetButton, false);
    Interactable(m_speedUpButton, false);
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->Recovery(false);
    }
}

void UIPlay::OnActivateSpeedUp()
{
    if (m_controlPanelState != ControlPanelState::InProgress)
    {
        return;
    }
    Interactable(m_speedUpButton, false);
    if (Launcher* launcher = PlayLauncher())
    {
        launcher->SpeedUp();
    }
}

void UIPlay::OnReset()
{
    // A turn can be reset only while its balls are still being launched.
    if (m_controlPanelState != ControlPanelState::InProgress || !IsInteractable(m_recoveryButton) ||
        !IsInteractable(m_resetButton) || !m_playBoard)
    {
        return;
    }
    ItemInstanceInfo* info = m_resetItemInfo.Get();
    if (!info || !info->Consume(m_mode, m_level, false))
    {
        if (Qel::UI::UIManager* ui = Ui())
        {
            // Passed without a second argument, so UINoti takes it as a text id and localizes it.
            ui->Open(UINoti::LAYER_NAME, {std::any(std::string(NOT_ENOUGH_MONEY))});
        }
        return;
    }
    // Closed only after the payment went through, so a player who could not pay can still recall
    // the balls or speed them up.
    Interactable(m_recoveryButton, false);
    Interactable(m_resetButton, false);
    Interactable(m_speedUpButton, false);
    info->UpdateData();
    m_playBoard->ResetPhase();
}

// ---- Score, warning, rating ----

void UIPlay::OnUpdateScore(int totalScore, int additionalScore, int /*combo*/)
{
    if (Qel::UI::Helper::ProgressivePoint* score = m_progressiveScore.Get())
    {
        score->SetValue(totalScore, SCORE_COUNT_TIME);
        Platform::Transform& t = score->GetTransform();
        // A score can arrive while the last jump is still running. Stopping it and returning the
        // text to its origin keeps quick hits from leaving it displaced.
        m_scoreTextSequence.Kill();
        t.SetLocalPosition({});
        // A gain of 10 jumps up by 5, while a change of zero or less dips by 5.
        const float height = additionalScore > 0 ? SCORE_JUMP_HEIGHT : -SCORE_JUMP_HEIGHT;
        m_scoreTextSequence = Platform::Tweens::LocalJump(t, {}, height, 1, SCORE_JUMP_TIME);
    }
    const BrickPlayBoard* board = m_playBoard.Get();
    // Bricks broken during the volley can end the danger early, so the warning need not wait for
    // EndPhase. Testing m_isWarning keeps later scores from starting the fade-out again.
    if (m_isWarning && board && !board->IsWarning())
    {
        ActivateWarning(false);
    }
}

void UIPlay::ActivateWarning(bool active)
{
    m_isWarning = active;
    Platform::UI::CanvasGroup* warning = m_warningCanvas.Get();
    if (!warning)
    {
        return;
    }
    Platform::SceneObject& object = warning->GetSceneObject();
    Platform::Transform& t = warning->GetTransform();
    // Stops a fade-out still in progress, whose end would otherwise deactivate a warning that has
    // just been shown again.
    Platform::Tweens::Kill(object);
    if (active)
    {
        Screens::PlayUISound(m_warningSfxClip);
        object.SetActive(true);
        warning->SetAlpha(0.0f);
        t.SetLocalScale({WARNING_SCALE, WARNING_SCALE, WARNING_SCALE});
        Platform::Tweens::Fade(*warning, 1.0f, WARNING_FADE_IN);
        Platform::Tweens::Scale(t, 1.0f, WARNING_SCALE_TIME);
        return;
    }
    if (!object.IsActiveSelf())
    {
        return;
    }
    const Platform::Handle<Platform::SceneObject> hidden(&object);
    Platform::Tweens::Scale(t, 1.0f, WARNING_SCALE_TIME);
    Platform::Tweens::Fade(*warning, 0.0f, WARNING_FADE_OUT)
        .OnComplete(
            [hidden]
            {
                if (hidden)
                {
                    hidden->SetActive(false);
                }
            });
}

void UIPlay::ShowGuide(bool show)
{
    Platform::SceneObject* guide = m_guideHelper1.Get();
    if (!guide)
    {
        return;
    }
    if (!show)
    {
        guide->SetActive(false);
        return;
    }
    guide->SetActive(true);
    Platform::Transform& t = guide->GetTransform();
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    Platform::Tweens::Scale(t, 1.0f, GUIDE_TIME).SetEase(Platform::Ease::OutBounce);
}

void UIPlay::InitRatingIndicators()
{
    HideAll(m_ratingIndicatorVfxs);
    Qel::UI::Helper::ProgressiveSlider* bar = m_ratingProgressBar.Get();
    if (m_mode != Mode::Stage || !bar)
    {
        return;
    }
    const float width = Platform::UI::RectOf(bar->GetSceneObject()).GetRect().width;
    const ConfigureValues& values = Configure::Current();
    // Step3 stands for the full length of the bar, so its mark lands at the end. Its value is the
    // divisor below and must not be zero.
    const float top = Configure::GetPlayRatingValue(values, PlayRating::Step3);
    for (std::size_t i = 0; i < m_ratingIndicators.size(); ++i)
    {
        if (Platform::UI::RectTransform* mark = m_ratingIndicators[i].Get())
        {
            const float value = Configure::GetPlayRatingValue(values, static_cast<PlayRating>(i));
            // Positions count from the bar's middle, hence the half width taken off. With a width
            // of 300 and a top of 100, a value of 50 gives 150 - 150 = 0, the middle, and 100
            // gives 300 - 150 = 150, the right end.
            mark->GetTransform().SetLocalPosition({width * value / top - width * 0.5f, 0.0f, 0.0f});
        }
    }
}

void UIPlay::InitPlayRating()
{
    if (m_mode != Mode::Stage)
    {
        return;
    }
    // -1 lies below the first effect's index, so it stands for no star lit and matches the effects
    // hidden at the end of this method.
    m_rating = -1;
    if (Qel::UI::Helper::ProgressiveSlider* bar = m_ratingProgressBar.Get())
    {
        bar->InitValue(0.0f);
    }
    HideAll(m_ratingIndicatorVfxs);
}

void UIPlay::OnUpdatePlayRating(float ratingProgress, PlayRating rating)
{
    if (m_mode != Mode::Stage)
    {
        return;
    }
    if (Qel::UI::Helper::ProgressiveSlider* bar = m_ratingProgressBar.Get())
    {
        bar->SetValue(ratingProgress, RATING_BAR_TIME);
    }
    if (ratingProgress <= 0.0f)
    {
        HideAll(m_ratingIndicatorVfxs);
        return;
    }
    const int shown = static_cast<int>(rating);
    if (shown == m_rating)
    {
        return;
    }
    for (int i = 0; i < static_cast<int>(m_ratingIndicatorVfxs.size()); ++i)
    {
        // The effects light up cumulatively: a rating whose value is 1 activates effects 0 and 1
        // and hides effect 2.
        Screens::SetActive(m_ratingIndicatorVfxs[static_cast<std::size_t>(i)], i <= shown);
    }
    m_rating = shown;
}

// ---- Results ----

void UIPlay::OnResultSuccess()
{
    ActivateWarning(false);
    Interactable(m_speedUpButton, true);
    // None locks the item and volley actions while the result is up: CanUseReadyItem asks for
    // Ready, and recall, speed-up and reset ask for InProgress.
    SetControlPanelState(ControlPanelState::None);
}

void UIPlay::OnResultFailed()
{
    // A lost play needs the same clean-up as a won one, so a change to OnResultSuccess takes
    // effect here too.
    OnResultSuccess();
}

} // namespace Talvor
