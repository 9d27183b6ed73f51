#pragma once
// An attention marker that hops in place every 3 s of game time while active: a jump of power 10
// over 0.5 s, then one of power 5 over 0.3 s. The sequence is built on the first jump and kept
// for the later ones; switching off lets a running jump finish.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace Qel::UI::Helper
{

class JumppingIndicator : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.JumppingIndicator";
    static constexpr std::string_view TYPE_NAME = "JumppingIndicator";
    // Seconds of game time between jumps.
    static constexpr float JUMP_INTERVAL = 3.0f;

    struct Hop
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.JumppingIndicator.Hop";
        static constexpr std::string_view TYPE_NAME = "Hop";

        float power;
        float duration;
    };
    static constexpr Hop HOPS[] = {{10.0f, 0.5f}, {5.0f, 0.3f}};

    JumppingIndicator() = default;
    // A copy is switched off and has no sequence.
    JumppingIndicator(const JumppingIndicator& other) : Behaviour(other) {}

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool active) { m_isActive = active; }
    // Whether the jump sequence is playing.
    bool IsJumping() const { return m_tweener.IsPlaying(); }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Jump();

    Platform::Tween m_tweener;
    float m_latestJumingTime{0.0f};
    bool m_isActive{false};
};

} // namespace Qel::UI::Helper
