/*
 * A function-local static registers the reset on the first call only; the reset zeroes both
 * values.
 */
#include "shell/ShellStatics.h"

#include "platform/core/ResetHook.h"
#include "shell/MainAll.h"
#include "shell/MyAds.h"

void ShellStatics::EnsureResetHook()
{
    static const Platform::ResetHook s_reset{&ShellStatics::ResetForTests};
}

void ShellStatics::ResetForTests()
{
    MainAll::_indexGame = 0;
    MyAds::_timeRefesh = 0.0f;
}
