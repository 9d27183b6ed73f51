// Feeds each input to the CSV reader as a whole text. Every record's fields, quoted again the usual
// way and joined, must split back to the same fields, and the records so written must read back
// as the same records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "helpers/CSVReader.h"

namespace
{
using FuzzSupport::Check;

std::string Quoted(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        line += i ? ",\"" : "\"";
        for (char c : fields[i])
        {
            line += c;
            if (c == '"')
            {
                line += '"';
            }
        }
        line += '"';
    }
    return line;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> written;
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : CSVReader::ReadLines(text))
    {
        const std::vector<std::string> fields = CSVReader::SplitLine(line);
        const std::string quoted = Quoted(fields);
        Check(CSVReader::SplitLine(quoted) == fields);
        written.push_back(quoted);
        records.push_back(fields);
    }
    std::string joined;
    for (std::size_t i = 0; i < written.size(); ++i)
    {
        joined += (i ? "\r\n" : "") + written[i];
    }
    const std::vector<std::string> again = CSVReader::ReadLines(joined);
    Check(again.size() == records.size());
    for (std::size_t i = 0; i < again.size(); ++i)
    {
        Check(CSVReader::SplitLine(again[i]) == records[i]);
    }
    return 0;
}
