#pragma once
// The brick game's scenes and screens. Register() hands the shell the builders of "introScene"
// (replacing its placeholder, so the hub's brick button opens the game) and "MainScene", and
// registers the screen templates. Each scene carries a MainAll, the shell's way back to the hub.
//
// The main scene's subscenes are listed in SUBSCENES: a play mode or the lobby built later puts
// its own Subscene type in its entry's `add`, and its screen registers under its HUD name.

#include <string_view>

#include "platform/core/SceneObject.h"

namespace Talvor
{

class Subscene;

class BrickScenes
{
public:
    struct SubsceneEntry
    {
        const char* name;
        const char* hudName;
        const char* music;
        // Adds the subscene's component to its object.
        Subscene* (*add)(Platform::SceneObject& object);
    };

    static void Register();

    static void BuildIntroScene();
    static void BuildMainScene();

    // The main scene's subscenes, in registration order.
    static const SubsceneEntry* Subscenes(int& count);
};

} // namespace Talvor
