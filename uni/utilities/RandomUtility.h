#pragma once
// Shuffled walks over lists: one process-wide generator seeded from the clock, an in-place
// Fisher-Yates shuffle from the end, and a cursor that reshuffles the list whenever it runs off
// the end, so each element comes once per shuffled pass.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace UniUtilities
{

struct RandomUtility
{
    static Platform::RandomGenerator& Generator();

    template <class T> static void Shuffle(std::vector<T>& list)
    {
        std::size_t n = list.size();
        while (n > 1)
        {
            const std::size_t k = static_cast<std::size_t>(Generator().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // A negative index, or one past the end, reshuffles the list and starts again at 0.
    template <class T> static void ShuffleAndRepeatIfIndexOutOfRange(std::vector<T>& list, int& index)
    {
        if (index < 0 || index >= static_cast<int>(list.size()))
        {
            Shuffle(list);
            index = 0;
        }
    }

    // The element at the cursor, which then moves on (reshuffling at the end of a pass). An empty
    // list gives a default element.
    template <class T> static T NextShuffled(std::vector<T>& list, int& index)
    {
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        T element = list.empty() ? T{} : list[static_cast<std::size_t>(index)];
        ++index;
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        return element;
    }
};

} // namespace UniUtilities
