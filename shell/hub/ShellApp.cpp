#include "shell/hub/ShellApp.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/services/CrashReporter.h"
#include "platform/ui/Button.h"
#include "shell/GameSceneRegistry.h"
#include "shell/LoadingBackMM.h"
#include "shell/MainAll.h"
#include "shell/hub/scenes/ShellScenes.h"

using namespace Platform;

namespace
{
constexpr const char* SCENE_LINE = "scene: ";
constexpr const char* MISSED_LINE = "tour stopped: did not reach ";
constexpr const char* MISSING_BUTTON_LINE = "tour stopped: the hub has no button ";
constexpr const char* MISSING_HOME_LINE = "tour stopped: no way home from ";
constexpr float TOUR_FRAME = 1.0f / 60.0f;
// Longest wait for a scene: the splash and the loading screen take 9 s together.
constexpr int MAX_FRAMES_PER_STEP = 60 * 20;
// Frames spent in each game before going home.
constexpr int FRAMES_IN_GAME = 30;

// Scenes whose games are built elsewhere; the shell registers stand-ins until they arrive.
bool IsBuiltElsewhere(const LaunchEntry& entry)
{
    return entry.index == MainAll::_PlayOrvanaBall || entry.index == MainAll::_PlaySnake ||
           entry.index == MainAll::_PlaySolite || entry.index == MainAll::_PlayRunBreaker;
}

bool ReachScene(const char* name, const ShellApp::Printer& printer)
{
    // Runs frames until the active scene has the wanted name. The limit is 1200 frames of 1/60 s,
    // so 20 s of simulated time.
    const bool reached = Runner::RunUntil([name] { return SceneManager::GetActiveScene().name == name; },
                                          MAX_FRAMES_PER_STEP, TOUR_FRAME);
    if (!reached)
    {
        printer(std::string(MISSED_LINE) + name);
    }
    return reached;
}

bool PressHubButton(int index, const ShellApp::Printer& printer)
{
    const std::string name = ShellScenes::HubButtonName(index);
    SceneObject* object = SceneObject::Find(name);
    UI::Button* button = object ? object->GetComponent<UI::Button>() : nullptr;
    if (!button)
    {
        printer(MISSING_BUTTON_LINE + name);
        return false;
    }
    button->Press();
    return true;
}

// The game scene's own home: its home button when it has the shell's, else its MainAll.
bool GoHome(const ShellApp::Printer& printer)
{
    // A game may bring its own scene without the shell's button. An object of that name that has
    // no button component also falls through to the search below.
    if (SceneObject* object = SceneObject::Find(ShellScenes::HOME_BUTTON))
    {
        if (UI::Button* button = object->GetComponent<UI::Button>())
        {
            button->Press();
            return true;
        }
    }
    // Searches each root's children too and calls the same handler that the shell's home button is
    // wired to. The first MainAll found is used.
    for (SceneObject* root : SceneManager::GetActiveScene().GetRootObjects())
    {
        if (MainAll* owner = root->GetComponentInChildren<MainAll>())
        {
            owner->BackMM();
            return true;
        }
    }
    printer(MISSING_HOME_LINE + SceneManager::GetActiveScene().name);
    return false;
}
} // namespace

void ShellApp::RegisterScenes()
{
    SceneManager::Register(ShellScenes::SPLASH_SCENE, ShellScenes::SPLASH_BUILD_INDEX,
                           &ShellScenes::BuildSplash);
    SceneManager::Register(ShellScenes::LOADING_SCENE, ShellScenes::LOADING_BUILD_INDEX,
                           &ShellScenes::BuildLoading);
    SceneManager::Register(MainAll::MAIN_MENU_SCENE, ShellScenes::MAIN_MENU_BUILD_INDEX,
                           &ShellScenes::BuildMainMenu);
    SceneManager::Register(LoadingBackMM::SCENE_NAME, ShellScenes::RETURN_BUILD_INDEX,
                           &ShellScenes::BuildLoadingBackMM);
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        const int buildIndex = GameSceneRegistry::BuildIndexOf(entry.scene);
        if (entry.index == MainAll::_PlayBallMaze)
        {
            SceneManager::Register(entry.scene, buildIndex, &ShellScenes::BuildBallMaze);
        }
        else
        {
            RegisterStandIn(entry.scene, buildIndex, IsBuiltElsewhere(entry));
        }
    }
}

void ShellApp::RegisterStandIn(const char* scene, int buildIndex, bool builtElsewhere)
{
    // Keeps the builder of a game that registered before the shell did.
    if (SceneManager::IsRegistered(scene))
    {
        return;
    }
    // The builder keeps the pointer and not a copy of the text, so the scene name must stay valid
    // for as long as the registration does.
    SceneManager::Register(scene, buildIndex,
                           [scene, builtElsewhere] { ShellScenes::BuildGameStandIn(scene, builtElsewhere); });
}

void ShellApp::Start()
{
    CrashReporter::Start();
    SceneManager::LoadScene(ShellScenes::SPLASH_BUILD_INDEX);
}

bool ShellApp::RunTour(const Printer& printer)
{
    // Added before Start so that the splash is printed as well. The listener refers to the
    // caller's printer, so it must be removed before this function returns; failures therefore
    // leave the loop instead of returning early.
    const ListenerId listener = SceneManager::SceneLoaded().Add(
        [&printer](const Scene& scene, LoadSceneMode) { printer(std::string(SCENE_LINE) + scene.name); });
    bool ok = true;
    Start();
    // The chain stops at the first scene that is missed, so only one reason is printed.
    ok = ReachScene(ShellScenes::SPLASH_SCENE, printer) && ReachScene(ShellScenes::LOADING_SCENE, printer) &&
         ReachScene(MainAll::MAIN_MENU_SCENE, printer);
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        if (!ok)
        {
            break;
        }
        ok = PressHubButton(entry.index, printer) && ReachScene(entry.scene, printer);
        if (ok)
        {
            // Lets the game run for 30 frames, half a second of simulated time, before leaving it.
            Runner::Step(FRAMES_IN_GAME, TOUR_FRAME);
            ok = GoHome(printer) && ReachScene(LoadingBackMM::SCENE_NAME, printer);
        }
        if (ok)
        {
            // Waits for the return screen to set its flag before tapping. The component is looked
            // up first because it may not exist in a given frame. The result is not used here:
            // whether the hub is reached afterwards decides if this game passed.
            Runner::RunUntil(
                []
                {
                    return SceneObject::FindObjectOfType<LoadingBackMM>() &&
                           SceneObject::FindObjectOfType<LoadingBackMM>()->_isOK;
                },
                MAX_FRAMES_PER_STEP, TOUR_FRAME);
            if (SceneObject* tapArea = SceneObject::Find(ShellScenes::TAP_AREA))
            {
                tapArea->GetComponent<UI::Button>()->Press();
            }
            ok = ReachScene(MainAll::MAIN_MENU_SCENE, printer);
        }
    }
    SceneManager::SceneLoaded().Remove(listener);
    return ok;
}
