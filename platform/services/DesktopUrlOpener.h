#pragma once
// Opens allowed addresses on a desktop: web pages through the system's opener program (started
// directly with the address as its one argument, never through a shell); store links are only
// logged, since a desktop has no store app. The app installs it at start-up.

#include <string>

namespace Platform
{

class DesktopUrlOpener
{
public:
    // Makes Open the application's URL opener.
    static void Install();
    // True when an opener was started for an https address.
    static bool Open(const std::string& url);
    // Openers started and not yet ended.
    static int RunningCount();
};

} // namespace Platform
