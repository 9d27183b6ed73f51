#pragma once
// Small helpers the framework tests share: a component that runs a callback in its frame hook,
// a fixed clock for the log prefix, and log line filters.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace BrickTests
{

// Runs `onFrame` in every frame hook (phase 5) while set.
class FrameProbe : public Platform::Behaviour
{
public:
    std::function<void()> onFrame;
    void OnFrame() override
    {
        if (onFrame)
        {
            onFrame();
        }
    }
};

// 0:0:0 past the hour, so whole lines can be compared.
inline Qel::Log::ClockReading ZeroClock()
{
    return {};
}

// The brick line a message gives at that clock.
inline std::string BrickLine(Qel::Log::Level level, std::string_view message)
{
    return Qel::Log::Prefix(level, {}) + " " + std::string(message);
}

// Texts of the captured lines that contain any of the fragments, in order.
inline std::vector<std::string> LinesWith(const Platform::LogCapture& capture,
                                          std::initializer_list<std::string_view> fragments)
{
    std::vector<std::string> out;
    for (const Platform::LogLine& line : capture.Lines())
    {
        for (std::string_view fragment : fragments)
        {
            if (line.text.find(fragment) != std::string::npos)
            {
                out.push_back(line.text);
                break;
            }
        }
    }
    return out;
}

} // namespace BrickTests
