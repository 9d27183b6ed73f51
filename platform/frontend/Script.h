#pragma once
// A timed script of input for reproducible runs, one action per line, at seconds of the run's
// clock (simulated headless, wall-clock in the window):
// clang-format off
//   <seconds> tap <x> <y>            tap at game-screen pixels (from the top-left)
//   <seconds> down|move|up <x> <y>   press, drag or release touch 0 there
//   <seconds> key <name>             escape (the back key), back, space, return, enter, backspace,
//                                    tab, left, right, up, down, a-z, 0-9
//   <seconds> click <object>         tap the centre of the named UI object's rectangle
//   <seconds> screenshot <file>      write the current frame as PNG to <file> (relative to the
//                                    working folder)
//   <seconds> quit                   end the run
// clang-format on
// Blank lines and lines starting with '#' are skipped; a malformed line is logged and skipped.

#include <string>
#include <vector>

namespace Platform::FrontEnd
{

struct ScriptAction
{
    double time{0.0};
    std::string verb;
    float x{0.0f};
    float y{0.0f};
    std::string argument;
};

std::vector<ScriptAction> ParseScript(const std::string& text);
bool LoadScript(const std::string& path, std::vector<ScriptAction>& out);

} // namespace Platform::FrontEnd
