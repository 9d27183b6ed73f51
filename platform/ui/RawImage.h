#pragma once
// A texture drawn in a UI rect (downloaded pictures, captures); uv rect picks the part shown,
// normalised over the texture.

#include <memory>
#include <utility>

#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI
{

class RawImage : public Graphic
{
public:
    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_texture = std::move(texture); }
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) { m_uvRect = rect; }

    // The rect becomes the shown part's size in texture pixels. Nothing without a texture.
    void SetNativeSize();

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Platform::UI
