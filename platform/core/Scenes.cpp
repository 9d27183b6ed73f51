/*
 * Turns requests to load a scene into changes of the world, made at one point of the frame.
 * Requests are checked against the registry and queued by name. ProcessPendingLoad moves
 * asynchronous loads that may switch into the same queue, then drains it in order through
 * CarryOut, which unloads, creates, builds and announces. They share the state in S(), so a load
 * requested by a builder or a sceneLoaded listener joins the queue being drained and is carried
 * out in the same call.
 */
#include "platform/core/Scenes.h"

#include <deque>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/detail/World.h"

namespace Platform
{

namespace
{
struct Registration
{
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct PendingLoad
{
    std::string name;
    LoadSceneMode mode;
};

struct SceneState
{
    std::vector<Registration> registry;
    std::deque<PendingLoad> pending;
    std::vector<std::shared_ptr<AsyncLoad>> async;
    Event<const Scene&, LoadSceneMode> sceneLoaded;
};

// Built at first use, so a scene can be registered from another file's static initialiser.
SceneState& S()
{
    static SceneState s_state;
    return s_state;
}

const Registration* FindByName(std::string_view name)
{
    for (const Registration& r : S().registry)
    {
        if (r.name == name)
        {
            return &r;
        }
    }
    return nullptr;
}

// Indexes are not checked for duplicates: if two scenes have index 3, the one registered first is
// found.
const Registration* FindByIndex(int index)
{
    for (const Registration& r : S().registry)
    {
        if (r.buildIndex == index)
        {
            return &r;
        }
    }
    return nullptr;
}

Scene ToScene(const SceneRecord& record)
{
    return Scene{record.id, record.name, record.buildIndex};
}

void CarryOut(const PendingLoad& load)
{
    const Registration* registration = FindByName(load.name);
    if (!registration)
    {
        return;
    }
    if (load.mode == LoadSceneMode::Single)
    {
        // Ids are collected before the first unload, so the walk does not depend on what
        // UnloadScene does to the world's list.
        std::vector<SceneId> unload;
        for (SceneRecord* scene : World::LoadedScenes())
        {
            if (scene->id.value != World::PERSISTENT_SCENE)
            {
                unload.push_back(scene->id);
            }
        }
        for (SceneId id : unload)
        {
            World::UnloadScene(id);
        }
    }
    SceneRecord& record = World::CreateScene(registration->name, registration->buildIndex);
    const SceneId previousActive = World::ActiveScene().id;
    // Only the id is kept across the builder call; the record is looked up again afterwards.
    const SceneId id = record.id;
    // The new scene is active while its builder runs, in both modes; an additive load then gives
    // the place back to the previous scene.
    World::SetActiveScene(id);
    // Copy: a builder may register further scenes.
    const SceneManager::Builder builder = registration->builder;
    {
        // The inner braces end the batch before the active scene is restored and sceneLoaded is
        // raised.
        HookBatch batch;
        if (builder)
        {
            builder();
        }
    }
    if (load.mode == LoadSceneMode::Additive)
    {
        World::SetActiveScene(previousActive);
    }
    const SceneRecord* loaded = World::FindScene(id);
    S().sceneLoaded.Invoke(ToScene(*loaded), load.mode);
}
} // namespace

// A Scene is a snapshot, but its roots are looked up by id at each call; once the scene is gone
// the result is empty.
std::vector<SceneObject*> Scene::GetRootObjects() const
{
    const SceneRecord* record = World::FindScene(id);
    return record ? record->roots : std::vector<SceneObject*>{};
}

// A known name keeps its place and gets the new index and builder, so names stay unique and a load
// already queued uses the newer builder.
void SceneManager::Register(std::string_view name, int buildIndex, Builder builder)
{
    for (Registration& r : S().registry)
    {
        if (r.name == name)
        {
            r.buildIndex = buildIndex;
            r.builder = std::move(builder);
            return;
        }
    }
    S().registry.push_back(Registration{std::string(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name)
{
    return FindByName(name) != nullptr;
}

// A negative index marks a scene that can be loaded by name but is not counted: indexes 0, 1 and
// -1 give 2.
int SceneManager::SceneCountInBuild()
{
    int count = 0;
    for (const Registration& r : S().registry)
    {
        count += r.buildIndex >= 0 ? 1 : 0;
    }
    return count;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    if (!FindByName(name))
    {
        Log::Error("Scene \"" + std::string(name) +
                   "\" cannot be loaded: no scene of that name is registered.");
        return;
    }
    S().pending.push_back(PendingLoad{std::string(name), mode});
}

// The index becomes a name here, so giving the scene another index later does not change what this
// request loads.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    const Registration* r = FindByIndex(buildIndex);
    if (!r)
    {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " cannot be loaded: none is registered.");
        return;
    }
    S().pending.push_back(PendingLoad{r->name, mode});
}

// Returns nullptr for an unknown name, so callers must check. The queue shares the operation with
// the caller, and the load goes on if the caller lets go of it.
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name)
{
    if (!FindByName(name))
    {
        Log::Error("Scene \"" + std::string(name) +
                   "\" cannot be loaded: no scene of that name is registered.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->m_name = std::string(name);
    op->m_requestFrame = Time::FrameCount();
    S().async.push_back(op);
    return op;
}

Scene SceneManager::GetActiveScene()
{
    return ToScene(World::ActiveScene());
}

std::vector<Scene> SceneManager::LoadedScenes()
{
    std::vector<Scene> out;
    for (SceneRecord* record : World::LoadedScenes())
    {
        if (record->id.value != World::PERSISTENT_SCENE)
        {
            out.push_back(ToScene(*record));
        }
    }
    return out;
}

Event<const Scene&, LoadSceneMode>& SceneManager::SceneLoaded()
{
    return S().sceneLoaded;
}

// With one call per frame, a load requested in frame 10 becomes ready in frame 11 and switches in
// frame 12 at the earliest, because activation is tested before readiness is set.
void SceneManager::ProcessPendingLoad()
{
    SceneState& s = S();
    // Asynchronous loads: ready (0.9) one frame after the request, switched at the start of the frame
    // after activation is allowed.
    for (std::size_t i = 0; i < s.async.size();)
    {
        std::shared_ptr<AsyncLoad> op = s.async[i];
        if (op->m_ready && op->m_allowActivation)
        {
            // Erasing moves the next operation to index i, so i must not advance here.
            s.async.erase(s.async.begin() + static_cast<std::ptrdiff_t>(i));
            s.pending.push_back(PendingLoad{op->m_name, LoadSceneMode::Single});
            op->m_progress = 1.0f;
            op->m_done = true;
            continue;
        }
        if (!op->m_ready && Time::FrameCount() > op->m_requestFrame)
        {
            op->m_ready = true;
            op->m_progress = 0.9f;
        }
        ++i;
    }
    while (!s.pending.empty())
    {
        // Taken off the queue first, so requests made while it is carried out line up behind it.
        const PendingLoad load = s.pending.front();
        s.pending.pop_front();
        CarryOut(load);
    }
}

void SceneManager::ResetForTests()
{
    SceneState& s = S();
    s.registry.clear();
    s.pending.clear();
    s.async.clear();
    s.sceneLoaded.Clear();
}

} // namespace Platform
