/*
 * Turns typed characters into edits of the text and keeps the label and placeholder in step with
 * it. While focused, OnFrame hands the frame's input to Type, which filters it through Accepts on
 * a working copy and commits the result once through Set. Focus starts in ActivateInputField and
 * ends in DeactivateInputField, which raises onEndEdit once per edit; Escape, a submitting return,
 * deselection and disabling all go through it.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace Platform::UI
{

namespace
{
constexpr std::string_view EMAIL_SPECIALS = "!#$%&'*+-/=?^_`{|}~.";

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Letters beyond ASCII are taken as letters: names are not only English.
bool IsLetter(char32_t c)
{
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters.
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool Contains(std::string_view text, char c)
{
    return text.find(c) != std::string_view::npos;
}
} // namespace

// Judges a character against the text it would be appended to: as a decimal, "-1.5" passes, but a
// second '.' or a later '-' does not. Set does not call this, so text set from code is cut but not
// filtered.
bool InputField::Accepts(std::string_view text, char32_t c) const
{
    if (c < 0x20 || c == 0x7F)
    {
        return false;
    }
    switch (m_contentType)
    {
    case InputContentType::Standard:
    case InputContentType::Password:
        return true;
    case InputContentType::IntegerNumber:
        return IsDigit(c) || (c == '-' && text.empty());
    case InputContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && text.empty()) || (c == '.' && !Contains(text, '.'));
    case InputContentType::Pin:
        return IsDigit(c);
    case InputContentType::Alphanumeric:
        return IsAsciiLetter(c) || IsDigit(c);
    case InputContentType::Name:
        return IsLetter(c) || c == '\'' || c == '-' || (c == ' ' && !text.empty() && text.back() != ' ');
    case InputContentType::EmailAddress:
        // The range test comes before the cast, which could turn a wider code point into an
        // unrelated char: 0x121 would narrow to '!'.
        return IsAsciiLetter(c) || IsDigit(c) || (c == '@' && !Contains(text, '@')) ||
               (c < 0x80 && Contains(EMAIL_SPECIALS, static_cast<char>(c)));
    }
    return false;
}

void InputField::Set(std::string_view text, bool notify)
{
    std::string limited(m_characterLimit > 0
                            ? Detail::TakeCodePoints(text, static_cast<std::size_t>(m_characterLimit))
                            : text);
    if (limited == m_text)
    {
        return;
    }
    m_text = std::move(limited);
    UpdateLabel();
    if (notify)
    {
        onValueChanged.Invoke(m_text);
    }
}

void InputField::SetCharacterLimit(int limit)
{
    m_characterLimit = limit < 0 ? 0 : limit;
    // Going through Set again applies the new limit: "hello" with a limit of 3 becomes "hel" and
    // raises onValueChanged.
    const std::string current = m_text;
    Set(current, true);
}

void InputField::SetContentType(InputContentType type)
{
    m_contentType = type;
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text)
{
    m_textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_placeholder = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel()
{
    if (Text* label = m_textComponent.Get())
    {
        const bool masked =
            m_contentType == InputContentType::Password || m_contentType == InputContentType::Pin;
        if (masked)
        {
            std::string shown;
            // Counts code points, not bytes, so a two-byte letter shows one mask character.
            for (std::size_t n = Detail::CodePointCount(m_text); n > 0; --n)
            {
                Detail::AppendCodePoint(shown, MASK_CHARACTER);
            }
            label->SetText(shown);
        }
        else
        {
            label->SetText(m_text);
        }
    }
    if (Graphic* placeholder = m_placeholder.Get())
    {
        placeholder->SetEnabled(m_text.empty());
    }
}

void InputField::Type(std::string_view typed)
{
    // Edits a copy so that listeners hear of one change per call; a letter typed and erased in the
    // same input raises nothing.
    std::string text = m_text;
    std::size_t count = Detail::CodePointCount(text);
    bool submit = false;
    std::size_t i = 0;
    char32_t c;
    while (!submit && Detail::NextCodePoint(typed, i, c))
    {
        // Handled before Accepts, which refuses control characters.
        if (c == '\b')
        {
            if (!text.empty())
            {
                Detail::PopCodePoint(text);
                count = Detail::CodePointCount(text);
            }
            continue;
        }
        const bool newline = c == '\n' || c == '\r';
        if (newline && m_lineType != InputLineType::MultiLineNewline)
        {
            // Stops the loop, so characters after the return in the same input are dropped.
            submit = true;
            continue;
        }
        const bool roomLeft = m_characterLimit == 0 || count < static_cast<std::size_t>(m_characterLimit);
        if (roomLeft && (newline || Accepts(text, c)))
        {
            Detail::AppendCodePoint(text, newline ? U'\n' : c);
            ++count;
        }
    }
    // Committed before the edit ends, so onEndEdit receives the final text.
    Set(text, true);
    if (submit)
    {
        DeactivateInputField();
    }
}

void InputField::ActivateInputField()
{
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    // Set before Select, so that a call back here through OnSelect stops at the check above.
    m_focused = true;
    if (EventSystem::Selected() != Owner())
    {
        Select();
    }
}

void InputField::DeactivateInputField()
{
    if (!m_focused)
    {
        return;
    }
    // Cleared before the event, so a handler that deactivates the field again does not raise it
    // twice.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnFrame()
{
    if (!m_focused)
    {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape))
    {
        // The text typed so far is kept, but this frame's characters are not taken.
        DeactivateInputField();
        return;
    }
    if (!m_readOnly && !Input::InputString().empty())
    {
        Type(Input::InputString());
    }
}

void InputField::OnEnabled()
{
    Selectable::OnEnabled();
    UpdateLabel();
}

void InputField::OnDisabled()
{
    DeactivateInputField();
    Selectable::OnDisabled();
}

} // namespace Platform::UI
