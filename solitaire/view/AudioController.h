#pragma once
// The solitaire's sound effects, all on one source: card moves, a wrong drop, win, lose, buttons,
// the auto-win offer and hints.

#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform
{
class AudioClip;
class AudioSource;
} // namespace Platform

struct AudioControllerValues
{
    static constexpr int CLIP_COUNT = 7;

    Platform::Handle<Platform::AudioSource> m_Control;
    std::array<std::shared_ptr<const Platform::AudioClip>, CLIP_COUNT> Clip;

    friend bool operator==(const AudioControllerValues&, const AudioControllerValues&) = default;
};

class AudioController : public Platform::Behaviour, public AudioControllerValues
{
public:
    enum ClipIndex
    {
        SORT_CARD = 0,
        WRONG = 1,
        WIN = 2,
        LOSE = 3,
        BUTTON = 4,
        AUTO_WIN = 5,
        SHOW_HINT = 6,
    };

    AudioController() = default;
    AudioController(const AudioController& other) : Platform::Behaviour(other), AudioControllerValues(other)
    {
    }
    static AudioController* instance();

    void OnCreated() override;
    void OnDestroyed() override;

    void PlaySoundSortCard();
    void PlaySoundWrong();
    void PlayWinGame(bool on);
    void PlayLoseGame(bool on);
    void PlayButton(bool on = true);
    void PlayAutoWin(bool on);
    void PlayShowHint(bool on);
    void PlayBackGroundSound();
    void OffBackGroundSound();
    // Every sound of the application: the listener volume 0 when muted, 1 otherwise.
    void Mute(bool ismute);
    bool IsMute() const { return isMute; }

    // The sound with the running instance, when there is one.
    static void SortCard();
    static void Wrong();
    static void Button();

private:
    void OneShotOrStop(ClipIndex clip, bool on);

    static Platform::Handle<AudioController> s_instance;
    bool isMute{false};
};
