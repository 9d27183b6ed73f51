#pragma once
// Classifies the screen once per run against the reference tall screen of 1125 x 2436 pixels:
// whether it is as tall (height over width, in whole hundredths) and its ratio to the reference.
// Later changes of the screen (a rotation) do not change the answer.

class DeviceHelper
{
public:
    static bool IsIPhoneX();
    static float GetActualRatioToIPhoneX();

    // Init unless already classified.
    static void TryInit();
    // Classifies the current screen.
    static void Init();

    static constexpr int IPHONE_X_WIDTH = 1125;
    static constexpr int IPHONE_X_HEIGHT = 2436;

private:
    static inline bool _inited{false};
    static inline bool isIPhoneX{false};
    static inline float iPhoneXRation{0.0f};
    static inline float actualRation{0.0f};
    static inline float actualToIPhoneX{0.0f};
};
