#pragma once
// One localised text: a column per language, stored under the language's name.

#include <string>
#include <string_view>

#include "brick/framework/table/Element.h"
#include "brick/framework/table/SystemLanguage.h"

namespace Qel::Table
{

class TextData : public Element
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.TextData";
    static constexpr std::string_view TYPE_NAME = "TextData";

    // The column of that language; a language without a column of its own gives English.
    const std::string& operator[](SystemLanguage language) const;

    void Read(const RowReader& row) override;

    std::string Korean;
    std::string English;
    std::string Japanese;
    std::string ChineseTraditional;
    std::string ChineseSimplified;
    std::string Spanish;
    std::string German;
    std::string French;
    std::string Vietnamese;
    std::string Italian;
    std::string Russian;
    std::string Indonesian;
    std::string Turkish;
    std::string Portuguese;
    std::string Arabic;
    std::string Thai;
};

} // namespace Qel::Table
