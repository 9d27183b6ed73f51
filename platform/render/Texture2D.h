#pragma once
// A texture by name and size. Textures that come with the assets carry no pixels here: the front
// end loads the picture named by the texture. Textures made at run time (downloaded icons, screen
// captures) own their RGBA pixels, row by row from the bottom-left corner.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"

namespace Platform
{

enum class FilterMode
{
    Point,
    Bilinear,
    Trilinear,
};

enum class TextureWrapMode
{
    Repeat,
    Clamp,
};

class Texture2D
{
public:
    // An asset texture: size only, the picture stays with the front end.
    static std::shared_ptr<Texture2D> FromAsset(std::string_view name, int width, int height);
    // A run-time texture with its pixels, cleared to transparent black. Sizes below 1 become 1.
    static std::shared_ptr<Texture2D> Create(int width, int height, std::string_view name = {});

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool HasPixels() const { return !m_pixels.empty(); }

    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode mode) { m_filter = mode; }
    TextureWrapMode Wrap() const { return m_wrap; }
    void SetWrap(TextureWrapMode mode) { m_wrap = mode; }

    // Coordinates outside the texture are clamped to its edge. A texture without pixels reads white.
    Color32 GetPixel(int x, int y) const;
    // Ignored (and logged) on a texture without pixels; coordinates outside are dropped.
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& GetPixels32() const { return m_pixels; }
    // Needs exactly Width() * Height() pixels; otherwise logs and returns false, leaving the texture alone.
    bool SetPixels32(std::span<const Color32> pixels);
    // New size and cleared pixels (the texture becomes a run-time one).
    void Reinitialize(int width, int height);

    // Marks the pixels as changed so the front end uploads them again.
    void Apply() { ++m_version; }
    std::uint32_t Version() const { return m_version; }

private:
    Texture2D(std::string_view name, int width, int height, bool withPixels);

    std::string m_name;
    int m_width{1};
    int m_height{1};
    FilterMode m_filter{FilterMode::Bilinear};
    TextureWrapMode m_wrap{TextureWrapMode::Clamp};
    std::vector<Color32> m_pixels;
    std::uint32_t m_version{0};
};

} // namespace Platform
