#pragma once
// The brick scenes in tests: the game's scenes and screens registered, its services started as
// the intro starts them, and small probes of subscenes.

#include <string>
#include <vector>

#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/table/TableManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/config/Configure.h"
#include "brick/game/scenes/BrickScenes.h"
#include "brick/game/scenes/BrickServices.h"
#include "brick/game/scenes/IntroScene.h"
#include "brick/game/scenes/Subscene.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"

namespace BrickTests
{

// The scenes and screens registered; "introScene" loaded and run until the main scene's first
// subscene is active. False when that does not happen within `frames`.
inline bool EnterBrickGame(int frames = 600)
{
    Talvor::BrickScenes::Register();
    Platform::SceneManager::LoadScene(Talvor::IntroScene::SCENE_NAME);
    return Platform::Runner::RunUntil(
        []
        {
            const Talvor::MainScene* scene = Talvor::MainScene::Instance.Get();
            return scene && scene->Subscenes() && scene->Subscenes()->Current();
        },
        frames);
}

// The active subscene's name; empty when there is none.
inline std::string CurrentSubscene()
{
    const Talvor::MainScene* scene = Talvor::MainScene::Instance.Get();
    const Talvor::Subscene* current = scene && scene->Subscenes() ? scene->Subscenes()->Current() : nullptr;
    return current ? current->m_name : std::string();
}

} // namespace BrickTests
