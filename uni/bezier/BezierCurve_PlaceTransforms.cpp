/*
 * Moves a list of transforms onto a curve and keeps the percent used for each. Place clears the
 * percents, then runs one of two strategies, which go through the transforms in list order and
 * append one percent apiece, so both lists share the indices that GetPercent takes.
 */
#include "uni/bezier/BezierCurve_PlaceTransforms.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using Platform::Transform;
using Platform::Vector3;

namespace UniUtilities
{

namespace
{
// The walk's threshold takes no part in its result.
constexpr float WALK_THRESHOLD = 0.1f;

void MoveTo(const Platform::Handle<Transform>& transform, Vector3 position)
{
    // A missing transform is skipped, but the callers still record its percent, which keeps the
    // indices aligned.
    if (Transform* t = transform.Get())
    {
        t->SetPosition(position);
    }
}
} // namespace

void BezierCurve_PlaceTransforms::Place()
{
    const BezierCurve* curve = bezierCurve.Get();
    if (!curve)
    {
        return;
    }
    if (autoFill)
    {
        // The refill comes after the curve check, so without a curve the old list and percents
        // stay as they were.
        transforms.clear();
        for (Transform* child : GetTransform().Children())
        {
            transforms.emplace_back(child);
        }
    }
    percents.clear();
    switch (placementMode)
    {
    case EPlacementMode::Percent:
        PlaceByPercent(*curve);
        break;
    case EPlacementMode::Spacing:
        PlaceBySpacing(*curve);
        break;
    }
}

void BezierCurve_PlaceTransforms::PlaceByPercent(const BezierCurve& curve)
{
    const std::size_t count = transforms.size();
    // A single transform would divide 0 by 0: it takes the first point.
    const float last = count > 1 ? static_cast<float>(count - 1) : 1.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Five transforms give last = 4 and the percents 0, 0.25, 0.5, 0.75 and 1.
        const float percent = static_cast<float>(i) / last;
        MoveTo(transforms[i], curve.GetPoint(percent));
        percents.push_back(percent);
    }
}

void BezierCurve_PlaceTransforms::PlaceBySpacing(const BezierCurve& curve)
{
    if (transforms.empty())
    {
        return;
    }
    MoveTo(transforms.front(), curve.GetPoint(0.0f));
    percents.push_back(0.0f);
    float percent = 0.0f;
    for (std::size_t i = 1; i < transforms.size(); ++i)
    {
        // percent is both the start of the walk and its result, so each walk carries on from the
        // previous transform: with spacing 2 the third one lies about 4 along the curve.
        const Vector3 position =
            curve.GetPointAlongTheCurve(percent, spacing.spacing, percent, spacing.step, WALK_THRESHOLD);
        MoveTo(transforms[i], position);
        percents.push_back(percent);
    }
}

float BezierCurve_PlaceTransforms::GetPercent(int index) const
{
    if (index < 0 || index >= static_cast<int>(percents.size()))
    {
        Platform::Log::Error("Placement percent " + std::to_string(index) + " asked of " +
                             std::to_string(percents.size()) + " placed transforms.");
        return 0.0f;
    }
    return percents[static_cast<std::size_t>(index)];
}

} // namespace UniUtilities
