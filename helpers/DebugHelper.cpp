/*
 * Keeps the debug switches in static flags shared by the whole program and answers from them, the
 * development flag first. Both setters register the reset hook before they write, so the hook can
 * put back whatever they set.
 */
#include "helpers/DebugHelper.h"

#include "platform/core/ResetHook.h"

void DebugHelper::SetDebugBuild(bool isDebug)
{
    EnsureResetRegistered();
    _inited = true;
    _isDebugBuild = isDebug;
}

bool DebugHelper::isDebugBuild()
{
    if (s_developmentBuild)
    {
        return true;
    }
    return _inited && _isDebugBuild;
}

void DebugHelper::SetDevelopmentBuild(bool development)
{
    EnsureResetRegistered();
    s_developmentBuild = development;
}

bool DebugHelper::IsDevelopmentBuild()
{
    return s_developmentBuild;
}

void DebugHelper::EnsureResetRegistered()
{
    // A function-local static, so repeated setter calls register the hook once.
    static const Platform::ResetHook registered{[]
                                                {
                                                    _inited = false;
                                                    _isDebugBuild = false;
                                                    s_developmentBuild = false;
                                                }};
}
