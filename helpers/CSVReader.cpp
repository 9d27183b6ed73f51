/*
 * Reads CSV in two passes: ReadLines cuts the text into records and leaves their quotes in place,
 * then SplitLine cuts one record into fields and removes the quoting. Read joins the two and hands
 * the fields to the callback. Both passes must agree on what opens a quoted field, or a record
 * would be cut in one place and its fields in another. No state is kept between calls.
 */
#include "helpers/CSVReader.h"

#include <exception>

#include "platform/core/Log.h"

namespace
{
constexpr char QUOTE = '"';
constexpr char SEPARATOR = ',';
constexpr int DEFAULT_START_LINE = 1;
constexpr std::string_view UNKNOWN_ERROR = "CSV line failed with an unknown error";
constexpr std::string_view OPEN_QUOTE_IN_TEXT =
    "CSV text ends inside a quoted field; its last record is read line by line";
constexpr std::string_view OPEN_QUOTE_IN_LINE = "CSV line ends inside a quoted field: ";

// Without its line end ("\n" already gone; a "\r" before it).
std::string_view WithoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
    {
        line.remove_suffix(1);
    }
    return line;
}

// Splits at every "\n", quotes or not: the fallback for a text whose quotes do not balance.
void AppendPlainLines(std::string_view text, std::vector<std::string>& lines)
{
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        // When no line break is left, end is npos and substr takes the whole rest.
        lines.emplace_back(WithoutCarriageReturn(text.substr(0, end)));
        if (end == std::string_view::npos)
        {
            break;
        }
        // A text ending in a line break becomes empty here and ends the loop, so no empty last
        // line is added.
        text.remove_prefix(end + 1);
    }
}
} // namespace

void CSVReader::Read(std::string_view text, const ReadCSVLine& readCSVLine,
                     const ParseCSVToLines& parseCSVToLines, int startLine)
{
    // With either function missing nothing is read and nothing is logged.
    if (!readCSVLine || !parseCSVToLines)
    {
        return;
    }
    const std::vector<std::string> lines = parseCSVToLines(text);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        // Skipped and empty records still count, so the callback's index is the record's place in
        // the whole text. An end marker before startLine is skipped like any other record.
        if (i < startLine || line.empty())
        {
            continue;
        }
        // The try sits inside the loop so that a throwing callback costs one record and not the
        // rest of the text.
        try
        {
            const std::vector<std::string> fields = SplitLine(line);
            // Compared after unquoting, so a quoted end marker stops the read as well. The match
            // is exact: case and spaces count.
            if (!fields.empty() && fields.front() == END_MARKER)
            {
                return;
            }
            readCSVLine(fields, i);
        }
        catch (const std::exception& error)
        {
            Platform::Log::Error(error.what());
        }
        catch (...)
        {
            Platform::Log::Error(UNKNOWN_ERROR);
        }
    }
}

void CSVReader::Read(std::string_view text, const ReadCSVLine& readCSVLine)
{
    Read(text, readCSVLine, &ReadLines, DEFAULT_START_LINE);
}

// Walks the text once, tracking whether it is inside quotes and whether the next character starts
// a field. Empty records are kept here; Read is what skips them.
std::vector<std::string> CSVReader::ReadLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t recordStart = 0;
    // Only a quote that opens a field starts quoting, as SplitLine reads it; a stray quote
    // inside an unquoted field is plain text.
    bool quoted = false;
    bool fieldStart = true;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quoted)
        {
            if (c == QUOTE)
            {
                // A doubled quote is stepped over as a pair, so the field stays open; a single one
                // closes it.
                if (i + 1 < text.size() && text[i + 1] == QUOTE)
                {
                    ++i;
                }
                else
                {
                    quoted = false;
                }
            }
            // Skips the line break test below, which is how a quoted field can span several lines.
            continue;
        }
        if (c == QUOTE && fieldStart)
        {
            quoted = true;
        }
        else if (c == '\n')
        {
            lines.emplace_back(WithoutCarriageReturn(text.substr(recordStart, i - recordStart)));
            recordStart = i + 1;
            fieldStart = true;
            continue;
        }
        // In a"b,"c the first quote follows a letter and is plain text, while the second follows a
        // separator and opens a field.
        fieldStart = c == SEPARATOR;
    }
    // False when the text ends in a line break, so "a" and "b" each followed by one give two
    // records, not three.
    if (recordStart < text.size())
    {
        if (quoted)
        {
            Platform::Log::Warning(OPEN_QUOTE_IN_TEXT);
            // Only the record with the open quote is split again; the records found before it
            // stand.
            AppendPlainLines(text.substr(recordStart), lines);
        }
        else
        {
            lines.emplace_back(WithoutCarriageReturn(text.substr(recordStart)));
        }
    }
    return lines;
}

// Never returns an empty list: an empty line gives one empty field. The record "a ""b""",c gives
// the fields a "b" and c.
std::vector<std::string> CSVReader::SplitLine(std::string_view line)
{
    std::vector<std::string> fields;
    std::string field;
    std::size_t i = 0;
    for (;;)
    {
        field.clear();
        // Tested only at the start of a field, the same rule ReadLines follows; a quote further on
        // is copied as text.
        if (i < line.size() && line[i] == QUOTE)
        {
            // Quoted: up to the closing quote, then up to the separator.
            ++i;
            bool closed = false;
            while (i < line.size())
            {
                if (line[i] == QUOTE)
                {
                    if (i + 1 < line.size() && line[i + 1] == QUOTE)
                    {
                        field += QUOTE;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                field += line[i++];
            }
            if (!closed)
            {
                Platform::Log::Warning(std::string(OPEN_QUOTE_IN_LINE) + std::string(line));
            }
            // Text between the closing quote and the separator stays with the field.
            while (i < line.size() && line[i] != SEPARATOR)
            {
                // For example, "x"y,z gives xy and z.
                field += line[i++];
            }
        }
        else
        {
            const std::size_t end = line.find(SEPARATOR, i);
            field.assign(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
        fields.push_back(field);
        if (i >= line.size())
        {
            break;
        }
        ++i; // the separator; a separator at the very end leaves one more, empty field
        // The loop would end without a field for the nothing after a last separator, so it is
        // added here: "a," gives a and an empty field.
        if (i == line.size())
        {
            fields.emplace_back();
            break;
        }
    }
    return fields;
}
