#pragma once
// A text label in a UI rect. The front end lays the glyphs out; here a headless estimate of the
// size serves layout and best fit: an average advance per character class and a line height of
// 1.15 font sizes. Rich-text tags (<b>, <i>, <color=..>, <size=..>) are not counted when rich
// text is on.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/DesignerValues.h"
#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI
{

// The nine anchor points, shared with world texts.
using TextAnchor = TextMeshAnchor;

using FontStyle = Platform::FontStyle;

enum class HorizontalWrapMode
{
    Wrap,
    Overflow,
};

enum class VerticalWrapMode
{
    Truncate,
    Overflow,
};

struct TextValues
{
    static constexpr int DEFAULT_FONT_SIZE = 14;
    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize{DEFAULT_FONT_SIZE};
    FontStyle m_fontStyle{FontStyle::Normal};
    TextAnchor m_alignment{TextAnchor::UpperLeft};
    float m_lineSpacing{1.0f};
    bool m_richText{true};
    HorizontalWrapMode m_horizontalOverflow{HorizontalWrapMode::Wrap};
    VerticalWrapMode m_verticalOverflow{VerticalWrapMode::Truncate};
    bool m_bestFit{false};
    int m_minSize{10};
    int m_maxSize{40};

    friend bool operator==(const TextValues&, const TextValues&) = default;
};

class Text : public Graphic, private TextValues
{
public:
    using TextValues::DEFAULT_FONT_SIZE;
    Text() = default;
    Text(const Text& other) : Graphic(other), TextValues(other) {}
    static constexpr float LINE_HEIGHT = 1.15f;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    // None: the front end's default face.
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size < 0 ? 0 : size; }
    FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { m_fontStyle = style; }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool SupportRichText() const { return m_richText; }
    void SetSupportRichText(bool rich) { m_richText = rich; }
    HorizontalWrapMode HorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { m_horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_verticalOverflow = mode; }

    // Best fit: the largest size from MaxSize down to MinSize at which the text fits the rect.
    bool ResizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool bestFit) { m_bestFit = bestFit; }
    int ResizeTextMinSize() const { return m_minSize; }
    void SetResizeTextMinSize(int size) { m_minSize = size; }
    int ResizeTextMaxSize() const { return m_maxSize; }
    void SetResizeTextMaxSize(int size) { m_maxSize = size; }
    // The size drawn at: the font size, or the best fit.
    int FontSizeUsed() const;

    // Estimated size of the whole text at the font size, unwrapped.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Widest line, in the same units as fontSize.
    static float EstimateWidth(std::string_view text, float fontSize, bool richText);
    static float EstimateHeight(std::string_view text, float fontSize, float lineSpacing);
    static std::string StripRichText(std::string_view text);
    // The same into `out`, which keeps its capacity.
    static void StripRichText(std::string_view text, std::string& out);

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI
