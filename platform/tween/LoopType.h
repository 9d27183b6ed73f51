#pragma once
// How a tween with more than one loop runs again.

namespace Platform
{

enum class LoopType
{
    // Each loop starts over from the start value.
    Restart,
    // Every other loop runs backwards.
    Yoyo,
    // Each loop goes on from where the last one ended by the same change.
    Incremental,
};

} // namespace Platform
