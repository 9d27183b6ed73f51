/*
 * Plays music on one source, interface sounds on another and effects on a pool of sources it makes
 * itself. PlayFx groups the effect sources by clip name: a source moves from the idle list to a
 * group when it is played, and OnLateFrame moves it back once it is silent. Music changes run as a
 * single routine that fades the old clip out and then the new one in. Initialize fills the idle
 * list and the interface table, so interface sounds can be found by name only after it has run.
 */
#include "brick/framework/sound/SoundManager.h"

#include <utility>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/LetterCase.h"
#include "brick/framework/Log.h"
#include "brick/framework/Options.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Qel::Sound
{

namespace
{
constexpr std::string_view MUSIC_ROUTINE = "MusicRoutine";
constexpr std::string_view DUPLICATE_UI_SFX_ERROR =
    "SoundManager: a second interface sound of one name is skipped: ";
constexpr std::string_view NO_FX_ROOT_WARNING =
    "SoundManager: no effect-source parent is set; the sources go under the manager.";
} // namespace

void SoundManager::Initialize(std::function<void(bool)> /*callback*/)
{
    // The intro scene calls this each time the game is entered; the sources and the subscription
    // are made the first time only.
    if (!m_initialized)
    {
        m_initialized = true;
        PrepareSfx();
        Talvor::EventMessenger::AddListener(Talvor::Message::OptionChanged, *this,
                                            &SoundManager::OnOptionChanged);
    }
    // Run on each entry and not just the first, so the mute state matches the option without
    // waiting for a change message.
    OnOptionChanged();
}

void SoundManager::OnOptionChanged()
{
    Mute(!Talvor::Options::SoundOn());
}

void SoundManager::Mute(bool mute)
{
    m_isMuted = mute;
    // Only the music source is muted directly. Requests for effects and interface sounds test
    // m_isMuted and are dropped, not held for later, while effects already sounding play on.
    if (m_bgmAudioSource)
    {
        m_bgmAudioSource->SetMute(mute);
    }
}

void SoundManager::PrepareSfx()
{
    m_uiSfxTable.clear();
    for (const UISfx& sfx : m_uiSfx)
    {
        // Lower-cased here and again on lookup, so case does not matter: Click and click are one
        // name, and the second entry is skipped.
        std::string key = Qel::Detail::ToLower(sfx.m_name);
        if (m_uiSfxTable.contains(key))
        {
            Log::Error(std::string(DUPLICATE_UI_SFX_ERROR) + sfx.m_name);
            continue;
        }
        m_uiSfxTable.emplace(std::move(key), sfx);
    }
    if (!m_fxGroupRoot && m_maxFxBuffer > 0)
    {
        Log::Warning(NO_FX_ROOT_WARNING);
    }
    // m_maxFxBuffer is the number of sources made in advance and not a ceiling, since PlayFx makes
    // another when the idle list runs out. Zero or less makes none.
    for (int i = 0; i < m_maxFxBuffer; ++i)
    {
        Platform::AudioSource* source = CreateFxSource();
        m_poolList.emplace_back(source);
        source->GetSceneObject().SetActive(false);
    }
}

Platform::AudioSource* SoundManager::CreateFxSource()
{
    Platform::Transform* parent = m_fxGroupRoot ? m_fxGroupRoot.Get() : &GetTransform();
    Platform::SceneObject* object =
        Platform::SceneObject::Create(Platform::Format(FX_SOURCE_NAME_FORMAT, m_poolCount), parent);
    Platform::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(Platform::Vector3{});
    transform.SetLocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(Platform::Quaternion::Identity());
    auto* source = object->AddComponentWith<Platform::AudioSource>([](Platform::AudioSource& s)
                                                                   { s.SetPlayOnAwake(false); });
    // Going idle does not lower the count, so the next source made gets a new number in its name.
    ++m_poolCount;
    return source;
}

void SoundManager::PlayMusic(std::shared_ptr<const Platform::AudioClip> audioClip, float fadeTime)
{
    // While a switch is under way its target stands for the current music.
    const std::shared_ptr<const Platform::AudioClip>& current =
        IsRoutineRunning(MUSIC_ROUTINE) ? m_bgmRequested : m_bgmCurrent;
    // Compared by name and not by pointer, so asking again for the current track does not restart
    // it. A null clip skips the test and leads to silence.
    if (audioClip && current && audioClip->Name() == current->Name())
    {
        return;
    }
    // One switch at a time: the new one takes over from wherever the last one got to, so the
    // music ends as the last request asked.
    StopRoutine(MUSIC_ROUTINE);
    // Kept apart from m_bgmCurrent, which changes only after the fade-out. While A fades out for
    // B, another request for B is ignored, but one for A starts a switch back.
    m_bgmRequested = audioClip;
    StartRoutine(MUSIC_ROUTINE, MusicRoutine(std::move(audioClip), fadeTime));
}

void SoundManager::StopMusic(float fadeTime)
{
    StopRoutine(MUSIC_ROUTINE);
    m_bgmRequested = nullptr;
    // Stopping is a switch to no clip: the routine fades out whatever is current and ends without
    // starting anything.
    StartRoutine(MUSIC_ROUTINE, MusicRoutine(nullptr, fadeTime));
}

Platform::Routine SoundManager::MusicRoutine(std::shared_ptr<const Platform::AudioClip> clip, float fadeTime)
{
    if (m_bgmCurrent)
    {
        if (fadeTime > 0.0f && m_bgmAudioSource)
        {
            // A switch cut short may have left the volume partway, so the fade begins where it
            // stands: from 0.4 over 2 seconds, it is at 0.2 after 1 second.
            const float from = m_bgmAudioSource->Volume();
            float t = 0.0f;
            // The source is tested on each pass because it may be destroyed while the routine
            // waits for the next frame.
            while (t < fadeTime && m_bgmAudioSource)
            {
                t += Platform::Time::DeltaTime();
                m_bgmAudioSource->SetVolume(Platform::Mathf::Lerp(from, 0.0f, t / fadeTime));
                co_await Platform::NextFrame{};
            }
        }
        if (m_bgmAudioSource)
        {
            m_bgmAudioSource->SetVolume(0.0f);
            m_bgmAudioSource->Stop();
            m_bgmAudioSource->SetClip(nullptr);
        }
    }
    // Recorded only once the old clip is silent, so a switch broken off during the fade-out still
    // leaves the next one a clip to fade.
    m_bgmCurrent = clip;
    if (!m_bgmAudioSource)
    {
        co_return;
    }
    m_bgmAudioSource->SetClip(clip);
    if (!clip)
    {
        co_return;
    }
    m_bgmAudioSource->SetMute(m_isMuted);
    if (fadeTime <= 0.0f)
    {
        m_bgmAudioSource->SetVolume(m_bgmVolume);
        m_bgmAudioSource->Play();
        co_return;
    }
    // With no previous clip the fade-out was skipped and the volume may stand anywhere, so it goes
    // to zero before Play to keep the start from being heard too loud.
    m_bgmAudioSource->SetVolume(0.0f);
    m_bgmAudioSource->Play();
    float t = 0.0f;
    while (t < fadeTime && m_bgmAudioSource)
    {
        t += Platform::Time::DeltaTime();
        m_bgmAudioSource->SetVolume(Platform::Mathf::Lerp(0.0f, m_bgmVolume, t / fadeTime));
        co_await Platform::NextFrame{};
    }
}

void SoundManager::PlayFx(const Sfx& sfx)
{
    std::shared_ptr<const Platform::AudioClip> clip = sfx.m_audipClip;
    // The random list counts from two entries up; with one or none, m_audipClip is played.
    if (sfx.m_randomAudipClip.size() > 1)
    {
        clip = sfx.m_randomAudipClip[static_cast<std::size_t>(
            Platform::Random::Range(0, static_cast<int>(sfx.m_randomAudipClip.size())))];
    }
    PlayFx(std::move(clip), sfx.m_volume, sfx.m_playMode, sfx.m_overrapTime);
}

void SoundManager::PlayFx(std::shared_ptr<const Platform::AudioClip> clip, float volume,
                          Sfx::PlayMode playMode, float overrapTime, Platform::Vector3 /*position*/)
{
    if (!clip || m_isMuted)
    {
        return;
    }
    // Clips that share a name share a group, and with it the overlap rules.
    auto found = m_groupTable.find(clip->Name());
    if (found == m_groupTable.end())
    {
        found = m_groupTable.emplace(clip->Name(), FxGroup{clip->Name(), {}}).first;
    }
    FxGroup& group = found->second;

    Platform::AudioSource* source = nullptr;
    // With an overlap time of 0.1 and a clip started 0.05 seconds ago, Ignore drops the request
    // and Replay restarts that source. At 0.3 seconds neither rule applies and another source is
    // used.
    if (playMode == Sfx::PlayMode::Ignore && StartedWithin(group, overrapTime))
    {
        return;
    }
    if (playMode != Sfx::PlayMode::None)
    {
        // Searched from the back, so the source added last is preferred. Under Ignore, a source
        // still within the overlap time has already ended the call, so only one that has stopped
        // can match here.
        for (auto it = group.m_list.rbegin(); it != group.m_list.rend(); ++it)
        {
            Platform::AudioSource* candidate = it->Get();
            if (candidate && (!candidate->IsPlaying() || candidate->Time() <= overrapTime))
            {
                source = candidate;
                break;
            }
        }
    }
    if (!source)
    {
        // Handles of destroyed sources come out null and are thrown away until a live one turns up
        // or the list is empty.
        while (!m_poolList.empty() && !source)
        {
            source = m_poolList.back().Get();
            m_poolList.pop_back();
        }
        if (source)
        {
            source->GetSceneObject().SetActive(true);
        }
        else
        {
            source = CreateFxSource();
        }
        // A source picked from the group is already listed; only one from the idle list or newly
        // made is added. A second entry would send it to the idle list twice.
        group.m_list.emplace_back(source);
    }
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
}

bool SoundManager::StartedWithin(const FxGroup& group, float overrapTime)
{
    // Only a source still sounding blocks the request: one whose clip has ended (and that the
    // end-of-frame pass has not collected yet) takes the request instead.
    for (const Platform::Handle<Platform::AudioSource>& handle : group.m_list)
    {
        const Platform::AudioSource* source = handle.Get();
        if (source && source->IsPlaying() && source->Time() <= overrapTime)
        {
            return true;
        }
    }
    return false;
}

void SoundManager::PlayUISfx(std::shared_ptr<const Platform::AudioClip> clip)
{
    PlayOneShot(std::move(clip), m_fxVolume);
}

void SoundManager::PlayUISfx(std::string_view sfxName)
{
    if (sfxName.empty() || m_isMuted)
    {
        return;
    }
    const auto found = m_uiSfxTable.find(Qel::Detail::ToLower(sfxName));
    // An unknown name is passed over without a log entry.
    if (found != m_uiSfxTable.end())
    {
        PlayUISfx(found->second.m_clip);
    }
}

void SoundManager::PlayOneShot(std::shared_ptr<const Platform::AudioClip> clip, float volume)
{
    if (!clip || m_isMuted || !m_uiAudioSource)
    {
        return;
    }
    m_uiAudioSource->PlayOneShot(std::move(clip), volume);
}

void SoundManager::PlayEffect(Platform::AudioSource* source, std::shared_ptr<const Platform::AudioClip> clip)
{
    if (!source || !clip || m_isMuted)
    {
        return;
    }
    // The source is the caller's and joins no group, so neither StopAll nor the end-of-frame pass
    // touches it.
    source->PlayOneShot(std::move(clip));
}

// Leaves the source's group entry alone. The caller must remove it, or the next end-of-frame pass
// would list the source as idle a second time and two effects could end up sharing it.
void SoundManager::ReturnToPool(Platform::AudioSource& source)
{
    source.GetSceneObject().SetActive(false);
    m_poolList.emplace_back(source);
}

void SoundManager::StopAll()
{
    for (auto& [name, group] : m_groupTable)
    {
        for (const Platform::Handle<Platform::AudioSource>& handle : group.m_list)
        {
            if (Platform::AudioSource* source = handle.Get())
            {
                source->Stop();
                ReturnToPool(*source);
            }
        }
    }
    m_groupTable.clear();
}

const SoundManager::FxGroup* SoundManager::FindGroup(std::string_view clipName) const
{
    const auto found = m_groupTable.find(clipName);
    // The pointer leads into the table and holds only until the group is erased, by StopAll or by
    // OnLateFrame once its list is empty.
    return found == m_groupTable.end() ? nullptr : &found->second;
}

void SoundManager::OnLateFrame()
{
    for (auto it = m_groupTable.begin(); it != m_groupTable.end();)
    {
        std::vector<Platform::Handle<Platform::AudioSource>>& list = it->second.m_list;
        // Walked backwards, so erasing an entry shifts only those already visited. The test comes
        // before the decrement takes effect: a list of 3 visits 2, 1, 0, and an empty one is not
        // entered.
        for (std::size_t i = list.size(); i-- > 0;)
        {
            Platform::AudioSource* source = list[i].Get();
            if (source && source->IsPlaying())
            {
                continue;
            }
            // The entry of a destroyed source is erased as well, but nothing goes to the idle list
            // for it.
            if (source)
            {
                ReturnToPool(*source);
            }
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // erase returns the following entry, which keeps the walk valid when an empty group leaves
        // the table.
        it = list.empty() ? m_groupTable.erase(it) : std::next(it);
    }
}

void SoundManager::OnDestroySingleton()
{
    // Duplicates reach here too; only the instance that subscribed unsubscribes.
    if (m_initialized)
    {
        Talvor::EventMessenger::RemoveListener(Talvor::Message::OptionChanged, *this,
                                               &SoundManager::OnOptionChanged);
    }
}

} // namespace Qel::Sound
