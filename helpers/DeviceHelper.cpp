/*
 * Measures the screen's height over its width at the first query and keeps the results in static
 * fields for later ones. Both getters go through TryInit, so callers need no set-up call. Calling
 * Init directly measures again and replaces the stored answer.
 */
#include "helpers/DeviceHelper.h"

#include "platform/core/ResetHook.h"
#include "platform/input/Screen.h"

bool DeviceHelper::IsIPhoneX()
{
    TryInit();
    return isIPhoneX;
}

float DeviceHelper::GetActualRatioToIPhoneX()
{
    TryInit();
    return actualToIPhoneX;
}

void DeviceHelper::TryInit()
{
    if (!_inited)
    {
        Init();
    }
}

void DeviceHelper::Init()
{
    // The classification lasts for the run; tests start each case unclassified.
    static const Platform::ResetHook resetRegistered{[]
                                                     {
                                                         _inited = false;
                                                         isIPhoneX = false;
                                                         iPhoneXRation = 0.0f;
                                                         actualRation = 0.0f;
                                                         actualToIPhoneX = 0.0f;
                                                     }};

    iPhoneXRation = static_cast<float>(IPHONE_X_HEIGHT) / static_cast<float>(IPHONE_X_WIDTH);
    actualRation =
        static_cast<float>(Platform::Screen::Height()) / static_cast<float>(Platform::Screen::Width());
    // Whole hundredths, so that 1080 x 2340 counts as tall as the reference.
    const int actualHundredths = static_cast<int>(actualRation * 100.0f);
    // 2436 / 1125 is 2.165, so the reference is 216. A 1080 x 1920 screen gives 177, which is not
    // tall, and a ratio of 177 / 216, about 0.82.
    const int referenceHundredths = static_cast<int>(iPhoneXRation * 100.0f);
    isIPhoneX = actualHundredths >= referenceHundredths;
    actualToIPhoneX = static_cast<float>(actualHundredths) / static_cast<float>(referenceHundredths);
    // Set last, once all the values that the getters return are in place.
    _inited = true;
}
