#pragma once
// A short-lived UI element standing at a point of the game world, handed out and taken back by a
// FloatingDriver. Activation places it and plays its tweeners; each frame, after the updates, it
// follows its point and, with a duration, releases itself when the duration has run out. A
// released element waits for its driver's next pass to be pooled.

#include <string_view>
#include <vector>

#include "brick/framework/tween/Tweener.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"

namespace Qel::UI
{

struct FloatingValues
{
    // Designer values; seconds.
    bool m_autoDisappear{true};
    // 0: no countdown.
    float m_duration{0.0f};
    bool m_autoPlayTweener{true};
    // Not used.
    std::vector<int> m_widgetDefDepthArray;

    friend bool operator==(const FloatingValues&, const FloatingValues&) = default;
};

class Floating : public Platform::Behaviour, public FloatingValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Floating";
    static constexpr std::string_view TYPE_NAME = "Floating";
    // Depth steps one element takes in the driver's running depth.
    static constexpr int DEPTH_STEP = 10;

    Floating() = default;
    // A copy takes the designer values; it is not handed out.
    Floating(const Floating& other) : Platform::Behaviour(other), FloatingValues(other) {}

    // True from activation until release.
    bool IsValid() const { return m_isValid; }
    Platform::Vector3 Position() const { return m_position; }

    virtual void ResetStatus() {}
    // Where the element is drawn for a world point.
    virtual Platform::Vector3 CalcPosition(Platform::Vector3 worldPosition);
    // The driver orders its elements by it, highest first: the world height, truncated.
    virtual int GetOrderValue();
    // Takes the UI camera, stands at `position`, plays the tweeners and starts the countdown.
    virtual void Activate(Platform::Vector3 position);
    void Activate() { Activate(Platform::Vector3::Zero()); }
    // Marks the element for the driver to take back.
    virtual void Release() { m_isValid = false; }
    virtual int UpdateDepth(int depth) { return depth + DEPTH_STEP; }
    // Within half the UI camera's pixel size of the origin on both axes; false without a camera.
    bool IsInUICamera(Platform::Vector3 position) const;

protected:
    // Caches the transform and every tweener below, inactive ones included.
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateFrame() override;
    // Follows the point and counts the duration down (game time).
    void UpdateElement();
    void Prepare();

    Platform::Vector3 m_position{};
    Platform::Handle<Platform::Camera> m_uiCamera;
    float m_tweenDuration{0.0f};
    std::vector<Platform::Handle<Tween::Tweener>> m_tweenerArray;
    Platform::Handle<Platform::Transform> m_transform;

private:
    bool m_isValid{false};
    bool m_prepared{false};
};

} // namespace Qel::UI
