/*
 * Turns scene names into build indices and registers builders under them. Launch-table scenes are
 * numbered by their first appearance in the table, and other names follow in the order they were
 * first asked for, remembered in a list until the reset hook clears it.
 */
#include "shell/GameSceneRegistry.h"

#include <string>
#include <vector>

#include "platform/core/ResetHook.h"
#include "shell/MainAll.h"

namespace
{
// Scenes outside the launch table, in order of their first registration.
std::vector<std::string>& OtherScenes()
{
    static std::vector<std::string> s_scenes;
    static const Platform::ResetHook s_reset{[] { s_scenes.clear(); }};
    return s_scenes;
}
} // namespace

// With table scenes A, B, A, C the results are A 4, B 5 and C 6; the first other scene gets 7.
// Merely asking about an unknown name reserves its index, so the order of calls decides the
// numbering.
int GameSceneRegistry::BuildIndexOf(std::string_view scene)
{
    std::vector<std::string_view> seen;
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        bool repeated = false;
        for (std::string_view name : seen)
        {
            repeated = repeated || name == entry.scene;
        }
        if (repeated)
        {
            continue;
        }
        if (scene == entry.scene)
        {
            return FIRST_GAME_BUILD_INDEX + static_cast<int>(seen.size());
        }
        seen.push_back(entry.scene);
    }
    std::vector<std::string>& others = OtherScenes();
    std::size_t position = 0;
    while (position < others.size() && others[position] != scene)
    {
        ++position;
    }
    if (position == others.size())
    {
        others.emplace_back(scene);
    }
    return FIRST_GAME_BUILD_INDEX + static_cast<int>(seen.size() + position);
}

void GameSceneRegistry::Register(std::string_view scene, Platform::SceneManager::Builder builder)
{
    Platform::SceneManager::Register(scene, BuildIndexOf(scene), std::move(builder));
}
