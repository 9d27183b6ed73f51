/*
 * Drives the sound service against a silent backend that records what would have been heard, and
 * checks its effect pool, muting, overlap rules, music fades and life across scene loads. Requests
 * go in through the service; the results are read back from the recorded events, the pool and
 * group counts, and the music source. Most tests use a fixture that initialises the service, lets
 * one frame pass and clears the events of that set-up. Time moves only when a test steps frames or
 * seconds, so clip lengths and fade times decide what has ended at each check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Options.h"
#include "brick/framework/sound/SoundManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/events/Messenger.h"
#include "platform/testing/TestScene.h"

namespace
{
using Platform::AudioClip;
using Platform::AudioEventKind;
using Platform::AudioSource;
using Platform::SceneObject;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Qel::Sound::Sfx;
using Qel::Sound::SoundManager;

constexpr std::string_view OPTION_CHANGED = "OptionChanged";

// One recorder is shared by all audio sources, so a test clears it when events from its own
// preparation must not be counted.
Platform::SilentAudioBackend& Heard()
{
    return Platform::SilentAudioBackend::Instance();
}

AudioSource* AddSource(const char* name, Platform::Transform& parent)
{
    // Set before the source wakes, so building the scene starts no sound.
    return SceneObject::Create(name, &parent)
        ->AddComponentWith<AudioSource>([](AudioSource& source) { source.SetPlayOnAwake(false); });
}

// The sound service as a scene sets it up: a root object with the music and interface sources
// and the effect parent as children.
SoundManager* BuildSoundManager(int maxFxBuffer = 50)
{
    SceneObject* root = SceneObject::Create("SoundManager");
    AudioSource* bgm = AddSource("Bgm", root->GetTransform());
    bgm->SetLoop(true);
    AudioSource* ui = AddSource("UI", root->GetTransform());
    SceneObject* fxRoot = SceneObject::Create("FxGroup", &root->GetTransform());
    // The service is added last, when its sources and effect parent exist, and receives them
    // before its creation hook runs.
    return root->AddComponentWith<SoundManager>(
        [&](SoundManager& sound)
        {
            sound.m_bgmAudioSource = bgm;
            sound.m_uiAudioSource = ui;
            sound.m_fxGroupRoot = &fxRoot->GetTransform();
            sound.m_maxFxBuffer = maxFxBuffer;
            // The first two names differ only in case and count as the same name. Their clips are
            // named differently, so the recorded events tell which entry was used.
            sound.m_uiSfx = {{"dialog_open", AudioClip::Create("open", 0.3f)},
                             {"Dialog_Open", AudioClip::Create("open_again", 0.3f)},
                             {"collect", AudioClip::Create("collect", 0.3f)}};
        });
}

int CountSources(const SceneObject& root)
{
    // The argument includes inactive objects. Idle pool sources are inactive, and the count would
    // leave them out otherwise.
    return static_cast<int>(root.GetComponentsInChildren<AudioSource>(true).size());
}

class SoundManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sound = BuildSoundManager();
        sound->Initialize(nullptr);
        // Lets one frame pass so that start-up is over before the recorder is cleared.
        StepFrames(1);
        Heard().Clear();
    }

    AudioSource& Music() const { return *sound->m_bgmAudioSource; }
    int Started(std::string_view clip) const { return Heard().Count(AudioEventKind::Started, clip); }
    int GroupSize(std::string_view clip) const
    {
        // A clip that is not playing has no group at all, which is reported as size 0.
        const SoundManager::FxGroup* group = sound->FindGroup(clip);
        return group ? static_cast<int>(group->m_list.size()) : 0;
    }

    SoundManager* sound{nullptr};
    // The lengths matter: "hit" ends within the tests that step time, while the 30-second music
    // clips outlast each of them.
    std::shared_ptr<const AudioClip> hit = AudioClip::Create("hit", 0.5f);
    std::shared_ptr<const AudioClip> intro = AudioClip::Create("intro", 30.0f);
    std::shared_ptr<const AudioClip> lobby = AudioClip::Create("lobby", 30.0f);
};

TEST(SoundManagerSetUp, PreparesTheEffectPoolOnceHoweverOftenItIsInitialised)
{
    Platform::LogCapture capture;
    SoundManager* sound = BuildSoundManager();
    sound->Initialize(nullptr);
    // Repeated initialisation must add no pool sources, no second subscription and no second
    // report of the duplicate name; the checks below cover each of these.
    sound->Initialize(nullptr);
    sound->Initialize(nullptr);

    EXPECT_EQ(sound->PoolCount(), 50);
    EXPECT_EQ(sound->IdleCount(), 50);
    // 50 effect sources plus the music and the interface source.
    EXPECT_EQ(CountSources(sound->GetSceneObject()), 52);
    EXPECT_EQ(Platform::Messenger::ListenerCount(OPTION_CHANGED), 1);

    const Platform::Transform& fxRoot = *sound->m_fxGroupRoot;
    ASSERT_EQ(fxRoot.ChildCount(), 50);
    EXPECT_EQ(fxRoot.GetChild(0)->GetName(), "Fx Clip - 00");
    // Names count from 00 with two digits, so the last of 50 is 49; a source added later becomes
    // "Fx Clip - 50".
    EXPECT_EQ(fxRoot.GetChild(49)->GetName(), "Fx Clip - 49");
    const SceneObject& first = fxRoot.GetChild(0)->GetSceneObject();
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_FALSE(first.GetComponent<AudioSource>()->PlayOnAwake());
    EXPECT_EQ(first.GetComponent<AudioSource>()->Clip(), nullptr);
    EXPECT_EQ(capture.Count("Dialog_Open"), 1) << "the duplicate name is reported once";
}

TEST_F(SoundManagerTest, InterfaceSoundsPlayByNameWithoutRegardToCase)
{
    sound->PlayUISfx("DIALOG_OPEN");
    sound->PlayUISfx("collect");
    sound->PlayUISfx("unregistered");
    sound->PlayUISfx("");

    EXPECT_EQ(Heard().Count(AudioEventKind::OneShot, "open"), 1);
    EXPECT_EQ(Heard().Count(AudioEventKind::OneShot, "open_again"), 0) << "the first of a name wins";
    EXPECT_EQ(Heard().Count(AudioEventKind::OneShot, "collect"), 1)
        << "preparation went on past the duplicate";
    // Exactly the two known names were heard, so the other two requests made no sound and did no
    // harm.
    EXPECT_EQ(Heard().Count(AudioEventKind::OneShot), 2);
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndTheMusicRunsMuted)
{
    // Started with no fade while sound is on, so that there is running music to mute afterwards.
    sound->PlayMusic(intro, 0.0f);
    Talvor::Options::SetSoundOn(false);
    // Changing the option is not enough by itself: the service learns of it through this
    // broadcast.
    Talvor::EventMessenger::Broadcast(Talvor::Message::OptionChanged);
    // Cleared after the music start, so the empty list below speaks only for the five requests
    // that follow.
    Heard().Clear();

    sound->PlayFx(hit, 1.0f, Sfx::PlayMode::None, 0.1f);
    sound->PlayUISfx("collect");
    sound->PlayUISfx(hit);
    sound->PlayOneShot(hit, 1.0f);
    sound->PlayEffect(&Music(), hit);

    EXPECT_TRUE(sound->IsMuted());
    EXPECT_TRUE(Heard().Events().empty());
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().Mute());

    // The option is global state, so this also leaves sound on for whatever runs next.
    Talvor::Options::SetSoundOn(true);
    Talvor::EventMessenger::Broadcast(Talvor::Message::OptionChanged);
    EXPECT_FALSE(sound->IsMuted());
    EXPECT_FALSE(Music().Mute());
}

TEST_F(SoundManagerTest, MutingThePropertyAloneLeavesTheMusicSource)
{
    // Sets the service's own flag only, while Mute also passes the value on to the music source.
    sound->SetIsMuted(true);
    EXPECT_FALSE(Music().Mute());
    sound->Mute(true);
    EXPECT_TRUE(Music().Mute());
    sound->Mute(false);
    EXPECT_FALSE(Music().Mute());
}

TEST_F(SoundManagerTest, PlayModesDecideWhatARepeatedRequestDoes)
{
    struct Case
    {
        const char* what;
        Sfx::PlayMode mode;
        // Seconds between the two requests, to be compared with the overlap of 0.1 passed to
        // PlayFx.
        float apart;
        int started;
        // Sources in the clip's group afterwards: 1 means that the second request was dropped or
        // restarted the first source, 2 that it took another one from the pool.
        int sources;
    };
    // At 0.05 s, inside the overlap, Ignore drops the second request (1 start, 1 source) and
    // Replay restarts the same source (2 starts, 1 source). At 0.2 s both modes take a second
    // source. None does not look at the overlap, even in the same frame.
    const Case cases[] = {
        {"ignore, inside the overlap", Sfx::PlayMode::Ignore, 0.05f, 1, 1},
        {"ignore, past the overlap", Sfx::PlayMode::Ignore, 0.2f, 2, 2},
        {"replay, inside the overlap", Sfx::PlayMode::Replay, 0.05f, 2, 1},
        {"replay, past the overlap", Sfx::PlayMode::Replay, 0.2f, 2, 2},
        {"none, same frame", Sfx::PlayMode::None, 0.0f, 2, 2},
    };
    for (const Case& c : cases)
    {
        // A clip name per case keeps the groups and event counts apart. At one second the first
        // playback is still going when the second request comes.
        auto clip = AudioClip::Create(c.what, 1.0f);
        sound->PlayFx(clip, 1.0f, c.mode, 0.1f);
        StepSeconds(c.apart);
        sound->PlayFx(clip, 1.0f, c.mode, 0.1f);
        EXPECT_EQ(Started(c.what), c.started) << c.what;
        EXPECT_EQ(GroupSize(c.what), c.sources) << c.what;
        sound->StopAll();
    }
    // StopAll hands the sources back each time, so no case shrinks the pool.
    EXPECT_EQ(sound->IdleCount(), 50);
}

// Asks for an effect from its end-of-frame hook, which runs before the sound service's own.
class LateRequester : public Platform::Behaviour
{
public:
    // While this is null the hook does nothing, which lets the requester exist before the service.
    SoundManager* sound{nullptr};
    std::shared_ptr<const AudioClip> clip;
    // Tells that the hook met a source that had stopped playing but was still in its group.
    bool sawEndedSource{false};
    int requests{0};

    void OnLateFrame() override
    {
        const SoundManager::FxGroup* group = sound ? sound->FindGroup(clip->Name()) : nullptr;
        // Waits for the short span in which the clip has ended but the service has not yet tidied
        // up. With the group gone or the source still playing there is nothing to test in this
        // frame.
        if (!group || group->m_list.empty() || group->m_list.back()->IsPlaying())
        {
            return;
        }
        sawEndedSource = true;
        ++requests;
        sound->PlayFx(clip, 1.0f, Sfx::PlayMode::Ignore, 0.1f);
    }
};

TEST(SoundManagerIgnoreMode, ASourceWhoseClipJustEndedDoesNotDropTheNextRequest)
{
    LateRequester* requester = SceneObject::Create("Requester")->AddComponent<LateRequester>();
    SoundManager* sound = BuildSoundManager();
    sound->Initialize(nullptr);
    StepFrames(1);
    Heard().Clear();
    requester->sound = sound;
    requester->clip = AudioClip::Create("tick", 0.25f);

    sound->PlayFx(requester->clip, 1.0f, Sfx::PlayMode::Ignore, 0.1f);
    // Stops as soon as the one request has been made. If the service tidied up first, the hook
    // would find no group, the limit would be reached and the assertion below would fail.
    Platform::Runner::RunUntil([&] { return requester->requests == 1; }, 60);
    ASSERT_TRUE(requester->sawEndedSource) << "the request came while the ended source was still grouped";
    EXPECT_EQ(Heard().Count(AudioEventKind::Started, "tick"), 2);
    StepFrames(1);
    ASSERT_NE(sound->FindGroup("tick"), nullptr) << "the source plays again, so it stays in its group";
    // Still one source after two starts: the ended source was used again and no second one was
    // taken.
    EXPECT_EQ(sound->FindGroup("tick")->m_list.size(), 1u);
    // Otherwise the hook would ask again each time the clip ends.
    requester->sound = nullptr;
}

TEST_F(SoundManagerTest, AnEffectRecordPicksAmongItsClips)
{
    Sfx single;
    single.m_audipClip = hit;
    single.m_randomAudipClip = {AudioClip::Create("only", 1.0f)};
    sound->PlayFx(single);
    EXPECT_EQ(Started("hit"), 1) << "one clip in the list: the record's own clip plays";

    Sfx random;
    random.m_audipClip = hit;
    // From two entries on, the list replaces the record's own clip, so "hit" stays at the one
    // start from above.
    random.m_randomAudipClip = {AudioClip::Create("a", 1.0f), AudioClip::Create("b", 1.0f)};
    // With even odds, the chance that 40 picks all fall on the same clip is 2 in 2^40, so the two
    // checks for more than zero practically cannot fail by luck.
    for (int i = 0; i < 40; ++i)
    {
        sound->PlayFx(random);
    }
    EXPECT_GT(Started("a"), 0);
    EXPECT_GT(Started("b"), 0);
    EXPECT_EQ(Started("a") + Started("b"), 40);
    EXPECT_EQ(Started("hit"), 1);
}

TEST_F(SoundManagerTest, ThePoolGrowsByOneSourcePastItsSize)
{
    // One more than the pool holds, all in the same frame. Mode None gives each request its own
    // source, so 50 idle ones are used up and the last request has to create one.
    for (int i = 0; i < 51; ++i)
    {
        sound->PlayFx(hit, 1.0f, Sfx::PlayMode::None, 0.1f);
    }
    EXPECT_EQ(sound->PoolCount(), 51);
    EXPECT_EQ(sound->IdleCount(), 0);
    EXPECT_NE(sound->m_fxGroupRoot->Find("Fx Clip - 50"), nullptr);
    EXPECT_EQ(GroupSize("hit"), 51);

    // Longer than the 0.5 s clip, so all 51 have ended and gone back; the pool does not shrink to
    // 50 again.
    StepSeconds(0.6f);
    EXPECT_EQ(sound->FindGroup("hit"), nullptr);
    EXPECT_EQ(sound->IdleCount(), 51) << "the extra source is kept";
}

TEST_F(SoundManagerTest, AGroupIsGoneAtTheEndOfTheFrameItsLastSourceFinished)
{
    sound->PlayFx(hit, 0.5f, Sfx::PlayMode::None, 0.1f);
    StepSeconds(0.2f);
    sound->PlayFx(hit, 0.5f, Sfx::PlayMode::None, 0.1f);
    // Two overlapping playbacks, started at 0 s and 0.2 s, hold two of the 50 sources.
    EXPECT_EQ(sound->IdleCount(), 48);

    // Now 0.55 s after the first start and 0.35 s after the second: with a 0.5 s clip, only the
    // first has ended.
    StepSeconds(0.35f);
    EXPECT_EQ(GroupSize("hit"), 1) << "the first source finished and went back";
    EXPECT_EQ(sound->IdleCount(), 49);

    // Stops in the very frame in which the second playback ends, so the checks below show that its
    // source is returned in that frame and not in a later one.
    Platform::Runner::RunUntil([&] { return Heard().Count(AudioEventKind::Ended, "hit") == 2; }, 60);
    EXPECT_EQ(sound->FindGroup("hit"), nullptr);
    EXPECT_EQ(sound->IdleCount(), 50);
    const SceneObject& idle = sound->m_fxGroupRoot->GetChild(49)->GetSceneObject();
    EXPECT_FALSE(idle.IsActiveSelf());
}

TEST_F(SoundManagerTest, MusicFadesInAndOut)
{
    sound->PlayMusic(intro, 1.0f);
    EXPECT_EQ(sound->CurrentMusic(), intro);
    EXPECT_TRUE(Music().IsPlaying());
    // The fade begins near silence; the small margin allows for a first step already taken.
    EXPECT_LT(Music().Volume(), 0.05f);
    StepSeconds(0.5f);
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.05f);
    // Brings the total to 1.1 s, past the one-second fade, so the volume must be exactly full and
    // not merely close.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);

    sound->StopMusic(1.0f);
    StepSeconds(0.5f);
    // The source keeps playing while the volume falls. Only when the fade is over is it stopped
    // and its clip released.
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.05f);
    EXPECT_TRUE(Music().IsPlaying());
    StepSeconds(0.6f);
    EXPECT_EQ(sound->CurrentMusic(), nullptr);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), nullptr);
}

TEST_F(SoundManagerTest, MusicOfTheSameNameChangesNothing)
{
    sound->PlayMusic(intro, 0.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    Heard().Clear();

    // A different clip object with another length and a fade; only the name is equal. The request
    // is ignored as a whole, so the volume does not dip and the current music is still the first
    // object.
    sound->PlayMusic(AudioClip::Create("intro", 5.0f), 2.0f);
    StepSeconds(0.5f);

    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_EQ(sound->CurrentMusic(), intro);
    EXPECT_EQ(Started("intro"), 0);
}

TEST_F(SoundManagerTest, OverlappingMusicRequestsEndAsTheLastOneAsked)
{
    struct Step
    {
        // An empty text asks for a stop; any other is the name of the clip to play.
        const char* request;
        // Seconds to wait before the next request, which decides the fade phase that request
        // interrupts.
        float after;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        const char* playing;
    };
    // All fades take one second, and a switch fades out before it fades in. A wait of 0.3 s
    // therefore ends in the fade-out, and 1.5 s ends halfway through the fade-in.
    const Case cases[] = {
        {"switch, then stop during the fade-out", {{"lobby", 0.3f}, {"", 0.1f}}, ""},
        {"switch, then back during the fade-out", {{"lobby", 0.3f}, {"intro", 0.1f}}, "intro"},
        {"switch, then switch again during the fade-in", {{"lobby", 1.5f}, {"other", 0.1f}}, "other"},
        {"stop, then switch during the fade-out", {{"", 0.5f}, {"lobby", 0.1f}}, "lobby"},
    };
    for (const Case& c : cases)
    {
        sound->PlayMusic(intro, 0.0f);
        for (const Step& step : c.steps)
        {
            if (std::string_view(step.request).empty())
            {
                sound->StopMusic(1.0f);
            }
            else
            {
                // Going back uses the fixture's own clip, so the request is for the very object
                // that is being faded out.
                sound->PlayMusic(std::string_view(step.request) == "intro"
                                     ? intro
                                     : AudioClip::Create(step.request, 30.0f),
                                 1.0f);
            }
            StepSeconds(step.after);
        }
        // Enough for a full fade-out and fade-in, two seconds, whatever the last request
        // interrupted.
        StepSeconds(3.0f);

        const std::string current = sound->CurrentMusic() ? sound->CurrentMusic()->Name() : "";
        EXPECT_EQ(current, c.playing) << c.what;
        // Checks both sides at once: with no current music the source must be silent, otherwise it
        // must be playing.
        EXPECT_EQ(Music().IsPlaying(), !current.empty()) << c.what;
        if (!current.empty())
        {
            EXPECT_EQ(Music().Clip()->Name(), current) << c.what;
            EXPECT_FLOAT_EQ(Music().Volume(), 1.0f) << c.what;
        }
        // Stops at once, so the next case starts its intro afresh and not on top of the music left
        // by this one.
        sound->StopMusic(0.0f);
    }
}

TEST_F(SoundManagerTest, TheSubscriptionGoesWithTheService)
{
    EXPECT_EQ(Platform::Messenger::ListenerCount(OPTION_CHANGED), 1);
    // Immediate, so the count can be read on the next line; `sound` dangles from here on and must
    // not be used.
    Platform::Object::DestroyImmediate(&sound->GetSceneObject());
    EXPECT_EQ(Platform::Messenger::ListenerCount(OPTION_CHANGED), 0);
}

// The brick game's entry scene as far as sound goes: the sound service, a camera with its
// listener, and a starter that initialises the service and switches the music when it starts.
class IntroStarter : public Platform::Behaviour
{
public:
    std::shared_ptr<const AudioClip> music;
    void OnStarted() override
    {
        // On later entries this is the service kept from the first one, not the copy just built by
        // the scene, so Initialize is called again on a service that is already set up.
        SoundManager* sound = SoundManager::Instance();
        sound->Initialize(nullptr);
        // If music of this name is still playing from the previous entry, the request changes
        // nothing.
        sound->PlayMusic(music, 1.0f);
        sound->PlayUISfx("dialog_open");
    }
};

struct Counts
{
    int sources;
    int listeners;
    int subscriptions;
    friend bool operator==(const Counts&, const Counts&) = default;
    // Found by GoogleTest through argument-dependent lookup, so a failed comparison prints the
    // three numbers instead of raw bytes.
    friend void PrintTo(const Counts& c, std::ostream* out)
    {
        *out << "{sources " << c.sources << ", listeners " << c.listeners << ", subscriptions "
             << c.subscriptions << "}";
    }
};

Counts CountNow()
{
    // The kept service is not among the roots of the loaded scenes, so its sources are counted
    // here and the loop adds only those of the scenes.
    int sources = CountSources(SoundManager::Instance()->GetSceneObject());
    int listeners = 0;
    for (const Platform::Scene& scene : Platform::SceneManager::LoadedScenes())
    {
        for (SceneObject* root : scene.GetRootObjects())
        {
            sources += CountSources(*root);
            listeners +=
                static_cast<int>(root->GetComponentsInChildren<Platform::AudioListener>(true).size());
        }
    }
    return {sources, listeners, Platform::Messenger::ListenerCount(OPTION_CHANGED)};
}

TEST(SoundManagerScenes, EnteringTheGameThreeTimesAddsNoSourcesOrListeners)
{
    auto introMusic = AudioClip::Create("intro", 30.0f);
    Platform::SceneManager::Register(
        "introScene", 1,
        [&]
        {
            // Runs on each load, so each entry builds another service object next to the one that
            // was kept.
            BuildSoundManager();
            SceneObject::Create("Main Camera")->AddComponent<Platform::AudioListener>();
            SceneObject::Create("Intro")->AddComponentWith<IntroStarter>([&](IntroStarter& starter)
                                                                         { starter.music = introMusic; });
        });
    Platform::SceneManager::Register(
        "MainMenu", 0, [] { SceneObject::Create("Main Camera")->AddComponent<Platform::AudioListener>(); });

    std::vector<Counts> inGame;
    std::vector<Counts> inHub;
    for (int entry = 0; entry < 3; ++entry)
    {
        Platform::SceneManager::LoadScene("introScene");
        // Longer than the one-second fade, so the volume check below can ask for exactly 1.
        StepSeconds(1.5f);
        ASSERT_TRUE(SoundManager::IsValidInstance());
        EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), introMusic);
        EXPECT_FLOAT_EQ(SoundManager::Instance()->m_bgmAudioSource->Volume(), 1.0f);
        inGame.push_back(CountNow());

        Platform::SceneManager::LoadScene("MainMenu");
        // Gives the objects of the left scene time to go before counting.
        StepFrames(2);
        inHub.push_back(CountNow());
    }

    // One interface sound for each of the three entries, which shows that the starter reached a
    // working service each time.
    EXPECT_EQ(Heard().Count(AudioEventKind::OneShot, "open"), 3);
    EXPECT_EQ(SoundManager::Instance()->PoolCount(), 50);
    // The service outlives the change to the menu with its 50 + 2 sources and one subscription;
    // the one listener is the menu camera's.
    EXPECT_EQ(inHub[0], (Counts{52, 1, 1}));
    EXPECT_EQ(inHub[1], inHub[0]);
    EXPECT_EQ(inHub[2], inHub[0]);
    // Each later entry brings the scene's own copy of the service, which stays idle and goes with
    // the scene.
    EXPECT_EQ(inGame[0], (Counts{52, 1, 1}));
    // The scene's copy adds only its music and interface sources, 52 + 2. It is never initialised,
    // so it brings neither a pool nor a subscription.
    EXPECT_EQ(inGame[1], (Counts{54, 1, 1}));
    // Equal counts on the second and third entry show that the extra two sources do not pile up.
    EXPECT_EQ(inGame[2], inGame[1]);
}

} // namespace
