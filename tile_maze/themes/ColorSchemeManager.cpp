/*
 * Answers from two lists and keeps no state between calls beyond the one shared fallback, so equal
 * indices over unchanged lists give equal schemes.
 */
#include "tile_maze/themes/ColorSchemeManager.h"

#include "helpers/Extensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace
{
constexpr const char* NO_LOOP_SCHEMES = "No loop colour schemes; a plain scheme is used for level index ";
} // namespace

LevelColorSchemeRef ColorSchemeManager::GetColorScheme(int i) const
{
    // The sign test comes before the cast, which would turn -1 into a huge index. With three first
    // schemes, 0 to 2 are served here, while 3 and any negative index go on to the loop schemes.
    if (i >= 0 && static_cast<std::size_t>(i) < firstColorSchemes.size())
    {
        return firstColorSchemes[static_cast<std::size_t>(i)];
    }
    if (loopColorSchemes.empty())
    {
        Platform::Log::Error(NO_LOOP_SCHEMES + std::to_string(i));
        return FallbackScheme();
    }
    Platform::RandomGenerator generator(static_cast<std::uint32_t>(i));
    return Extensions::GetRandomElement(loopColorSchemes, generator);
}

const LevelColorSchemeRef& ColorSchemeManager::FallbackScheme()
{
    static const LevelColorSchemeRef s_fallback = []
    {
        auto scheme = std::make_shared<LevelColorScheme>();
        scheme->name = "fallback";
        scheme->paintedColors = {Platform::Color(0.98f, 0.45f, 0.35f, 1.0f),
                                 Platform::Color(0.35f, 0.70f, 0.98f, 1.0f)};
        return scheme;
    }();
    return s_fallback;
}
