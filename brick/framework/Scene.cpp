/*
 * Drives a scene's start-up from OnStarted to the singleton pass. Queued steps are copied into a
 * sequencer on a child object, whose end callback leads back to OnEndSequenceProcessor; with no
 * steps queued that method is called directly. The singleton list and the progress hook are shared
 * by all scenes, while the steps and the sequencer belong to one scene.
 */
#include "brick/framework/Scene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "brick/framework/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"

namespace Qel
{

namespace
{
constexpr std::string_view INITIALIZE_SINGLETON_TRACE = "Initialize Singleton: ";
constexpr std::string_view START_SEQUENCED_TRACE = "Start sequenced processor.";
constexpr std::string_view END_SEQUENCED_TRACE = "End sequenced processor.";
} // namespace

void Scene::SetHideProgressHook(HideProgressHook hook)
{
    RegisterReset();
    s_hideProgress = hook;
}

void Scene::RegisterSingleton(int order, Platform::Component& owner, std::function<void()> initCallback)
{
    RegisterReset();
    s_singletonList.push_back(
        Singleton{order, std::move(initCallback), Platform::Handle<Platform::Component>(owner)});
}

void Scene::InitializeSingleton()
{
    if (s_singletonList.empty())
    {
        return;
    }
    // Stable, so equal orders keep their registration order: orders 2, 1, 1 run as the first 1,
    // the second 1, then 2.
    std::stable_sort(s_singletonList.begin(), s_singletonList.end(),
                     [](const Singleton& a, const Singleton& b) { return a.m_order < b.m_order; });
    const std::string trace = std::string(INITIALIZE_SINGLETON_TRACE) + std::string(Singleton::TYPE_NAME);
    // By index with the length re-read: a callback may register more, which run in this pass.
    for (std::size_t i = 0; i < s_singletonList.size(); ++i)
    {
        // Moved out, not referenced: a callback that registers another singleton can reallocate
        // the vector while this entry's function is still running.
        Singleton entry = std::move(s_singletonList[i]);
        // Destroyed since it registered (unloaded with its scene): nothing to initialise.
        if (!entry.m_owner || !entry.m_initCallback)
        {
            continue;
        }
        Log::Trace(trace);
        entry.m_initCallback();
    }
    s_singletonList.clear();
}

int Scene::PendingSingletonCount()
{
    return static_cast<int>(s_singletonList.size());
}

void Scene::RegisterSequencer(Sys::Sequencer::Processor processor)
{
    m_processorList.push_back(std::move(processor));
}

bool Scene::StartSequencedProcess()
{
    if (m_processorList.empty())
    {
        // When no sequencer is held, this skips the progress hook and goes straight to the
        // singleton pass.
        OnEndSequenceProcessor();
        return false;
    }
    return StartSequencedProcess(EndCallback(), m_processorList);
}

bool Scene::StartSequencedProcess(const Sys::Sequencer::EndCallback& /*endCallback*/,
                                  const std::vector<Sys::Sequencer::Processor>& processorList)
{
    Log::Trace(START_SEQUENCED_TRACE);
    Platform::SceneObject* holder =
        Platform::SceneObject::Create(Sys::Sequencer::OBJECT_NAME, &GetTransform());
    auto* sequencer = holder->AddComponent<Sys::Sequencer>();
    if (!sequencer)
    {
        return false;
    }
    m_sequencer = sequencer;
    sequencer->Initialize(EndCallback());
    for (const Sys::Sequencer::Processor& step : processorList)
    {
        sequencer->AddProcessor(step);
    }
    // Run comes after the steps are added: on an empty queue the run would finish at once and
    // leave later additions waiting.
    sequencer->Run();
    return true;
}

Platform::Routine Scene::StartSequencedProcessImpl()
{
    co_await Platform::NextFrame{};
    if (!m_processorList.empty())
    {
        StartSequencedProcess(EndCallback(), m_processorList);
    }
}

void Scene::OnStarted()
{
    StartSequencedProcess();
}

void Scene::OnEndSequenceProcessor()
{
    Log::Trace(END_SEQUENCED_TRACE);
    // Guards the clean-up, so an end without a sequencer neither hides the progress bar nor clears
    // the queue.
    if (m_sequencer)
    {
        if (s_hideProgress)
        {
            s_hideProgress();
        }
        // Without this, a later StartSequencedProcess would play the same steps again.
        m_processorList.clear();
        Platform::Object::Destroy(&m_sequencer->GetSceneObject());
        m_sequencer.Reset();
    }
    // Outside the guard, so the singletons are initialised on both paths, and after the steps when
    // there were some.
    InitializeSingleton();
}

std::function<void()> Scene::EndCallback()
{
    // Holds a handle instead of a bare this, because the scene may be destroyed while a step is
    // still being waited for.
    return [self = Platform::Handle<Scene>(this)]
    {
        if (self)
        {
            self->OnEndSequenceProcessor();
        }
    };
}

void Scene::RegisterReset()
{
    static const Platform::ResetHook s_reset{[]
                                             {
                                                 s_singletonList.clear();
                                                 s_hideProgress = nullptr;
                                             }};
}

} // namespace Qel
