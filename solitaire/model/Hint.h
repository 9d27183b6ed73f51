#pragma once
// One useful move found by the hint search.

#include <vector>

#include "platform/math/Vector3.h"

struct Hint
{
    // Place of the hinted card in its column, and the column (both 0 for the waste hint).
    int Index{0};
    int Collum{0};
    // Destination columns in the rules' order; the display uses the first.
    std::vector<int> ListDes;
    // One position per destination.
    std::vector<Platform::Vector3> ListPos;
    // The cards shown moving: the run from the hinted card to the top, or the waste card.
    std::vector<int> ListCard;
};
