/*
 * Adds to an angle each frame and writes it as the whole rotation of the anchor, or of its own
 * transform, so whatever tilt that part had is overwritten.
 */
#include "brick/game/actions/Rotator.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace Talvor::Action
{

namespace
{
// Counter-clockwise when a draw from 0 to 99 is at most this: 51 chances in 100.
constexpr int RANDOM_CCW_LIMIT = 50;
} // namespace

void Rotator::OnCreated()
{
    m_transform = m_rotateAnchor ? m_rotateAnchor : Platform::Handle<Platform::Transform>(&GetTransform());
}

void Rotator::OnEnabled()
{
    m_angle = 0.0f;
    switch (m_direction)
    {
    case RotatorDirection::CCW:
        m_dirFactor = 1.0f;
        break;
    case RotatorDirection::CW:
        m_dirFactor = -1.0f;
        break;
    default:
        m_dirFactor = Platform::Random::Range(0, 100) <= RANDOM_CCW_LIMIT ? 1.0f : -1.0f;
    }
}

void Rotator::OnFrame()
{
    // The angle grows without wrapping: at 90 degrees per second clockwise, a 0.1 s frame adds 90
    // x 0.1 x -1 = -9.
    m_angle += Platform::Time::DeltaTime() * m_speed * m_dirFactor;
    if (Platform::Transform* t = m_transform.Get())
    {
        t->SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, m_angle));
    }
}

} // namespace Talvor::Action
