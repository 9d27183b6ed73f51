/*
 * Gives physics tests a steady clock and a written record of what the engine reported. Steps
 * advances frames as long as one default physics step, so a test can tell how many callbacks to
 * expect. The recorder is added to an object under test and turns callbacks into running counts
 * and a list of names. A test can also hang a reaction on an enter callback, which runs after the
 * count and the name are stored.
 */
#pragma once
// Builders for physics tests: static boxes, moving balls, and a behaviour that records every
// collision and trigger callback it gets.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Platform::Testing
{

// Frames of exactly one physics step each.
constexpr float STEP = 0.02f;
// One frame is one step only while the fixed step is 0.02 s. With a preset of 0.005 s, the same
// frame would cover about four steps.
inline void Steps(int count)
{
    Runner::Step(count, STEP);
}

// Friction 0 and bounciness 1. Boxes and balls both use it, so neither side of a bounce is meant
// to take speed away.
inline std::shared_ptr<PhysicsMaterial2D> Elastic()
{
    return PhysicsMaterial2D::Create("elastic", 0.0f, 1.0f);
}

// Has no Rigidbody2D, which is what makes the box static. The size is the full width and height.
inline SceneObject* MakeBox(const std::string& name, Vector2 centre, Vector2 size, int layer = 0)
{
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetSharedMaterial(Elastic());
    return object;
}

// A dynamic ball without gravity, fully elastic and without friction.
inline SceneObject* MakeBall(const std::string& name, Vector2 centre, float radius, Vector2 velocity,
                             int layer = 0)
{
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetSharedMaterial(Elastic());
    auto* body = object->AddComponent<Rigidbody2D>();
    // With no gravity and no friction, the ball keeps the velocity given below until it hits
    // something.
    body->SetGravityScale(0.0f);
    body->SetVelocity(velocity);
    return object;
}

inline Vector2 Position2D(const SceneObject& object)
{
    const Vector3 p = object.GetTransform().Position();
    return {p.x, p.y};
}

// The recorder only adds to these, so tests compare totals since the component was added, not
// counts per step.
struct Counts
{
    int enter{0};
    int stay{0};
    int exit{0};
};

// Counts callbacks, keeps the first contact normal of each collision event, and runs optional
// reactions.
class PhysicsRecorder : public Behaviour
{
public:
    Counts collisions;
    Counts triggers;
    Counts triggers3D;
    // May be shorter than the matching count, because an event without contacts adds no normal.
    std::vector<Vector2> enterNormals;
    std::vector<Vector2> stayNormals;
    // One list for 2D and 3D, in the order of the callbacks. Enters and collision stays add the
    // bare name, exits add it after "exit:", and trigger stays add nothing.
    std::vector<std::string> others;
    // Left empty, a reaction is skipped. It runs inside the engine's callback, so it can do what a
    // game would do there, such as destroying its own object.
    std::function<void(const Collision2D&)> onCollisionEnter;
    std::function<void(Collider2D&)> onTriggerEnter;
    std::function<void(Collider&)> onTriggerEnter3D;

    void OnCollisionEnter2D(const Collision2D& collision) override
    {
        ++collisions.enter;
        // Recorded before the reaction runs, so the entry is there whatever the reaction does to
        // the objects.
        Note(collision, enterNormals);
        if (onCollisionEnter)
        {
            onCollisionEnter(collision);
        }
    }
    void OnCollisionStay2D(const Collision2D& collision) override
    {
        ++collisions.stay;
        Note(collision, stayNormals);
    }
    void OnCollisionExit2D(const Collision2D& collision) override
    {
        ++collisions.exit;
        // The collision may carry no collider at this point; the entry then reads "exit:?".
        others.push_back("exit:" + (collision.collider ? collision.collider->GetName() : std::string("?")));
    }
    void OnTriggerEnter2D(Collider2D& other) override
    {
        ++triggers.enter;
        others.push_back(other.GetName());
        if (onTriggerEnter)
        {
            onTriggerEnter(other);
        }
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggers.stay; }
    void OnTriggerExit2D(Collider2D& other) override
    {
        ++triggers.exit;
        others.push_back("exit:" + other.GetName());
    }
    void OnTriggerEnter(Collider& other) override
    {
        ++triggers3D.enter;
        others.push_back(other.GetName());
        if (onTriggerEnter3D)
        {
            onTriggerEnter3D(other);
        }
    }
    void OnTriggerStay(Collider&) override { ++triggers3D.stay; }
    void OnTriggerExit(Collider& other) override
    {
        ++triggers3D.exit;
        others.push_back("exit:" + other.GetName());
    }

private:
    // Shared by collision enter and stay, which differ only in the list of normals they pass. The
    // name is stored even when there is no contact point, so a long contact adds one name per stay
    // callback.
    void Note(const Collision2D& collision, std::vector<Vector2>& normals)
    {
        others.push_back(collision.collider ? collision.collider->GetName() : std::string("?"));
        if (collision.ContactCount() > 0)
        {
            normals.push_back(collision.GetContact(0).normal);
        }
    }
};

} // namespace Platform::Testing
