#pragma once
// Fades the opacity of the first target found on its object: a canvas group, else a sprite
// renderer, else a UI image, else a text label, else its renderer's own material.

#include <memory>
#include <string_view>

#include "brick/framework/tween/Tweener.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Qel::Tween
{

struct AlphaTweenerValues
{
    // Designer values: opacities 0..1.
    float from{1.0f};
    float to{1.0f};

    friend bool operator==(const AlphaTweenerValues&, const AlphaTweenerValues&) = default;
};

class AlphaTweener : public Tweener, public AlphaTweenerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Tween.AlphaTweener";
    static constexpr std::string_view TYPE_NAME = "AlphaTweener";

    AlphaTweener() = default;
    // A copy looks its targets up again.
    AlphaTweener(const AlphaTweener& other) : Tweener(other), AlphaTweenerValues(other) {}

    // 1 when the object has no target; setting it then does nothing.
    float Value();
    void SetValue(float alpha);

    // From the current opacity to `alpha`.
    static AlphaTweener* Begin(Platform::SceneObject& object, float duration, float alpha,
                               float delay = 0.0f);

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    // Looked up once, on the first read or write.
    void Prepare();

    std::shared_ptr<Platform::Material> m_material;
    Platform::Handle<Platform::UI::CanvasGroup> m_canvasGroup;
    Platform::Handle<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Handle<Platform::UI::Text> m_text;
    Platform::Handle<Platform::UI::Image> m_image;
    bool m_isPrepared{false};
};

} // namespace Qel::Tween
