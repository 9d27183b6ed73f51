#pragma once
// Scenes are registered by name with a build index and a builder that creates their objects.
// A load takes effect at the start of the next frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Platform
{

enum class LoadSceneMode
{
    Single,
    Additive,
};

struct Scene
{
    SceneId id;
    std::string name;
    int buildIndex{-1};
    bool IsValid() const { return id.value >= 0; }
    std::vector<SceneObject*> GetRootObjects() const;
};

// Progress of an asynchronous load: 0.9 once the scene is ready; held there while activation is
// not allowed; the switch happens at the start of the frame after activation is allowed.
class AsyncLoad
{
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool AllowActivation() const { return m_allowActivation; }
    void SetAllowActivation(bool allow) { m_allowActivation = allow; }

private:
    friend class SceneManager;
    std::string m_name;
    float m_progress{0.0f};
    bool m_allowActivation{true};
    bool m_done{false};
    bool m_ready{false};
    std::int64_t m_requestFrame{0};
};

class SceneManager
{
public:
    using Builder = std::function<void()>;

    static void Register(std::string_view name, int buildIndex, Builder builder);
    static bool IsRegistered(std::string_view name);
    static int SceneCountInBuild();

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static std::vector<Scene> LoadedScenes();

    // Told after a loaded scene's objects got their created hooks, before any started hook.
    static Event<const Scene&, LoadSceneMode>& SceneLoaded();

    // Frame phase 1.
    static void ProcessPendingLoad();
    static void ResetForTests();
};

} // namespace Platform
