/*
 * Tests sound playback from the volume layers and sequences up to the manager and the components
 * that trigger it. A sequence picks an entry, a fallback may replace it, the volumes are
 * multiplied, and the manager plays the result on an audio source as a one-shot or as the source's
 * own clip. The silent backend records playback as events, and the tests read counts, volumes,
 * clips and source ids from that shared record. Controllers register with the manager under their
 * object's name and pass volume, pitch and mute on to their source when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "uni/audio/AnimationEvent_PlaySound.h"
#include "uni/audio/AudioManager.h"
#include "uni/audio/AudioSourceController.h"
#include "uni/audio/Editor_PreviewSoundController.h"
#include "uni/audio/PlaySoundOnClick.h"
#include "uni/audio/SoundAsset.h"
#include "uni/audio/SoundLayer.h"
#include "uni/button/Button.h"

using namespace UniAudio;
using Platform::AudioEventKind;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Prefs;
using Platform::SceneObject;
using Platform::SilentAudioBackend;

namespace
{
using Clip = std::shared_ptr<const Platform::AudioClip>;

// Layers own their parent through a shared pointer. A test that closes a chain into a loop must
// therefore reset one link before it ends, or the layers keep each other alive.
std::shared_ptr<SoundLayer> Layer(float volume, std::shared_ptr<SoundLayer> parent = nullptr,
                                  std::string name = "layer")
{
    auto layer = std::make_shared<SoundLayer>();
    layer->name = std::move(name);
    layer->volume = volume;
    layer->parent = std::move(parent);
    return layer;
}

PlaySoundCommand Entry(Clip clip, float volume = 1.0f)
{
    PlaySoundCommand command;
    command.audioClip = std::move(clip);
    command.volume = volume;
    return command;
}

std::shared_ptr<SoundSequenceAsset> Asset(std::string name, std::vector<PlaySoundCommand> entries,
                                          ESoundSequenceType type = ESoundSequenceType::Sequential)
{
    auto asset = std::make_shared<SoundSequenceAsset>();
    asset->name = std::move(name);
    asset->soundSequence.sequenceType = type;
    // Drops whatever a new sequence starts with, so the list holds exactly the entries passed in.
    // Pick order depends on the entry count, and a leftover entry would shift it.
    asset->soundSequence.sounds.clear();
    for (PlaySoundCommand& entry : entries)
    {
        asset->soundSequence.sounds.push_back({std::move(entry)});
    }
    return asset;
}

const std::deque<Platform::AudioPlaybackEvent>& Events()
{
    return SilentAudioBackend::Instance().Events();
}

// Counts the one-shots recorded so far, not those since the last call. A test that plays several
// times compares with an earlier count or expects the running total.
int OneShots()
{
    return SilentAudioBackend::Instance().Count(AudioEventKind::OneShot);
}

// Walks back from the newest event and skips other kinds, such as a source being started. It
// returns -1 when no one-shot exists, which no expected volume in these tests equals.
float LastOneShotVolume()
{
    for (auto it = Events().rbegin(); it != Events().rend(); ++it)
    {
        if (it->kind == AudioEventKind::OneShot)
        {
            return it->volume;
        }
    }
    return -1.0f;
}

std::string LastOneShotClip()
{
    for (auto it = Events().rbegin(); it != Events().rend(); ++it)
    {
        if (it->kind == AudioEventKind::OneShot)
        {
            return it->clip;
        }
    }
    return {};
}

// Builds an object with a source and a controller for it. Play-on-awake is turned off so that the
// source stays silent until a test plays something. The object's name matters, because the manager
// looks controllers up by it.
AudioSourceController* Controller(std::string_view name)
{
    SceneObject* object = SceneObject::Create(name);
    object->AddComponentWith<Platform::AudioSource>([](Platform::AudioSource& s)
                                                    { s.SetPlayOnAwake(false); });
    return object->AddComponent<AudioSourceController>();
}

// A manager with a main source "Main" and a second source "Music".
class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager comes first so that both controllers can register while they are being
        // added. Created the other way round, they would be unknown until the first frame.
        manager = SceneObject::Create("Audio")->AddComponent<AudioManager>();
        main = Controller("Main");
        music = Controller("Music");
        // Sounds that name no source go to this list, so "Main" receives them and "Music" is
        // reached by name.
        manager->defaultSoundAudioSources = {main};
    }

    Clip clip = Platform::AudioClip::Create("hit", 0.5f);
    Clip other = Platform::AudioClip::Create("pick", 0.5f);
    AudioManager* manager{nullptr};
    AudioSourceController* main{nullptr};
    AudioSourceController* music{nullptr};
};
} // namespace

TEST(SoundLayerTest, VolumesMultiplyDownTheChain)
{
    // Each layer multiplies its own volume by its parent's: 0.5, then 0.5 * 0.5 = 0.25, then 0.25
    // * 0.4 = 0.1. The product is worked out on reading, so silencing the master afterwards
    // reaches the lowest layer at once.
    auto master = Layer(0.5f);
    auto effects = Layer(0.5f, master);
    auto hits = Layer(0.4f, effects);
    EXPECT_FLOAT_EQ(master->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(hits->Volume(), 0.1f);
    master->volume = 0.0f;
    EXPECT_FLOAT_EQ(hits->Volume(), 0.0f);
}

TEST(SoundLayerTest, ALoopingChainIsDetectedAndSilent)
{
    auto a = Layer(0.5f, nullptr, "a");
    auto b = Layer(0.5f, a, "b");
    auto c = Layer(0.5f, b, "c");
    EXPECT_FALSE(c->ChainLoops());
    // Closes the chain c, b, a back to c. From here a walk up the parents has no end, so both
    // ChainLoops and Volume must notice a repeat. Volume then answers 0.
    a->parent = c;
    EXPECT_TRUE(c->ChainLoops());
    EXPECT_TRUE(a->ChainLoops());
    EXPECT_FLOAT_EQ(b->Volume(), 0.0f);
    auto self = Layer(1.0f);
    self->parent = self;
    EXPECT_TRUE(self->ChainLoops());
    // A tail that leads into a loop loops too.
    auto tail = Layer(1.0f, b);
    EXPECT_TRUE(tail->ChainLoops());
    // Cutting one link in each loop lets the shared pointers release the layers.
    a->parent.reset();
    self->parent.reset();
}

TEST_F(AudioManagerTest, OneShotVolumeIsTheEntryTimesItsLayersTimesTheCaller)
{
    auto master = Layer(0.5f);
    auto effects = Layer(0.5f, master);
    // The expected volume is entry * layer chain * sequence master * caller. In the first row that
    // is 0.8 * (0.5 * 0.5) * 1 * 1 = 0.2. The sequence's layer counts only when the entry has
    // none: in the last row the entry's 0.25 is used alone, not multiplied by the sequence layer's
    // 0.5.
    const struct
    {
        const char* name;
        std::shared_ptr<SoundLayer> entryLayer;
        std::shared_ptr<SoundLayer> sequenceLayer;
        float entryVolume;
        float masterVolume;
        float callerVolume;
        float expected;
    } cases[] = {
        {"child 0.5 under parent 0.5, entry 0.8", effects, nullptr, 0.8f, 1.0f, 1.0f, 0.2f},
        {"and a caller volume of 0.5", effects, nullptr, 0.8f, 1.0f, 0.5f, 0.1f},
        {"and a master volume of 0.5", effects, nullptr, 0.8f, 0.5f, 1.0f, 0.1f},
        {"no layer", nullptr, nullptr, 0.8f, 1.0f, 1.0f, 0.8f},
        {"the sequence's layer for an entry without one", nullptr, master, 0.8f, 1.0f, 1.0f, 0.4f},
        {"the entry's layer before the sequence's", effects, master, 1.0f, 1.0f, 1.0f, 0.25f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlaySoundCommand entry = Entry(clip, c.entryVolume);
        entry.soundlayer = c.entryLayer;
        auto asset = Asset("hit", {entry});
        asset->soundSequence.soundLayer = c.sequenceLayer;
        asset->soundSequence.masterVolume = c.masterVolume;
        // The record keeps growing across the cases, so each one checks for exactly one more
        // one-shot than before.
        const int before = OneShots();
        manager->PlaySound(asset, c.callerVolume);
        EXPECT_EQ(OneShots(), before + 1);
        EXPECT_NEAR(LastOneShotVolume(), c.expected, 1e-6f);
    }
}

TEST_F(AudioManagerTest, ALoopingLayerChainPlaysNothing)
{
    auto a = Layer(0.5f, nullptr, "Effects");
    auto b = Layer(0.5f, a, "Hits");
    a->parent = b;
    PlaySoundCommand entry = Entry(clip);
    entry.soundlayer = b;
    LogCapture log;
    manager->PlaySound(Asset("hit", {entry}), 1.0f);
    EXPECT_EQ(OneShots(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sound layer \"Hits\" has a parent chain that loops back"));
    a->parent.reset();
}

TEST_F(AudioManagerTest, AnEntryWithoutAClipPlaysItsFallbacksPick)
{
    auto fallback = Asset("pick", {Entry(other, 0.5f)});
    PlaySoundCommand missing;
    missing.fallbackSoundAsset = fallback;
    missing.volume = 0.1f; // the fallback's values stand, not these
    auto asset = Asset("hit", {missing});
    asset->soundSequence.masterVolume = 0.5f;
    manager->PlaySound(asset, 1.0f);
    EXPECT_EQ(LastOneShotClip(), "pick");
    // The fallback entry's 0.5 times the outer sequence's master volume of 0.5 gives 0.25. Using
    // the missing entry's 0.1 would give 0.05.
    EXPECT_FLOAT_EQ(LastOneShotVolume(), 0.25f);
    // The remembered command is the one finally picked from the fallback, which has no fallback of
    // its own, and not the entry that led there.
    EXPECT_EQ(asset->soundSequence.LastPlaySoundCommand().fallbackSoundAsset, nullptr);
}

TEST_F(AudioManagerTest, ACyclicFallbackChainIsDetectedAndPlaysNothing)
{
    auto first = Asset("first", {PlaySoundCommand{}});
    auto second = Asset("second", {PlaySoundCommand{}});
    first->soundSequence.sounds[0].sound.fallbackSoundAsset = second;
    second->soundSequence.sounds[0].sound.fallbackSoundAsset = first;
    // Sequential picking starts at index 1, so the first play of this asset meets the entry
    // without a clip, whose fallback is the asset itself.
    auto self = Asset("self", {Entry(clip), PlaySoundCommand{}});
    self->soundSequence.sounds[1].sound.fallbackSoundAsset = self;

    for (const auto& asset : {first, second, self})
    {
        SCOPED_TRACE(asset->name);
        LogCapture log;
        manager->PlaySound(asset, 1.0f);
        EXPECT_EQ(OneShots(), 0);
        // The cycle has to be reported once per play, however many assets the chain passes
        // through, and the remembered command must hold no clip.
        EXPECT_EQ(log.Count("Sound fallbacks form a cycle"), 1);
        EXPECT_EQ(asset->soundSequence.LastPlaySoundCommand().audioClip, nullptr);
    }
    // The sequence moved on: its next pick has a clip of its own.
    manager->PlaySound(self, 1.0f);
    EXPECT_EQ(OneShots(), 1);

    // The assets own each other through their fallback pointers, so the entries are cleared to
    // break those cycles.
    first->soundSequence.sounds.clear();
    self->soundSequence.sounds.clear();
}

TEST(SoundSequenceTest, SequentialPicksStartAfterTheFirstEntryAndWrap)
{
    const struct
    {
        // The index moves before the entry is taken. Starting from 0, three entries give 1, 2, 0,
        // while a single entry wraps back to 0 each time.
        int entries;
        std::vector<int> picks;
    } cases[] = {
        {3, {1, 2, 0, 1, 2}},
        {1, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SoundSequence sequence;
        sequence.sounds.resize(static_cast<std::size_t>(c.entries));
        std::vector<int> picks;
        for (std::size_t i = 0; i < c.picks.size(); ++i)
        {
            sequence.NextPlaySoundCommand();
            picks.push_back(sequence.currentIndex);
        }
        EXPECT_EQ(picks, c.picks);
    }
}

TEST(SoundSequenceTest, ShufflePlaysEveryEntryOnceInEachRound)
{
    // A fixed seed makes the shuffles the same on each run.
    Platform::Random::InitState(7);
    SoundSequence sequence;
    sequence.sequenceType = ESoundSequenceType::Shuffle;
    sequence.sounds.resize(4);
    for (int round = 0; round < 5; ++round)
    {
        std::set<int> seen;
        for (int play = 0; play < 4; ++play)
        {
            sequence.NextPlaySoundCommand();
            seen.insert(sequence.currentIndex);
        }
        // Four plays that yield four different indices mean that none was repeated or left out.
        // Several rounds are run so that the check also covers the permutations drawn after the
        // first.
        EXPECT_EQ(seen.size(), 4u) << "round " << round;
    }
    // A changed entry count starts a new permutation.
    sequence.sounds.resize(2);
    sequence.NextPlaySoundCommand();
    EXPECT_EQ(sequence.shuffledIndices.size(), 2u);
}

TEST(SoundSequenceTest, AnEmptySequenceIsLoggedAndPlaysNothing)
{
    SoundSequence sequence;
    sequence.sounds.clear();
    LogCapture log;
    // The command starts with a clip from an earlier use. It has to be emptied as well as refused,
    // or a caller that reuses the command could still play the old sound.
    PlaySoundCommand command = Entry(Platform::AudioClip::Create("stale", 1.0f));
    EXPECT_FALSE(sequence.UpdatePlaySoundCommand(command));
    EXPECT_EQ(command.audioClip, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without entries"));
}

TEST_F(AudioManagerTest, MuteIsStoredUnderMuteAndRestoredByTheNextManager)
{
    // Created with nothing stored: the key is written as sound on.
    EXPECT_EQ(Prefs::GetInt("Mute", -1), 0);
    EXPECT_FALSE(manager->Mute());

    manager->SetMute(true);
    EXPECT_EQ(Prefs::GetInt("Mute", -1), 1);
    EXPECT_TRUE(AudioManager::LastLaunchMute());

    // The first manager must be gone before the next is created, because a second one is refused
    // while an instance exists. DestroyImmediate clears Instance without waiting for a frame.
    Platform::Object::DestroyImmediate(&manager->GetSceneObject());
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    AudioManager* next = SceneObject::Create("Audio")->AddComponent<AudioManager>();
    EXPECT_TRUE(next->Mute());

    next->SetMute(false);
    EXPECT_EQ(Prefs::GetInt("Mute", -1), 0);
}

TEST_F(AudioManagerTest, WhileMutedOneShotsAreDroppedAndSetAndPlayStartsSilently)
{
    manager->SetMute(true);
    // The three calls take different overloads: the default source, a given controller and a bare
    // audio source. Mute has to stop the one-shot in each.
    manager->PlaySound(clip, 1.0f);
    manager->PlaySound(clip, main, 1.0f);
    manager->PlaySound(clip, main->GetAudioSource());
    EXPECT_EQ(OneShots(), 0);

    // A set-and-play sound is started even while muted, so that a loop such as music is already
    // running when the sound comes back on.
    PlaySoundCommand loop = Entry(other, 0.5f);
    loop.setAndPlay = true;
    loop.loop = true;
    loop.audioSourceName = "Music";
    manager->PlaySound(loop, 1.0f);
    Platform::AudioSource* source = music->GetAudioSource();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), other);
    EXPECT_TRUE(source->Loop());
    // Playback starts at once, but mute is read after a frame, when the controller has updated its
    // source. The volume stays at 0.5 because mute is a separate flag, so unmuting has no volume
    // to restore.
    Platform::Testing::StepFrames(1);
    EXPECT_TRUE(source->Mute());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);

    manager->SetMute(false);
    Platform::Testing::StepFrames(1);
    EXPECT_FALSE(source->Mute());
}

TEST_F(AudioManagerTest, TheControllerDrivesItsSourceAfterEachFrame)
{
    main->notAnimatable.baseVolume = 0.5f;
    main->animatedVolumePercent = 0.5f;
    main->notAnimatable.basePitch = 2.0f;
    main->animatedPitchPercent = 0.75f;
    manager->SetAndPlaySound(main, clip, 0.8f, false, 1.0f);
    Platform::Testing::StepFrames(1);
    // Volume is the played 0.8 times the base 0.5 times the animated 0.5, which is 0.2. Pitch is
    // the base 2.0 times the animated 0.75, which is 1.5.
    EXPECT_FLOAT_EQ(main->GetAudioSource()->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(main->GetAudioSource()->Pitch(), 1.5f);
}

TEST_F(AudioManagerTest, AnUnregisteredSourceNameIsLoggedAndTheMainSourcePlays)
{
    PlaySoundCommand command = Entry(clip);
    command.audioSourceName = "Nowhere";
    LogCapture log;
    manager->PlaySound(command, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio source controller : Nowhere not found."));
    // Asserted rather than expected, because reading back() of an empty event list would be
    // undefined.
    ASSERT_EQ(OneShots(), 1);
    EXPECT_EQ(Events().back().source, main->GetAudioSource()->GetId());

    command.audioSourceName = "Music";
    manager->PlaySound(command, 1.0f);
    EXPECT_EQ(Events().back().source, music->GetAudioSource()->GetId());
}

TEST_F(AudioManagerTest, NoActiveMainSourceDropsThePlay)
{
    main->GetSceneObject().SetActive(false);
    LogCapture log;
    manager->PlaySound(clip, 1.0f);
    manager->PlaySound(Entry(clip), 1.0f);
    EXPECT_EQ(OneShots(), 0);
    // Both the clip and the command overload drop the sound, and each logs its own message.
    EXPECT_EQ(log.Count("No Audio Source Controller Available!"), 2);
}

TEST_F(AudioManagerTest, SoundsAreCallableByTheirAssetNames)
{
    Platform::Object::DestroyImmediate(&manager->GetSceneObject());
    LogCapture log;
    auto* named = SceneObject::Create("Audio")->AddComponentWith<AudioManager>(
        [&](AudioManager& m)
        {
            // The names are looked through while the manager is being added, so the list is set in
            // the callback. It holds a null, which must be passed over, and two assets called
            // "hit". The first keeps the name, so the clip played below is "hit" and not "pick".
            m.soundAssetsCallableByName = {Asset("hit", {Entry(clip)}), nullptr,
                                           Asset("hit", {Entry(other)})};
            m.defaultSoundAudioSources = {main};
        });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a second sound is named \"hit\""));
    named->PlaySound("hit", 1.0f);
    EXPECT_EQ(LastOneShotClip(), "hit");
    named->PlaySound("nothing", 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound not found : nothing"));
    // The typed empty pointer selects the asset overload, where null is logged and nothing plays.
    named->PlaySound(std::shared_ptr<SoundAsset>(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundAsset null"));
}

TEST_F(AudioManagerTest, ControllersRegisterByObjectNameOnce)
{
    EXPECT_EQ(manager->FindAudioSourceController("Music"), music);
    LogCapture log;
    Controller("Music");
    EXPECT_EQ(manager->FindAudioSourceController("Music"), music);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a second audio source controller is named \"Music\""));
    Platform::Object::DestroyImmediate(&music->GetSceneObject());
    // A controller refused for its duplicate name is not kept in reserve. Once the registered one
    // is destroyed, the name finds nothing even though the other object still exists.
    EXPECT_EQ(manager->FindAudioSourceController("Music"), nullptr);
}

TEST_F(AudioManagerTest, ASecondManagerWarnsAndRemovesItsObject)
{
    LogCapture log;
    SceneObject::Create("Audio 2")->AddComponent<AudioManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A singleton can only be instantiated once!"));
    EXPECT_EQ(AudioManager::Instance(), manager);
}

TEST_F(AudioManagerTest, AClickPlaysItsSound)
{
    SceneObject* object = SceneObject::Create("Button");
    Platform::UI::Button* button = object->AddComponent<Platform::UI::Button>();
    object->AddComponentWith<PlaySoundOnClick>([&](PlaySoundOnClick& p)
                                               { p.sound.soundAsset = Asset("click", {Entry(clip)}); });
    button->Press();
    EXPECT_EQ(OneShots(), 1);

    auto* invalid = SceneObject::Create("Broken")->AddComponent<PlaySoundOnClick>();
    LogCapture log;
    // Called directly, since this object has no button. The warning describes the sound property
    // and names the object and component, so that a missing asset can be traced to its place in
    // the scene.
    invalid->OnClick();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Sound not valid : [SoundProperty] Type : Asset Sound Asset : null"
                             " Played by Broken (PlaySoundOnClick)"));
}

TEST_F(AudioManagerTest, TheFrameworksButtonPlaysTheSoundOnEachClick)
{
    SceneObject* object = SceneObject::Create("Both");
    Platform::UI::Button* uiButton = object->AddComponent<Platform::UI::Button>();
    UniButton::Button* button = object->AddComponent<UniButton::Button>();
    object->AddComponentWith<PlaySoundOnClick>([&](PlaySoundOnClick& p)
                                               { p.sound.soundAsset = Asset("click", {Entry(clip)}); });
    // This button counts a click on release, so the press alone plays nothing. The UI button
    // further down plays on the press itself.
    button->Press();
    EXPECT_EQ(OneShots(), 0);
    button->Release();
    EXPECT_EQ(OneShots(), 1);
    // A cancelled press is no click.
    button->Press();
    button->Cancel();
    EXPECT_EQ(OneShots(), 1);
    // The UI button on the same object plays too.
    uiButton->Press();
    EXPECT_EQ(OneShots(), 2);
}

TEST_F(AudioManagerTest, AnAnimationPlaysItsSoundOncePerRaise)
{
    auto* player = SceneObject::Create("Anim")->AddComponentWith<AnimationEvent_PlaySound>(
        [&](AnimationEvent_PlaySound& a) { a.sound.soundAsset = Asset("whoosh", {Entry(clip)}); });
    Platform::Testing::StepFrames(1);
    player->playSound = true;
    // The flag stays up for three frames but plays once, because only the change from down to up
    // counts. It must be seen down for a frame before it can play again.
    Platform::Testing::StepFrames(3);
    EXPECT_EQ(OneShots(), 1);
    player->playSound = false;
    Platform::Testing::StepFrames(1);
    player->playSound = true;
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(OneShots(), 2);

    // A direction filter needs an animator to compare with.
    player->playFilter = AnimationEvent_PlaySound::EPlayFilter::DontPlayInReverse;
    // With no animator on the object the direction is unknown, so the filtered sound is not played
    // and the count stays at 2.
    player->PlaySound();
    EXPECT_EQ(OneShots(), 2);
}

TEST(AudioWithoutManagerTest, ComponentsPlayNothingAndLog)
{
    AudioSourceController* controller = Controller("Lonely");
    SceneObject* object = SceneObject::Create("Button");
    Platform::UI::Button* button = object->AddComponent<Platform::UI::Button>();
    object->AddComponentWith<PlaySoundOnClick>([](PlaySoundOnClick& p)
                                               { p.sound.type = SoundProperty::EPropertyType::ByName; });
    auto* player = SceneObject::Create("Anim")->AddComponentWith<AnimationEvent_PlaySound>(
        [](AnimationEvent_PlaySound& a) { a.sound.type = SoundProperty::EPropertyType::ByName; });
    // Capturing starts after the components are made, so the controller's warning has to come from
    // the first frame and not from its creation.
    LogCapture log;
    Platform::Testing::StepFrames(1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "AudioSourceController on \"Lonely\" found no audio manager."));
    button->Press();
    player->PlaySoundByName("anything");
    player->playSound = true;
    Platform::Testing::StepFrames(1);
    // One message each comes from the button press, the call by name and the raised flag. The
    // controller's own warning is worded differently and is not counted.
    EXPECT_EQ(log.Count("No audio manager: "), 3);
    EXPECT_EQ(OneShots(), 0);
    EXPECT_FALSE(controller->GetAudioSource()->Mute());
}

TEST(AudioWithoutManagerTest, AControllerCreatedBeforeTheManagerRegistersAtStart)
{
    AudioSourceController* early = Controller("Early");
    AudioManager* manager = SceneObject::Create("Audio")->AddComponent<AudioManager>();
    EXPECT_EQ(manager->FindAudioSourceController("Early"), nullptr);
    // The controller found no manager when it was added, so it registers when it starts in the
    // first frame.
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(manager->FindAudioSourceController("Early"), early);
}

TEST(PreviewSoundTest, ThePreviewObjectGoesOnceItsSourceStops)
{
    SceneObject* object = SceneObject::Create("Preview");
    auto* source = object->AddComponentWith<Platform::AudioSource>([](Platform::AudioSource& s)
                                                                   { s.SetPlayOnAwake(false); });
    source->SetClip(Platform::AudioClip::Create("preview", 0.1f));
    source->Play();
    Editor_PreviewSoundController::Create(*source);
    // The handle turns false once the object is destroyed, which a raw pointer could not show. The
    // 0.1 second clip must still be playing after two frames and be over by the twelfth.
    const Platform::Handle<SceneObject> handle(object);
    Platform::Testing::StepFrames(2);
    EXPECT_TRUE(handle);
    Platform::Testing::StepFrames(10);
    EXPECT_FALSE(handle);
}
