#pragma once
// A logical input read from one direction of a named axis. It is held while the axis passes the
// dead zone in that direction, unless a competing axis is stronger by more than the threshold
// (a diagonal stick then counts only for its stronger axis); the value reads 0 in that case.

#include <string>
#include <vector>

#include "uni/input/InputButtonMapping.h"

namespace UniButton
{

struct InputButtonMapping_AxisValues
{
    // Scenes store these as their integer values.
    enum class EAxisDirection
    {
        Positive = 0,
        Negative = 1,
    };
    struct ConcurentialAxis
    {
        std::string name;

        friend bool operator==(const ConcurentialAxis&, const ConcurentialAxis&) = default;
    };
    // Designer values.
    std::string axisName;
    EAxisDirection axisDirection{EAxisDirection::Positive};
    float deadZone{0.0f};
    std::vector<ConcurentialAxis> concurentialAxes;
    float concurentialAxisTreshold{0.1f};
    // Held in the previous frame; went down this frame.
    bool buttonWasPressed{false};
    bool buttonDown{false};

    friend bool operator==(const InputButtonMapping_AxisValues&,
                           const InputButtonMapping_AxisValues&) = default;
};

class InputButtonMapping_Axis : public InputButtonMapping, public InputButtonMapping_AxisValues
{
public:
    InputButtonMapping_Axis() = default;
    InputButtonMapping_Axis(const InputButtonMapping_Axis& other)
        : InputButtonMapping(other), InputButtonMapping_AxisValues(other)
    {
    }

    bool GetButton() const override;
    float GetAxisValue() const override;

    void OnFrame() override;

protected:
    bool _GetButtonDown() const override { return buttonDown; }

private:
    // Some competing axis beats `value` by more than the threshold.
    bool CompetingAxisWins(float value) const;
};

} // namespace UniButton
