#pragma once
// A sprite drawn in a UI rect. Filled images show only part of the sprite: fill amount 0..1 of
// the rect along the fill method from the fill origin (the front end draws it).

#include <memory>
#include <utility>

#include "platform/core/DesignerValues.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI
{

enum class ImageType
{
    Simple,
    Sliced,
    Tiled,
    Filled,
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial90,
    Radial180,
    Radial360,
};

struct ImageValues
{
    std::shared_ptr<const Sprite> m_sprite;
    std::shared_ptr<const Sprite> m_overrideSprite;
    ImageType m_type{ImageType::Simple};
    FillMethod m_fillMethod{FillMethod::Radial360};
    int m_fillOrigin{0};
    bool m_fillClockwise{true};
    float m_fillAmount{1.0f};
    bool m_fillCenter{true};
    bool m_preserveAspect{false};

    friend bool operator==(const ImageValues&, const ImageValues&) = default;
};

class Image : public Graphic, private ImageValues
{
public:
    Image() = default;
    Image(const Image& other) : Graphic(other), ImageValues(other) {}
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    // Shown instead of the sprite while set (state sprites of a control).
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { m_overrideSprite = std::move(sprite); }
    // What is drawn: the override sprite, else the sprite (may be none: a plain rect).
    const std::shared_ptr<const Sprite>& ActiveSprite() const
    {
        return m_overrideSprite ? m_overrideSprite : m_sprite;
    }

    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0..3 from bottom, left, top, right.
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    float FillAmount() const { return m_fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    // The sprite's size in canvas units (its pixels at the canvas's reference pixels per unit);
    // zero without a sprite.
    Vector2 NativeSize() const;
    // Gives the rect the native size (anchors collapsed onto the lower-left anchor). Nothing
    // without a sprite.
    void SetNativeSize();

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI
