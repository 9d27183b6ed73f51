#pragma once
// Static list operations.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Qel::Generic
{

class GenericExt
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Generic.GenericExt";
    static constexpr std::string_view TYPE_NAME = "GenericExt";

    // As many random swaps as the list has items, each of two positions drawn independently (a
    // position may meet itself) from the global generator. Not a uniform permutation: callers
    // only need the order mixed.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const int count = static_cast<int>(list.size());
            const auto a = static_cast<std::size_t>(Platform::Random::Range(0, count));
            const auto b = static_cast<std::size_t>(Platform::Random::Range(0, count));
            using std::swap;
            swap(list[a], list[b]);
        }
    }
};

} // namespace Qel::Generic
