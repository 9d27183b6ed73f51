#pragma once
// The desktop front end: a portrait window that runs the runtime's frame in real time, draws every
// camera and canvas, plays sounds and turns the mouse into touch 0. Without a window (--headless)
// the same run steps fixed frames and draws nothing.

#include <functional>
#include <string>

namespace Platform::FrontEnd
{

struct Options
{
    bool headless{false};
    // Start in this scene instead of build index 0.
    std::string scene;
    // Stop after this many seconds (of the run's own clock); below 0: run until the window closes.
    float seconds{-1.0f};
    // Written from the last frame (window runs) or as a blank capture (headless).
    std::string screenshot;
    // Timed taps and keys, one per line (see Script.h).
    std::string script;
    int windowWidth{540};
    int windowHeight{960};
};

// False with a message for an unknown flag or a missing value.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
const char* Usage();

// Runs until the time is up, the window closes or the application quits. `start` runs once the
// platform is set up: it registers the scenes and asks for the first one.
int Run(const Options& options, const std::function<void()>& start);

} // namespace Platform::FrontEnd
