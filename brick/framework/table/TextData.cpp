/*
 * Ties each language to its text member through one list of member pointers, walked both to look a
 * text up and to read a row. A field is stored under the name EnumName gives its language, so
 * changing such a name changes which field is read.
 */
#include "brick/framework/table/TextData.h"

#include "brick/framework/table/RowReader.h"

namespace Qel::Table
{

namespace
{
// Columns in stored order, each under its language's name.
struct Column
{
    SystemLanguage language;
    std::string TextData::*text;
};

// A language needs an entry here both to be read from the file and to be looked up; Chinese and
// Unknown have none.
constexpr Column COLUMNS[] = {
    {SystemLanguage::Korean, &TextData::Korean},
    {SystemLanguage::English, &TextData::English},
    {SystemLanguage::Japanese, &TextData::Japanese},
    {SystemLanguage::ChineseTraditional, &TextData::ChineseTraditional},
    {SystemLanguage::ChineseSimplified, &TextData::ChineseSimplified},
    {SystemLanguage::Spanish, &TextData::Spanish},
    {SystemLanguage::German, &TextData::German},
    {SystemLanguage::French, &TextData::French},
    {SystemLanguage::Vietnamese, &TextData::Vietnamese},
    {SystemLanguage::Italian, &TextData::Italian},
    {SystemLanguage::Russian, &TextData::Russian},
    {SystemLanguage::Indonesian, &TextData::Indonesian},
    {SystemLanguage::Turkish, &TextData::Turkish},
    {SystemLanguage::Portuguese, &TextData::Portuguese},
    {SystemLanguage::Arabic, &TextData::Arabic},
    {SystemLanguage::Thai, &TextData::Thai},
};
} // namespace

// The result refers into this row and lasts no longer than it. A column left empty is returned
// empty, because English stands in only for a language that has no column.
const std::string& TextData::operator[](SystemLanguage language) const
{
    // English is not looked up either: like every language without a column, it takes the default.
    if (language != SystemLanguage::English)
    {
        for (const Column& column : COLUMNS)
        {
            if (column.language == language)
            {
                return this->*column.text;
            }
        }
    }
    return English;
}

void TextData::Read(const RowReader& row)
{
    Element::Read(row);
    for (const Column& column : COLUMNS)
    {
        // For Korean this reads the field "Korean" into the member of that name; a field the row
        // lacks leaves its member unchanged.
        row.Read(EnumName(column.language), this->*column.text);
    }
}

} // namespace Qel::Table
