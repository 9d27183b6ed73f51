#pragma once
// One physical input behind a named logical one, with an optional auto-repeat: while the input is
// held, a down is reported again every `repeatDelay` seconds of real time (the first one
// `repeatDelay` after the press), so menus keep scrolling while the game's time stands still.

#include "platform/core/Component.h"

namespace UniButton
{

struct InputButtonMappingValues
{
    // Designer values.
    bool repeat{false};
    float repeatDelay{0.01f};
    // Seconds before the next repeat, and whether one fired this frame.
    float repeatRemainingTime{0.0f};
    bool triggerRepeat{false};

    friend bool operator==(const InputButtonMappingValues&, const InputButtonMappingValues&) = default;
};

class InputButtonMapping : public Platform::Behaviour, public InputButtonMappingValues
{
public:
    InputButtonMapping() = default;
    InputButtonMapping(const InputButtonMapping& other)
        : Platform::Behaviour(other), InputButtonMappingValues(other)
    {
    }

    // Went down this frame, or repeated.
    virtual bool GetButtonDown() const { return _GetButtonDown() || triggerRepeat; }
    virtual bool GetButton() const { return false; }
    virtual float GetAxisValue() const { return 0.0f; }

    void OnFrame() override { UpdateRepeat(); }

protected:
    // The input went down this frame.
    virtual bool _GetButtonDown() const { return false; }
    void UpdateRepeat();
};

} // namespace UniButton
