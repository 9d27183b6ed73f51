#pragma once
// Reads comma-separated text record by record and hands each record's fields to a callback.
// Fields follow the usual quoting: a field in double quotes may hold commas and line breaks, and
// a doubled quote inside it stands for one quote. Line ends may be "\n" or "\r\n"; the last record
// needs no line break. Empty records are skipped, a record whose first field is "end" stops the
// read, and an error in one record (thrown by the callback) is logged and the read goes on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CSVReader
{
public:
    // The fields of one record and its index among the records of the text.
    using ReadCSVLine = std::function<void(const std::vector<std::string>& fields, int lineIndex)>;
    // Splits a whole text into records.
    using ParseCSVToLines = std::function<std::vector<std::string>(std::string_view text)>;

    static constexpr std::string_view END_MARKER = "end";

    CSVReader() = default;

    // Feeds the records from `startLine` on (earlier ones are skipped) to `readCSVLine`.
    static void Read(std::string_view text, const ReadCSVLine& readCSVLine,
                     const ParseCSVToLines& parseCSVToLines, int startLine);
    // The same with ReadLines, skipping the first record (a header).
    static void Read(std::string_view text, const ReadCSVLine& readCSVLine);

    // The records of the text: split at line breaks outside quotes, without their line ends. A
    // quote left open at the end of the text is logged and its record is split at its line breaks.
    static std::vector<std::string> ReadLines(std::string_view text);
    // The fields of one record, unquoted. A quote left open runs to the end of the record (logged).
    static std::vector<std::string> SplitLine(std::string_view line);
};
