/*
 * Converts a time point to fixed-form text and back, so that a date can live in a string entry.
 * Store writes the text and Read parses it, with the default standing in for whatever does not
 * parse. Fractions of a second are lost on the way, so a value read back can be slightly earlier
 * than the one set.
 */
#include "tile_maze/account/StoredValue.h"

#include <cstdio>

namespace
{
constexpr const char* TIME_PATTERN = "%04d-%02d-%02dT%02d:%02d:%02d";

} // namespace

std::string StoredDateTimeValue::Format(TimePoint time)
{
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: one second
    // before the epoch gives 1969-12-31T23:59:59.
    const sys_days days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const hh_mm_ss clock{floor<seconds>(time - days)};
    char text[32];
    std::snprintf(text, sizeof text, TIME_PATTERN, static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

bool StoredDateTimeValue::Parse(const std::string& text, TimePoint& out)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    // The count of characters used is not among the six results; comparing it with the length
    // refuses text with anything after the seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6 ||
        static_cast<std::size_t>(used) != text.size())
    {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Field widths alone would let through 2023-02-30 or hour 24; out is left untouched when the
    // check fails.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
    {
        return false;
    }
    out = std::chrono::sys_days{date} + std::chrono::hours(hour) + std::chrono::minutes(minute) +
          std::chrono::seconds(second);
    return true;
}

void StoredDateTimeValue::Store(const std::string& key, const TimePoint& value)
{
    _dataStorage.SetValue(key, std::string_view(Format(value)));
}

StoredDateTimeValue::TimePoint StoredDateTimeValue::Read(const std::string& key,
                                                         const TimePoint& defaultValue)
{
    TimePoint parsed;
    // An absent entry yields the formatted default, which comes back cut to whole seconds; an
    // unreadable entry yields the default unchanged.
    return Parse(_dataStorage.GetValue(key, std::string_view(Format(defaultValue))), parsed) ? parsed
                                                                                             : defaultValue;
}
