// World objects with colliders under a camera's pointer ray, for the UI event system: 3D colliders
// by ray, 2D colliders where the ray crosses their plane. One result per object, nearest hit.

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/detail/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WorldRaycaster.h"

namespace Platform::Detail
{

namespace
{
class PointerRaycaster final : public UI::IWorldRaycaster
{
public:
    void Raycast(const Camera& camera, const Ray& ray, float maxDistance,
                 std::vector<UI::RaycastResult>& out) override
    {
        // The camera's culling mask limits both queries. Results are appended to out, which is not
        // cleared.
        const int mask = camera.CullingMask();
        m_hits3D = Physics::RaycastAll(ray, maxDistance, mask);
        for (const RaycastHit& hit : m_hits3D)
        {
            Add(hit.collider->GetSceneObject(), hit.distance, hit.point, hit.normal, out);
        }
        Physics2D::GetRayIntersectionAll(ray, m_hits2D, maxDistance, mask);
        for (const RaycastHit2D& hit : m_hits2D)
        {
            // A 2D hit has no 3D point or normal, so the point is taken along the ray at the hit
            // distance and the normal faces back against the ray.
            Add(hit.collider->GetSceneObject(), hit.distance, ray.GetPoint(hit.distance), -ray.direction,
                out);
        }
    }

private:
    // Keeps one entry per object by searching out, which may already hold entries from before this
    // call. An object with a 3D hit at 5 and a 2D hit at 3 ends up with distance 3 and that hit's
    // point and normal.
    void Add(SceneObject& object, float distance, Vector3 point, Vector3 normal,
             std::vector<UI::RaycastResult>& out)
    {
        const auto same = [&object](const UI::RaycastResult& r) { return r.Object() == &object; };
        const auto it = std::find_if(out.begin(), out.end(), same);
        if (it != out.end())
        {
            // Strictly nearer, so at equal distance the entry added earlier stays.
            if (distance < it->distance)
            {
                it->distance = distance;
                it->worldPosition = point;
                it->worldNormal = normal;
            }
            return;
        }
        UI::RaycastResult result;
        result.object = &object;
        result.distance = distance;
        result.worldPosition = point;
        result.worldNormal = normal;
        out.push_back(result);
    }

    std::vector<RaycastHit> m_hits3D;
    std::vector<RaycastHit2D> m_hits2D;
};
} // namespace

void EnsurePointerRaycaster()
{
    // Created and registered on the first call; later calls do nothing. The object is not freed
    // here, so the registered pointer stays valid.
    static PointerRaycaster* s_raycaster = nullptr;
    if (!s_raycaster)
    {
        s_raycaster = new PointerRaycaster();
        UI::EventSystem::AddWorldRaycaster(s_raycaster);
    }
}

} // namespace Platform::Detail
