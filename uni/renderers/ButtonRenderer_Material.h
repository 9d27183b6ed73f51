#pragma once
// Up and down looks as two materials shown by one renderer.

#include <memory>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

struct ButtonRenderer_MaterialValues
{
    // Designer values; nothing is shown without a renderer.
    Platform::Handle<Platform::Renderer> buttonRenderer;
    std::shared_ptr<Platform::Material> up;
    std::shared_ptr<Platform::Material> down;

    friend bool operator==(const ButtonRenderer_MaterialValues&,
                           const ButtonRenderer_MaterialValues&) = default;
};

class ButtonRenderer_Material : public ButtonRenderer, public ButtonRenderer_MaterialValues
{
public:
    ButtonRenderer_Material() = default;
    ButtonRenderer_Material(const ButtonRenderer_Material& other)
        : ButtonRenderer(other), ButtonRenderer_MaterialValues(other)
    {
    }

    void SetUp() override;
    void SetDown() override;
};

} // namespace UniButton
