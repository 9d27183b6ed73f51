#pragma once
// A font by name, with the material its glyphs are drawn with. Fonts are shared data; the front
// end loads the face named by the font (a sprite-less text is drawn with its default face).

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace Platform
{

// How a text's glyphs are styled, for world and UI texts alike.
enum class FontStyle
{
    Normal,
    Bold,
    Italic,
    BoldAndItalic,
};

class Font
{
public:
    static constexpr int DEFAULT_SIZE = 16;

    explicit Font(std::string_view name, int defaultSize = DEFAULT_SIZE);
    static std::shared_ptr<Font> Create(std::string_view name, int defaultSize = DEFAULT_SIZE)
    {
        return std::make_shared<Font>(name, defaultSize);
    }

    const std::string& Name() const { return m_name; }
    int DefaultSize() const { return m_defaultSize; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

private:
    std::string m_name;
    int m_defaultSize;
    std::shared_ptr<Material> m_material;
};

} // namespace Platform
