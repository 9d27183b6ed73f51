#pragma once
// The desktop front end: a portrait window that runs the runtime's frame in real time, draws every
// camera and canvas, plays sounds and turns the mouse into touch 0. On a fixed delta (a scripted
// run) the window steps frames of that length as fast as it draws them instead. Without a window
// (--headless) the same run steps fixed frames as fast as it can and draws only when a picture is
// asked for, with the same painter on an off-screen surface.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform::FrontEnd
{

struct Options
{
    bool headless{false};
    // The application's headless road through every game (the application runs it).
    bool tour{false};
    bool help{false};
    // Keep the log on, to stderr (--log, or HUB_LOG set to anything but "" or "0").
    bool log{false};
    // Seed of the global random generator; unset: drawn from the system's random source.
    std::optional<std::uint32_t> seed;
    // Start in this scene instead of build index 0.
    std::string scene;
    // Stop after this many seconds of the run's clock: simulated seconds on fixed frames, else
    // wall-clock seconds. Below 0: headless runs stop after DEFAULT_HEADLESS_SECONDS, windows when
    // they close.
    double seconds{-1.0};
    // Seconds every frame advances the game by (--fixed-delta); 0: the wall clock in the window.
    // Below 0: not given (see FrameDelta).
    double fixedDelta{-1.0};
    // When the run ends, the last frame is written here as PNG (relative to the working folder).
    std::string screenshot;
    // Timed taps and keys, one per line (see Script.h).
    std::string script;
    // Window size in pixels; the game screen is the largest 9:16 box inside. Headless runs use
    // that box as the screen only when a size was given (otherwise the screen's default).
    int windowWidth{540};
    int windowHeight{960};
    bool sizeGiven{false};
};

inline constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
// Bounds of --fixed-delta above 0: the upper one is the longest frame the window ever runs.
inline constexpr double MIN_FIXED_DELTA = 0.001;
inline constexpr double MAX_FIXED_DELTA = 0.25;

// The length of every frame of the run, or 0 for the wall clock. Headless runs always step fixed
// frames: --fixed-delta when above 0, else 1/60 s. A window takes --fixed-delta when given; a
// scripted window run without it steps 1/60 s, so its script lands in the same state however slow
// the machine is; a window a person plays runs on the wall clock.
double FrameDelta(const Options& options);

// False with a message for an unknown option, a missing value or a value out of range.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
// Every option with its meaning and units.
const char* Usage();

// Seeds the global random generator with the chosen seed, or one from the system's random source;
// returns the seed used.
std::uint32_t SeedRandom(const Options& options);

// Runs until the time is up, the window closes, the application quits or SIGTERM or SIGINT comes
// (a clean end, as when the time is up). `start` runs once the
// platform is set up: it registers the scenes and asks for the first one. EXIT_FAILURE when a
// picture asked for could not be written.
int Run(const Options& options, const std::function<void()>& start);

} // namespace Platform::FrontEnd
