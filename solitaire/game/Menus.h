/*
 * Declares the panels as pairs: a Values struct of designer settings, compared field by field, and
 * a behaviour that adds run-time state. Copying a panel carries the Values over and leaves the
 * rest at its defaults. Home, the sound switch and the main settings are each reached through a
 * static handle filled in OnCreated. The pickers share one base class that does the building,
 * marking and navigation, and a concrete picker supplies only how its choice is read, stored and
 * applied.
 */
#pragma once
// The solitaire's menu panels: home, the main and the second settings panels, the three pickers
// (card back, card face, table background) and the stored sound switch.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Vector2.h"

namespace Platform
{
class Sprite;
}
namespace Platform::UI
{
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Platform::UI

class MainAll;

using SpriteRef = std::shared_ptr<const Platform::Sprite>;

struct SoluteHomeControllerValues
{
    Platform::Handle<Platform::UI::Button> m_Arcade;
    Platform::Handle<Platform::UI::Button> m_Classis;
    Platform::Handle<Platform::UI::Button> m_More;
    // May be left empty, in which case OnCreated takes the group on the panel's own object.
    Platform::Handle<Platform::UI::CanvasGroup> Alpha;
    Platform::Handle<MainAll> m_Home;

    friend bool operator==(const SoluteHomeControllerValues&, const SoluteHomeControllerValues&) = default;
};

class SoluteHomeController : public Platform::Behaviour, public SoluteHomeControllerValues
{
public:
    static constexpr const char* MORE_URL = "market://search?id=";

    // The shell's way back to the hub.
    bool isPlayGame{false};

    SoluteHomeController() = default;
    // The play flag is not copied, so a copy starts with it false.
    SoluteHomeController(const SoluteHomeController& other)
        : Platform::Behaviour(other), SoluteHomeControllerValues(other)
    {
    }
    static SoluteHomeController* instance();
    void OnCreated() override;

    // Keeps `isplay` in isPlayGame and shows the panel; the flag does not alter what is shown.
    void ShowHome(bool isplay);
    void HideHome();
    bool IsShown() const;
    void OnButtonArcadeClick();
    void OnButtonClassisClick();
    void OnButtonMoreClick();
    void ButtonSettingClick();
    void ButtonHomeClick();
    void ButtonBackClick();

private:
    static Platform::Handle<SoluteHomeController> s_instance;
};

class SoluteSoundManager : public Platform::Behaviour
{
public:
    // Preference key of the switch. Being a const member, it also rules out assigning one manager
    // to another, while copy construction still works.
    const std::string IS_OFF_MUSIC{"IS_OFF_MUSIC"};
    // The key asks whether the sound is off, so "TRUE" means silence and "FALSE" means sound.
    static constexpr const char* OFF = "TRUE";
    static constexpr const char* ON = "FALSE";

    SoluteSoundManager() = default;
    SoluteSoundManager(const SoluteSoundManager&) = default;
    static SoluteSoundManager* instance();
    // The stored switch, and the listener volume with it at once.
    void OnCreated() override;

    bool IsOnAudio() const;
    void PlayBgMusic();
    void PauseBgMusic();
    void OnOffSound();

private:
    static Platform::Handle<SoluteSoundManager> s_instance;
};

struct MainSettingControllerValues
{
    Platform::Handle<Platform::UI::CanvasGroup> MainSetting;
    Platform::Handle<Platform::UI::Image> SoundBtn;
    // Sprites are held by shared pointer, so the comparison below tells them apart by address, not
    // by picture.
    SpriteRef SoundOn;
    SpriteRef SoundOff;
    Platform::Handle<Platform::UI::Image> OneDrawKlon;
    Platform::Handle<Platform::UI::Image> ThreeDrawKlon;
    SpriteRef Checked;
    SpriteRef Uncheck;

    friend bool operator==(const MainSettingControllerValues&, const MainSettingControllerValues&) = default;
};

class MainSettingController : public Platform::Behaviour, public MainSettingControllerValues
{
public:
    // True when the panel was opened from a game; decides where the back button leads and is
    // passed on to the pickers.
    bool IsPlayGame{false};

    MainSettingController() = default;
    MainSettingController(const MainSettingController& other)
        : Platform::Behaviour(other), MainSettingControllerValues(other)
    {
    }
    static MainSettingController* Instance();
    void OnCreated() override;

    void ShowMainSetting(bool isplaygame);
    void HideMainSetting();
    bool IsShown() const;
    void CheckSound();
    void CheckUiModeKlondike();
    void OnSoundClick();
    void ChangeDrawModeKlondike(int mode);
    void OnCardFaceClick();
    void OnBackGroundClick();
    void OnCardPackClick();
    void OnBackClick();

private:
    static Platform::Handle<MainSettingController> s_instance;
};

// The second settings panel: no code shows it; a scene may.
struct SettingControllerValues
{
    Platform::Handle<Platform::UI::Image> SoundBtn;
    Platform::Handle<Platform::UI::CanvasGroup> Setting;
    SpriteRef SoundOn;
    SpriteRef SoundOff;
    // Indexed by the stored card back number, so its order must match the sprites of the card back
    // picker.
    std::vector<SpriteRef> CardBack;
    Platform::Handle<Platform::UI::Image> CardBackImg;

    friend bool operator==(const SettingControllerValues&, const SettingControllerValues&) = default;
};

class SettingController : public Platform::Behaviour, public SettingControllerValues
{
public:
    bool IsPlayGame{false};

    SettingController() = default;
    SettingController(const SettingController& other)
        : Platform::Behaviour(other), SettingControllerValues(other)
    {
    }
    void OnStarted() override;

    void ShowSetting(bool isPlayGame);
    void HideSetting();
    void CheckCardBack();
    void CheckSound();
    void OnSoundClick();
    // Flips the switch without a button sound or a refresh; OnSoundClick adds both.
    void OnSettingSound();
    void SettingMode(bool isOneMode);
    void OnCardPacksClick();
    void OnBackClick();
};

// One item of a picker: the sprite it stands for and its check mark.
struct CardBackValueValues
{
    // Place of the item's sprite in the picker's list, and the number stored when it is picked.
    int IndexCard{0};
    // The check mark; whether it is active is the checked state itself.
    Platform::Handle<Platform::SceneObject> BlockCard;
    Platform::Handle<Platform::UI::Image> CardBack;

    friend bool operator==(const CardBackValueValues&, const CardBackValueValues&) = default;
};

class CardBackValue : public Platform::Behaviour, public CardBackValueValues
{
public:
    CardBackValue() = default;
    CardBackValue(const CardBackValue& other) : Platform::Behaviour(other), CardBackValueValues(other) {}
    void IsCheckedCard(bool isChecked);
    bool IsChecked() const;
};

// Adds no state or behaviour to CardBackValue, the type that PickerController works with.
class CardFaceValue : public CardBackValue
{
public:
    CardFaceValue() = default;
    CardFaceValue(const CardFaceValue&) = default;
};

class BackGroundValue : public CardBackValue
{
public:
    BackGroundValue() = default;
    BackGroundValue(const BackGroundValue&) = default;
};

// The three pickers: one item per sprite, the stored choice marked, a tap stores and applies.
struct PickerControllerValues
{
    // The position in this list is what gets stored, so reordering the sprites changes what an
    // already saved choice stands for.
    std::vector<SpriteRef> Sprites;
    Platform::Handle<Platform::SceneObject> TemplateItem;
    Platform::Handle<Platform::SceneObject> ParentItem;
    Platform::Handle<Platform::UI::CanvasGroup> Group;
    // Zero or less leaves the items where their copying put them.
    int Columns{4};
    Platform::Vector2 FirstItem{-360.0f, 200.0f};
    // The negative y puts each further row 360 below the last.
    Platform::Vector2 ItemStep{240.0f, -360.0f};

    friend bool operator==(const PickerControllerValues&, const PickerControllerValues&) = default;
};

class PickerController : public Platform::Behaviour, public PickerControllerValues
{
public:
    // Filled once by BuildItems, in the order of Sprites.
    std::vector<Platform::Handle<CardBackValue>> Items;
    // Where the items go: rows of `Columns` from the first place, `ItemStep` apart.
    int PreIndex{0};
    // Not used by the picker itself, only handed back to the main settings on the way out.
    bool IsPlayGame{false};

    void OnStarted() override;
    void Show(bool isplaygame);
    void Hide();
    bool IsShown() const;
    void OnBackClick();
    // The tap on an item (the item's object).
    void OnCardBackClick(Platform::SceneObject* item);

protected:
    // The constructors are protected because a picker exists only as one of the derived kinds.
    PickerController() = default;
    // Items and the built flag are left out, so a copy makes its own items instead of pointing at
    // those of the source.
    PickerController(const PickerController& other)
        : Platform::Behaviour(other), PickerControllerValues(other)
    {
    }
    // The saved choice. It is asked for from OnStarted and not from a constructor, where the
    // derived version could not be reached yet.
    virtual int StoredIndex() const = 0;
    // Saves a choice. A tap calls this first and Apply straight after.
    virtual void Store(int index) const = 0;
    // Makes a choice visible in the running game. It is const because it changes other objects,
    // never the picker.
    virtual void Apply(int index) const = 0;

private:
    void BuildItems();
    // Set on the first build, even if that build made no items, so later calls do nothing.
    bool m_Built{false};
};

class CardPackController : public PickerController
{
public:
    CardPackController() = default;
    CardPackController(const CardPackController&) = default;
    void ShowCardPack(bool isplaygame) { Show(isplaygame); }
    void HideCardPack() { Hide(); }

protected:
    int StoredIndex() const override;
    void Store(int index) const override;
    void Apply(int index) const override;
};

class CardFaceController : public PickerController
{
public:
    CardFaceController() = default;
    CardFaceController(const CardFaceController&) = default;
    // Opens the card face picker, though it shares its name with the method of the card back
    // picker.
    void ShowCardPack(bool isplaygame) { Show(isplaygame); }
    void HideCardPack() { Hide(); }

protected:
    int StoredIndex() const override;
    void Store(int index) const override;
    void Apply(int index) const override;
};

class BackGroundController : public PickerController
{
public:
    BackGroundController() = default;
    BackGroundController(const BackGroundController&) = default;
    void ShowBG(bool isplaygame) { Show(isplaygame); }
    void HideBG() { Hide(); }

protected:
    int StoredIndex() const override;
    void Store(int index) const override;
    void Apply(int index) const override;
};
