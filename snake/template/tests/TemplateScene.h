#pragma once
// Scene helpers for the template's tests: a Game with its first-load starter, components that log
// the hooks they receive, and a full-screen tap button on an overlay canvas.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "snake/template/Game.h"
#include "snake/template/GameBehaviour.h"
#include "snake/template/GameScreenButton.h"

namespace SnakeTesting
{

// A parameterised case's description as a test name.
inline std::string TestName(std::string text)
{
    for (char& ch : text)
    {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return text;
}

// Hooks in the order they came, as "name:Hook".
inline std::vector<std::string>& HookLog()
{
    static std::vector<std::string> log;
    return log;
}

class HookLogger : public GameFramework::GameBehaviour
{
public:
    std::string label{"A"};
    // Run inside this component's load hook.
    std::function<void()> onLoad;

protected:
    void Write(const char* hook) { HookLog().push_back(label + ":" + hook); }
    void OnLoadGame() override
    {
        Write("LoadGame");
        if (onLoad)
        {
            onLoad();
        }
    }
    void OnLoadGameEnd() override { Write("LoadGameEnd"); }
    void OnGameStart() override { Write("GameStart"); }
    void OnGameOver() override { Write("GameOver"); }
    void OnAwake() override { Write("Awake"); }
    void OnAwakeEnd() override { Write("AwakeEnd"); }
    void OnStart() override { Write("Start"); }
    void OnStartEnd() override { Write("StartEnd"); }
};

inline HookLogger* MakeLogger(const std::string& label, bool enabled = true)
{
    return Platform::SceneObject::Create(label)->AddComponentWith<HookLogger>(
        [&](HookLogger& l)
        {
            l.label = label;
            l.SetEnabled(enabled);
        });
}

inline GameFramework::Game* MakeGame(GameFramework::EGameRestartMode mode)
{
    Platform::SceneObject* object = Platform::SceneObject::Create("Game");
    GameFramework::Game* game = object->AddComponentWith<GameFramework::Game>([mode](GameFramework::Game& g)
                                                                              { g.restartMode = mode; });
    object->AddComponent<GameFramework::CallFirstLoadGame_OnStart>();
    return game;
}

// A screen-filling tap target.
inline GameFramework::GameScreenButton* MakeScreenButton(bool handleRestart)
{
    using namespace Platform::UI;
    Platform::SceneObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    Platform::SceneObject* area = CreateUIObject("TapArea", &canvas->GetTransform());
    RectTransform& rect = RectOf(*area);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    area->AddComponent<Image>();
    return area->AddComponentWith<GameFramework::GameScreenButton>(
        [handleRestart](GameFramework::GameScreenButton& b) { b.handleRestart = handleRestart; });
}

} // namespace SnakeTesting
