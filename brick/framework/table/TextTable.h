#pragma once
// The localised texts by id. Its static lookups read the loaded table (set by Initialize) in the
// current language, which is always English: the device language is not consulted.
//
// A lookup that cannot give the text writes a line and gives something visible instead: the
// default value or the id when the table is not loaded yet or has no such id, and the text with
// its bad placeholders left standing when its format is malformed.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/table/SystemLanguage.h"
#include "brick/framework/table/Table.h"
#include "brick/framework/table/TextData.h"
#include "platform/core/Format.h"

namespace Qel::Table
{

class TextTable : public Table<TextData>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.TextTable";
    static constexpr std::string_view TYPE_NAME = "TextTable";
    // Where the game's texts are stored under assets/.
    static constexpr std::string_view ASSET_PATH = "brick/tables/TextTable.json";

    TextTable() = default;
    TextTable(const TextTable& other) = default;
    // The instance reads as none once its table is gone.
    ~TextTable() override;

    // The loaded table; nullptr before the table manager has run.
    static TextTable* Instance();
    static void SetInstance(TextTable* table);

    // The text of `textId`; without such a row, `defaultValue` unless it is empty, else the id.
    static std::string Localize(std::string_view textId, std::string_view defaultValue = {});
    // The text of `textId` with the arguments put into its placeholders ("{0}", "{1:n0}"...);
    // without such a row, the id unformatted.
    static std::string FormattedLocalize(std::string_view textId,
                                         std::initializer_list<Platform::FormatArg> args);
    template <class... Args>
    static std::string FormattedLocalize(std::string_view textId, const Args&... args)
    {
        return FormattedLocalize(textId, {Platform::FormatArg(args)...});
    }

    bool IsSupported(SystemLanguage language) const;
    const std::vector<SystemLanguage>& GetSupportList() const { return m_supported; }
    SystemLanguage CurrentLanguage() const { return m_curLanguage; }

    // Indexes the rows, becomes the instance and sets up the languages.
    void Initialize() override;

    std::string_view TypeName() const override { return TYPE_NAME; }
    std::unique_ptr<Table<>> Clone() const override { return std::make_unique<TextTable>(*this); }

private:
    // The current-language text of the row, nullptr without one (logged).
    static const std::string* Lookup(std::string_view textId);

    SystemLanguage m_curLanguage{SystemLanguage::English};
    std::vector<SystemLanguage> m_supported;

    static inline TextTable* s_instance{nullptr};
};

} // namespace Qel::Table
