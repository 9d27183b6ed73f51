/*
 * Gives the ball its elastic look and holds the settings of a light sprite's fade. Two behaviours
 * own a SquashSpring each, one working with a transform and one with a mesh renderer, and the
 * disco form inherits the first and takes movement and level end through virtual hooks. Settings
 * sit in plain value structs with defaulted equality, while running state sits in the behaviours.
 * Copying a behaviour passes on its settings but not its running state, so a new field belongs in
 * the struct if copies must keep it.
 */
#pragma once
// The ball's squash and stretch: on a scaled child (the transform form and the disco ball, which
// also rolls), or through shader values on its mesh renderer. And the disco light's fade.

#include <memory>

#include "helpers/EDirection.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "tile_maze/views/SquashSpring.h"

class OrvanaPlayerController;

// The defaulted comparison includes the SquashSpringValues base, so two sets that differ only in
// Strength are unequal.
struct SquashTransformValues : SquashSpringValues
{
    Platform::Handle<OrvanaPlayerController> playerController;
    Platform::Handle<Platform::Transform> scaleTarget;

    friend bool operator==(const SquashTransformValues&, const SquashTransformValues&) = default;
};

class SquashAndStretchTransform : public Platform::Behaviour, public SquashTransformValues
{
public:
    SquashAndStretchTransform() = default;
    // m_spring is not in the initialiser list, so a copy starts with a fresh spring whose
    // firstUpdate is true and measures no velocity from the original's last position.
    SquashAndStretchTransform(const SquashAndStretchTransform& other)
        : Behaviour(other), SquashTransformValues(other)
    {
    }

    void OnStarted() override;
    void OnLateFrame() override;
    const SquashSpring& Spring() const { return m_spring; }

protected:
    // Movement events and the level end, for the forms that use them.
    virtual void OnMovementStarted(EDirection /*direction*/) {}
    virtual void OnMovementEnded() {}
    virtual void OnLevelEnd() {}
    void StepSpring();

    SquashSpring m_spring;
    // Stored, never read.
    EDirection m_lastMovementDirection{EDirection::None};
};

struct DiscoBallViewValues
{
    Platform::Handle<Platform::Transform> rotationTarget;
    Platform::Handle<Platform::Animator> animator;
    // Degrees per second after a slide.
    float rotationSpeed{10.0f};
    float rotationSpeedDying{5.0f};
    float rotationFixingPower{5.0f};

    friend bool operator==(const DiscoBallViewValues&, const DiscoBallViewValues&) = default;
};

class DiscoBallView : public SquashAndStretchTransform, public DiscoBallViewValues
{
public:
    DiscoBallView() = default;
    // The slide state is left at its defaults: a copy made in mid-slide starts with speed 0, no
    // direction and _isMoving false.
    DiscoBallView(const DiscoBallView& other) : SquashAndStretchTransform(other), DiscoBallViewValues(other)
    {
    }

    // Replaces the base method, so the spring advances for this form only if the override steps it
    // itself.
    void OnLateFrame() override;
    float RotationSpeedActual() const { return _rotationSpeedActual; }

protected:
    void OnMovementStarted(EDirection direction) override;
    void OnMovementEnded() override;
    void OnLevelEnd() override;

private:
    float _rotationSpeedActual{0.0f};
    EDirection _movementDirection{EDirection::None};
    bool _isMoving{false};
};

struct SquashAndStretchValues : SquashSpringValues
{
    // The member has the same name as its type, so code inside this struct and its heirs must
    // write Platform::MeshRenderer to mean the type.
    Platform::Handle<Platform::MeshRenderer> MeshRenderer;
    float CollisionRadius{0.5f};
    bool Test{false};
    float Squash{0.0f};

    friend bool operator==(const SquashAndStretchValues&, const SquashAndStretchValues&) = default;
};

// Writes "_Squash" and "_Radius" through one property block every instance shares.
class SquashAndStretch : public Platform::Behaviour, public SquashAndStretchValues
{
public:
    static constexpr const char* SQUASH_PROPERTY = "_Squash";
    static constexpr const char* RADIUS_PROPERTY = "_Radius";

    SquashAndStretch() = default;
    SquashAndStretch(const SquashAndStretch& other) : Behaviour(other), SquashAndStretchValues(other) {}

    void OnStarted() override;
    void OnLateFrame() override;
    const SquashSpring& Spring() const { return m_spring; }

private:
    SquashSpring m_spring;
};

struct DiscoLightSpriteValues
{
    Platform::Handle<Platform::SpriteRenderer> spriteRenderer;
    float fadeTime{1.0f};
    // InCirc starts slowly and rushes at the end: at half the time it has covered 1 - sqrt(1 -
    // 0.25), about 0.13 of the way.
    Platform::Ease easeType{Platform::Ease::InCirc};
    Platform::Color startColor{1.0f, 0.2f, 0.6f, 0.6f};
    Platform::Color targetColor{1.0f, 1.0f, 1.0f, 1.0f};

    friend bool operator==(const DiscoLightSpriteValues&, const DiscoLightSpriteValues&) = default;
};

class DiscoLightSprite : public Platform::Behaviour, public DiscoLightSpriteValues
{
public:
    DiscoLightSprite() = default;
    DiscoLightSprite(const DiscoLightSprite& other) : Behaviour(other), DiscoLightSpriteValues(other) {}

    void OnStarted() override;
};
