/*
 * Runs the pop-ups, the settings and the toggle indicators. Display switches a pop-up's object on
 * and starts its animation, whose finishing event sets the flag that ClosePopup checks. The themes
 * screen overrides Display: it sets that flag itself and passes a changed choice to DataManager.
 * The settings load their toggles from the player account on start and write them back after every
 * change, while indicators listen to the same toggles to update label and colour.
 */
#include "tile_maze/screens/Popups.h"

#include "platform/core/SceneObject.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/DataManager.h"

using namespace Platform;

void UAnimatedPopup::OnStarted()
{
    for (const Handle<UI::Button>& button : closePopupButton)
    {
        if (button)
        {
            button->onClick.Add(this, [this] { ClosePopup(); });
        }
    }
    // Derived pop-ups do their own start work in this hook, after the close buttons are connected.
    OnStart();
}

void UAnimatedPopup::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.functionName == DISPLAY_FINISHED_EVENT)
    {
        Animator_OnPopupDisplayAnimationFinished();
    }
}

void UAnimatedPopup::Display(bool isOn)
{
    // Cleared on showing as well as on hiding, so a close tap during the opening animation is
    // ignored until the finishing event arrives. A pop-up without an animator needs another way to
    // set the flag, as the themes screen has.
    _isDisplaying = false;
    GetSceneObject().SetActive(isOn);
    if (Animator* animator = GetComponent<Animator>(); isOn && animator)
    {
        // Starting from time 0 makes a reopened pop-up play its animation from the beginning, so
        // the finishing event comes again.
        animator->Play(DISPLAY_STATE, 0, 0.0f);
    }
}

void UAnimatedPopup::ClosePopup()
{
    if (!_isDisplaying)
    {
        return;
    }
    // This is a virtual call, so closing the themes screen goes through its own override.
    // OnClosePopup then runs even when that override loads a theme and leaves the object active.
    Display(false);
    OnClosePopup();
}

void UThemesScreen::OnStart()
{
    for (const Handle<USelectThemeButton>& button : selectThemeButtons)
    {
        if (button)
        {
            button->onThemeSelectedEvent.AddListener(this,
                                                     [this](ThemeRef theme) { OnThemeSelected(theme); });
        }
    }
    // The current theme is taken before UpdateUI so that its button is marked from the start.
    // Without a DataManager the selection stays empty.
    if (DataManager* data = SceneSingleton<DataManager>::GetInstance())
    {
        m_selectedTheme = data->CurrentTheme();
    }
    UpdateUI();
}

void UThemesScreen::Display(bool isOn)
{
    DataManager* data = SceneSingleton<DataManager>::GetInstance();
    // With theme A current and B selected, hiding loads B and returns, leaving the screen and its
    // flag as they are. An empty selection, as before OnStart has run, does not count as a change
    // and the screen just hides.
    if (!isOn && data && m_selectedTheme && m_selectedTheme != data->CurrentTheme())
    {
        data->LoadTheme(m_selectedTheme);
        return;
    }
    UAnimatedPopup::Display(isOn);
    // Must follow the base call, which clears the flag. Setting it here lets the close buttons
    // work without waiting for the animation.
    _isDisplaying = isOn;
}

void UThemesScreen::OnThemeSelected(const ThemeRef& theme)
{
    // Stored before anything else so the mark moves at once, and so that Display(false) below
    // finds selection and current theme equal and really hides the screen.
    m_selectedTheme = theme;
    UpdateUI();
    DataManager* data = SceneSingleton<DataManager>::GetInstance();
    if (!data)
    {
        return;
    }
    if (theme == data->CurrentTheme())
    {
        Display(false);
    }
    else
    {
        data->LoadTheme(theme);
    }
}

void UThemesScreen::UpdateUI()
{
    for (const Handle<USelectThemeButton>& button : selectThemeButtons)
    {
        if (button)
        {
            button->UpdateState(button->targetTheme == m_selectedTheme);
        }
    }
}

void USelectThemeButton::OnStarted()
{
    if (UI::Button* button = GetComponent<UI::Button>())
    {
        button->onClick.Add(this, [this] { OnButtonClick(); });
    }
}

void USelectThemeButton::UpdateState(bool isSelected)
{
    if (UI::Image* image = selectedImage.Get())
    {
        image->GetSceneObject().SetActive(isSelected);
    }
}

void USettings::OnStarted()
{
    if (UI::Button* button = settingsButton.Get())
    {
        button->onClick.Add(this, [this] { OpenSettingsPopup(); });
    }
    if (UAnimatedPopup* popup = settingsPopup.Get())
    {
        popup->Display(false);
    }
    PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _playerAccount = account;
    // All three stored values are read before any toggle is set. Each listener is added after its
    // toggle has its value, so an event raised by SetIsOn cannot make UpdateUI write half-loaded
    // toggles to the account.
    const struct
    {
        UToggleButton* toggle;
        bool stored;
    } toggles[] = {{sfxButton.Get(), account->IsSfxOn().Value()},
                   {vibroButton.Get(), account->IsVibroOn().Value()},
                   {darkModeButton.Get(), account->IsDarkModeOn().Value()}};
    for (const auto& t : toggles)
    {
        if (t.toggle)
        {
            t.toggle->SetIsOn(t.stored);
            t.toggle->onValueChangedEvent.AddListener(this, [this](bool) { UpdateUI(); });
        }
    }
    UpdateUI();
    if (UI::Button* button = themesButton.Get())
    {
        button->onClick.Add(this, [this] { OnThemeButtonClick(); });
    }
    if (SceneObject* marker = themesAttentionMarker.Get())
    {
        marker->SetActive(account->ThemesAttentionMarkerDisplay().Value());
    }
}

void USettings::OpenSettingsPopup()
{
    if (UAnimatedPopup* popup = settingsPopup.Get())
    {
        popup->Display(true);
    }
}

void USettings::OnThemeButtonClick()
{
    PlayerAccount* account = _playerAccount.Get();
    if (account)
    {
        // The stored flag is cleared first and the marker then follows it. OnStarted reads the
        // same flag, so the marker stays hidden when the settings start again with that account.
        account->ThemesAttentionMarkerDisplay().SetValue(false);
    }
    if (SceneObject* marker = themesAttentionMarker.Get(); marker && account)
    {
        marker->SetActive(account->ThemesAttentionMarkerDisplay().Value());
    }
    if (UAnimatedPopup* popup = themesPopup.Get())
    {
        popup->Display(true);
    }
}

void USettings::UpdateUI()
{
    PlayerAccount* account = _playerAccount.Get();
    if (!account)
    {
        return;
    }
    // A missing toggle leaves its stored value untouched instead of writing false.
    if (const UToggleButton* sfx = sfxButton.Get())
    {
        account->IsSfxOn().SetValue(sfx->IsOn());
    }
    if (const UToggleButton* vibro = vibroButton.Get())
    {
        account->IsVibroOn().SetValue(vibro->IsOn());
    }
    if (const UToggleButton* dark = darkModeButton.Get())
    {
        account->IsDarkModeOn().SetValue(dark->IsOn());
    }
}

void UToggleIndicator::OnCreated()
{
    if (UToggleButton* t = toggle.Get())
    {
        t->onValueChangedEvent.AddListener(this, [this](bool on) { Show(on); });
        // Shows the present state at once, since the listener hears about later changes only.
        Show(t->IsOn());
    }
}

void UToggleIndicator::Show(bool on)
{
    if (UI::Text* text = label.Get())
    {
        // A caption of "Sound" gives "Sound: ON" or "Sound: OFF".
        text->SetText(caption + ": " + (on ? ON : OFF));
    }
    if (const UToggleButton* t = toggle.Get())
    {
        // The tinted image belongs to the toggle button, so the indicator needs no image handle of
        // its own.
        if (UI::Image* image = t->targetImage.Get())
        {
            image->SetColor(on ? onColour : offColour);
        }
    }
}
