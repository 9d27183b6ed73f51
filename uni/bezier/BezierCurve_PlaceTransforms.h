#pragma once
// Spreads transforms along a BezierCurve, by equal percents or by arc-length spacing, and records
// the percent each one got. Placement is an authoring step (Place); the runtime leaves the
// transforms where the scene put them.

#include <vector>

#include "platform/core/Component.h"
#include "uni/bezier/BezierCurve.h"

namespace UniUtilities
{

struct BezierCurve_PlaceTransformsValues
{
    enum class EPlacementMode
    {
        Percent = 0,
        Spacing = 1,
    };
    struct SpacingInfos
    {
        // Arc length between neighbours.
        float spacing{1.0f};
        // Percent step of the walk that measures it.
        float step{0.01f};

        friend bool operator==(const SpacingInfos&, const SpacingInfos&) = default;
    };
    // Refill transforms from this object's direct children, in sibling order.
    bool autoFill{true};
    Platform::Handle<BezierCurve> bezierCurve;
    EPlacementMode placementMode{EPlacementMode::Percent};
    SpacingInfos spacing;
    std::vector<Platform::Handle<Platform::Transform>> transforms;
    // The percent at which each transform was placed, in the same order.
    std::vector<float> percents;

    friend bool operator==(const BezierCurve_PlaceTransformsValues&,
                           const BezierCurve_PlaceTransformsValues&) = default;
};

class BezierCurve_PlaceTransforms : public Platform::Component, public BezierCurve_PlaceTransformsValues
{
public:
    BezierCurve_PlaceTransforms() = default;
    BezierCurve_PlaceTransforms(const BezierCurve_PlaceTransforms& other)
        : Platform::Component(other), BezierCurve_PlaceTransformsValues(other)
    {
    }

    // Nothing without a curve. Percent: the first on the first point, the last on the last, the
    // others at equal percent steps (a single one on the first point). Spacing: each the spacing
    // further along the curve than the one before; those past its end sit on the last point.
    void Place();

    // The percent of the index-th placed transform; an index outside the list logs an error and
    // gives 0.
    float GetPercent(int index) const;

private:
    void PlaceByPercent(const BezierCurve& curve);
    void PlaceBySpacing(const BezierCurve& curve);
};

} // namespace UniUtilities
