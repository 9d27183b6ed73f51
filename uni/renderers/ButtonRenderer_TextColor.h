#pragma once
// Up and down looks as two colours of a world text.

#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"
#include "uni/renderers/ButtonRendererColorLooks.h"

namespace UniButton
{

class ButtonRenderer_TextColor : public ButtonRendererColorLooks
{
public:
    // Designer value; the text on its own object when none is set.
    Platform::Handle<Platform::TextMesh> textMesh;

protected:
    void ResolveTarget() override { Own(textMesh); }
    void Show(Platform::Color look) override;
};

} // namespace UniButton
