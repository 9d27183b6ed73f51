/*
 * Samples the curve in world space, converts each vertex to the edge collider's local space and
 * hands the whole list over at once. UpdateCollider works from the handles that FindComponents
 * stored, so creation runs them in that order.
 */
#include "uni/bezier/BezierCurve_2DCollider.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using Platform::Vector2;
using Platform::Vector3;

namespace UniUtilities
{

namespace
{
constexpr const char* MISSING_COMPONENTS_WARNING =
    "A curve collider needs a curve and an edge collider on its object; its collider is not built.";
}

bool BezierCurve_2DCollider::FindComponents()
{
    bezierCurve = GetComponent<BezierCurve>();
    edgeCollider = GetComponent<Platform::EdgeCollider2D>();
    if (!bezierCurve || !edgeCollider)
    {
        Platform::Log::Warning(MISSING_COMPONENTS_WARNING);
        return false;
    }
    return true;
}

bool BezierCurve_2DCollider::UpdateCollider()
{
    // Returns without a log, unlike FindComponents, and leaves the collider's points as they were.
    if (!bezierCurve || !edgeCollider)
    {
        return false;
    }
    const std::vector<Vector3> vertices = bezierCurve->ComputeVertices();
    // Taken from the collider, since its points are read relative to that transform.
    const Platform::Transform& local = edgeCollider->GetTransform();
    std::vector<Vector2> points;
    points.reserve(vertices.size());
    for (const Vector3& v : vertices)
    {
        points.push_back(local.InverseTransformPoint(v));
    }
    edgeCollider->SetPoints(std::move(points));
    return true;
}

void BezierCurve_2DCollider::OnCreated()
{
    if (FindComponents())
    {
        UpdateCollider();
    }
}

} // namespace UniUtilities
