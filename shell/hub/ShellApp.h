#pragma once
// The application's entry to the shell.
//
//   TileMazeScenes::Register();    // each game registers its scenes (GameSceneRegistry), before
//   ShellApp::RegisterScenes();    // or after the shell's scenes and its stand-ins for the rest
//   ShellApp::Start();             // crash reporting, then the splash (build index 0)
//
// RunTour drives the same scenes headless: splash, loading screen, hub, then each of the fifteen
// games through the hub's buttons and back through the return screen, printing every scene entered.

#include <functional>
#include <string_view>

class ShellApp
{
public:
    using Printer = std::function<void(std::string_view line)>;

    // Every shell scene; for each launch-table scene that no game has registered yet, a stand-in.
    // A game that registers its scene later under the same name replaces the stand-in.
    static void RegisterScenes();
    // A stand-in for `scene` unless a builder is registered under that name already.
    static void RegisterStandIn(const char* scene, int buildIndex, bool builtElsewhere);

    static void Start();

    // The whole road, headless; Start is called first. False (and a line saying where) when a
    // scene was not reached in time.
    static bool RunTour(const Printer& printer);
};
