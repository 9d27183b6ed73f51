/*
 * Turns script text into a list of actions in time order. LoadScript reads the whole file and
 * hands its text to ParseScript, which takes one line at a time, drops what it cannot read and
 * sorts the rest. A bad line does not fail the load; a file that cannot be opened does, and then
 * the caller's list stays as it was.
 */
#include "platform/frontend/Script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace Platform::FrontEnd
{

std::vector<ScriptAction> ParseScript(const std::string& text)
{
    std::vector<ScriptAction> actions;
    std::istringstream lines(text);
    lines.imbue(std::locale::classic());
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        std::istringstream in(line);
        // Keeps "1.5" readable whatever the global locale uses as its decimal point.
        in.imbue(std::locale::classic());
        ScriptAction action;
        if (!(in >> action.time))
        {
            // Blank and '#' lines fail the read too, so the first visible character decides
            // whether to warn.
            const auto first = line.find_first_not_of(" \t\r");
            if (first != std::string::npos && line[first] != '#')
            {
                Log::Warning("Script line " + std::to_string(number) + " skipped: no time.");
            }
            continue;
        }
        in >> action.verb;
        bool ok = true;
        if (action.verb == "tap" || action.verb == "down" || action.verb == "move" || action.verb == "up")
        {
            ok = static_cast<bool>(in >> action.x >> action.y);
        }
        else if (action.verb == "key" || action.verb == "click" || action.verb == "screenshot")
        {
            ok = static_cast<bool>(in >> action.argument);
        }
        else if (action.verb != "quit")
        {
            ok = false;
        }
        if (!ok)
        {
            Log::Warning("Script line " + std::to_string(number) + " skipped: " + line);
            continue;
        }
        actions.push_back(action);
    }
    // Stable, so actions with equal times keep their order in the script: a down and an up both at
    // 2.0 stay in that order.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return actions;
}

bool LoadScript(const std::string& path, std::vector<ScriptAction>& out)
{
    std::ifstream in(path);
    if (!in)
    {
        Log::Error("Script not found: " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    out = ParseScript(text.str());
    return true;
}

} // namespace Platform::FrontEnd
