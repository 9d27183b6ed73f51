/*
 * Turns each logged event into a JSON line, or passes it to whatever sink was installed. The sink
 * sits in one shared slot that starts empty; the first event fills it with the file sink, whose
 * path is fixed at that moment. Emptying the slot, by a reset or a null sink, makes the next event
 * build a new one.
 */
#include "platform/services/Analytics.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/services/ServiceSettings.h"

namespace Platform
{

namespace
{
std::shared_ptr<AnalyticsSink>& Sink()
{
    static std::shared_ptr<AnalyticsSink> s_sink;
    static const ResetHook s_hooked{[] { s_sink.reset(); }};
    return s_sink;
}

std::string UtcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // gmtime_r fills this local struct; gmtime would share one static buffer between callers.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}
} // namespace

void JsonLinesAnalyticsSink::Write(const AnalyticsEvent& event)
{
    // The ordered type keeps the keys in the order they are added; plain json would sort them by
    // name.
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = event.name;
    line["parameter"] = event.parameter;
    line["value"] = event.value;
    std::ofstream out(m_path, std::ios::binary | std::ios::app);
    // Invalid UTF-8 is replaced rather than thrown on: a malformed value must not lose the event.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out)
    {
        Log::Warning("Cannot append an analytics event to " + m_path);
    }
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value)
{
    std::shared_ptr<AnalyticsSink>& sink = Sink();
    if (!sink)
    {
        sink = std::make_shared<JsonLinesAnalyticsSink>(DefaultFilePath());
    }
    sink->Write(AnalyticsEvent{std::string(name), std::string(parameter), std::string(value)});
}

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink)
{
    Sink() = std::move(sink);
}

std::string Analytics::DefaultFilePath()
{
    return Application::UserDataFolder() + "/" + ServiceSettings::ANALYTICS_FILE.Read();
}

} // namespace Platform
