#pragma once
// Read access to one stored row of a table file: fields by the names the row types give them.
// A missing field leaves the value as it was (a row written before the field existed); a field of
// the wrong type does too, with a warning naming the row.

#include <string>
#include <string_view>

namespace Qel::Table
{

namespace Detail
{
struct RowData;
} // namespace Detail

class RowReader
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.RowReader";
    static constexpr std::string_view TYPE_NAME = "RowReader";

    // `where` names the row in log lines ("brick/tables/ItemTable.json, row 3").
    RowReader(const Detail::RowData& row, std::string where);

    bool Read(std::string_view field, std::string& out) const;
    // Integers refuse fractions and values outside 32 bits.
    bool Read(std::string_view field, int& out) const;
    bool Read(std::string_view field, float& out) const;
    bool Read(std::string_view field, bool& out) const;

    const std::string& Where() const { return m_where; }

private:
    template <class T> bool ReadField(std::string_view field, T& out) const;

    const Detail::RowData& m_row;
    std::string m_where;
};

} // namespace Qel::Table
