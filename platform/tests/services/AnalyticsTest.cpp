/*
 * Logs events and checks where they end up: in a recording sink when one is set, otherwise as one
 * JSON object per line in a file. The file test reads that file back and parses it line by line,
 * so it covers both the escaping and the field names.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "platform/services/Analytics.h"

using namespace Platform;
using ServicesTesting::ReadFile;
using ServicesTesting::TempFolder;

TEST(AnalyticsTest, ARecordingSinkKeepsEveryEventInOrder)
{
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    Analytics::SetSink(sink);
    Analytics::LogEvent("Game", "PlaySnake", "Click");
    Analytics::LogEvent("Rating", "MM", "MainMM");
    EXPECT_EQ(sink->events,
              (std::vector<AnalyticsEvent>{{"Game", "PlaySnake", "Click"}, {"Rating", "MM", "MainMM"}}));
}

TEST(AnalyticsTest, EventsAreAppendedAsJsonLinesInTheUserDataFolder)
{
    // Comes before the first event, because its constructor points the user data folder at a fresh
    // directory.
    TempFolder folder;
    Analytics::LogEvent("Game", "breaker", "L12");
    // Quotes, a line break and bytes that are not UTF-8 must neither split a line nor lose the event.
    Analytics::LogEvent("Myads", "CheckMyAds", "NATIVE\"odd\nname\xff");
    EXPECT_EQ(Analytics::DefaultFilePath(), folder.File("analytics.jsonl"));

    std::istringstream lines(ReadFile(Analytics::DefaultFilePath()));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);)
    {
        // parse throws on malformed JSON, so an event split over two lines by its own line break
        // would fail the test here.
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Game");
    EXPECT_EQ(events[0]["parameter"], "breaker");
    EXPECT_EQ(events[0]["value"], "L12");
    EXPECT_TRUE(events[0]["time"].is_string());
    EXPECT_EQ(events[1]["value"], "NATIVE\"odd\nname\xEF\xBF\xBD")
        << "the stray byte becomes a replacement character";
}
