#pragma once
// Shows an image while its toggle is off: cross-faded over 0.1 s of real time when the toggle
// fades, else shown and hidden.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace Qel::UI
{

struct ToggleImageValues
{
    // Designer value.
    Platform::Handle<Platform::UI::Image> m_offImage;

    friend bool operator==(const ToggleImageValues&, const ToggleImageValues&) = default;
};

class ToggleImage : public Platform::Behaviour, public ToggleImageValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.ToggleImage";
    static constexpr std::string_view TYPE_NAME = "ToggleImage";
    static constexpr float FADE_TIME = 0.1f;

    ToggleImage() = default;
    ToggleImage(const ToggleImage& other) : Platform::Behaviour(other), ToggleImageValues(other) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Apply(bool isOn);

    // The toggle on this object.
    Platform::Handle<Platform::UI::Toggle> m_toggle;
};

} // namespace Qel::UI
