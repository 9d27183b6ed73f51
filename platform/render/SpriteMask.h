#pragma once
// A mask shaped by a sprite: sprite renderers whose mask interaction asks for it are drawn only
// inside (or only outside) the masks that cover them. Pixels of the sprite below the alpha cutoff
// do not mask. With a custom range the mask applies only to renderers whose sorting order lies in
// (back, front].

#include <memory>

#include "platform/core/DesignerValues.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform
{

struct SpriteMaskValues
{
    std::shared_ptr<const Sprite> m_sprite;
    float m_alphaCutoff{0.2f};
    bool m_customRange{false};
    int m_frontOrder{0};
    int m_backOrder{0};

    friend bool operator==(const SpriteMaskValues&, const SpriteMaskValues&) = default;
};

class SpriteMask : public Renderer, private SpriteMaskValues
{
public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask& other) : Renderer(other), SpriteMaskValues(other) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    float AlphaCutoff() const { return m_alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { m_alphaCutoff = Mathf::Clamp01(cutoff); }
    bool IsCustomRangeActive() const { return m_customRange; }
    void SetCustomRangeActive(bool active) { m_customRange = active; }
    int FrontSortingOrder() const { return m_frontOrder; }
    void SetFrontSortingOrder(int order) { m_frontOrder = order; }
    int BackSortingOrder() const { return m_backOrder; }
    void SetBackSortingOrder(int order) { m_backOrder = order; }
    // Whether a renderer of that sorting order is affected.
    bool AppliesToOrder(int sortingOrder) const;

    Bounds GetBounds() const override;

protected:
    bool HasContent() const override { return m_sprite != nullptr; }

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform
