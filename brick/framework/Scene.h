#pragma once
// Base of a brick scene's controller. When the scene starts it runs the scene's queued start-up
// steps through a sequencer, then initialises the registered per-scene singletons in ascending
// order. Registrations are process-wide and wait for the next pass.

#include <functional>
#include <string_view>
#include <vector>

#include "brick/framework/Sequencer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Qel
{

class Scene : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Scene";
    static constexpr std::string_view TYPE_NAME = "Scene";

    // One registration waiting for the pass. The owner is the registering component: a
    // registration whose owner is gone by the time of the pass is skipped.
    struct Singleton
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.Scene.Singleton";
        static constexpr std::string_view TYPE_NAME = "Singleton";

        int m_order{0};
        std::function<void()> m_initCallback;
        Platform::Handle<Platform::Component> m_owner;
    };

    // Called once a scene's queued steps are done; the UI manager fills it to hide its progress
    // bar. Empty: nothing to hide.
    using HideProgressHook = void (*)();
    static void SetHideProgressHook(HideProgressHook hook);

    Scene() = default;
    // A copy takes no queued steps and no running sequencer.
    Scene(const Scene& other) : Behaviour(other) {}

    // No duplicate check; the callback runs only while `owner` is alive.
    static void RegisterSingleton(int order, Platform::Component& owner, std::function<void()> initCallback);
    // The initialisation pass: every waiting registration in ascending order, then the list is
    // empty. Registrations made during the pass run in it, after the sorted ones.
    static void InitializeSingleton();
    // Registrations waiting for the next pass.
    static int PendingSingletonCount();

    void RegisterSequencer(Sys::Sequencer::Processor processor);
    // False (and the pass at once) when no steps are queued; true when a sequencer runs them.
    bool StartSequencedProcess();
    // The steps end through this scene's OnEndSequenceProcessor whatever `endCallback` is: the
    // parameter is kept for the callers' signature.
    bool StartSequencedProcess(const Sys::Sequencer::EndCallback& endCallback,
                               const std::vector<Sys::Sequencer::Processor>& processorList);
    // Waits one frame, then starts the queued steps when there are any. Start it on this scene.
    Platform::Routine StartSequencedProcessImpl();

protected:
    // Derived scenes call the base first: their singletons are initialised before their own
    // start-up continues when no steps are queued.
    void OnStarted() override;
    void OnDestroyed() override {}
    virtual void OnEndSequenceProcessor();

private:
    static void RegisterReset();
    std::function<void()> EndCallback();

    Platform::Handle<Sys::Sequencer> m_sequencer;
    std::vector<Sys::Sequencer::Processor> m_processorList;

    static inline std::vector<Singleton> s_singletonList;
    static inline HideProgressHook s_hideProgress{nullptr};
};

} // namespace Qel
