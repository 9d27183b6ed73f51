#pragma once
// What the shell's tests share: the shell's scenes registered, the services on their kept objects,
// a recording analytics sink, and a few ways to reach the running screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "shell/MainAll.h"
#include "shell/hub/ShellApp.h"
#include "shell/hub/scenes/ShellScenes.h"

namespace ShellTesting
{

inline std::shared_ptr<Platform::RecordingAnalyticsSink> RecordAnalytics()
{
    auto sink = std::make_shared<Platform::RecordingAnalyticsSink>();
    Platform::Analytics::SetSink(sink);
    return sink;
}

// Loads a registered scene and runs the frame that builds it.
inline void Enter(const char* scene)
{
    Platform::SceneManager::LoadScene(scene);
    Platform::Runner::Step(1);
}

inline std::string ActiveScene()
{
    return Platform::SceneManager::GetActiveScene().name;
}

// The shell's scenes registered, the services built by the splash, then the hub. The facade
// switches the log off when it is created; the tests read it, so it is switched on again.
inline void StartAtHub()
{
    ShellApp::RegisterScenes();
    Enter(ShellScenes::SPLASH_SCENE);
    Platform::Log::SetEnabled(true);
    Enter(MainAll::MAIN_MENU_SCENE);
}

inline MainAll& Hub()
{
    MainAll* hub = Platform::SceneObject::FindObjectOfType<MainAll>();
    EXPECT_NE(hub, nullptr);
    return *hub;
}

inline Platform::UI::Button* ButtonNamed(const std::string& name)
{
    Platform::SceneObject* object = Platform::SceneObject::Find(name);
    return object ? object->GetComponent<Platform::UI::Button>() : nullptr;
}

inline void Press(const std::string& buttonName)
{
    Platform::UI::Button* button = ButtonNamed(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    button->Press();
}

} // namespace ShellTesting
