#include "shell/ShellStatics.h"

#include "platform/core/Runtime.h"
#include "shell/MainAll.h"
#include "shell/MyAds.h"

void ShellStatics::EnsureResetHook()
{
    static const bool s_registered = []
    {
        Platform::Runtime::AddResetHook(&ShellStatics::ResetForTests);
        return true;
    }();
    (void)s_registered;
}

void ShellStatics::ResetForTests()
{
    MainAll::_indexGame = 0;
    MyAds::_timeRefesh = 0.0f;
}
