#pragma once
// The shell's process-wide values that are not handles (the running game's index, the promotion
// timer). Handles need no clearing: they read empty once their objects are gone.

class ShellStatics
{
public:
    // Registers the test reset of those values with the runtime (once; cheap to call again).
    static void EnsureResetHook();
    static void ResetForTests();
};
