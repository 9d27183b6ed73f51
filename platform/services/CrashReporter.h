#pragma once
// Crash reporting: once started, a fatal signal (segmentation fault, abort, arithmetic error,
// illegal instruction, bus error) writes a short note to the user data folder (the signal, the
// time and the last scene loaded), then the signal takes its usual course.

#include <string>
#include <string_view>

namespace Platform
{

class CrashReporter
{
public:
    // Installs the handlers and follows scene loads. Logs the note a previous run left, if any.
    static void Start();
    static bool IsStarted();

    // What the note names as the last scene (set on every scene load once started).
    static void SetSceneName(std::string_view name);
    static std::string SceneName();

    static std::string NotePath();

    // Puts the previous handlers back (tests).
    static void Stop();
};

} // namespace Platform
