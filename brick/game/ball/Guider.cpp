/*
 * Predicts the flight for an aiming angle and draws it with a fixed set of dots. SetGuideAngle
 * does the physics casts and stores the bounce point, the reflected angle and the two distances;
 * OnFrame only reads them to place the ghost and the dots, so the casts run when the angle is set
 * and not per frame. SetBall should come before aiming, as the casts take their radius from that
 * ball.
 */
#include "brick/game/ball/Guider.h"

#include <cmath>
#include <limits>

#include "brick/framework/Log.h"
#include "brick/game/config/Configure.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

namespace Talvor
{

namespace
{
constexpr std::string_view INITIALIZE_TRACE = " Initialize.";
constexpr float OFFSET_LIMIT = 0.5f;
} // namespace

void Guider::OnCreated()
{
    if (!m_guideLineDots.empty())
    {
        return;
    }
    Platform::SceneObject* sample = m_guideSample.Get();
    if (!sample)
    {
        return;
    }
    m_guideLineDots.emplace_back(sample);
    Platform::Transform* parent = sample->GetTransform().Parent();
    // Starts at 1 because the sample itself is dot 0: an element count of 30 makes 29 copies.
    for (int i = 1; i < m_guideElementCount; ++i)
    {
        Platform::SceneObject* dot =
            Platform::SceneObject::Instantiate(*sample, Platform::Vector3{}, {}, parent);
        dot->GetTransform().SetLocalScale(sample->GetTransform().LocalScale());
        m_guideLineDots.emplace_back(dot);
    }
}

void Guider::Initialize()
{
    Qel::Log::Trace(std::string(TYPE_NAME) + std::string(INITIALIZE_TRACE));
    Inactive();
}

void Guider::SetBall(Ball& ball)
{
    m_ball = &ball;
    if (Platform::SpriteRenderer* ghost = m_ghostSprite.Get())
    {
        if (const Platform::SpriteRenderer* picture = ball.m_renderer.Get())
        {
            // The look is copied at this moment; a later change of the ball's picture shows on the
            // ghost only after another SetBall.
            ghost->SetSprite(picture->GetSprite());
            ghost->GetTransform().SetLocalScale(picture->GetTransform().LocalScale());
        }
        ghost->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, GHOST_ALPHA));
    }
}

void Guider::Activate()
{
    const Platform::Vector3 origin = GetTransform().Position();
    for (const auto& handle : m_guideLineDots)
    {
        if (Platform::SceneObject* dot = handle.Get())
        {
            // The dots wait at the origin, and the ghost stays hidden, until OnFrame lays them out
            // along the path.
            dot->GetTransform().SetPosition(origin);
        }
    }
    SetGuideAngle(0.0f);
    if (Platform::SpriteRenderer* ghost = m_ghostSprite.Get())
    {
        ghost->GetSceneObject().SetActive(false);
    }
    GetSceneObject().SetActive(true);
}

void Guider::Inactive()
{
    GetSceneObject().SetActive(false);
}

void Guider::SetGuideAngle(float angle)
{
    m_guideAngle = angle;
    // Without a ball the cast is that of a point, with radius 0.
    const float radius = m_ball ? m_ball->m_radius : 0.0f;
    const int mask = Configure::Current().m_guiderLayerMask;
    const Platform::Vector3 origin = GetTransform().Position();
    const Platform::Vector2 d = DirectionOfAngle(angle);
    const Platform::RaycastHit2D first = Platform::Physics2D::CircleCast(
        {origin.x, origin.y}, radius, d, std::numeric_limits<float>::max(), mask);
    if (!first)
    {
        return;
    }
    m_guideReflectPosition = {first.centroid.x, first.centroid.y, 0.0f};
    m_guideDistanceToReflect = first.distance;
    const Platform::Vector2 n = first.normal;
    // Mirrors the direction at the surface. With d = (0.6, 0.8) and a wall normal of (-1, 0) the
    // dot product is -0.6, so r = (0.6 - 1.2, 0.8) = (-0.6, 0.8): sideways motion turns round,
    // upward motion stays.
    const Platform::Vector2 r = d - n * (2.0f * Platform::Vector2::Dot(d, n));
    m_guideReflectAngle = AngleOfDirection(r);
    const Platform::Vector2 d2 = DirectionOfAngle(m_guideReflectAngle);
    // The second cast starts one radius further along the new direction, to get clear of the
    // surface just touched.
    const Platform::Vector2 from = first.centroid + d2 * radius;
    const Platform::RaycastHit2D second =
        Platform::Physics2D::CircleCast(from, radius, d2, std::numeric_limits<float>::max(), mask);
    // A second hit at 1.2 ends the continuation there; one at 5, or none, leaves it at 3.
    m_guideDistanceFromReflect = second ? std::min(CONTINUATION, second.distance) : CONTINUATION;
}

int Guider::Walk(Platform::Vector3 from, Platform::Vector2 direction, float distance, int next)
{
    const int count = static_cast<int>(m_guideLineDots.size());
    for (int step = 0; next < count; ++step)
    {
        const float g = static_cast<float>(step) * DOT_SPACING;
        if (g > distance)
        {
            break;
        }
        const float along = g + m_guidePosOffset;
        if (along < distance)
        {
            if (Platform::SceneObject* dot = m_guideLineDots[static_cast<std::size_t>(next)].Get())
            {
                dot->SetActive(true);
                dot->GetTransform().SetPosition(from +
                                                Platform::Vector3(direction.x, direction.y, 0.0f) * along);
            }
            ++next;
        }
    }
    return next;
}

void Guider::OnFrame()
{
    // The dots move one unit per second. The limit equals DOT_SPACING, so at the reset each dot
    // has reached its neighbour's place and the flow looks unbroken.
    m_guidePosOffset += Platform::Time::DeltaTime();
    if (m_guidePosOffset > OFFSET_LIMIT)
    {
        m_guidePosOffset = 0.0f;
    }
    if (Platform::SpriteRenderer* ghost = m_ghostSprite.Get())
    {
        ghost->GetSceneObject().SetActive(true);
        ghost->GetTransform().SetPosition(m_guideReflectPosition);
    }
    int next = 0;
    if (m_guideDistanceToReflect >= 0.0f)
    {
        next =
            Walk(GetTransform().Position(), DirectionOfAngle(m_guideAngle), m_guideDistanceToReflect, next);
    }
    if (m_guideDistanceFromReflect >= 0.0f)
    {
        next = Walk(m_guideReflectPosition, DirectionOfAngle(m_guideReflectAngle), m_guideDistanceFromReflect,
                    next);
    }
    // Dots left over from a longer path must be hidden, or they would stay at their old places.
    for (std::size_t i = static_cast<std::size_t>(next); i < m_guideLineDots.size(); ++i)
    {
        if (Platform::SceneObject* dot = m_guideLineDots[i].Get())
        {
            dot->SetActive(false);
        }
    }
}

int Guider::VisibleDots() const
{
    int visible = 0;
    for (const auto& handle : m_guideLineDots)
    {
        const Platform::SceneObject* dot = handle.Get();
        // Counts each dot's own flag, so the result doesn't tell whether the guide itself is
        // shown.
        visible += dot && dot->IsActiveSelf() ? 1 : 0;
    }
    return visible;
}

} // namespace Talvor
