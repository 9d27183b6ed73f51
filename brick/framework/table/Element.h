#pragma once
// A table row: plain data found by its string id.

#include <string>
#include <string_view>

namespace Qel::Table
{

class RowReader;

class Element
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.Element";
    static constexpr std::string_view TYPE_NAME = "Element";

    virtual ~Element() = default;

    // Called once, after the row's table has indexed it. Rows parse their text fields here.
    virtual void Update() {}
    // Takes the row's stored fields; derived rows read the base first.
    virtual void Read(const RowReader& row);

    std::string m_id;
};

} // namespace Qel::Table
