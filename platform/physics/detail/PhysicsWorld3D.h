#pragma once
// The 3D subset's world (internal to platform/physics): registered colliders and bodies, the body
// integration, the trigger pairs found each step (sweep over x, then exact tests), and the callbacks
// delivered after the step. Without a trigger the search does nothing; a collider's world shape is
// kept until its transform or its own settings change.

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Ray.h"
#include "platform/physics/detail/Shape3D.h"

namespace Platform
{
class Collider;
class Rigidbody;
struct RaycastHit;
} // namespace Platform

namespace Platform::Detail
{

class PhysicsWorld3D
{
public:
    static PhysicsWorld3D& Get();
    static PhysicsWorld3D* IfExists();
    // Back to defaults with nothing registered. Tests only.
    static void Reset();

    PhysicsWorld3D();

    Vector3 gravity;
    bool queriesHitTriggers{true};
    std::uint32_t layerMasks[32];

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A registered collider became a trigger (or stopped being one).
    void TriggerChanged(bool trigger);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    void Step(float dt);
    // Nearest hit first; `results` cleared first.
    void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                    std::vector<RaycastHit>& results);

private:
    struct PairKey
    {
        ObjectId a;
        ObjectId b;
    };
    struct PairState
    {
        PairKey key;
        // Sides that have had the enter (bit 0 for a, bit 1 for b).
        std::uint8_t enteredSides{0};
    };
    enum class Kind : std::uint8_t
    {
        Enter,
        Stay,
        Exit,
    };
    struct Event
    {
        Kind kind{Kind::Enter};
        PairKey key;
        std::uint8_t sides{3};
    };
    // A collider's world shape with its box, as of the versions it was worked out from.
    struct CachedShape
    {
        Shape3D shape;
        Vector3 min;
        Vector3 max;
        std::uint32_t transformVersion{0};
        std::uint32_t shapeVersion{0};
        bool known{false};
    };
    struct Entry
    {
        Collider* collider;
        const CachedShape* cached;
    };

    template <class Item> static void SwapRemove(std::vector<Item*>& list, Item& item);
    static bool Less(const PairKey& x, const PairKey& y);
    static PairKey MakeKey(ObjectId x, ObjectId y);
    PairState* FindPair(const PairKey& key);
    void Integrate(float dt);
    void DetectTriggers();
    const CachedShape& ShapeOf(std::size_t index);
    void FlushPending();
    void Deliver(const Event& event);
    void DeliverSide(const Event& event, bool sideA);

    std::vector<Collider*> m_colliders;
    // Parallel to m_colliders.
    std::vector<CachedShape> m_shapes;
    int m_triggers{0};
    std::vector<Rigidbody*> m_bodies;
    std::vector<Entry> m_entries;
    std::vector<PairKey> m_found;
    // Overlapping pairs as of the last step, sorted.
    std::vector<PairState> m_pairs;
    std::vector<PairState> m_nextPairs;
    std::vector<Event> m_events;
    std::vector<Event> m_pending;
    int m_deliveryDepth{0};
};

} // namespace Platform::Detail
