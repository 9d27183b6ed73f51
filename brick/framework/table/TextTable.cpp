/*
 * Serves localised texts by id from the single table that s_instance points to. Initialize indexes
 * the rows, publishes the table and sets the language; from then on the static Localize and
 * FormattedLocalize go through Lookup, which reads that shared pointer. Destroying the published
 * table clears the pointer, and lookups then behave as they did before loading. FormattedLocalize
 * also checks the placeholders against the argument count, but only to log: the text is formatted
 * either way.
 */
#include "brick/framework/table/TextTable.h"

#include <algorithm>
#include <cctype>

#include "brick/framework/Log.h"
#include "platform/core/ResetHook.h"

namespace Qel::Table
{

namespace
{
constexpr std::string_view SET_UP_TRACE = " is set up.";
constexpr std::string_view NOT_LOADED_ERROR = "TextTable: the text table is not loaded yet; shown as is: ";
constexpr std::string_view UNKNOWN_ID_WARNING = "TextTable: no text has the id ";
constexpr std::string_view BAD_FORMAT_ERROR = "TextTable: the text has a malformed placeholder: ";

constexpr SystemLanguage SUPPORTED[] = {
    SystemLanguage::English,
    SystemLanguage::Korean,
    SystemLanguage::Japanese,
    SystemLanguage::ChineseTraditional,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::Spanish,
    SystemLanguage::German,
    SystemLanguage::French,
    SystemLanguage::Vietnamese,
    SystemLanguage::Italian,
    SystemLanguage::Russian,
    SystemLanguage::Indonesian,
    SystemLanguage::Turkish,
    SystemLanguage::Portuguese,
    SystemLanguage::Arabic,
    SystemLanguage::Thai,
};

// Whether every placeholder is "{index[,alignment][:format]}" with an index below `argc`, and
// every brace outside them is doubled.
bool IsWellFormed(std::string_view pattern, std::size_t argc)
{
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '}')
        {
            // A '}' reached here lies outside any placeholder, so it must be the first of a pair.
            // In "}}}" the first two pair up and the third fails.
            if (i + 1 >= pattern.size() || pattern[i + 1] != '}')
            {
                return false;
            }
            ++i;
            continue;
        }
        if (c != '{')
        {
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            ++i;
            continue;
        }
        // Searches for the first '}' after the opening brace, so a placeholder cannot hold a brace
        // of its own, not even a doubled one in its format.
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
        {
            return false;
        }
        // For "{1,-8:n0}" the item is "1,-8:n0": the index reads 1, the alignment reads -8, and
        // the scan stops at ':'.
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::size_t p = 0;
        std::size_t index = 0;
        while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p])))
        {
            index = index * 10 + static_cast<std::size_t>(item[p] - '0');
            ++p;
        }
        // No leading digit rejects "{}" and "{name}"; with two arguments "{1}" passes and "{2}"
        // does not.
        if (p == 0 || index >= argc)
        {
            return false;
        }
        if (p < item.size() && item[p] == ',')
        {
            ++p;
            if (p < item.size() && item[p] == '-')
            {
                ++p;
            }
            const std::size_t digits = p;
            while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p])))
            {
                ++p;
            }
            // A comma must be followed by at least one digit, so "{0,}" and "{0,-}" both fail.
            if (p == digits)
            {
                return false;
            }
        }
        // After the index and alignment only the end or a ':' may follow. What comes after the ':'
        // is not examined here.
        if (p < item.size() && item[p] != ':')
        {
            return false;
        }
        i = close;
    }
    return true;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}
} // namespace

TextTable::~TextTable()
{
    // Tables can be copied through Clone, so only the published one clears the pointer; destroying
    // a copy leaves lookups working.
    if (s_instance == this)
    {
        s_instance = nullptr;
    }
}

TextTable* TextTable::Instance()
{
    return s_instance;
}

void TextTable::SetInstance(TextTable* table)
{
    // A function-local static is constructed on the first call only, so the hook is registered
    // once however often the instance changes.
    static const Platform::ResetHook s_reset{[] { s_instance = nullptr; }};
    s_instance = table;
}

const std::string* TextTable::Lookup(std::string_view textId)
{
    if (!s_instance)
    {
        Log::Error(std::string(NOT_LOADED_ERROR) + Quoted(textId));
        return nullptr;
    }
    const std::shared_ptr<TextData> row = s_instance->FindRow(textId);
    if (!row)
    {
        Log::Warning(std::string(UNKNOWN_ID_WARNING) + Quoted(textId));
        return nullptr;
    }
    // The address points into the row, and the local shared_ptr is gone after the return. The
    // pointer therefore stays usable only while the table still holds the row, which is why both
    // callers use it at once.
    return &(*row)[s_instance->m_curLanguage];
}

std::string TextTable::Localize(std::string_view textId, std::string_view defaultValue)
{
    if (const std::string* text = Lookup(textId))
    {
        return *text;
    }
    return std::string(defaultValue.empty() ? textId : defaultValue);
}

std::string TextTable::FormattedLocalize(std::string_view textId,
                                         std::initializer_list<Platform::FormatArg> args)
{
    const std::string* text = Lookup(textId);
    if (!text)
    {
        return std::string(textId);
    }
    if (!IsWellFormed(*text, args.size()))
    {
        Log::Error(std::string(BAD_FORMAT_ERROR) + Quoted(textId) + " " + Quoted(*text));
    }
    // Bad placeholders come out as they stand, the good ones formatted.
    return Platform::Format(*text, args);
}

bool TextTable::IsSupported(SystemLanguage language) const
{
    return std::find(m_supported.begin(), m_supported.end(), language) != m_supported.end();
}

void TextTable::Initialize()
{
    // Indexing comes before SetInstance, because publishing makes the table reachable by the
    // static lookups, which depend on FindRow.
    Table<TextData>::Initialize();
    SetInstance(this);
    m_supported.insert(m_supported.end(), std::begin(SUPPORTED), std::end(SUPPORTED));
    m_curLanguage = SystemLanguage::English;
    Log::Trace(std::string(EnumName(m_curLanguage)) + std::string(SET_UP_TRACE));
}

} // namespace Qel::Table
