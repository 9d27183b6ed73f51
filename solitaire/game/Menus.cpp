/*
 * Carries the player between the menu panels and saves the choices made there. Home leads to the
 * map, the table or the main settings, and the settings lead on to the pickers. A flag saying
 * whether the player came from a game travels along with each panel, so that the way back ends at
 * the table or at home. Choices are written through the scene manager and the sound switch to
 * preferences. The buttons then read the stored value back to draw themselves, so a change must be
 * stored before the panel is refreshed.
 */
#include "solitaire/game/Menus.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/MyAds.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Panel.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/SolitaireInstance.h"
#include "solitaire/view/SoluteGameControl.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
SoluteSceneManager* Manager()
{
    return SoluteSceneManager::instance();
}

// A picker's stored choice, read and written through the scene manager; 0 and nothing without one.
int StoredChoice(int (SoluteSceneManager::*get)() const)
{
    const SoluteSceneManager* manager = Manager();
    return manager ? (manager->*get)() : 0;
}

void StoreChoice(void (SoluteSceneManager::*set)(int), int index)
{
    if (SoluteSceneManager* manager = Manager())
    {
        (manager->*set)(index);
    }
}

PlayGameController* Play()
{
    SoluteSceneManager* manager = Manager();
    return manager ? manager->PlayGameController.Get() : nullptr;
}

// Files a panel under its class's static handle, the one its instance getter reads. Called from
// OnCreated, so the getters depend on the panel having been created.
template <class T> void Register(Handle<T>& handle, T* self)
{
    ClaimInstance(handle, *self, SOLITAIRE_INSTANCE);
}

// Lays item `i` out row by row. With first (-360, 200), step (240, -360) and 4 columns, item 5 is
// in column 1, row 1 and lands at (-120, -160). An object without a rect, or a column count of 0,
// is left where it is.
void PlaceInGrid(SceneObject& object, int i, int columns, Vector2 first, Vector2 step)
{
    if (auto* rect = object.GetComponent<UI::RectTransform>(); rect && columns > 0)
    {
        rect->SetAnchoredPosition({first.x + step.x * static_cast<float>(i % columns),
                                   first.y + step.y * static_cast<float>(i / columns)});
    }
}

void ShowSprite(const Handle<UI::Image>& image, const SpriteRef& sprite)
{
    if (UI::Image* i = image.Get())
    {
        i->SetSprite(sprite);
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Home

Handle<SoluteHomeController> SoluteHomeController::s_instance;

SoluteHomeController* SoluteHomeController::instance()
{
    return s_instance.Get();
}

void SoluteHomeController::OnCreated()
{
    Register(s_instance, this);
    // A group set by the designer wins; otherwise the panel fades through the canvas group on its
    // own object.
    if (!Alpha)
    {
        Alpha = GetComponent<UI::CanvasGroup>();
    }
}

void SoluteHomeController::ShowHome(bool isplay)
{
    isPlayGame = isplay;
    Panel::Show(Alpha.Get());
}

void SoluteHomeController::HideHome()
{
    Panel::Hide(Alpha.Get());
}

bool SoluteHomeController::IsShown() const
{
    return Panel::IsVisible(Alpha.Get());
}

// Swaps home for the map and leaves the current game as it is, so backing out without picking a
// level changes neither mode nor level.
void SoluteHomeController::OnButtonArcadeClick()
{
    AudioController::Button();
    // The mode becomes arcade when a level is opened on the map.
    HideHome();
    if (SoluteSceneManager* manager = Manager())
    {
        if (MapController* map = manager->MapController.Get())
        {
            map->ShowMap();
        }
    }
}

// Opens the classic game. If the mode is classic already, the board on the table is shown again
// without a new deal; coming from another mode, the mode is switched and a game is dealt.
void SoluteHomeController::OnButtonClassisClick()
{
    if (MyAds* ads = MyAds::GetInstance())
    {
        ads->HideAll();
    }
    AudioController::Button();
    SoluteSceneManager* manager = Manager();
    if (!manager)
    {
        return;
    }
    // Level buttons count from 0, so -1 matches none of them. It is set on both paths below.
    manager->SetCurrentLevel(-1);
    PlayGameController* play = Play();
    if (manager->m_GameMode == SoluteSceneManager::GameMode::Classis)
    {
        HideHome();
        if (play)
        {
            play->ShowPlayGame();
        }
        return;
    }
    // Set before NewGame, so that the deal runs with the classic mode in force.
    manager->SetMode(SoluteSceneManager::GameMode::Classis);
    HideHome();
    if (play)
    {
        play->ShowPlayGame();
        play->NewGame();
    }
}

void SoluteHomeController::OnButtonMoreClick()
{
    AudioController::Button();
    Application::OpenURL(std::string(MORE_URL) + Application::CompanyName());
}

void SoluteHomeController::ButtonSettingClick()
{
    AudioController::Button();
    HideHome();
    if (MainSettingController* settings = MainSettingController::Instance())
    {
        // False marks that the settings were opened from home, so their back button returns there.
        settings->ShowMainSetting(false);
    }
}

void SoluteHomeController::ButtonHomeClick()
{
    AudioController::Button();
    // Back to the hub through the shell's return path.
    if (MainAll* home = m_Home.Get())
    {
        home->BackMM();
    }
}

void SoluteHomeController::ButtonBackClick()
{
    AudioController::Button();
    Application::Quit();
}

// ---------------------------------------------------------------------------------------------
// Sound switch

Handle<SoluteSoundManager> SoluteSoundManager::s_instance;

SoluteSoundManager* SoluteSoundManager::instance()
{
    return s_instance.Get();
}

// Settles the stored switch at startup. Writing the state back leaves exactly ON or OFF under the
// key, whatever text was there before.
void SoluteSoundManager::OnCreated()
{
    Register(s_instance, this);
    if (IsOnAudio())
    {
        PlayBgMusic();
    }
    else
    {
        PauseBgMusic();
    }
    // The stored switch holds from the start, before any settings panel shows it.
    AudioListener::SetVolume(IsOnAudio() ? 1.0f : 0.0f);
}

bool SoluteSoundManager::IsOnAudio() const
{
    // Only the exact OFF text means silence; any other stored text counts as sound on.
    return Prefs::GetString(IS_OFF_MUSIC) != OFF;
}

// Writes the switch and nothing more: it starts no music and leaves the listener volume alone.
void SoluteSoundManager::PlayBgMusic()
{
    Prefs::SetString(IS_OFF_MUSIC, ON);
}

void SoluteSoundManager::PauseBgMusic()
{
    Prefs::SetString(IS_OFF_MUSIC, OFF);
}

// Flips the stored switch only. The caller has to run its CheckSound afterwards for the picture
// and the loudness to follow.
void SoluteSoundManager::OnOffSound()
{
    Prefs::SetString(IS_OFF_MUSIC, IsOnAudio() ? OFF : ON);
}

// ---------------------------------------------------------------------------------------------
// Main settings

Handle<MainSettingController> MainSettingController::s_instance;

MainSettingController* MainSettingController::Instance()
{
    return s_instance.Get();
}

void MainSettingController::OnCreated()
{
    Register(s_instance, this);
}

// Remembers where the player came from, then redraws the sound and draw-mode marks from the stored
// values, since these may have changed while the panel was hidden.
void MainSettingController::ShowMainSetting(bool isplaygame)
{
    IsPlayGame = isplaygame;
    Panel::Show(MainSetting.Get());
    CheckSound();
    CheckUiModeKlondike();
}

void MainSettingController::HideMainSetting()
{
    // This panel passes its own hidden setting, where the other panels here use the default of
    // Panel::Hide.
    Panel::Hide(MainSetting.Get(), Panel::SETTINGS_HIDDEN);
}

bool MainSettingController::IsShown() const
{
    return Panel::IsVisible(MainSetting.Get());
}

// Brings the button picture and the listener volume in line with the stored switch. Without a
// sound manager the sound counts as on.
void MainSettingController::CheckSound()
{
    const SoluteSoundManager* sound = SoluteSoundManager::instance();
    const bool on = !sound || sound->IsOnAudio();
    ShowSprite(SoundBtn, on ? SoundOn : SoundOff);
    AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void MainSettingController::CheckUiModeKlondike()
{
    const SoluteSceneManager* manager = Manager();
    // Mode 1 is the one-card draw. Any other value, or no manager at all, ticks the three-card
    // draw, so exactly one of the two is ticked.
    const bool one = manager && manager->GetGameMode() == 1;
    ShowSprite(OneDrawKlon, one ? Checked : Uncheck);
    ShowSprite(ThreeDrawKlon, one ? Uncheck : Checked);
}

void MainSettingController::OnSoundClick()
{
    AudioController::Button();
    if (SoluteSoundManager* sound = SoluteSoundManager::instance())
    {
        // Must run before CheckSound, which reads the switch again; the other way round the button
        // would show the old state.
        sound->OnOffSound();
    }
    CheckSound();
}

// Stores the draw mode and then redraws the ticks from what the manager reports, not from `mode`.
// The game on the table is not dealt again here.
void MainSettingController::ChangeDrawModeKlondike(int mode)
{
    AudioController::Button();
    if (SoluteSceneManager* manager = Manager())
    {
        manager->SetGameMode(mode);
    }
    CheckUiModeKlondike();
}

// Leaves the settings for the card face picker. IsPlayGame goes along, and the picker's back
// button hands it to ShowMainSetting again, so the origin survives the round trip.
void MainSettingController::OnCardFaceClick()
{
    HideMainSetting();
    AudioController::Button();
    if (SoluteSceneManager* manager = Manager(); manager && manager->CardFaceController)
    {
        manager->CardFaceController.Get()->ShowCardPack(IsPlayGame);
    }
}

void MainSettingController::OnBackGroundClick()
{
    HideMainSetting();
    AudioController::Button();
    if (SoluteSceneManager* manager = Manager(); manager && manager->BackGroundController)
    {
        manager->BackGroundController.Get()->ShowBG(IsPlayGame);
    }
}

void MainSettingController::OnCardPackClick()
{
    HideMainSetting();
    AudioController::Button();
    if (SoluteSceneManager* manager = Manager(); manager && manager->CardPackController)
    {
        manager->CardPackController.Get()->ShowCardPack(IsPlayGame);
    }
}

// Returns to where the settings were opened from: the table if that was a game, else home.
void MainSettingController::OnBackClick()
{
    AudioController::Button();
    HideMainSetting();
    if (IsPlayGame)
    {
        if (PlayGameController* play = Play())
        {
            play->ShowPlayGame();
        }
    }
    else if (SoluteHomeController* home = SoluteHomeController::instance())
    {
        home->ShowHome(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Second settings panel

void SettingController::OnStarted()
{
    // Applies the stored switch at start, even if the panel is never opened.
    CheckSound();
}

void SettingController::ShowSetting(bool isPlayGame)
{
    IsPlayGame = isPlayGame;
    Panel::Show(Setting.Get());
    CheckCardBack();
    CheckSound();
}

void SettingController::HideSetting()
{
    Panel::Hide(Setting.Get());
}

// Shows a preview of the card back in use.
void SettingController::CheckCardBack()
{
    const SoluteSceneManager* manager = Manager();
    const int back = manager ? manager->GetCardBack() : 0;
    // The stored number may not fit this panel's own list; then the preview keeps its present
    // picture.
    if (back >= 0 && back < static_cast<int>(CardBack.size()))
    {
        ShowSprite(CardBackImg, CardBack[back]);
    }
}

// Reads the same switch as the main settings but acts on it differently: it mutes the audio
// controller and leaves the listener volume alone.
void SettingController::CheckSound()
{
    const SoluteSoundManager* sound = SoluteSoundManager::instance();
    const bool on = !sound || sound->IsOnAudio();
    ShowSprite(SoundBtn, on ? SoundOn : SoundOff);
    if (AudioController* audio = AudioController::instance())
    {
        audio->Mute(!on);
    }
}

void SettingController::OnSoundClick()
{
    AudioController::Button();
    // Flip first, then refresh, since CheckSound shows what is stored.
    OnSettingSound();
    CheckSound();
}

void SettingController::OnSettingSound()
{
    if (SoluteSoundManager* sound = SoluteSoundManager::instance())
    {
        sound->OnOffSound();
    }
}

void SettingController::SettingMode(bool /*isOneMode*/)
{
    AudioController::Button();
}

void SettingController::OnCardPacksClick()
{
    AudioController::Button();
    HideSetting();
    if (SoluteSceneManager* manager = Manager(); manager && manager->CardPackController)
    {
        // From here on the way back leads to the main settings, because the picker's back button
        // opens that panel and not this one.
        manager->CardPackController.Get()->ShowCardPack(IsPlayGame);
    }
}

void SettingController::OnBackClick()
{
    AudioController::Button();
    HideSetting();
    if (IsPlayGame)
    {
        if (PlayGameController* play = Play())
        {
            play->ShowPlayGame();
        }
    }
    else if (SoluteHomeController* home = SoluteHomeController::instance())
    {
        home->ShowHome(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Pickers

void CardBackValue::IsCheckedCard(bool isChecked)
{
    if (SceneObject* mark = BlockCard.Get())
    {
        mark->SetActive(isChecked);
    }
}

bool CardBackValue::IsChecked() const
{
    const SceneObject* mark = BlockCard.Get();
    // The mark object is the only record of the state, so an item without one reads as unchecked.
    return mark && mark->IsActiveSelf();
}

void PickerController::OnStarted()
{
    BuildItems();
}

// Makes one tappable item per sprite and ticks the stored choice. It does not call Apply: the
// table or background is changed only by a tap.
void PickerController::BuildItems()
{
    if (m_Built)
    {
        return;
    }
    m_Built = true;
    const SceneObject* itemTemplate = TemplateItem.Get();
    SceneObject* parent = ParentItem.Get();
    // With no template or no parent the loop makes nothing, and PreIndex is still read below.
    for (std::size_t i = 0; itemTemplate && parent && i < Sprites.size(); ++i)
    {
        SceneObject* copy = SceneObject::Instantiate(*itemTemplate, &parent->GetTransform());
        copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // Lets the template stay switched off in the scene while its copies are shown.
        copy->SetActive(true);
        PlaceInGrid(*copy, static_cast<int>(i), Columns, FirstItem, ItemStep);
        if (CardBackValue* item = copy->GetComponent<CardBackValue>())
        {
            // Ties the item to its sprite; this index is what a tap stores later.
            item->IndexCard = static_cast<int>(i);
            item->IsCheckedCard(false);
            if (UI::Image* image = item->CardBack.Get())
            {
                image->SetSprite(Sprites[i]);
            }
            // All copies come from one template, so either each has this component or none has,
            // and the places in Items match those in Sprites.
            Items.emplace_back(item);
        }
        if (UI::Button* button = copy->GetComponent<UI::Button>())
        {
            // The listener keeps a handle and not a bare pointer, so the object is looked up at
            // the time of the tap, and OnCardBackClick accepts null.
            const Handle<SceneObject> tapped(copy);
            button->onClick.Add(this, [this, tapped] { OnCardBackClick(tapped.Get()); });
        }
    }
    PreIndex = StoredIndex();
    // A stored index with no matching item ticks nothing.
    if (PreIndex >= 0 && PreIndex < static_cast<int>(Items.size()))
    {
        Items[static_cast<std::size_t>(PreIndex)].Get()->IsCheckedCard(true);
    }
}

void PickerController::Show(bool isplaygame)
{
    IsPlayGame = isplaygame;
    Panel::Show(Group.Get());
}

void PickerController::Hide()
{
    Panel::Hide(Group.Get());
}

bool PickerController::IsShown() const
{
    return Panel::IsVisible(Group.Get());
}

// Pickers return to the main settings, passing on whether a game is waiting behind them.
void PickerController::OnBackClick()
{
    AudioController::Button();
    Hide();
    if (MainSettingController* settings = MainSettingController::Instance())
    {
        settings->ShowMainSetting(IsPlayGame);
    }
}

// Moves the check mark to the tapped item, then stores and applies its index. An object that is no
// picker item changes nothing beyond the button sound.
void PickerController::OnCardBackClick(SceneObject* item)
{
    AudioController::Button();
    CardBackValue* picked = item ? item->GetComponent<CardBackValue>() : nullptr;
    if (!picked)
    {
        return;
    }
    // The old mark goes off before the new one comes on. When the item already chosen is tapped
    // again both are the same object, and the reverse order would leave it unticked.
    if (PreIndex >= 0 && PreIndex < static_cast<int>(Items.size()))
    {
        if (CardBackValue* previous = Items[static_cast<std::size_t>(PreIndex)].Get())
        {
            previous->IsCheckedCard(false);
        }
    }
    picked->IsCheckedCard(true);
    PreIndex = picked->IndexCard;
    // Stored first, so the choice is kept even when Apply finds nothing to change.
    Store(PreIndex);
    Apply(PreIndex);
}

// This picker deals with card backs: it reads, stores and applies the card back number.
int CardPackController::StoredIndex() const
{
    return StoredChoice(&SoluteSceneManager::GetCardBack);
}

void CardPackController::Store(int index) const
{
    StoreChoice(&SoluteSceneManager::SetCardBack, index);
}

void CardPackController::Apply(int index) const
{
    // With no table present the choice is only stored.
    if (Table* table = Table::GetInstance())
    {
        table->ChangeCardBack(index);
    }
}

int CardFaceController::StoredIndex() const
{
    return StoredChoice(&SoluteSceneManager::GetCardFace);
}

void CardFaceController::Store(int index) const
{
    StoreChoice(&SoluteSceneManager::SetCardFace, index);
}

void CardFaceController::Apply(int index) const
{
    if (Table* table = Table::GetInstance())
    {
        table->ChangeCardFace(index);
    }
}

int BackGroundController::StoredIndex() const
{
    return StoredChoice(&SoluteSceneManager::GetBackGround);
}

void BackGroundController::Store(int index) const
{
    StoreChoice(&SoluteSceneManager::SetBackGround, index);
}

void BackGroundController::Apply(int index) const
{
    // The background is changed through the game control, where the two card pickers go to the
    // table.
    if (SoluteGameControl* control = SoluteGameControl::Instance())
    {
        control->ChangeBG(index);
    }
}
