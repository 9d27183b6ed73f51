#pragma once
// Whether debug features (test menu buttons and the like) are shown: always in a development
// build; in a release build only once SetDebugBuild(true) was called.

class DebugHelper
{
public:
    static void SetDebugBuild(bool isDebug);
    static bool isDebugBuild();

    // The kind of build the application runs as; release unless the front end says otherwise.
    static void SetDevelopmentBuild(bool development);
    static bool IsDevelopmentBuild();

private:
    static void EnsureResetRegistered();

    static inline bool _inited{false};
    static inline bool _isDebugBuild{false};
    static inline bool s_developmentBuild{false};
};
