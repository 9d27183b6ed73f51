/*
 * Builds and seeds the shared generator on the first call; later calls continue the same sequence.
 */
#include "uni/utilities/RandomUtility.h"

#include <chrono>
#include <cstdint>

namespace UniUtilities
{

Platform::RandomGenerator& RandomUtility::Generator()
{
    static Platform::RandomGenerator s_generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return s_generator;
}

} // namespace UniUtilities
