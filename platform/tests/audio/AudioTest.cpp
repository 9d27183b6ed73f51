/*
 * Drives audio sources through simulated frames and checks their play state, clip position, volume
 * and the events a back end receives. Sources get clips that are just a name and a length, so the
 * tests measure time instead of sound. Frames moves the clock on by sixtieths of a second, and the
 * expected positions follow from the number of frames. What was heard is read either from the
 * shared SilentAudioBackend log or from a Recorder installed in its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace Platform;

namespace
{
// Each frame is 1/60 s, so 6 frames are 0.1 s and 15 are 0.25 s. The clip lengths and expected
// positions below are worked out from this step.
void Frames(int n)
{
    Runner::Step(n, 1.0f / 60.0f);
}

// Play on awake is switched off in the initialiser, which runs before the component's created
// hook. Switching it off on the returned source would come too late to hold back the automatic
// start.
AudioSource& Source(const char* name = "speaker")
{
    return *SceneObject::Create(name)->AddComponentWith<AudioSource>([](AudioSource& s)
                                                                     { s.SetPlayOnAwake(false); });
}

// What a real back end would be told.
class Recorder : public AudioBackend
{
public:
    std::vector<std::string> calls;
    // The start position is kept in whole tenths of a second, cut off and not rounded: 0.25 s is
    // written as 2.
    void OnSourceStarted(const AudioSource&, const AudioClip& clip, float from) override
    {
        calls.push_back("start " + clip.Name() + " " + std::to_string(static_cast<int>(from * 10.0f)));
    }
    void OnSourceStopped(const AudioSource&, bool ended) override
    {
        calls.push_back(ended ? "ended" : "stopped");
    }
    // Adding 0.5 before the cast rounds to the nearest percent, so float error just below a whole
    // number does not lose a point.
    void OnVolumeChanged(const AudioSource&, float volume) override
    {
        calls.push_back("volume " + std::to_string(static_cast<int>(volume * 100.0f + 0.5f)));
    }
    void OnOneShot(const AudioSource&, const AudioClip& clip, float volume) override
    {
        calls.push_back("shot " + clip.Name() + " " +
                        std::to_string(static_cast<int>(volume * 100.0f + 0.5f)));
    }
};
} // namespace

// 0.25 s is 15 frames: the shot still sounds after 14 and is over after the fifteenth. PlayOneShot
// alone makes IsPlaying true, with no clip set on the source.
TEST(AudioTest, OneShotEndsAfterItsClipLength)
{
    AudioSource& source = Source();
    const auto click = AudioClip::Register("Sounds/click", 0.25f);
    source.PlayOneShot(AudioClip::Find("Sounds/click"));
    EXPECT_TRUE(source.IsPlaying());
    Frames(14);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    const SilentAudioBackend& silent = SilentAudioBackend::Instance();
    EXPECT_EQ(silent.Count(AudioEventKind::OneShot, "Sounds/click"), 1);
    ASSERT_EQ(silent.Count(AudioEventKind::OneShotEnded, "Sounds/click"), 1);
    // The first and last events are this shot's start and end only if the log held nothing from
    // earlier tests.
    EXPECT_NEAR(silent.Events().back().time - silent.Events().front().time, 0.25, 1e-3);
}

// The 0.1 s hits last 6 frames, so both are gone after 12. The looping clip is not disturbed by
// them and stands at 12/60 = 0.2 s.
TEST(AudioTest, OneShotsLayerOverTheClip)
{
    AudioSource& source = Source();
    source.SetClip(AudioClip::Create("music", 10.0f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(AudioClip::Create("hit", 0.1f), 0.5f);
    source.PlayOneShot(AudioClip::Create("hit", 0.1f), 0.5f);
    EXPECT_EQ(source.OneShotCount(), 2);
    Frames(12);
    EXPECT_EQ(source.OneShotCount(), 0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-3f);
}

// 45 frames are 0.75 s. The single play ended at 0.5 s and its position went back to 0, while the
// loop wrapped to 0.75 - 0.5 = 0.25 s.
TEST(AudioTest, ClipStopsAtItsEndUnlessItLoops)
{
    AudioSource& once = Source("once");
    AudioSource& looped = Source("looped");
    once.SetClip(AudioClip::Create("jingle", 0.5f));
    looped.SetClip(AudioClip::Create("jingle", 0.5f));
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    Frames(45);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.Time(), 0.0f);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.25f, 1e-3f);
    // Both sources play a clip of the same name, so a count of one also shows that the loop's wrap
    // is not reported as an end.
    EXPECT_EQ(SilentAudioBackend::Instance().Count(AudioEventKind::Ended, "jingle"), 1);
}

TEST(AudioTest, SoundRunsOnRealTimeAtItsPitch)
{
    AudioSource& normal = Source();
    AudioSource& fast = Source();
    normal.SetClip(AudioClip::Create("engine", 4.0f));
    fast.SetClip(AudioClip::Create("engine", 4.0f));
    fast.SetPitch(2.0f);
    normal.Play();
    fast.Play();
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(normal.Time(), 0.5f, 1e-3f) << "the time scale does not slow sound";
    EXPECT_NEAR(fast.Time(), 1.0f, 1e-3f);
}

// Two kinds of pause are checked: the source's own, and the listener's, which a source can opt out
// of. Neither may lose the position.
TEST(AudioTest, PausesHoldTheClip)
{
    AudioSource& source = Source();
    AudioSource& menu = Source("menu");
    source.SetClip(AudioClip::Create("music", 10.0f));
    menu.SetClip(AudioClip::Create("menu", 10.0f));
    menu.SetIgnoreListenerPause(true);
    source.Play();
    menu.Play();
    Frames(6);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Frames(6);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3f);
    source.UnPause();
    AudioListener::SetPaused(true);
    Frames(6);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3f);
    // The menu source ignored the listener's pause and was never paused itself, so it has run for
    // all 18 frames, 0.3 s.
    EXPECT_NEAR(menu.Time(), 0.3f, 1e-3f);
    AudioListener::SetPaused(false);
    Frames(6);
    EXPECT_NEAR(source.Time(), 0.2f, 1e-3f);
}

// The object is inactive while the source is added, which holds back play on awake until
// SetActive(true). This source is built without the Source helper because it needs play on awake
// left on.
TEST(AudioTest, DisablingStopsAndEnablingPlaysOnAwake)
{
    SceneObject* o = SceneObject::Create("ambience");
    o->SetActive(false);
    AudioSource* source = o->AddComponentWith<AudioSource>(
        [](AudioSource& s)
        {
            s.SetClip(AudioClip::Create("wind", 3.0f));
            s.SetLoop(true);
        });
    EXPECT_FALSE(source->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    LogCapture log;
    // Playing a disabled source does nothing but log a warning, which names the object so the
    // caller can be found.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ambience"));
}

// Effective volume is the product of source volume, group gain and listener volume. The group gain
// is 10^(dB/20), so -6.0206 dB is a gain of 0.5 and the result is 0.5 x 0.5 = 0.25.
TEST(AudioTest, MixerParametersInDecibelsSetTheGroupGain)
{
    auto mixer = AudioMixer::Create("Main");
    auto sound = mixer->AddGroup("Sound");
    mixer->ExposeParameter("SoundVolume", 0.0f, sound);
    AudioSource& source = Source();
    source.SetOutputGroup(sound);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.5f);
    EXPECT_TRUE(mixer->SetFloat("SoundVolume", -6.0206f));
    EXPECT_NEAR(source.EffectiveVolume(), 0.25f, 1e-4f);
    // By the formula -80 dB would still leave a gain of 0.0001; the floor has to give exactly
    // zero. GetFloat nevertheless returns the -80 that was set, not a value worked back from the
    // gain.
    EXPECT_TRUE(mixer->SetFloat("SoundVolume", -80.0f));
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.0f) << "-80 dB is silence";
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("SoundVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    // Clearing drops the override, and the parameter returns to the 0 dB it was exposed with.
    EXPECT_TRUE(mixer->ClearFloat("SoundVolume"));
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.5f);
    LogCapture log;
    // Setting a name that was never exposed returns false and logs one line.
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", 0.0f));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/Sound").size(), 1u);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.25f);
}

// The theme lasts 6 frames and 7 are stepped, so it ends by itself before Stop. The coin lasts 1 s
// and is still sounding then, and Stop is reported as "stopped". Muting reaches the back end as
// volume 0, also for a shot started while muted.
TEST(AudioTest, InstalledBackEndHearsWhatThePlayerHears)
{
    Recorder recorder;
    AudioBackend::Install(&recorder);
    AudioSource& source = Source();
    source.SetClip(AudioClip::Create("theme", 0.1f));
    source.Play();
    Frames(1);
    source.SetMute(true);
    Frames(1);
    source.PlayOneShot(AudioClip::Create("coin", 1.0f), 0.5f);
    source.SetMute(false);
    Frames(5);
    source.Stop();
    // The recorder is a local whose address was handed over, so it must be uninstalled before the
    // test returns.
    AudioBackend::Install(nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"start theme 0", "volume 100", "volume 0",
                                                        "shot coin 0", "volume 100", "ended", "stopped"}));
}
