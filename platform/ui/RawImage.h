#pragma once
// A texture drawn in a UI rect (downloaded pictures, captures); uv rect picks the part shown,
// normalised over the texture.

#include <memory>
#include <utility>

#include "platform/core/DesignerValues.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI
{

struct RawImageValues
{
    std::shared_ptr<Texture2D> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    friend bool operator==(const RawImageValues&, const RawImageValues&) = default;
};

class RawImage : public Graphic, private RawImageValues
{
public:
    RawImage() = default;
    RawImage(const RawImage& other) : Graphic(other), RawImageValues(other) {}
    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_texture = std::move(texture); }
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) { m_uvRect = rect; }

    // The rect becomes the shown part's size in texture pixels. Nothing without a texture.
    void SetNativeSize();

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI
