/*
 * Fills the promotion slots from a list that routines load and a per-frame timer advances.
 * StartListLoad runs LoadAds, Publish swaps in the parsed records and sizes the per-record arrays
 * to match, and StartIconLoads starts a load for each icon still missing, which ends in StoreIcon.
 * OnFrame then works in stages: retry the list, retry missing icons, rotate the shown record. A
 * generation number ties an icon load to its list, so a late result cannot land in a newer one.
 * Visibility is separate from content: Show, Hide and ShowDelay switch slot objects, while
 * ShowRecordInSlots fills hidden and visible slots alike.
 */
#include "shell/MyAds.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/net/DecodedImage.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/services/Analytics.h"
#include "platform/services/PhoneBridge.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/AdsAll.h"
#include "shell/MyTipView.h"
#include "shell/PromotionList.h"
#include "shell/ServiceInstance.h"
#include "shell/ShellStatics.h"

using namespace Platform;

namespace
{
constexpr const char* LIST_FAILED = "The promotion list could not be fetched: ";
constexpr const char* NO_BUNDLED_LIST = "The bundled promotion list is missing: ";
constexpr const char* EMPTY_LIST = "The promotion list holds no usable record.";
constexpr const char* ICON_FAILED = "A promotion icon could not be loaded: ";
constexpr const char* BAD_LIST_ADDRESS =
    "The promotion list address is not made from an https host and a 15-character share token.";
constexpr const char* UNKNOWN_SOURCE = "Unknown promotion list source; nothing is loaded: ";
constexpr const char* BAD_BUNDLED_ICON = "The bundled icon has no usable file name: ";
constexpr const char* LOAD_ROUTINE = "LoadAds";
constexpr int ICON_CHILD = 0;
constexpr int NAME_CHILD = 1;

enum class ListSource
{
    Off,
    Bundled,
    Remote,
};

// The setting is read afresh on each call, so a change takes effect at the next load. An unknown
// value counts as Off and is logged each time it is read.
ListSource ReadSource()
{
    const std::string source = ServiceSettings::PROMOTION_LIST_SOURCE.Read();
    if (source == MyAds::SOURCE_BUNDLED)
    {
        return ListSource::Bundled;
    }
    if (source == MyAds::SOURCE_REMOTE)
    {
        return ListSource::Remote;
    }
    if (source != MyAds::SOURCE_OFF)
    {
        Log::Warning(UNKNOWN_SOURCE + source);
    }
    return ListSource::Off;
}

// The token becomes one segment of the list's path. Allowing only a-z and 0-9 keeps out slashes,
// dots and query marks that would change which address is requested; capitals are refused too.
bool IsShareToken(std::string_view token)
{
    if (token.size() != MyAds::SHARE_TOKEN_LENGTH)
    {
        return false;
    }
    for (char c : token)
    {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
        {
            return false;
        }
    }
    return true;
}

// A sprite of the whole picture, pivot at its centre. Decoded rows run from the top, texture rows
// from the bottom.
std::shared_ptr<const Sprite> SpriteOf(const DecodedImage& image)
{
    auto texture = Texture2D::Create(image.width, image.height);
    std::vector<Color32> pixels(static_cast<std::size_t>(image.width) *
                                static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
    {
        // Turns the rows over. For a picture 2 wide and 3 high, texture row 0 starts at decoded
        // pixel (3 - 1 - 0) * 2 = 4, which is the last decoded row, and at byte 4 * 4 = 16 of the
        // RGBA data.
        const std::size_t from =
            static_cast<std::size_t>(image.height - 1 - y) * static_cast<std::size_t>(image.width);
        for (int x = 0; x < image.width; ++x)
        {
            const std::uint8_t* p = &image.pixels[(from + static_cast<std::size_t>(x)) * 4];
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                   static_cast<std::size_t>(x)] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, MyAds::ICON_PIXELS_PER_UNIT);
}

// The bundled copy of an icon: the file in the promotion folder named like the address's last part.
std::shared_ptr<const Sprite> LoadBundledIcon(const std::string& address)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    // "a/icon.png?v=2" becomes "icon.png?v=2" here and "icon.png" after the next line.
    std::string name = address.substr(address.find_last_of('/') + 1);
    name = name.substr(0, name.find_first_of("?#"));
    // The name is appended to the promotion folder, so it has to be a plain file name. The leading
    // dot rules out "..", and a backslash or colon could be read as part of a path on some
    // systems.
    if (name.empty() || name.front() == '.' || name.find_first_of("\\:") != std::string::npos)
    {
        Log::Warning(BAD_BUNDLED_ICON + address);
        return nullptr;
    }
    const std::optional<std::string> path = Resources::ResolveAssetPath(MyAds::BUNDLED_FOLDER + name);
    std::ifstream in(path ? *path : std::string(), std::ios::binary);
    if (!path || !in)
    {
        Log::Warning(ICON_FAILED + name);
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    DecodedImage image;
    std::string error;
    // The pixel limit comes from the settings; a picture that fails to decode is logged and leaves
    // the record without an icon.
    if (!DecodeImage(bytes, WebSettings::MAX_IMAGE_PIXELS.Read(), image, error))
    {
        Log::Warning(ICON_FAILED + name + ": " + error);
        return nullptr;
    }
    return SpriteOf(image);
}

template <class T> T* ChildComponent(SceneObject* slot, int child)
{
    // A slot whose object is gone or that has too few children yields nullptr, so callers can skip
    // that part of it. With child 1 the slot needs at least two children.
    if (!slot || slot->GetTransform().ChildCount() <= child)
    {
        return nullptr;
    }
    return slot->GetTransform().GetChild(child)->GetSceneObject().GetComponent<T>();
}
} // namespace

MyAds* MyAds::GetInstance()
{
    return ServiceInstance::Seek(instance);
}

// Either the full address or an empty string comes back, never a partial one; LoadAds takes the
// empty string as the sign to stop.
std::string MyAds::ListUrl()
{
    const std::string host = ServiceSettings::PROMOTION_LIST_HOST.Read();
    const std::string token = ServiceSettings::PROMOTION_SHARE_TOKEN.Read();
    if (!PromotionList::IsHttpsAddress(host) || !IsShareToken(token))
    {
        Log::Warning(BAD_LIST_ADDRESS);
        return {};
    }
    return host + LIST_PATH + token + LIST_FILE;
}

void MyAds::OnCreated()
{
    ShellStatics::EnsureResetHook();
    // Only the instance that wins the claim works out an address. LoadAds computes it again before
    // its request, so later setting changes are still picked up.
    if (ServiceInstance::Claim(instance, *this, TYPE_NAME) && ReadSource() == ListSource::Remote)
    {
        url = ListUrl();
    }
}

void MyAds::OnStarted()
{
    _indexAds = 0;
    // The timer is static and outlives an instance, so without this reset a new one would start
    // with the time an earlier one had gathered.
    _timeRefesh = 0.0f;
    _numAdsLoaded = 0;
    StartListLoad();
}

void MyAds::OnFrame()
{
    // One timer serves all three stages and is not cleared when a list arrives. If the list is
    // published at 4 s, the 2 s icon check is already due on the next frame.
    _timeRefesh += Time::DeltaTime();
    if (!IsListLoaded())
    {
        if (_timeRefesh >= LIST_RETRY_SECONDS)
        {
            _timeRefesh = 0.0f;
            // A download still on its way is waited for, not restarted: a slow list still arrives.
            if (!IsRoutineRunning(LOAD_ROUTINE))
            {
                StartListLoad();
            }
        }
    }
    else if (_numAdsLoaded != _numberAds)
    {
        if (_timeRefesh >= ICON_CHECK_SECONDS)
        {
            _timeRefesh = 0.0f;
            // Loads are started before the count, and the count is taken from the stored sprites,
            // so an icon that arrives later is noticed at the next check.
            StartIconLoads();
            _numAdsLoaded = 0;
            for (int i = 0; i < _numberAds; ++i)
            {
                _numAdsLoaded += HasIcon(i) ? 1 : 0;
            }
        }
    }
    else if (_timeRefesh >= ROTATION_SECONDS)
    {
        _timeRefesh = 0.0f;
        // The step past the last record is left to the callee: with 3 records and _indexAds 2 it
        // receives 3 and starts again from 0.
        _indexAds = IndexShowAdsAfterCheckInstall(_indexAds + 1);
        ShowRecordInSlots(_indexAds, true);
    }
}

// ---- Loading ----

void MyAds::InitAds()
{
    StartListLoad();
}

void MyAds::StartListLoad()
{
    if (ReadSource() == ListSource::Off)
    {
        return;
    }
    // One list load at a time: a new one drops the one still waiting (its request is cancelled).
    if (!m_listLoad.IsNull())
    {
        StopRoutine(m_listLoad);
    }
    m_listLoad = StartRoutine(LOAD_ROUTINE, LoadAds(++m_listGeneration));
}

Routine MyAds::LoadAds(int generation)
{
    co_await EndOfFrame{};
    // Read after the wait, so the source in force now decides, not the one seen by StartListLoad.
    const ListSource source = ReadSource();
    if (source == ListSource::Bundled)
    {
        const std::optional<std::string> text = Resources::ReadText(BUNDLED_LIST);
        if (!text)
        {
            Log::Warning(std::string(NO_BUNDLED_LIST) + BUNDLED_LIST);
            co_return;
        }
        Publish(*text, generation);
        co_return;
    }
    if (source != ListSource::Remote)
    {
        co_return;
    }
    url = ListUrl();
    if (url.empty())
    {
        co_return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    // A failed request leaves any earlier list in use. If none is loaded, OnFrame starts another
    // attempt once its 10 s have run out.
    if (request->Result() != WebResult::Success)
    {
        Log::Warning(LIST_FAILED + request->Error());
        co_return;
    }
    Publish(request->Text(), generation);
}

void MyAds::Publish(const std::string& text, int generation)
{
    // The whole text is parsed before anything of it is used.
    PromotionList::Result parsed = PromotionList::Parse(text);
    Parse = text;
    StringGame = std::move(parsed.parts);
    // An empty result leaves the previous records, icons and rotation untouched; only Parse and
    // StringGame already hold the new text.
    if (parsed.records.empty())
    {
        Log::Warning(EMPTY_LIST);
        return;
    }
    MyAdsClass = std::move(parsed.records);
    _numberAds = static_cast<int>(MyAdsClass.size());
    // These arrays are indexed by record number without further checks, so they must have the
    // length of MyAdsClass from here on. The null sprites also mark every icon as still to be
    // loaded.
    _SpriteAdsGame.assign(MyAdsClass.size(), nullptr);
    isAppInstall.assign(MyAdsClass.size(), false);
    _numAdsLoaded = 0;
    _indexAds = 0;
    // Set before StartIconLoads below, which passes this number on; with the old number the new
    // loads would not belong to the current list.
    m_publishedGeneration = generation;
    // Icons of the list replaced are no longer wanted: their downloads are dropped.
    for (const RoutineHandle load : m_iconLoads)
    {
        StopRoutine(load);
    }
    m_iconLoads.assign(MyAdsClass.size(), RoutineHandle{});
    for (ClassMyAds& record : MyAdsClass)
    {
        // The launched flag is stored under the record's _dbName and not its position, so it
        // survives a reordered list. A missing entry reads as 0, not yet launched.
        record._StateSave = Prefs::GetInt(PromotionList::FlagKey(record._dbName), 0);
    }
    StartIconLoads();
}

void MyAds::StartIconLoads()
{
    if (m_iconLoads.size() < static_cast<std::size_t>(_numberAds))
    {
        m_iconLoads.resize(static_cast<std::size_t>(_numberAds));
    }
    for (int i = 0; i < _numberAds; ++i)
    {
        RoutineHandle& load = m_iconLoads[static_cast<std::size_t>(i)];
        // A failed load leaves neither a sprite nor a running routine, so the next call starts it
        // again. One that is still running is left alone.
        if (!HasIcon(i) && !RoutineScheduler::IsRunning(load))
        {
            load = StartRoutine(LoadIndexAdsAtFirstGame(i, m_publishedGeneration));
        }
    }
}

Routine MyAds::LoadIndexAdsAtFirstGame(int i, int generation)
{
    // The list may have been replaced or the icon stored since this load was requested; then the
    // index no longer stands for work to do.
    if (generation != m_publishedGeneration || i >= _numberAds || HasIcon(i))
    {
        co_return;
    }
    // Tested before the icon is fetched, so the flag is set even if the download fails. It is
    // refreshed on each attempt and stays as it is once the icon is held.
    isAppInstall[static_cast<std::size_t>(i)] = IsCheckAppInstall(i);
    const std::string address = MyAdsClass[static_cast<std::size_t>(i)]._LinkImage;
    if (ReadSource() == ListSource::Bundled)
    {
        if (std::shared_ptr<const Sprite> icon = LoadBundledIcon(address))
        {
            StoreIcon(i, std::move(icon));
        }
        co_return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::GetTexture(address);
    co_await request->Send();
    // A new list may have been published during the download. Index i would then mean another
    // record, or lie past the end of a shorter list.
    if (generation != m_publishedGeneration)
    {
        co_return; // an icon of a list that has since been replaced
    }
    if (request->Result() != WebResult::Success || !request->Texture())
    {
        Log::Warning(ICON_FAILED + request->Error());
        co_return;
    }
    StoreIcon(i, SpriteOf(*request->Texture()));
}

bool MyAds::HasIcon(int i) const
{
    return i >= 0 && i < static_cast<int>(_SpriteAdsGame.size()) &&
           _SpriteAdsGame[static_cast<std::size_t>(i)];
}

// The index must be in range, which both callers settle through the generation and bounds tests
// before they get here.
void MyAds::StoreIcon(int i, std::shared_ptr<const Sprite> icon)
{
    _SpriteAdsGame[static_cast<std::size_t>(i)] = std::move(icon);
    // Record 0 is the one on show until rotation begins, so its icon goes into the slots as soon
    // as it arrives. The name text is left alone until the first rotation writes it.
    if (i == 0)
    {
        ShowRecordInSlots(0, false);
    }
}

void MyAds::ShowRecordInSlots(int i, bool withName)
{
    if (i < 0 || i >= _numberAds)
    {
        return;
    }
    // Hidden slots are filled as well, so whichever slot is shown next already carries the current
    // record.
    for (const Handle<SceneObject>& slot : _WERE_APP_APPEAR)
    {
        if (UI::Image* icon = ChildComponent<UI::Image>(slot.Get(), ICON_CHILD))
        {
            icon->SetSprite(_SpriteAdsGame[static_cast<std::size_t>(i)]);
        }
        if (UI::Text* name = ChildComponent<UI::Text>(slot.Get(), NAME_CHILD); name && withName)
        {
            name->SetText(MyAdsClass[static_cast<std::size_t>(i)]._Name);
        }
    }
}

// Installed here means that the phone reports a launch intent for the package. Each positive
// answer is also logged, as "OK" followed by _dbName.
bool MyAds::IsCheckAppInstall(int i)
{
    const ClassMyAds& record = MyAdsClass[static_cast<std::size_t>(i)];
    const bool installed = PhoneBridge::HasLaunchIntent(record._PackName);
    if (installed)
    {
        Analytics::LogEvent(MYADS_EVENT, MYADS_PARAMETER, INSTALLED_PREFIX + record._dbName);
    }
    return installed;
}

int MyAds::IndexShowAdsAfterCheckInstall(int k) const
{
    const int n = _numberAds;
    if (n <= 0)
    {
        return 0;
    }
    auto installed = [this](int i)
    { return i < static_cast<int>(isAppInstall.size()) && isAppInstall[static_cast<std::size_t>(i)]; };
    // An index past either end starts over at 0: with 4 records, k = 4 gives start 0.
    int start = k >= n || k < 0 ? 0 : k;
    // From the last record the scan would have nothing after it to try. With 4 records, k = 3 and
    // record 3 installed, it starts at 0 and can reach records 0 to 2.
    if (start == n - 1 && installed(n - 1))
    {
        start = 0;
    }
    for (int i = start; i < n; ++i)
    {
        if (!installed(i))
        {
            return i;
        }
    }
    return 0;
}

// ---- Taps ----

void MyAds::OpenLink(const ClassMyAds& record) const
{
    // Checked when the list was read; checked again because this is where it leaves the app.
    if (PromotionList::IsOpenableLink(record._link))
    {
        Application::OpenURL(record._link);
    }
}

void MyAds::ClickMyads()
{
    // The toast also appears when the device is online but no list has loaded, since there is then
    // no record to open.
    if (Application::InternetReachability() == NetworkReachability::NotReachable || !IsListLoaded())
    {
        MyTipView::ShowTips(NO_NETWORK_TOAST, TOAST_SECONDS);
        return;
    }
    // IsListLoaded has held above, so record 0 exists as a fallback for an index outside the list.
    const ClassMyAds& record = MyAdsClass[static_cast<std::size_t>(_indexAds < _numberAds ? _indexAds : 0)];
    Analytics::LogEvent(MYADS_EVENT, MYADS_PARAMETER, SLOT_TAP_PREFIX + record._dbName);
    OpenLink(record);
}

void MyAds::ClickListGame(SceneObject* selected)
{
    if (!selected)
    {
        return;
    }
    if (SceneObject* list = _ListGame.Get())
    {
        const Transform& t = list->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
        {
            // A child's position in the list view is its record number, so the view's order must
            // follow the list's. Tapping the child itself opens the link, while tapping its first
            // child starts the installed app.
            const SceneObject& child = t.GetChild(i)->GetSceneObject();
            if (selected == &child)
            {
                // The view may have more children than there are records; the surplus ones do
                // nothing.
                if (i < _numberAds)
                {
                    OpenLink(MyAdsClass[static_cast<std::size_t>(i)]);
                }
                break;
            }
            if (child.GetTransform().ChildCount() > 0 &&
                selected == &child.GetTransform().GetChild(0)->GetSceneObject())
            {
                CheckAppInstall(i);
                break;
            }
        }
    }
    // The breaks above leave only the loop, so these name tests run for every selected object,
    // including one that matched a list entry.
    if (selected->GetName() == VIDEO_OFFER_NAME)
    {
        if (SceneObject* offer = _videoOffer.Get())
        {
            offer->SetActive(false);
        }
        if (AdsAll* ads = AdsAll::Instance.Get())
        {
            ads->ShowVideo();
        }
    }
    else if (selected->GetName() == CLOSE_LIST_NAME)
    {
        GetSceneObject().SetActive(false);
    }
}

void MyAds::CheckAppInstall(int i)
{
    if (i < 0 || i >= _numberAds)
    {
        return;
    }
    ClassMyAds& record = MyAdsClass[static_cast<std::size_t>(i)];
    // The phone is asked again instead of using isAppInstall, because the app may have been
    // installed or removed since its icon was loaded.
    if (!PhoneBridge::HasLaunchIntent(record._PackName))
    {
        return;
    }
    PhoneBridge::LaunchApp(record._PackName);
    // The preference is written only on the first launch; Publish reads it back into _StateSave
    // with the next list.
    if (record._StateSave == 0)
    {
        record._StateSave = 1;
        Prefs::SetInt(PromotionList::FlagKey(record._dbName), 1);
    }
}

void MyAds::AppearWarningNetwork(bool _isAppear)
{
    if (_warning)
    {
        _warning->GetSceneObject().SetActive(_isAppear);
    }
}

Routine MyAds::HideWarningNetwork()
{
    co_await WaitSeconds{WARNING_SECONDS};
    AppearWarningNetwork(false);
}

Vector3 MyAds::GetCameraPosition(float y) const
{
    const Camera* camera = Camera::Main();
    const Vector3 at = camera ? camera->GetTransform().Position() : Vector3{};
    // The depth is fixed at 1 whatever the camera's own is. A camera at (2, 3, -10) with y = 1.5
    // gives (2, 4.5, 1).
    return {at.x, at.y + y, 1.0f};
}

// ---- Slots ----

void MyAds::SetSlotShown(int n, bool shown)
{
    if (n < 0 || n >= SlotCount())
    {
        return;
    }
    // The vector starts empty and is brought to the slot count on first use; new entries are false
    // and existing ones keep their value.
    m_slotShown.resize(_WERE_APP_APPEAR.size(), false);
    // The request is recorded even if the slot's object is gone, which is why IsSlotShown and
    // IsSlotVisible can give different answers.
    m_slotShown[static_cast<std::size_t>(n)] = shown;
    // Before a list has loaded a shown slot carries the scene's own icon and name.
    if (SceneObject* slot = _WERE_APP_APPEAR[static_cast<std::size_t>(n)].Get())
    {
        slot->SetActive(shown);
    }
}

bool MyAds::IsSlotShown(int n) const
{
    return n >= 0 && n < static_cast<int>(m_slotShown.size()) && m_slotShown[static_cast<std::size_t>(n)];
}

bool MyAds::IsSlotVisible(int n) const
{
    const SceneObject* slot =
        n >= 0 && n < SlotCount() ? _WERE_APP_APPEAR[static_cast<std::size_t>(n)].Get() : nullptr;
    return slot && slot->IsActiveSelf();
}

void MyAds::Show(int n)
{
    for (int i = 0; i < SlotCount(); ++i)
    {
        // An n that matches no slot hides them all, since the comparison is then false for each.
        SetSlotShown(i, i == n);
    }
}

void MyAds::HideAll()
{
    for (int i = 0; i < SlotCount(); ++i)
    {
        SetSlotShown(i, false);
    }
}

void MyAds::Hide(int n)
{
    for (int i = 0; i < SlotCount(); ++i)
    {
        // The mirror image of Show: an n outside the slots turns every slot on.
        SetSlotShown(i, i != n);
    }
}

void MyAds::ShowDelay(int n)
{
    if (n < 0 || n >= SlotCount())
    {
        // Handled here because the routine would run its loops over slot numbers that do not fit
        // an n outside the range.
        HideAll();
        return;
    }
    StartRoutine("ShowDelayIE", ShowDelayIE(n));
}

Routine MyAds::ShowDelayIE(int n)
{
    for (int i = 0; i < n; ++i)
    {
        SetSlotShown(i, false);
    }
    // With 3 slots and n = 1, slot 0 is hidden before this wait; slot 1 appears and slot 2 goes
    // after it. Until then slots 1 and 2 stay as they were.
    co_await NextFrame{};
    SetSlotShown(n, true);
    for (int i = n + 1; i < SlotCount(); ++i)
    {
        SetSlotShown(i, false);
    }
}
