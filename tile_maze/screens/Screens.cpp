/*
 * Drives the game scene's screens from events of the WorldManager. Components look up the world on
 * start and subscribe to its level end, score or launch events; the level end leads to the victory
 * display, the review request, the recolouring and the lock on the skip button. On the victory
 * screen a tap asks for an interstitial and then the next scene. Missing singletons and empty
 * handles are mostly tolerated, so a scene may leave out parts.
 */
#include "tile_maze/screens/Screens.h"

#include <string>

#include "helpers/Extensions.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "shell/AdsAll.h"
#include "shell/MainAll.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/screens/Popups.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/ThemeOf.h"

using namespace Platform;

// --- Victory ---

void UVictory::OnStarted()
{
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    _worldManager = world;
    if (world)
    {
        world->OnLevelEndEvent.Add(this, [this](bool victory) { OnGameEndedEvent(victory); });
    }
}

void UVictory::OnGameEndedEvent(bool victory)
{
    if (!victory)
    {
        // After a loss the victory object switches itself off and nothing is scheduled, so neither
        // the text nor the tap to go on becomes available.
        GetSceneObject().SetActive(false);
        return;
    }
    for (const Handle<SceneObject>& object : deactivateOnVictory)
    {
        if (object)
        {
            object->SetActive(false);
        }
    }
    // Taps are enabled with a delay of 0, ahead of the text, so a player can go on without waiting
    // for DisplayUIDelay.
    Extensions::Invoke(*this, 0.0f, [this] { _restartEnabled = true; });
    if (!ActiveTheme()->VictoryColorAnimation)
    {
        DisplayVictory();
    }
    else
    {
        // Leaves time for the theme's colour animation before the text and button appear. With the
        // default delays the text comes at 1.0 and EnableGoToNextLevel at 1.3.
        Extensions::Invoke(*this, DisplayUIDelay, [this] { DisplayVictory(); });
    }
}

void UVictory::DisplayVictory()
{
    if (SceneObject* button = restartButtonRoot.Get())
    {
        button->SetActive(true);
    }
    WorldManager* world = _worldManager.Get();
    if (UI::Text* label = text.Get(); label && world)
    {
        // A NumHuman of 7 turns the default text into "Level 7 completed!".
        label->SetText(Format(victoryText, {world->LevelInfo().NumHuman}));
    }
    // After a normal win the flag is already set by then; this call covers DisplayVictory being
    // used on its own.
    Extensions::Invoke(*this, GoToNextLevelDelay, [this] { EnableGoToNextLevel(); });
}

void UVictory::OnPointerDown(UI::PointerEventData& /*data*/)
{
    if (_restartEnabled)
    {
        OnRestartSceneButtonClick();
    }
}

void UVictory::OnRestartSceneButtonClick()
{
    // The next level is asked for once; taps until the reload takes effect ask for nothing.
    if (m_restartAsked)
    {
        return;
    }
    // Set before the ad and the load, so a second call arriving during either of them returns at
    // once. The flag is not cleared in this class; the next level relies on a fresh component.
    m_restartAsked = true;
    // The ad is asked for before the scene changes. Without an ads object the next level loads all
    // the same.
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->ShowInterstitial();
    }
    if (WorldManager* world = _worldManager.Get())
    {
        world->LoadNextScene();
    }
}

// --- Skip button ---

void UGameScreen::OnStarted()
{
    // In the editor the button is shown right at the start, before the level can have ended and
    // locked it.
    if (Application::IsEditor())
    {
        ActivateSkipButton();
    }
    if (UI::Button* button = skipButton.Get())
    {
        button->onClick.Add(this, [this] { OnSkipButtonClick(); });
    }
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        // Win or loss, this blocks later activation. It does not hide a button that is already
        // showing.
        world->OnLevelEndEvent.Add(this, [this](bool) { _canUseSkipButton = false; });
    }
}

void UGameScreen::OnSkipButtonClick()
{
    AdsAll* ads = AdsAll::Instance.Get();
    // A missing ads object is treated like a missing video: the player gets the short notice
    // instead.
    if (ads && ads->CheckVideoAvailable())
    {
        ads->ShowVideo();
    }
    else
    {
        MyTipView::ShowTips(NO_VIDEO_TOAST, TOAST_SECONDS);
    }
}

void UGameScreen::ActivateSkipButton()
{
    if (UI::Button* button = skipButton.Get(); button && _canUseSkipButton)
    {
        button->GetSceneObject().SetActive(true);
    }
}

// --- Review prompt ---

void URate::OnStarted()
{
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    _worldManager = world;
    if (world)
    {
        world->OnLevelEndEvent.Add(this, [this](bool victory) { OnLevelEndEvent(victory); });
    }
    _playerAccount = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _gameConfig = SceneSingleton<GameConfig>::GetInstance();
    if (UI::Button* button = androidReviewButton.Get())
    {
        button->onClick.Add(this, [this] { RateButtonClick(); });
    }
}

void URate::OnLevelEndEvent(bool victory)
{
    PlayerAccount* account = _playerAccount.Get();
    const GameConfig* config = _gameConfig.Get();
    // A loss, or a missing account or config, ends the request quietly.
    if (!victory || !account || !config)
    {
        return;
    }
    // The check uses the stored level, which counts from 0 in UScore's captions: a stored 4 is
    // shown there as 5. Review levels in the config are matched against the stored number.
    if (config->IsRatePopupLevel(account->CurrentLevel().Value()))
    {
        // Logged before looking for MyRate, so the line shows that a review level was reached, not
        // that a prompt appeared.
        Log::Info(REQUEST_LOG);
        if (MyRate* rate = MyRate::instance.Get())
        {
            rate->Show();
        }
    }
}

void URate::RateButtonClick()
{
    MainAll::OpenStorePage();
    if (UAnimatedPopup* popup = androidRatePopup.Get())
    {
        // Hides the pop-up directly, so it goes away even if its opening animation has not
        // finished; ClosePopup would refuse then.
        popup->Display(false);
    }
}

void URate::DisplayAndroidRatePopup()
{
    if (UAnimatedPopup* popup = androidRatePopup.Get())
    {
        popup->Display(true);
    }
}

// --- Colours ---

void UColorizer::OnStarted()
{
    _graphic = GetComponent<UI::Graphic>();
    _worldColorManager = SceneSingleton<ThemeMaterials>::GetInstance();
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    _worldManager = world;
    if (!world)
    {
        return;
    }
    // This callback is passed without an owner, unlike the event subscriptions, so it holds a
    // handle and checks it. A bare this could be dangling if the component were destroyed before
    // the launch.
    world->FireOnGameLaunch(
        [self = Handle<UColorizer>(this)]
        {
            if (self)
            {
                self->Init();
            }
        });
    world->OnLevelEndEvent.Add(this, [this](bool) { UpdateColors(); });
}

void UColorizer::Init()
{
    PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _playerAccount = account;
    // UpdateColors does not look at the setting itself. It reads the two interface colours from
    // ThemeMaterials again, so a change made there is picked up.
    account->IsDarkModeOn().OnValueChangedEvent.Add(this, [this] { UpdateColors(); });
    // Applies the colour once at launch; without it the graphic would keep its scene colour until
    // the first event.
    UpdateColors();
}

void UColorizer::UpdateColors()
{
    UI::Graphic* graphic = _graphic.Get();
    const ThemeMaterials* materials = _worldColorManager.Get();
    if (!graphic || !materials)
    {
        return;
    }
    const WorldManager* world = _worldManager.Get();
    // The theme is asked for only after a win. Without a world, before a win, or in a theme
    // without the victory animation, the light colour is used.
    const bool dark = world && world->IsGameWin() && ActiveTheme()->VictoryColorAnimation;
    graphic->SetColor(dark ? materials->uiColorDark : materials->uiColorLight);
}

// --- Captions ---

void UCurrentLevel::OnStarted()
{
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    if (UI::Text* label = scoreText.Get(); label && world)
    {
        // NumHuman is shown as it is, with nothing added, unlike the stored level in UScore.
        label->SetText(CAPTION + std::to_string(world->LevelInfo().NumHuman));
    }
}

void UScore::OnStarted()
{
    // The stored level counts from 0, so a value of 4 gives the captions 5 and 6.
    const int level = SceneSingleton<PlayerAccount>::GetOrCreateInstance()->CurrentLevel().Value();
    if (UI::Text* current = levelCurrent.Get())
    {
        current->SetText(std::to_string(level + 1));
    }
    if (UI::Text* next = levelNext.Get())
    {
        next->SetText(std::to_string(level + 2));
    }
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->scoreChangedEvent.Add(this, [this] { DisplayScore(); });
    }
}

void UTutorial::OnStarted()
{
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    SceneObject* root = tutorialRoot.Get();
    if (world && world->IsTutorialLevel())
    {
        if (root)
        {
            root->SetActive(true);
        }
        // On a tutorial level the hint goes away at the first score change or the first player
        // movement, whichever comes first.
        world->scoreChangedEvent.Add(this, [this] { Hide(); });
    }
    else if (root)
    {
        root->SetActive(false);
    }
    // HasInstance is asked first, so a scene without a player simply gives null. The player's own
    // controller is preferred, and a search of the scene is the fallback.
    const Player* player =
        SceneSingleton<Player>::HasInstance() ? SceneSingleton<Player>::GetInstance() : nullptr;
    OrvanaPlayerController* controller = player && player->controller()
                                             ? player->controller()
                                             : SceneObject::FindObjectOfType<OrvanaPlayerController>();
    if (controller)
    {
        // Connected on other levels too, where Hide just repeats a state already set.
        controller->onPlayerMovementStartedEvent.AddListener(this,
                                                             [this](Tile*, Tile*, EDirection) { Hide(); });
    }
}

void UTutorial::Hide()
{
    if (SceneObject* root = tutorialRoot.Get())
    {
        root->SetActive(false);
    }
}

void UBackButtonHandler::OnFrame()
{
    (void)Input::GetKeyDown(KeyCode::Escape);
}
