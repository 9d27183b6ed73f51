#pragma once
// Up and down looks as two materials shown by one renderer.

#include <memory>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "uni/renderers/ButtonRenderer.h"

namespace UniButton
{

class ButtonRenderer_Material : public ButtonRenderer
{
public:
    // Designer values; nothing is shown without a renderer.
    Platform::Handle<Platform::Renderer> buttonRenderer;
    std::shared_ptr<Platform::Material> up;
    std::shared_ptr<Platform::Material> down;

    void SetUp() override;
    void SetDown() override;
};

} // namespace UniButton
