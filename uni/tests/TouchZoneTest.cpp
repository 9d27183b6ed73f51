/*
 * Checks which screen points each kind of touch zone counts as inside. A table builds the same
 * square from six kinds of zone, and the shared tests put the same points to each, plain and,
 * where supported, inverted. The remaining tests cover single rules: which edges belong to a
 * rectangle, which camera is used, and what happens when a point cannot be projected onto the
 * shape. A zone needs a camera to turn a screen point into a hit, so tests that expect hits make
 * the pixel camera first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "uni/geometry/RectangleShape.h"
#include "uni/tests/GeometryScene.h"
#include "uni/zones/TouchZone_Collider2D.h"
#include "uni/zones/TouchZone_RectTransform.h"
#include "uni/zones/TouchZone_RectangleShape.h"
#include "uni/zones/TouchZone_ScreenRectangle.h"
#include "uni/zones/TouchZone_TransformedPolygon.h"
#include "uni/zones/TouchZone_TransformedRectangle.h"

using namespace UniButton;
using Platform::SceneObject;
using Platform::Vector2;
using UniTests::SCREEN_CENTER;

namespace
{

// Every shape is a square 100 units wide centred on the world origin, which the pixel camera shows
// at the screen's centre: (462, 462) to (562, 562).
constexpr Vector2 CENTRE{SCREEN_CENTER, SCREEN_CENTER};
// (561, 463), one pixel inside the limits of 562 and 462, so a square even slightly too small or
// shifted fails.
constexpr Vector2 INSIDE_EDGE{SCREEN_CENTER + 49.0f, SCREEN_CENTER - 49.0f};
// (572, 512), ten pixels past the right edge but level with the centre, so only x can rule it out.
constexpr Vector2 BESIDE{SCREEN_CENTER + 60.0f, SCREEN_CENTER};
constexpr Vector2 FAR_OFF{10.0f, 1000.0f};

struct ZoneKind
{
    const char* name;
    // Makes a zone on a new object; kinds that cannot be inverted ignore the argument.
    std::function<TouchZoneBase*(bool invert)> make;
    // When false, tests must not ask for the inverted form, since they would get a plain zone
    // back.
    bool invertible;
};

// The collider and the zone share one object, so the rotation turns the plane that screen points
// are projected onto. The default faces the camera; a test passes another rotation to make the
// projection miss.
TouchZoneBase* ColliderZone(bool invert, Platform::Quaternion rotation = Platform::Quaternion::Identity())
{
    SceneObject* object = SceneObject::Create("Collider");
    object->GetTransform().SetRotation(rotation);
    auto* collider = object->AddComponentWith<Platform::BoxCollider2D>(
        [](Platform::BoxCollider2D& c) {
            c.SetSize({100.0f, 100.0f});
        });
    return object->AddComponentWith<TouchZone_Collider2D>(
        [&](TouchZone_Collider2D& z)
        {
            z.collider2DComponent = collider;
            z.invertZone = invert;
        });
}

// Each call of a make function builds new objects, so the static table can serve several tests
// without carrying scene state between them.
const std::vector<ZoneKind>& Kinds()
{
    static const std::vector<ZoneKind> kinds = {
        {"collider", [](bool invert) { return ColliderZone(invert); }, true},
        {"UI rectangle",
         [](bool invert)
         {
             SceneObject* object = SceneObject::Create("Rect");
             auto* rect = object->AddComponentWith<Platform::UI::RectTransform>(
                 [](Platform::UI::RectTransform& r) {
                     r.SetSizeDelta({100.0f, 100.0f});
                 });
             return object->AddComponentWith<TouchZone_RectTransform>(
                 [&](TouchZone_RectTransform& z)
                 {
                     z.rectTransform = rect;
                     z.invertZone = invert;
                 });
         },
         true},
        {"rectangle shape",
         [](bool invert)
         {
             SceneObject* object = SceneObject::Create("Shape");
             auto* shape = object->AddComponentWith<UniUtilities::RectangleShape>(
                 [](UniUtilities::RectangleShape& s) {
                     s.SetLocalSize({100.0f, 100.0f});
                 });
             return object->AddComponentWith<TouchZone_RectangleShape>(
                 [&](TouchZone_RectangleShape& z)
                 {
                     z.rectangleShape = shape;
                     z.invertZone = invert;
                 });
         },
         true},
        {"transformed polygon",
         [](bool)
         {
             // The polygon keeps its default points and gets its size from the plane's scale of
             // 100 in x and y.
             Platform::Transform& plane = UniTests::MakeTransform({}, {100.0f, 100.0f, 1.0f});
             return SceneObject::Create("Polygon")->AddComponentWith<TouchZone_TransformedPolygon>(
                 [&](TouchZone_TransformedPolygon& z) { z.polygon.polygonXYPlaneTransform = &plane; });
         },
         false},
        {"transformed rectangle",
         [](bool)
         {
             return SceneObject::Create("Rectangle")
                 ->AddComponentWith<TouchZone_TransformedRectangle>(
                     [](TouchZone_TransformedRectangle& z) {
                         // The first two numbers are the centre here, so the square runs from -50
                         // to 50 on both axes.
                         z.rectangle = {0.0f, 0.0f, 100.0f, 100.0f};
                     });
         },
         false},
        {"screen rectangle",
         [](bool)
         {
             return SceneObject::Create("Screen")->AddComponentWith<TouchZone_ScreenRectangle>(
                 [](TouchZone_ScreenRectangle& z) {
                     // Here the first two numbers are the minimum corner: 512 - 50 = 462, and a
                     // size of 100 ends it at 562.
                     z.screenRectangle.rectangle = {SCREEN_CENTER - 50.0f, SCREEN_CENTER - 50.0f, 100.0f,
                                                    100.0f};
                 });
         },
         false},
    };
    return kinds;
}

TEST(TouchZones, EachKindHitsInsideItsShapeAndMissesOutside)
{
    UniTests::MakePixelCamera();
    for (const ZoneKind& kind : Kinds())
    {
        for (const bool invert : {false, true})
        {
            // Without this skip the flipped expectations below would be put to a zone that is not
            // inverted.
            if (invert && !kind.invertible)
            {
                continue;
            }
            SCOPED_TRACE(std::string(kind.name) + (invert ? " inverted" : ""));
            const TouchZoneBase* zone = kind.make(invert);
            // Inverting swaps all four answers: the two points in the square become misses and the
            // two outside become hits.
            EXPECT_EQ(zone->ContainsScreenPoint(CENTRE), !invert);
            EXPECT_EQ(zone->ContainsScreenPoint(INSIDE_EDGE), !invert);
            EXPECT_EQ(zone->ContainsScreenPoint(BESIDE), invert);
            EXPECT_EQ(zone->ContainsScreenPoint(FAR_OFF), invert);
        }
    }
}

TEST(TouchZones, WithoutAnyCameraNothingIsInside)
{
    for (const ZoneKind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        // Zones that can be inverted are inverted here on purpose: if a missing camera were
        // treated as an ordinary miss, inversion would turn it into a hit.
        const TouchZoneBase* zone = kind.make(kind.invertible);
        EXPECT_EQ(zone->GetCamera(), nullptr);
        EXPECT_FALSE(zone->ContainsScreenPoint(CENTRE));
        EXPECT_FALSE(zone->ContainsScreenPoint(FAR_OFF));
    }
}

TEST(TouchZones, AScreenRectangleTakesItsMinimumEdgesOnly)
{
    UniTests::MakePixelCamera();
    auto* zone = SceneObject::Create("Screen")->AddComponentWith<TouchZone_ScreenRectangle>(
        [](TouchZone_ScreenRectangle& z) {
            z.screenRectangle.rectangle = {0.0f, 0.0f, 100.0f, 100.0f};
        });
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    // The range is half open, 0 <= x < 100 and the same for y: 99.5 is in and 100 is out, so two
    // rectangles side by side never both claim a point on their common edge.
    for (const Case& c : std::vector<Case>{{{0.0f, 0.0f}, true},
                                           {{99.5f, 50.0f}, true},
                                           {{100.0f, 50.0f}, false},
                                           {{50.0f, 100.0f}, false},
                                           {{-0.5f, 50.0f}, false}})
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(zone->ContainsScreenPoint(c.point), c.inside);
    }
    // Unset, it is empty.
    const auto* unset = SceneObject::Create("Unset")->AddComponent<TouchZone_ScreenRectangle>();
    // With no size, no point can be at or past the minimum and still below the maximum, so even
    // the origin misses.
    EXPECT_FALSE(unset->ContainsScreenPoint({0.0f, 0.0f}));
}

TEST(TouchZones, AZoneWithItsOwnCameraIgnoresTheMainCamera)
{
    UniTests::MakePixelCamera();
    SceneObject* object = SceneObject::Create("Right half");
    auto* rightHalf = object->AddComponentWith<Platform::Camera>(
        [](Platform::Camera& c) {
            // Starts halfway across the screen and takes half its width and the full height, so
            // its left edge is at x = 512.
            c.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
        });
    auto* zone = SceneObject::Create("Screen")->AddComponentWith<TouchZone_ScreenRectangle>(
        [](TouchZone_ScreenRectangle& z) {
            z.screenRectangle.rectangle = {0.0f, 0.0f, 100.0f, 100.0f};
        });
    // No camera is set on the zone yet, so the main camera is used.
    EXPECT_TRUE(zone->ContainsScreenPoint({50.0f, 50.0f}));
    // The field is read at each query, so the change takes effect without rebuilding the zone.
    zone->cameraComponent = rightHalf;
    EXPECT_EQ(zone->GetCamera(), rightHalf);
    // The rectangle is now measured from the corner of the camera's viewport and covers x from 512
    // to 612: 50 falls outside it, while 562 on the next line falls inside.
    EXPECT_FALSE(zone->ContainsScreenPoint({50.0f, 50.0f}));
    EXPECT_TRUE(zone->ContainsScreenPoint({SCREEN_CENTER + 50.0f, 50.0f}));
}

TEST(TouchZones, APointThatMissesTheCollidersPlaneIsOutsideEvenInverted)
{
    UniTests::MakePixelCamera();
    // The collider is turned edge on, so the line through a screen point never meets its plane.
    // That counts as no answer rather than as a miss, and inversion is not applied to it.
    const TouchZoneBase* zone = ColliderZone(true, UniTests::EDGE_ON);
    EXPECT_FALSE(zone->ContainsScreenPoint(CENTRE));
    EXPECT_FALSE(zone->ContainsScreenPoint(FAR_OFF));
}

TEST(TouchZones, ARectangleShapeZoneProjectsOntoItsPlane)
{
    UniTests::MakePixelCamera();
    SceneObject* object = SceneObject::Create("Shape");
    // The depth of 5 must come back in the result, which shows that the point lands on the shape's
    // own plane and not at z = 0.
    object->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    // The size stays at its default of one unit, so the shape reaches 0.5 from its centre: 0.25 is
    // inside, 200 is not.
    auto* shape = object->AddComponent<UniUtilities::RectangleShape>();
    auto* zone = object->AddComponentWith<TouchZone_RectangleShape>([&](TouchZone_RectangleShape& z)
                                                                    { z.rectangleShape = shape; });
    Platform::Vector3 world;
    EXPECT_TRUE(zone->Project({SCREEN_CENTER + 0.25f, SCREEN_CENTER}, world));
    EXPECT_EQ(world, Platform::Vector3(0.25f, 0.0f, 5.0f));
    // Outside the unit rectangle the hit is handed out all the same.
    EXPECT_FALSE(zone->Project({SCREEN_CENTER + 200.0f, SCREEN_CENTER}, world));
    // A false result can still come with a usable position, so callers must take the return value
    // as inside or outside, not as whether the plane was hit.
    EXPECT_EQ(world, Platform::Vector3(200.0f, 0.0f, 5.0f));
    // Without a shape there is no plane to project onto, so both calls answer false; here false
    // does not promise a position.
    zone->rectangleShape = nullptr;
    EXPECT_FALSE(zone->Project(CENTRE, world));
    EXPECT_FALSE(zone->ContainsScreenPoint(CENTRE));
}

} // namespace
