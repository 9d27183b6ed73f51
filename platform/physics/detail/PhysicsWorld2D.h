#pragma once
// The 2D world behind the components (internal to platform/physics): one Box2D world, the bodies
// and fixtures of the components, the transform sync, the step, and the collision and trigger events
// collected during the step and delivered after it.
//
// Box2D is never entered from inside its own callbacks: the listener only records, and user code runs
// only after the step (or after a structural change has returned), with the world unlocked.
// Fixtures carry density 0 inside Box2D; masses are computed here (Box2D's own mass pass asserts on
// degenerate shapes).

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Platform
{
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace Platform

namespace Platform::Detail
{

struct Body2D;

// A collider's place in the world.
struct ColliderLink
{
    Collider2D* collider{nullptr};
    Body2D* body{nullptr};
    bool ownsBody{false};
    std::vector<b2Fixture*> fixtures;
    // The touching pair records this collider is part of, chained through the records themselves
    // (so a contact never allocates): the first slot, or -1.
    std::int32_t firstPair{-1};
    int pairCount{0};
    // What the fixtures were built from, to notice changes.
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector2 relativePosition{};
    float relativeAngle{0.0f};
    int layer{0};
    float friction{0.0f};
    float bounciness{0.0f};
    // Marks of the query running now (one result per collider).
    std::uint32_t queryStamp{0};
    std::size_t queryIndex{0};
};

// A Box2D body: a rigidbody's, or the static body of a collider without one.
struct Body2D
{
    b2Body* body{nullptr};
    Transform* transform{nullptr};
    Rigidbody2D* rigidbody{nullptr};
    std::vector<ColliderLink*> colliders;
    // The transform as last read or written, to tell a move from code.
    Vector3 syncedPosition{};
    Quaternion syncedRotation{};
    // The body as last written to the transform.
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle{0.0f};
    std::int32_t listIndex{-1};
    // Moves asked for the next step.
    bool moveTo{false};
    bool rotateTo{false};
    b2Vec2 moveTarget{0.0f, 0.0f};
    float rotateTarget{0.0f};
    b2Vec2 heldVelocity{0.0f, 0.0f};
    float heldAngularVelocity{0.0f};
    b2Vec2 frozenPosition{0.0f, 0.0f};
    bool badTransformReported{false};
};

enum class EventKind : std::uint8_t
{
    Enter,
    Stay,
    Exit,
    Cancelled,
};

// A collision or trigger event as it was when it happened; A and B in the pair record's order.
struct ContactEvent2D
{
    static constexpr int MAX_POINTS = 4;

    EventKind kind{EventKind::Enter};
    bool trigger{false};
    ObjectId colliderA;
    ObjectId colliderB;
    ObjectId rigidbodyA;
    ObjectId rigidbodyB;
    std::int32_t pairSlot{-1};
    std::uint32_t pairGeneration{0};
    // Which sides hear of it: bit 0 for A, bit 1 for B.
    std::uint8_t sides{3};
    // A stay's points are read from its contacts when it is first delivered.
    bool pointsPending{false};
    int pointCount{0};
    // Filled up to pointCount.
    b2Vec2 points[MAX_POINTS];
    // From A towards B.
    b2Vec2 normals[MAX_POINTS];
    float separations[MAX_POINTS]{};
    b2Vec2 velocityA{0.0f, 0.0f};
    b2Vec2 velocityB{0.0f, 0.0f};
};

// Two colliders touching through one or more fixture contacts.
struct PairRecord
{
    static constexpr int MAX_CONTACTS = 4;

    ColliderLink* linkA{nullptr};
    ColliderLink* linkB{nullptr};
    b2Contact* contacts[MAX_CONTACTS]{};
    int storedContacts{0};
    int touching{0};
    bool trigger{false};
    std::int64_t enteredStep{-1};
    // Index in the step's events of an enter not yet delivered.
    std::int32_t pendingEnter{-1};
    // Sides that have had the enter delivered (bit 0 for A, bit 1 for B).
    std::uint8_t enteredSides{0};
    std::uint32_t generation{0};
    bool used{false};
    // Neighbours in the chains of linkA (index 0) and linkB (index 1); -1 at either end.
    std::int32_t next[2]{-1, -1};
    std::int32_t prev[2]{-1, -1};

    int SideOf(const ColliderLink* link) const { return link == linkA ? 0 : 1; }
};

class PhysicsWorld2D final : public b2ContactListener, public b2ContactFilter
{
public:
    static PhysicsWorld2D& Get();
    // Without creating it (and without registering the physics system).
    static PhysicsWorld2D* IfExists();
    // Back to defaults with an empty world. Tests only.
    static void Reset();

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Settings.
    Vector2 Gravity() const { return m_gravity; }
    void SetGravity(Vector2 gravity);
    int velocityIterations;
    int positionIterations;
    bool queriesHitTriggers{true};
    bool queriesStartInColliders{true};
    std::uint32_t LayerMask(int layer) const { return m_layerMasks[layer]; }
    void SetLayerMask(int layer, std::uint32_t mask);

    // Components.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool deliver = true);
    void ReattachCollider(Collider2D& collider);
    // Rebuilds the fixtures of a collider in the world; in place when only sizes changed, so its
    // contacts live on.
    void RebuildShape(ColliderLink& link, bool recreate);
    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody, bool deliver = true);
    void UpdateMass(Body2D& body);
    // Runs a structural change and then delivers the exits it caused (when user code may run now).
    template <class F> void Change(F&& change)
    {
        ++m_changeDepth;
        change();
        if (--m_changeDepth == 0)
        {
            FlushPending();
        }
    }
    // The same, or quietly when `deliver` is false (a component going away without its hooks):
    // the exits it causes are dropped.
    template <class F> void ChangeOrDrop(F&& change, bool deliver)
    {
        if (deliver)
        {
            Change(change);
            return;
        }
        const std::size_t kept = m_pending.size();
        ++m_changeDepth;
        change();
        --m_changeDepth;
        m_pending.resize(kept);
    }
    // The body moved to where its transform is, and the transform told (rigidbody position setters).
    void MarkSynced(Body2D& body);

    // Transforms moved from code, scale, layer and material changes carried into the world.
    void Prepare();
    void Step(float dt);
    bool IsBusy() const { return m_inStep || m_deliveryDepth > 0; }

    // Queries.
    b2World* World() const { return m_world.get(); }
    // Whether a query with this mask sees the fixture (layer, triggers).
    bool Accepts(const b2Fixture& fixture, std::uint32_t layerMask) const;
    std::uint32_t NextQueryStamp() { return ++m_queryStamp; }
    // World box around every fixture; false when the world is empty.
    bool WorldBounds(b2AABB& bounds) const;
    const PairRecord* FindPair(const ColliderLink& a, const ColliderLink& b) const;
    const PairRecord& Pair(std::int32_t slot) const { return m_pairs[static_cast<std::size_t>(slot)]; }
    // The pair after `slot` in the chain of `link`, or -1.
    std::int32_t NextPairOf(std::int32_t slot, const ColliderLink& link) const
    {
        const PairRecord& record = Pair(slot);
        return record.next[record.SideOf(&link)];
    }

    static Collider2D* ColliderOf(const b2Fixture& fixture)
    {
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    }
    static ColliderLink& LinkOf(const b2Fixture& fixture);

private:
    b2World& EnsureWorld();
    Body2D* NewBody();
    void FreeBody(Body2D* body);
    ColliderLink* NewLink();
    void FreeLink(ColliderLink* link);
    Body2D* BodyFor(Collider2D& collider);
    void Attach(ColliderLink& link, Body2D& body);
    void Detach(ColliderLink& link);
    void DestroyFixtures(ColliderLink& link);
    void SyncBody(Body2D& body);
    void CheckCollider(ColliderLink& link);
    void PreStep(float dt);
    void PostStep();
    void WriteBack(Body2D& body);
    void CollectStays();

    // Contact listener and filter (called inside Box2D: record only).
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    PairRecord* FindPairMutable(const ColliderLink& a, const ColliderLink& b);
    static constexpr std::size_t PAIRS_PER_COLLIDER = 4;
    static constexpr std::size_t EVENTS_PER_PAIR = 2;
    void ReserveContactRoom();
    std::int32_t NewPair();
    void FreePair(std::int32_t slot);
    void ChainPair(std::int32_t slot);
    ContactEvent2D MakeEvent(EventKind kind, const PairRecord& record, std::int32_t slot) const;
    void AddPoints(ContactEvent2D& event, const PairRecord& record, b2Contact& contact) const;

    bool PairAlive(const ContactEvent2D& event) const;
    bool CanDeliverNow() const;
    void FlushPending();
    void Deliver(ContactEvent2D& event);
    void DeliverSide(ContactEvent2D& event, bool sideA);

    std::unique_ptr<b2World> m_world;
    Vector2 m_gravity;
    std::uint32_t m_layerMasks[32];
    std::vector<Body2D*> m_bodies;
    // Every body and link ever made (reused through the free lists).
    std::vector<std::unique_ptr<Body2D>> m_bodyStore;
    std::vector<Body2D*> m_freeBodies;
    std::vector<std::unique_ptr<ColliderLink>> m_linkStore;
    std::vector<ColliderLink*> m_freeLinks;
    bool m_contactRoomWanted{false};
    std::vector<PairRecord> m_pairs;
    std::vector<std::int32_t> m_freePairs;
    std::vector<ContactEvent2D> m_stepEvents;
    std::vector<ContactEvent2D> m_pending;
    std::vector<std::vector<ContactEvent2D>> m_spareBuffers;
    std::int64_t m_stepCount{0};
    std::uint32_t m_queryStamp{0};
    int m_changeDepth{0};
    int m_deliveryDepth{0};
    bool m_inStep{false};
};

} // namespace Platform::Detail
