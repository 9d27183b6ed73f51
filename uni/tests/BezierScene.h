/*
 * MakeCurve turns each PointSetup into a child of the curve's object and appends it to the curve's
 * points in the same step, so child order and point order agree, which the test of refilling from
 * the hierarchy relies on. MakeStraightCurve feeds it handles that coincide with their points.
 */
#pragma once
// Curves for the Bézier tests: a curve object with one child object per point, each with child
// handle objects where asked.

#include <optional>
#include <vector>

#include "platform/core/SceneObject.h"
#include "uni/bezier/BezierCurve.h"

namespace UniTests
{

struct PointSetup
{
    Platform::Vector3 position;
    // A position in the same space as the point's, not an offset. Left unset, no handle object is
    // made.
    std::optional<Platform::Vector3> left{};
    std::optional<Platform::Vector3> right{};
};

inline UniUtilities::BezierTangentPoint* MakeHandle(Platform::SceneObject& point, const char* name,
                                                    Platform::Vector3 position)
{
    Platform::SceneObject* handle = Platform::SceneObject::Create(name, &point.GetTransform());
    handle->GetTransform().SetPosition(position);
    return handle->AddComponent<UniUtilities::BezierTangentPoint>();
}

inline UniUtilities::BezierCurve& MakeCurve(Platform::SceneObject& owner,
                                            const std::vector<PointSetup>& setups)
{
    auto* curve = owner.AddComponent<UniUtilities::BezierCurve>();
    for (const PointSetup& setup : setups)
    {
        Platform::SceneObject* object = Platform::SceneObject::Create("Point", &owner.GetTransform());
        // Placed before its handles are added, since moving a parent afterwards would carry them
        // along.
        object->GetTransform().SetPosition(setup.position);
        auto* point = object->AddComponent<UniUtilities::BezierPoint>();
        if (setup.left)
        {
            point->leftTangent = MakeHandle(*object, "Left", *setup.left);
        }
        if (setup.right)
        {
            point->rightTangent = MakeHandle(*object, "Right", *setup.right);
        }
        curve->points.emplace_back(point);
    }
    return *curve;
}

inline UniUtilities::BezierCurve& MakeCurve(const std::vector<PointSetup>& setups)
{
    return MakeCurve(*Platform::SceneObject::Create("Curve"), setups);
}

// Along x through 0, 1, 3 and 6, each handle on its point: straight segments.
inline UniUtilities::BezierCurve& MakeStraightCurve()
{
    std::vector<PointSetup> setups;
    for (float x : {0.0f, 1.0f, 3.0f, 6.0f})
    {
        const Platform::Vector3 p{x, 0.0f, 0.0f};
        // With both handles on the ends a segment runs as a + (b - a) * (3t² - 2t³): halfway at t
        // = 0.5 but slow near its ends, so equal percents are not equal distances.
        setups.push_back({p, p, p});
    }
    return MakeCurve(setups);
}

} // namespace UniTests
