/*
 * Moves 3D bodies, answers ray casts and reports trigger overlaps. A step integrates the bodies,
 * sweeps the colliders for overlaps, compares the sorted pairs with those of the step before and
 * delivers enter, stay and exit events to behaviours. Callbacks may destroy or disable objects, so
 * pairs and events hold ids that are resolved again before use. Exits caused by removing a
 * collider wait in m_pending, apart from the step's own m_events. Colliders and bodies store their
 * list position in m_index, with -1 meaning unregistered.
 */
#include "platform/physics/detail/PhysicsWorld3D.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsSystem.h"
#include "platform/physics/detail/Receivers.h"

namespace Platform::Detail
{

namespace
{
PhysicsWorld3D* s_world = nullptr;

// Packs an id into one ordered number, index first, then generation: index 2 with generation 5
// gives 0x0000000200000005.
std::uint64_t Key(ObjectId id)
{
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}
} // namespace

// Removes in constant time by moving the last item into the gap, so list order is not kept:
// removing index 1 of four moves item 3 there. The -1 comes last because the item may itself be
// the last one and be rewritten on the way.
template <class Item> void PhysicsWorld3D::SwapRemove(std::vector<Item*>& list, Item& item)
{
    const auto at = static_cast<std::size_t>(item.m_index);
    list[at] = list.back();
    list[at]->m_index = item.m_index;
    list.pop_back();
    item.m_index = -1;
}

PhysicsWorld3D& PhysicsWorld3D::Get()
{
    if (!s_world)
    {
        // s_world is set before the physics system is ensured, so a call back into Get from there
        // would find this world instead of building a second one.
        s_world = new PhysicsWorld3D();
        EnsurePhysicsSystem();
    }
    return *s_world;
}

PhysicsWorld3D* PhysicsWorld3D::IfExists()
{
    return s_world;
}

void PhysicsWorld3D::Reset()
{
    if (s_world)
    {
        // Survivors are marked unregistered first; a stale index would make a later Add do nothing
        // and a later Remove write into the wrong slot.
        for (Collider* collider : s_world->m_colliders)
        {
            collider->m_index = -1;
        }
        for (Rigidbody* rigidbody : s_world->m_bodies)
        {
            rigidbody->m_index = -1;
        }
    }
    delete s_world;
    s_world = nullptr;
}

PhysicsWorld3D::PhysicsWorld3D() : gravity(Physics::DefaultGravity())
{
    std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu);
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld3D::Add(Collider& collider)
{
    if (collider.m_index < 0)
    {
        collider.m_index = static_cast<int>(m_colliders.size());
        m_colliders.push_back(&collider);
        m_shapes.emplace_back();
        m_triggers += collider.m_isTrigger ? 1 : 0;
    }
}

// Expects one call per real flip of a registered collider's flag, since Remove later subtracts by
// the flag's current value.
void PhysicsWorld3D::TriggerChanged(bool trigger)
{
    m_triggers += trigger ? 1 : -1;
}

void PhysicsWorld3D::Remove(Collider& collider)
{
    if (collider.m_index < 0)
    {
        return;
    }
    // The cached shape follows the same swap as its collider, and has to go first because
    // SwapRemove resets m_index.
    m_shapes[static_cast<std::size_t>(collider.m_index)] = m_shapes.back();
    m_shapes.pop_back();
    SwapRemove(m_colliders, collider);
    m_triggers -= collider.m_isTrigger ? 1 : 0;
    // Its overlaps end now, while it can still be named in the exit callbacks.
    const ObjectId id = collider.GetId();
    // Compacts in place, which keeps m_pairs sorted for FindPair.
    auto kept = m_pairs.begin();
    for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it)
    {
        if (it->key.a == id || it->key.b == id)
        {
            if (it->enteredSides != 0)
            {
                m_pending.push_back(Event{Kind::Exit, it->key, it->enteredSides});
            }
        }
        else
        {
            *kept++ = *it;
        }
    }
    m_pairs.erase(kept, m_pairs.end());
    FlushPending();
}

void PhysicsWorld3D::Add(Rigidbody& rigidbody)
{
    if (rigidbody.m_index < 0)
    {
        rigidbody.m_index = static_cast<int>(m_bodies.size());
        m_bodies.push_back(&rigidbody);
    }
}

void PhysicsWorld3D::Remove(Rigidbody& rigidbody)
{
    if (rigidbody.m_index >= 0)
    {
        SwapRemove(m_bodies, rigidbody);
    }
}

// ---------------------------------------------------------------------------------------------
// Step

void PhysicsWorld3D::Step(float dt)
{
    // The raised depth lets FlushPending deliver during the step whatever the runtime phase is.
    ++m_deliveryDepth;
    if (dt > 0.0f)
    {
        Integrate(dt);
    }
    // Exits held back since the last step go out ahead of this step's own events.
    FlushPending();
    DetectTriggers();
    for (std::size_t i = 0; i < m_events.size(); ++i)
    {
        Deliver(m_events[i]);
    }
    m_events.clear();
    --m_deliveryDepth;
}

// Semi-implicit Euler: velocity changes first and the new velocity moves the body. From rest with
// gravity -10 and dt 0.1, velocity becomes -1 and the body moves -0.1 in that step.
void PhysicsWorld3D::Integrate(float dt)
{
    for (std::size_t i = 0; i < m_bodies.size(); ++i)
    {
        Rigidbody& body = *m_bodies[i];
        Transform& transform = body.GetTransform();
        // Applied before the kinematic test, so MovePosition works for both sorts of body; a
        // non-kinematic one still adds its velocity on top.
        if (body.m_hasMoveTarget)
        {
            body.m_hasMoveTarget = false;
            transform.SetPosition(body.m_moveTarget);
        }
        if (body.m_isKinematic)
        {
            // Forces given to a kinematic body are dropped here, or they would burst out once it
            // became non-kinematic.
            body.m_pendingVelocity = {};
            body.m_pendingAcceleration = {};
            continue;
        }
        Vector3 acceleration = body.m_pendingAcceleration;
        if (body.m_useGravity)
        {
            acceleration += gravity;
        }
        Vector3 velocity = body.m_velocity + body.m_pendingVelocity + acceleration * dt;
        if (body.m_drag > 0.0f)
        {
            // Dividing by 1 + drag * dt can slow a body but not reverse it, however large the
            // drag: drag 2 with dt 0.5 halves the velocity.
            velocity *= 1.0f / (1.0f + body.m_drag * dt);
        }
        body.m_pendingVelocity = {};
        body.m_pendingAcceleration = {};
        body.m_velocity = velocity;
        if (velocity.SqrMagnitude() > 0.0f)
        {
            transform.SetPosition(transform.Position() + velocity * dt);
        }
    }
}

bool PhysicsWorld3D::Less(const PairKey& x, const PairKey& y)
{
    return Key(x.a) != Key(y.a) ? Key(x.a) < Key(y.a) : Key(x.b) < Key(y.b);
}

PhysicsWorld3D::PairKey PhysicsWorld3D::MakeKey(ObjectId x, ObjectId y)
{
    return Key(x) < Key(y) ? PairKey{x, y} : PairKey{y, x};
}

// Binary search, valid only while m_pairs is sorted by Less. The returned pointer lasts until
// m_pairs next changes.
PhysicsWorld3D::PairState* PhysicsWorld3D::FindPair(const PairKey& key)
{
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key,
                               [](const PairState& state, const PairKey& k) { return Less(state.key, k); });
    return it != m_pairs.end() && !Less(key, it->key) ? &*it : nullptr;
}

// Rebuilds shape and bounds when the transform's or the collider's version differs from the cached
// one. The reference points into m_shapes, so adding or removing a collider can invalidate it.
const PhysicsWorld3D::CachedShape& PhysicsWorld3D::ShapeOf(std::size_t index)
{
    const Collider& collider = *m_colliders[index];
    CachedShape& cached = m_shapes[index];
    const std::uint32_t transformVersion = collider.GetTransform().WorldVersion();
    if (!cached.known || cached.transformVersion != transformVersion ||
        cached.shapeVersion != collider.m_shapeVersion)
    {
        cached.shape = collider.WorldShape();
        const Bounds bounds = cached.shape.WorldBounds();
        cached.min = bounds.Min();
        cached.max = bounds.Max();
        cached.transformVersion = transformVersion;
        cached.shapeVersion = collider.m_shapeVersion;
        cached.known = true;
    }
    return cached;
}

void PhysicsWorld3D::DetectTriggers()
{
    // With no triggers left but old pairs remaining, the pass still runs: m_found stays empty and
    // the old pairs exit.
    if (m_triggers == 0 && m_pairs.empty())
    {
        return;
    }
    m_found.clear();
    if (m_triggers > 0)
    {
        m_entries.clear();
        for (std::size_t i = 0; i < m_colliders.size(); ++i)
        {
            m_entries.push_back(Entry{m_colliders[i], &ShapeOf(i)});
        }
        // Sorted by left edge, a collider needs testing only against followers that start before
        // it ends: for one spanning x 0 to 2, a follower at 1.5 is tested and one at 3 ends the
        // inner loop.
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry& x, const Entry& y) { return x.cached->min.x < y.cached->min.x; });
        for (std::size_t i = 0; i < m_entries.size(); ++i)
        {
            const Entry& a = m_entries[i];
            const CachedShape& sa = *a.cached;
            for (std::size_t j = i + 1; j < m_entries.size() && m_entries[j].cached->min.x <= sa.max.x; ++j)
            {
                const Entry& b = m_entries[j];
                const CachedShape& sb = *b.cached;
                if (!(a.collider->m_isTrigger || b.collider->m_isTrigger) || sa.min.y > sb.max.y ||
                    sb.min.y > sa.max.y || sa.min.z > sb.max.z || sb.min.z > sa.max.z)
                {
                    continue;
                }
                const SceneObject& objectA = a.collider->GetSceneObject();
                const SceneObject& objectB = b.collider->GetSceneObject();
                // The exact shape test comes last, after the cheaper rejections. Which collider is
                // a depends on x order, and just its layer's row is read, so layerMasks has to be
                // symmetric.
                if (&objectA == &objectB ||
                    ((layerMasks[objectA.GetLayer()] >> objectB.GetLayer()) & 1u) == 0 ||
                    !Overlap(sa.shape, sb.shape))
                {
                    continue;
                }
                const Rigidbody* bodyA = a.collider->AttachedRigidbody();
                if (bodyA && bodyA == b.collider->AttachedRigidbody())
                {
                    continue; // one body
                }
                m_found.push_back(MakeKey(a.collider->GetId(), b.collider->GetId()));
            }
        }
        std::sort(m_found.begin(), m_found.end(), Less);
    }
    // Compare with the last step's pairs: new ones enter, kept ones stay, missing ones exit.
    m_nextPairs.clear();
    std::size_t old = 0;
    for (const PairKey& key : m_found)
    {
        // Both lists are sorted, so one walk is enough. Old pairs P, Q against found Q, R give
        // exit P, stay Q, enter R.
        while (old < m_pairs.size() && Less(m_pairs[old].key, key))
        {
            m_events.push_back(Event{Kind::Exit, m_pairs[old].key, m_pairs[old].enteredSides});
            ++old;
        }
        if (old < m_pairs.size() && !Less(key, m_pairs[old].key))
        {
            m_nextPairs.push_back(m_pairs[old]);
            m_events.push_back(Event{Kind::Stay, key, 3});
            ++old;
        }
        else
        {
            // No side counts as entered until Deliver has run its callbacks.
            m_nextPairs.push_back(PairState{key, 0});
            m_events.push_back(Event{Kind::Enter, key, 3});
        }
    }
    for (; old < m_pairs.size(); ++old)
    {
        m_events.push_back(Event{Kind::Exit, m_pairs[old].key, m_pairs[old].enteredSides});
    }
    // Done before delivery, since DeliverSide looks for enter and stay pairs in m_pairs.
    std::swap(m_pairs, m_nextPairs);
}

// ---------------------------------------------------------------------------------------------
// Delivery

void PhysicsWorld3D::FlushPending()
{
    // Between frames (test code, resets) exits wait for the next step.
    if (m_deliveryDepth == 0 && Runtime::CurrentPhase() == 0)
    {
        return;
    }
    ++m_deliveryDepth;
    while (!m_pending.empty())
    {
        std::vector<Event> batch;
        // Callbacks can remove colliders and so add to m_pending; swapping it out first keeps the
        // vector being looped over unchanged.
        std::swap(batch, m_pending);
        for (const Event& event : batch)
        {
            Deliver(event);
        }
    }
    --m_deliveryDepth;
}

void PhysicsWorld3D::Deliver(const Event& event)
{
    for (int side = 0; side < 2; ++side)
    {
        if ((event.sides >> side) & 1u)
        {
            DeliverSide(event, side == 0);
            if (event.kind == Kind::Enter)
            {
                // Looked up afresh because the callbacks may have changed m_pairs. Bit 0 stands
                // for side a, bit 1 for side b.
                if (PairState* state = FindPair(event.key))
                {
                    state->enteredSides |= static_cast<std::uint8_t>(1u << side);
                }
            }
        }
    }
}

void PhysicsWorld3D::DeliverSide(const Event& event, bool sideA)
{
    const ObjectId selfId = sideA ? event.key.a : event.key.b;
    const ObjectId otherId = sideA ? event.key.b : event.key.a;
    auto* self = static_cast<Collider*>(ResolveObject(selfId));
    // Enter and stay are dropped if an earlier callback ended the pair; an exit's pair has already
    // left m_pairs, so it is not asked for.
    if (!self || !ResolveObject(otherId) || (event.kind != Kind::Exit && !FindPair(event.key)))
    {
        return;
    }
    ObjectId receivers[2] = {self->GetSceneObject().GetId(), {}};
    // A body on another object, such as a parent, hears about the overlap too; the owner test
    // avoids telling one object twice.
    if (const Rigidbody* body = self->AttachedRigidbody(); body && body->Owner() != self->Owner())
    {
        receivers[1] = body->GetSceneObject().GetId();
    }
    const auto stillValid = [&]
    {
        return ResolveObject(selfId) && ResolveObject(otherId) &&
               (event.kind == Kind::Exit || FindPair(event.key));
    };
    for (const ObjectId receiver : receivers)
    {
        ForEachReceiver(receiver, stillValid,
                        [&](Behaviour& behaviour)
                        {
                            auto& other = *static_cast<Collider*>(ResolveObject(otherId));
                            switch (event.kind)
                            {
                            case Kind::Enter:
                                behaviour.OnTriggerEnter(other);
                                break;
                            case Kind::Stay:
                                behaviour.OnTriggerStay(other);
                                break;
                            case Kind::Exit:
                                behaviour.OnTriggerExit(other);
                                break;
                            }
                        });
    }
}

// ---------------------------------------------------------------------------------------------
// Rays

void PhysicsWorld3D::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                std::vector<RaycastHit>& results)
{
    results.clear();
    // Written as a negated >= so that a NaN distance is refused along with negative ones.
    if (ray.direction.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f))
    {
        return;
    }
    for (Collider* collider : m_colliders)
    {
        if ((collider->m_isTrigger && !queriesHitTriggers) ||
            ((layerMask >> collider->GetSceneObject().GetLayer()) & 1u) == 0)
        {
            continue;
        }
        RaycastHit hit;
        if (collider->Raycast(ray, hit, maxDistance))
        {
            results.push_back(hit);
        }
    }
    std::sort(results.begin(), results.end(),
              [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

} // namespace Platform::Detail
