#pragma once
// The analytics client: an event is a name, a parameter name and a value. By default each event is
// appended as one JSON line to a file in the user data folder; tests install a recording sink.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct AnalyticsEvent
{
    std::string name;
    std::string parameter;
    std::string value;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

// One JSON object a line: {"time": "...Z", "event": ..., "parameter": ..., "value": ...}.
class JsonLinesAnalyticsSink final : public AnalyticsSink
{
public:
    explicit JsonLinesAnalyticsSink(std::string path) : m_path(std::move(path)) {}
    void Write(const AnalyticsEvent& event) override;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

class RecordingAnalyticsSink final : public AnalyticsSink
{
public:
    void Write(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
};

class Analytics
{
public:
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

    // Null restores the file in the user data folder.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    // The file the default sink appends to.
    static std::string DefaultFilePath();
};

} // namespace Platform
