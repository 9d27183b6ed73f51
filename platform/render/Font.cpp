/*
 * Builds a font with its own text material; sizes below 1 become 16.
 */
#include "platform/render/Font.h"

namespace Platform
{

Font::Font(std::string_view name, int defaultSize)
    : m_name(name), m_defaultSize(defaultSize > 0 ? defaultSize : DEFAULT_SIZE),
      m_material(Material::Create("Text", name))
{
}

} // namespace Platform
