/*
 * Holds a texture's size and, for run-time textures, its pixels in one row-by-row vector. An empty
 * vector is what marks an asset texture, so GetPixel and SetPixel test for it before indexing.
 * SetPixel and SetPixels32 leave the version alone, so Apply has to follow them, while
 * Reinitialize raises it itself.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Platform
{

// Sizes are raised to at least 1 before the pixels are allocated, so a texture made with pixels
// cannot end up with the empty vector of an asset texture.
Texture2D::Texture2D(std::string_view name, int width, int height, bool withPixels)
    : m_name(name), m_width(std::max(1, width)), m_height(std::max(1, height))
{
    if (withPixels)
    {
        // Both factors are widened first so the product is not computed in int.
        m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color32{});
    }
}

std::shared_ptr<Texture2D> Texture2D::FromAsset(std::string_view name, int width, int height)
{
    return std::shared_ptr<Texture2D>(new Texture2D(name, width, height, false));
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string_view name)
{
    return std::shared_ptr<Texture2D>(new Texture2D(name, width, height, true));
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    if (m_pixels.empty())
    {
        return Color32{255, 255, 255, 255};
    }
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    // In a texture 4 wide, (1, 2) is at index 2 * 4 + 1 = 9.
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color)
{
    if (m_pixels.empty())
    {
        Log::Error("Texture \"" + m_name + "\" has no pixels to set.");
        return;
    }
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
    {
        return;
    }
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] =
        color;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels)
{
    const std::size_t expected = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (pixels.size() != expected)
    {
        Log::Error("Texture \"" + m_name + "\": " + std::to_string(pixels.size()) + " pixels given for " +
                   std::to_string(m_width) + "x" + std::to_string(m_height) + ".");
        return false;
    }
    // An asset texture passes the size check too and owns pixels from here on.
    m_pixels.assign(pixels.begin(), pixels.end());
    return true;
}

void Texture2D::Reinitialize(int width, int height)
{
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color32{});
    ++m_version;
}

} // namespace Platform
