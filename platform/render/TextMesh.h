#pragma once
// Text drawn in the world, laid out from its anchor point. One line per '\n'. A font size of 0
// takes the font's default size; characterSize scales the whole text. Bounds are an estimate
// (the front end measures real glyphs).

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/DesignerValues.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

namespace Platform
{

enum class TextMeshAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextMeshAlignment
{
    Left,
    Center,
    Right,
};

struct TextMeshValues
{
    std::string m_text;
    std::shared_ptr<Font> m_font;
    FontStyle m_fontStyle{FontStyle::Normal};
    int m_fontSize{0};
    float m_characterSize{1.0f};
    float m_lineSpacing{1.0f};
    TextMeshAnchor m_anchor{TextMeshAnchor::UpperLeft};
    TextMeshAlignment m_alignment{TextMeshAlignment::Left};
    Color m_color{Color::White()};
    bool m_richText{true};

    friend bool operator==(const TextMeshValues&, const TextMeshValues&) = default;
};

class TextMesh : public Renderer, private TextMeshValues
{
public:
    // World units per point of font size at character size 1.
    static constexpr float UNITS_PER_POINT = 0.1f;
    // Average glyph width as a share of the line height, for the bounds estimate.
    static constexpr float GLYPH_WIDTH_SHARE = 0.55f;

    TextMesh() = default;
    TextMesh(const TextMesh& other) : Renderer(other), TextMeshValues(other) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
    FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { m_fontStyle = style; }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size < 0 ? 0 : size; }
    float CharacterSize() const { return m_characterSize; }
    void SetCharacterSize(float size) { m_characterSize = size; }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    TextMeshAnchor Anchor() const { return m_anchor; }
    void SetAnchor(TextMeshAnchor anchor) { m_anchor = anchor; }
    TextMeshAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextMeshAlignment alignment) { m_alignment = alignment; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool RichText() const { return m_richText; }
    void SetRichText(bool rich) { m_richText = rich; }

    // Height of one line in local units.
    float LineHeight() const;
    Bounds GetBounds() const override;

protected:
    bool HasContent() const override { return !m_text.empty(); }

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform
