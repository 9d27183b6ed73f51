// Every component of the runtime, copied through a template with its designer values set away from
// their defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/ValuesCopyCheck.h"

using namespace Platform;
using Platform::Testing::ExpectCopyKeepsValues;

namespace
{
std::shared_ptr<const Sprite> TestSprite()
{
    SpriteDef def;
    def.name = "dot";
    def.rect = {0, 0, 8, 4};
    return Sprite::Create(def);
}

void SetRenderer(Renderer& r)
{
    r.SetSortingLayerName("Front");
    r.SetSortingOrder(7);
    r.SetSharedMaterial(Material::Create());
    MaterialPropertyBlock block;
    block.SetFloat("_Glow", 0.5f);
    r.SetPropertyBlock(block);
}
} // namespace

TEST(ComponentValues, RenderersKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<SpriteRenderer, RendererValues, SpriteRendererValues>(
        "SpriteRenderer",
        [](SpriteRenderer& r, SceneObject&)
        {
            SetRenderer(r);
            r.SetDrawMode(SpriteDrawMode::Sliced);
            r.SetSprite(TestSprite());
            r.SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
            r.SetFlipX(true);
            r.SetFlipY(true);
            r.SetSize({3.0f, 2.0f});
            r.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
        });
}
