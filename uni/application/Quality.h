#pragma once
// The process-wide low-end switch: components that cost too much on weak devices read it. Off
// unless something sets it.

namespace UniApplication
{

struct Quality
{
    static inline bool lowEndOverride{false};

    static bool LowEnd() { return lowEndOverride; }
    static void SetLowEnd(bool lowEnd);
    static bool HighEnd() { return !LowEnd(); }
    static void SetHighEnd(bool highEnd) { SetLowEnd(!highEnd); }

    // Clears the switch (the test reset calls it).
    static void ResetStatics() { lowEndOverride = false; }
};

} // namespace UniApplication
