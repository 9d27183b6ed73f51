#pragma once
// Up and down looks as sets of objects switched on and off. Missing entries are skipped.

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

struct ButtonRenderer_ObjectActivationValues
{
    // Designer values.
    std::vector<Platform::Handle<Platform::SceneObject>> activateOnUp;
    std::vector<Platform::Handle<Platform::SceneObject>> activateOnDown;

    friend bool operator==(const ButtonRenderer_ObjectActivationValues&,
                           const ButtonRenderer_ObjectActivationValues&) = default;
};

class ButtonRenderer_ObjectActivation : public ButtonRenderer, public ButtonRenderer_ObjectActivationValues
{
public:
    ButtonRenderer_ObjectActivation() = default;
    ButtonRenderer_ObjectActivation(const ButtonRenderer_ObjectActivation& other)
        : ButtonRenderer(other), ButtonRenderer_ObjectActivationValues(other)
    {
    }

    // The other set goes off first, then this look's set comes on.
    void SetUp() override;
    void SetDown() override;
};

} // namespace UniButton
