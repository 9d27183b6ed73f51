#pragma once
// An editable single- or multi-line text. Selecting it (a press on it, or Select()) focuses it;
// while focused it takes the characters typed each frame, filtered by the content type and cut
// at the character limit. Return ends a single-line edit, Escape ends any edit; losing the
// selection ends it too. The text label shows the text (masked for passwords and pins); the
// placeholder shows while the text is empty.

#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

enum class InputContentType
{
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
};

enum class InputLineType
{
    SingleLine,
    // Return ends the edit.
    MultiLineSubmit,
    // Return starts a new line.
    MultiLineNewline,
};

struct InputFieldValues
{
    // Raised with the text after each change.
    UIEvent<const std::string&> onValueChanged;
    // Raised with the text when an edit ends.
    UIEvent<const std::string&> onEndEdit;
    std::string m_text;
    int m_characterLimit{0};
    InputContentType m_contentType{InputContentType::Standard};
    InputLineType m_lineType{InputLineType::SingleLine};
    bool m_readOnly{false};
    Handle<Text> m_textComponent;
    Handle<Graphic> m_placeholder;

    friend bool operator==(const InputFieldValues&, const InputFieldValues&) = default;
};

class InputField : public Selectable, public InputFieldValues
{
public:
    static constexpr char32_t MASK_CHARACTER = '*';

    InputField() = default;
    // A copy starts unfocused.
    InputField(const InputField& other) : Selectable(other), InputFieldValues(other) {}

    const std::string& GetText() const { return m_text; }
    // Cut at the character limit.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // Code points; 0 for no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return m_contentType; }
    void SetContentType(InputContentType type);
    InputLineType LineType() const { return m_lineType; }
    void SetLineType(InputLineType type) { m_lineType = type; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    Text* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether a typed character may go at the end of the text.
    bool Accepts(std::string_view text, char32_t character) const;

    void OnSelect() override;
    void OnDeselect() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(std::string_view text, bool notify);
    void Type(std::string_view typed);
    void UpdateLabel();

    bool m_focused{false};
};

} // namespace Platform::UI
