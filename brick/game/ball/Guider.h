#pragma once
// The aiming guide: a dotted line from the launcher's spawn point to the first thing the ball
// would touch, a faint copy of the ball where it would touch it, and a short dotted continuation
// after the bounce. It predicts with the ball's real radius; the dots flow along the line.

#include <string_view>
#include <vector>

#include "brick/game/ball/Angles.h"
#include "brick/game/ball/Ball.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace Talvor
{

struct GuiderValues
{
    Platform::Handle<Platform::SpriteRenderer> m_ghostSprite;
    // The first dot; the others are copies of it.
    Platform::Handle<Platform::SceneObject> m_guideSample;
    int m_guideElementCount{30};

    friend bool operator==(const GuiderValues&, const GuiderValues&) = default;
};

class Guider : public Platform::Behaviour, public GuiderValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Guider";
    static constexpr std::string_view TYPE_NAME = "Guider";
    static constexpr float DOT_SPACING = 0.5f;
    // Longest continuation after the first bounce.
    static constexpr float CONTINUATION = 3.0f;
    static constexpr float GHOST_ALPHA = 0.5f;

    Guider() = default;
    Guider(const Guider& other) : Behaviour(other), GuiderValues(other) {}

    // Traces its set-up and hides the guide.
    void Initialize();
    void SetBall(Ball& ball);
    void Activate();
    void Inactive();
    // Stores the angle and traces the path.
    void SetGuideAngle(float angle);
    float CurrentAngle() const { return m_guideAngle; }

    float ReflectAngle() const { return m_guideReflectAngle; }
    float DistanceToReflect() const { return m_guideDistanceToReflect; }
    float DistanceFromReflect() const { return m_guideDistanceFromReflect; }
    Platform::Vector3 ReflectPosition() const { return m_guideReflectPosition; }
    float PositionOffset() const { return m_guidePosOffset; }
    const std::vector<Platform::Handle<Platform::SceneObject>>& Dots() const { return m_guideLineDots; }
    int VisibleDots() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    int Walk(Platform::Vector3 from, Platform::Vector2 direction, float distance, int next);

    Platform::Handle<Ball> m_ball;
    float m_guideAngle{0.0f};
    float m_guideReflectAngle{0.0f};
    float m_guideDistanceToReflect{0.0f};
    float m_guideDistanceFromReflect{0.0f};
    Platform::Vector3 m_guideReflectPosition{};
    float m_guidePosOffset{0.0f};
    std::vector<Platform::Handle<Platform::SceneObject>> m_guideLineDots;
};

} // namespace Talvor
