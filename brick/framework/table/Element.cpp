/*
 * Reads the id of a table row; a row stored without one keeps its present id.
 */
#include "brick/framework/table/Element.h"

#include "brick/framework/table/RowReader.h"

namespace Qel::Table
{

namespace
{
constexpr std::string_view ID_FIELD = "m_id";
} // namespace

void Element::Read(const RowReader& row)
{
    row.Read(ID_FIELD, m_id);
}

} // namespace Qel::Table
