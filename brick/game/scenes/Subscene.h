#pragma once
// A named part of the main scene with its own HUD layer, its own music and an optional start-up
// sequence. Exactly one subscene is active at a time; SubsceneManager switches them.
//
// A subscene of its own (a play mode, the lobby) derives from Subscene and overrides the hooks,
// calling the base first:
//
//   class LobbySubscene : public Subscene
//   {
//       void OnActive(const Qel::UI::Arguments& args) override
//       {
//           Subscene::OnActive(args);            // HUD, music, arguments kept
//           RegisterSequencer(DailyCheckStep);   // steps of this activation only
//       }
//       void OnEndSequenceProcessor() override
//       {
//           Subscene::OnEndSequenceProcessor();  // the steps' holder is gone
//           AskAboutSavedGame();
//       }
//   };
//
// The main scene's builder puts one object per subscene under the manager and sets its values;
// read the activation's arguments with Screens::ScreenArgs(GetArgs()).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/Sequencer.h"
#include "brick/framework/StateMachine.h"
#include "brick/framework/ui/UILayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"

namespace Talvor
{

class SubsceneManager;

struct SubsceneValues
{
    // Matched ignoring letter case.
    std::string m_name;
    // The UI layer opened as the HUD on activation.
    std::string m_hudName;
    // Started with a 1 s fade on activation.
    std::shared_ptr<const Platform::AudioClip> m_bgmAudioClip;

    friend bool operator==(const SubsceneValues&, const SubsceneValues&) = default;
};

class Subscene : public Qel::StateMachine, public SubsceneValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Subscene";
    static constexpr std::string_view TYPE_NAME = "Subscene";
    static constexpr float MUSIC_FADE = 1.0f;

    Subscene() = default;
    Subscene(const Subscene& other) : StateMachine(other), SubsceneValues(other) {}

    // Keeps the registering manager and deactivates the subscene's object.
    virtual void Initialize(SubsceneManager& manager);
    // Keeps the arguments, opens the HUD and starts the music. Subclasses call it first.
    virtual void OnActive(const Qel::UI::Arguments& args);
    // Closes the HUD and drops a start-up sequence still running.
    virtual void OnInactive();
    // The sequence's last step has finished: the steps and their holder are dropped. Subclasses
    // call it first.
    virtual void OnEndSequenceProcessor();

    const Qel::UI::Arguments& GetArgs() const { return m_args; }
    SubsceneManager* Manager() const { return m_manager.Get(); }
    // The HUD of the last activation; none before the first or once it is gone.
    Qel::UI::UILayer* Hud() const { return m_uiHud.Get(); }
    bool IsSequenceRunning() const { return m_sequencer.IsAlive(); }

    // A step of the coming start-up sequence.
    void RegisterSequencer(Qel::Sys::Sequencer::Processor processor);
    // Runs the registered steps; false, and no end call, when none is registered.
    bool StartSequencedProcess();
    // Runs `processorList` on a "[Sequence processor]" child; the end always comes to this
    // subscene's OnEndSequenceProcessor (`endCallback` is kept for the callers' signature).
    bool StartSequencedProcess(const Qel::Sys::Sequencer::EndCallback& endCallback,
                               const std::vector<Qel::Sys::Sequencer::Processor>& processorList);

protected:
    // The state machine's own set-up step keeps its name beside the registration above.
    using StateMachine::Initialize;

private:
    void DropSequence();

    Platform::Handle<Qel::UI::UILayer> m_uiHud;
    Qel::UI::Arguments m_args;
    Platform::Handle<SubsceneManager> m_manager;
    Platform::Handle<Qel::Sys::Sequencer> m_sequencer;
    std::optional<std::vector<Qel::Sys::Sequencer::Processor>> m_processorList;
};

} // namespace Talvor
