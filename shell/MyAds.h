#pragma once
// The promotion of the maker's other apps. MyAds loads the promotion list and each app's icon,
// tests which apps are installed, and fills a fixed set of on-screen slots (small icon-and-name
// buttons in the hub and over the games) with one app at a time, moving on every 7 s to the next
// app that is not installed. The hub and the games choose which slot is on screen; until a list
// has loaded, a shown slot carries the scene's own icon and name.
//
// Where the list comes from is the setting "promotion.list_source":
//   "off" (the default)  nothing is fetched (a shown slot keeps the scene's icon and name);
//   "bundled"            the list and icons shipped in assets/promotion/ (no network at all);
//   "remote"             an https GET of promotion.list_host + "/s/" + promotion.share_token +
//                        "/Fernhollow.txt", and of each record's https icon.
// See assets/promotion/README.md for the list's format.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/services/ServiceSettings.h"
#include "shell/ClassMyAds.h"

namespace Platform
{
class SceneObject;
class Sprite;
} // namespace Platform

namespace Platform::UI
{
class Text;
}

struct MyAdsValues
{
    // The list's address (remote source).
    std::string url;
    // The slots, by slot number; each has the icon image as child 0 and the name text as child 1.
    std::vector<Platform::Handle<Platform::SceneObject>> _WERE_APP_APPEAR;
    // The promotion list view: one child per record.
    Platform::Handle<Platform::SceneObject> _ListGame;
    // The list view's rewarded-video offer.
    Platform::Handle<Platform::SceneObject> _videoOffer;
    Platform::Handle<Platform::UI::Text> _warning;

    friend bool operator==(const MyAdsValues&, const MyAdsValues&) = default;
};

class MyAds : public Platform::Behaviour, public MyAdsValues
{
public:
    static constexpr const char* TYPE_NAME = "MyAds";

    static constexpr int _SHOW_TOP_RIGHT = 0;
    static constexpr int _SHOW_MIDLE_RIGHT = 1;
    static constexpr int _SHOW_MIDLE_MAIN = 2;

    static constexpr std::string_view LIST_SOURCE_KEY = Platform::ServiceSettings::PROMOTION_LIST_SOURCE.key;
    static constexpr const char* SOURCE_OFF = "off";
    static constexpr const char* SOURCE_BUNDLED = "bundled";
    static constexpr const char* SOURCE_REMOTE = "remote";
    static constexpr const char* BUNDLED_FOLDER = "promotion/";
    static constexpr const char* BUNDLED_LIST = "promotion/list.txt";
    static constexpr const char* LIST_PATH = "/s/";
    static constexpr const char* LIST_FILE = "/Fernhollow.txt";
    static constexpr std::size_t SHARE_TOKEN_LENGTH = 15;

    static constexpr const char* MYADS_EVENT = "Myads";
    static constexpr const char* MYADS_PARAMETER = "CheckMyAds";
    static constexpr const char* INSTALLED_PREFIX = "OK";
    static constexpr const char* SLOT_TAP_PREFIX = "NATIVE";
    static constexpr const char* NO_NETWORK_TOAST = "Please connect network!";
    static constexpr float TOAST_SECONDS = 2.0f;
    static constexpr const char* VIDEO_OFFER_NAME = "AdsVideo";
    static constexpr const char* CLOSE_LIST_NAME = "IconCloseMyAds";

    static constexpr float LIST_RETRY_SECONDS = 10.0f;
    static constexpr float ICON_CHECK_SECONDS = 2.0f;
    static constexpr float ROTATION_SECONDS = 7.0f;
    static constexpr float WARNING_SECONDS = 5.0f;
    static constexpr float ICON_PIXELS_PER_UNIT = 100.0f;

    static inline Platform::Handle<MyAds> instance;
    // The one timer of the per-frame step.
    static inline float _timeRefesh = 0.0f;

    // The last list text received.
    std::string Parse;
    // That text split at '*', header first.
    std::vector<std::string> StringGame;
    // Records of the loaded list; 0 while none is loaded.
    int _numberAds{0};
    std::vector<ClassMyAds> MyAdsClass;
    std::vector<std::shared_ptr<const Platform::Sprite>> _SpriteAdsGame;
    std::vector<bool> isAppInstall;
    // Icons counted as loaded at the last 2 s check.
    int _numAdsLoaded{0};
    // The record the slots show.
    int _indexAds{0};

    MyAds() = default;
    // A copy keeps the scene's values, not the loaded list.
    MyAds(const MyAds& other) : Platform::Behaviour(other), MyAdsValues(other) {}

    // The registered instance; when there is none, the first one in the loaded scenes.
    static MyAds* GetInstance();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    // Slot n shown, every other hidden, at once.
    void Show(int n);
    // Slots before n hidden at once, slot n shown one frame later (in the scene being loaded), the
    // slots after n hidden then. With n outside the slots every slot is hidden at once.
    void ShowDelay(int n);
    Platform::Routine ShowDelayIE(int n);
    void HideAll();
    // Slot n hidden, every other shown.
    void Hide(int n);
    // Whether slot n is asked for.
    bool IsSlotShown(int n) const;
    // Whether slot n is on screen.
    bool IsSlotVisible(int n) const;
    int SlotCount() const { return static_cast<int>(_WERE_APP_APPEAR.size()); }

    // The next app to show from record k on, skipping installed ones; 0 when none is left.
    int IndexShowAdsAfterCheckInstall(int k) const;
    bool HasIcon(int i) const;
    bool IsListLoaded() const { return _numberAds > 0; }

    // Bound to the slots: opens the shown app's page.
    void ClickMyads();
    // The list view's tap on `selected`.
    void ClickListGame(Platform::SceneObject* selected);
    // Starts app i when it is installed and remembers that it was launched.
    void CheckAppInstall(int i);
    void AppearWarningNetwork(bool _isAppear);
    Platform::Routine HideWarningNetwork();

    // Loads the list again (an older download is dropped).
    void InitAds();
    Platform::Vector3 GetCameraPosition(float y) const;
    void SetforIOS() {}
    void CheckTouchDown() {}

    // The list's address from the settings; empty (logged) when the settings do not make one.
    static std::string ListUrl();

private:
    Platform::Routine LoadAds(int generation);
    Platform::Routine LoadIndexAdsAtFirstGame(int i, int generation);
    void Publish(const std::string& text, int generation);
    bool IsCheckAppInstall(int i);
    void StoreIcon(int i, std::shared_ptr<const Platform::Sprite> icon);
    void ShowRecordInSlots(int i, bool withName);
    void OpenLink(const ClassMyAds& record) const;
    void StartListLoad();
    void StartIconLoads();
    void SetSlotShown(int n, bool shown);

    std::vector<bool> m_slotShown;
    Platform::RoutineHandle m_listLoad;
    // The icon load of each record: at most one in flight, so a check while a download is still
    // on its way starts nothing new for that icon.
    std::vector<Platform::RoutineHandle> m_iconLoads;
    // Each list load gets a number; icons of an older list are dropped.
    int m_listGeneration{0};
    int m_publishedGeneration{0};
};
