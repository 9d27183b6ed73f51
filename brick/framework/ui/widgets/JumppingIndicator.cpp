/*
 * Checks game time on each frame while switched on and, once the interval has passed, plays a
 * chain of hops that is built once and restarted after that.
 */
#include "brick/framework/ui/widgets/JumppingIndicator.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace Qel::UI::Helper
{

void JumppingIndicator::OnFrame()
{
    if (!m_isActive)
    {
        return;
    }
    const float now = Platform::Time::GameTime();
    if (now - m_latestJumingTime >= JUMP_INTERVAL)
    {
        Jump();
        m_latestJumingTime = now;
    }
}

void JumppingIndicator::Jump()
{
    if (m_tweener.IsActive())
    {
        m_tweener.Restart();
        return;
    }
    Platform::Transform& transform = GetTransform();
    // Read once, when the sequence is built: the hops that are replayed later keep this landing
    // spot.
    const Platform::Vector3 spot = transform.LocalPosition();
    Platform::Sequence sequence = Platform::Tweens::CreateSequence();
    for (const Hop& hop : HOPS)
    {
        sequence.Append(Platform::Tweens::LocalJump(transform, spot, hop.power, 1, hop.duration));
    }
    // With auto-kill on, the finished sequence would be gone and could not be restarted for the
    // next jump.
    m_tweener = sequence.SetAutoKill(false).SetLink(GetSceneObject());
}

void JumppingIndicator::OnDestroyed()
{
    m_tweener.Kill();
}

} // namespace Qel::UI::Helper
