/*
 * Reads a table file into rows and writes the log lines of the table templates. ReadRows parses
 * the text, finds the list of rows and hands each object to the virtual ReadRow inside a
 * RowReader, which the row type then asks for its fields by name. A failure of the file as a whole
 * returns false before any row is added, while a bad row or field costs only itself.
 */
#include "brick/framework/table/Table.h"

#include <optional>
#include <string>
#include <utility>

#include "brick/framework/Log.h"
#include "brick/framework/table/RowReader.h"
#include "platform/serial/Json.h"

namespace Qel::Table
{

namespace Detail
{

// Keeps the JSON type out of the header, which only declares this struct. It refers to the row
// without owning it, so the parsed document has to outlive it.
struct RowData
{
    const Platform::Serial::Json& json;
};

namespace
{
constexpr std::string_view INITIALIZE_TRACE = "Initialize table - ";
constexpr std::string_view DUPLICATE_ROW_ERROR =
    "An element with the same key already exists in the dictionary.\nKey: ";
constexpr std::string_view ENUM_EMPTY_ERROR = "EnumParse: no value is named by an empty text.";
constexpr std::string_view ENUM_UNKNOWN_ERROR = "EnumParse: no value is named ";
constexpr std::string_view ROWS_FIELD = "m_tables";
constexpr std::string_view UNREADABLE_FILE_ERROR = "Table: cannot read the table file ";
constexpr std::string_view BAD_JSON_ERROR = "Table: the table file is not valid JSON: ";
constexpr std::string_view NO_ROWS_ERROR = "Table: the table file has no list of rows under ";
constexpr std::string_view BAD_ROW_ERROR = "Table: skipped a row that is not an object: ";
constexpr std::string_view BAD_FIELD_WARNING = "Table: a field has the wrong type and keeps its default: ";
} // namespace

void TraceInitialize(std::string_view typeName)
{
    Log::Trace(std::string(INITIALIZE_TRACE) + std::string(typeName));
}

void ReportDuplicateRow(std::string_view id)
{
    Log::Error(std::string(DUPLICATE_ROW_ERROR) + std::string(id));
}

void ReportEnumParseFailure(std::string_view text)
{
    if (text.empty())
    {
        Log::Error(ENUM_EMPTY_ERROR);
        return;
    }
    Log::Error(std::string(ENUM_UNKNOWN_ERROR) + "'" + std::string(text) + "'.");
}

} // namespace Detail

RowReader::RowReader(const Detail::RowData& row, std::string where) : m_row(row), m_where(std::move(where)) {}

// Serves the four Read overloads, choosing the getter by the type of `out` at compile time. False
// means that the field is missing or has the wrong type; only the second is logged.
template <class T> bool RowReader::ReadField(std::string_view field, T& out) const
{
    const auto& json = m_row.json;
    const auto member = json.find(field);
    // Absence is tested apart from the getter, whose false result alone would make an absent field
    // look like one of the wrong type.
    if (member == json.end())
    {
        return false;
    }
    bool read = false;
    if constexpr (std::is_same_v<T, std::string>)
    {
        read = Platform::Serial::GetString(json, field, out);
    }
    else if constexpr (std::is_same_v<T, int>)
    {
        read = Platform::Serial::GetInt(json, field, out);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        read = Platform::Serial::GetFloat(json, field, out);
    }
    else
    {
        // Of the types the Read overloads pass in, only bool is left for this branch.
        read = Platform::Serial::GetBool(json, field, out);
    }
    if (!read)
    {
        Log::Warning(std::string(Detail::BAD_FIELD_WARNING) + m_where + ", " + std::string(field));
    }
    return read;
}

bool RowReader::Read(std::string_view field, std::string& out) const
{
    return ReadField(field, out);
}

bool RowReader::Read(std::string_view field, int& out) const
{
    return ReadField(field, out);
}

bool RowReader::Read(std::string_view field, float& out) const
{
    return ReadField(field, out);
}

bool RowReader::Read(std::string_view field, bool& out) const
{
    return ReadField(field, out);
}

bool Table<void>::ReadRows(std::string_view path)
{
    const std::optional<std::string> text = Platform::Resources::ReadText(path);
    if (!text)
    {
        Log::Error(std::string(Detail::UNREADABLE_FILE_ERROR) + std::string(path));
        return false;
    }
    const auto parsed = Platform::Serial::ParseJson(*text);
    if (!parsed)
    {
        Log::Error(std::string(Detail::BAD_JSON_ERROR) + std::string(path) + ": " + parsed.Error());
        return false;
    }
    const Platform::Serial::Json& root = parsed.Get();
    // A root that is not an object takes end() without a search, so a file holding a bare array
    // gets the same error as one whose list is missing.
    const auto rows = root.is_object() ? root.find(Detail::ROWS_FIELD) : root.end();
    if (rows == root.end() || !rows->is_array())
    {
        Log::Error(std::string(Detail::NO_ROWS_ERROR) + std::string(Detail::ROWS_FIELD) + ": " +
                   std::string(path));
        return false;
    }
    for (std::size_t i = 0; i < rows->size(); ++i)
    {
        // The number is the position in the file's list, from 0, with skipped rows counted. If row
        // 1 is skipped, the row named 2 becomes the second one added.
        const std::string where = std::string(path) + ", row " + std::to_string(i);
        const Platform::Serial::Json& row = (*rows)[i];
        if (!row.is_object())
        {
            Log::Error(std::string(Detail::BAD_ROW_ERROR) + where);
            continue;
        }
        // The reader keeps a reference to this temporary RowData, which lives only until the end
        // of the statement. ReadRow must therefore finish with the reader before it returns and
        // not store it.
        ReadRow(RowReader(Detail::RowData{row}, where));
    }
    // An empty list counts as success too, with no rows added.
    return true;
}

} // namespace Qel::Table
