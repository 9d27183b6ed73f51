/*
 * Checks how CSVReader turns text into numbered records. ReadAll collects what the reader hands to
 * its callback, and a table of texts compares that list with the expected one. Separate tests then
 * cover an unclosed quote, a callback that throws, and a caller's own splitter and start line. The
 * index passed to the callback is a position among all records, header and empty ones included, so
 * the expected indices matter as much as the fields.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/CSVReader.h"
#include "platform/core/Log.h"

using Platform::LogCapture;
using Platform::LogLevel;

namespace
{
// One callback call, kept for comparison. The defaulted equality compares the index and then the
// fields, so a record with the right text at the wrong index still fails.
struct Record
{
    int index;
    std::vector<std::string> fields;
    bool operator==(const Record&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Record's namespace. The
// angle brackets make empty fields visible: fields a, empty, b at index 1 print as 1:[<a><><b>].
void PrintTo(const Record& r, std::ostream* os)
{
    *os << r.index << ":[";
    for (const std::string& f : r.fields)
    {
        *os << '<' << f << '>';
    }
    *os << ']';
}

std::vector<Record> ReadAll(std::string_view text)
{
    std::vector<Record> records;
    CSVReader::Read(text,
                    [&](const std::vector<std::string>& fields, int index) {
                        // The fields arrive by reference, so they are copied into the record and
                        // outlast the callback.
                        records.push_back({index, fields});
                    });
    return records;
}

struct CsvCase
{
    // Becomes the end of the test's name through the generator below, so it must be unique and
    // hold no spaces or punctuation.
    const char* name;
    // A view, not a copy: it stays valid because the cases point it at string literals.
    std::string_view text;
    std::vector<Record> expected;
};

class CsvTableTest : public testing::TestWithParam<CsvCase>
{
};
} // namespace

// Every text starts with a header record, which the default read skips.
TEST_P(CsvTableTest, DeliversEveryFieldOfEveryRecordInPlace)
{
    EXPECT_EQ(ReadAll(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvTableTest,
    testing::Values(CsvCase{"Plain", "h1,h2\n1,2\n3,4\n", {{1, {"1", "2"}}, {2, {"3", "4"}}}},
                    CsvCase{"StopsAtTheEndMarker", "header\n1,2\nend,x\n3,4\n", {{1, {"1", "2"}}}},
                    CsvCase{"EmptyFieldBetweenCommas", "h\na,,b\n", {{1, {"a", "", "b"}}}},
                    CsvCase{"EmptyFieldsAtBothEnds", "h\n,a,\n", {{1, {"", "a", ""}}}},
                    CsvCase{"QuotedField", "h\n\"a\",b\n", {{1, {"a", "b"}}}},
                    CsvCase{"CommaInQuotes", "h\n\"Smith, John\",42\n", {{1, {"Smith, John", "42"}}}},
                    CsvCase{"EscapedQuotes", "h\n\"say \"\"hi\"\"\",x\n", {{1, {"say \"hi\"", "x"}}}},
                    CsvCase{"EmptyQuotedField", "h\na,\"\",b\n", {{1, {"a", "", "b"}}}},
                    CsvCase{"LineBreakInQuotes",
                            "h\n\"two\nlines\",b\nc,d\n",
                            {{1, {"two\nlines", "b"}}, {2, {"c", "d"}}}},
                    CsvCase{"QuoteInsideAnUnquotedFieldIsText",
                            "h\n5\" disk,b\nc,d\n",
                            {{1, {"5\" disk", "b"}}, {2, {"c", "d"}}}},
                    CsvCase{"CrLfLineEnds", "h1,h2\r\n1,2\r\n3,4\r\n", {{1, {"1", "2"}}, {2, {"3", "4"}}}},
                    CsvCase{"CrLfAfterAQuotedField", "h\r\na,\"b,c\"\r\n", {{1, {"a", "b,c"}}}},
                    CsvCase{"NoFinalLineBreak", "h\n1,2\n3,4", {{1, {"1", "2"}}, {2, {"3", "4"}}}},
                    CsvCase{"NoFinalLineBreakAfterAQuote", "h\n1,\"2\"", {{1, {"1", "2"}}}},
                    CsvCase{"EmptyLinesAreSkippedButCounted",
                            "h\n\n1,2\n\r\n\n3,4\n\n",
                            {{2, {"1", "2"}}, {5, {"3", "4"}}}},
                    CsvCase{"OnlyAHeader", "h1,h2", {}}, CsvCase{"EmptyText", "", {}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// The open quote ends at its line break instead of taking in the rest of the text. The comma after
// it stays part of the field, giving "open,a", and "b,c" is still split as record 2.
TEST(CSVReaderTest, AQuoteLeftOpenLosesNoLaterRecord)
{
    LogCapture log;
    const std::vector<Record> records = ReadAll("h\n\"open,a\nb,c\n");
    EXPECT_EQ(records, (std::vector<Record>{{1, {"open,a"}}, {2, {"b", "c"}}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "quoted field"));
}

TEST(CSVReaderTest, ACallbackErrorIsLoggedAndTheReadGoesOn)
{
    LogCapture log;
    std::vector<int> seen;
    CSVReader::Read("h\n1\nbad\n3\n",
                    [&](const std::vector<std::string>& fields, int index)
                    {
                        if (fields[0] == "bad")
                        {
                            // Thrown before the push, so index 2 is missing from the expected list
                            // while 3 shows that the read went on.
                            throw std::runtime_error("cannot read bad");
                        }
                        seen.push_back(index);
                    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read bad"));
}

// The start line of 0 delivers the first piece too, which the default would skip as a header.
TEST(CSVReaderTest, AnOwnSplitterAndStartLineAreUsed)
{
    std::vector<Record> records;
    CSVReader::Read(
        "a;b;c",
        [&](const std::vector<std::string>& fields, int index) {
            records.push_back({index, fields});
        },
        [](std::string_view text)
        {
            std::vector<std::string> lines;
            for (char c : text)
            {
                if (c != ';')
                {
                    // Builds a string of one copy of c, so each letter becomes a record of its
                    // own.
                    lines.emplace_back(1, c);
                }
            }
            return lines;
        },
        0);
    EXPECT_EQ(records, (std::vector<Record>{{0, {"a"}}, {1, {"b"}}, {2, {"c"}}}));
}
