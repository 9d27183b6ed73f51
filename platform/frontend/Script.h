#pragma once
// A timed script of input for reproducible runs, one action per line:
//   <seconds> tap <x> <y>         tap at window pixels (from the top-left)
//   <seconds> down|move|up <x> <y>
//   <seconds> key <name>          escape (the back key), space, return, backspace, left, right, up, down,
//   a-z, 0-9 <seconds> click <object>      tap the centre of the named UI object's rectangle <seconds>
//   screenshot <file>   write the current frame as PNG <seconds> quit
// Blank lines and lines starting with '#' are skipped; a malformed line is logged and skipped.

#include <string>
#include <vector>

namespace Platform::FrontEnd
{

struct ScriptAction
{
    float time{0.0f};
    std::string verb;
    float x{0.0f};
    float y{0.0f};
    std::string argument;
};

std::vector<ScriptAction> ParseScript(const std::string& text);
bool LoadScript(const std::string& path, std::vector<ScriptAction>& out);

} // namespace Platform::FrontEnd
