/*
 * Estimates the space a text takes from its character counts. The line height scales both width
 * and height, and the anchor then shifts the box around the local origin.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace Platform
{

float TextMesh::LineHeight() const
{
    const int size = m_fontSize > 0 ? m_fontSize : (m_font ? m_font->DefaultSize() : Font::DEFAULT_SIZE);
    return static_cast<float>(size) * UNITS_PER_POINT * m_characterSize;
}

Bounds TextMesh::GetBounds() const
{
    if (m_text.empty())
    {
        return Renderer::GetBounds();
    }
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (char c : m_text)
    {
        if (c == '\n')
        {
            ++lines;
            current = 0;
            continue;
        }
        // Counts chars, so a character stored in several bytes counts several times, and rich text
        // tags count as well.
        longest = std::max(longest, ++current);
    }
    const float lineHeight = LineHeight();
    const float width = static_cast<float>(longest) * lineHeight * GLYPH_WIDTH_SHARE;
    // Spacing applies only between lines: 3 lines at spacing 2 are 1 + 2 * 2 = 5 line heights
    // tall.
    const float height = lineHeight * (1.0f + static_cast<float>(lines - 1) * m_lineSpacing);
    // Anchor columns: left, centre, right; rows: upper, middle, lower.
    const int column = static_cast<int>(m_anchor) % 3;
    // Relies on the declaration order of TextMeshAnchor: MiddleRight is 5, so column 2 and row 1,
    // which centres the box at (-width / 2, 0).
    const int row = static_cast<int>(m_anchor) / 3;
    const float centerX = width * (0.5f - 0.5f * static_cast<float>(column));
    const float centerY = height * (-0.5f + 0.5f * static_cast<float>(row));
    return WorldBounds(Bounds(Vector3(centerX, centerY, 0.0f), Vector3(width, height, 0.0f)));
}

} // namespace Platform
