/*
 * Works out how faded an object is and whether it takes input by walking from it up through its
 * parents and combining the active groups met on the way. Two file-wide counters support this. The
 * number of enabled groups lets the walk be skipped when it is zero, and the version is raised by
 * enabling, disabling and the input setters so that a caller can tell when a cached answer is
 * stale.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace Platform::UI
{

namespace
{
// Live groups and changes of their input flags; without any group nothing needs a walk.
int s_liveGroups = 0;
std::uint32_t s_groupVersion = 0;

// Calls f on each active group from the object upwards, stopping after one that ignores its
// parents (or when f returns false).
template <class F> void ForGroups(const SceneObject& object, F&& f)
{
    if (s_liveGroups == 0)
    {
        return;
    }
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    {
        bool stop = false;
        for (const auto& c : t->GetSceneObject().Components())
        {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group && group->IsActiveAndEnabled())
            {
                if (!f(*group))
                {
                    return;
                }
                // Takes effect only once the object's other components have been seen, so a second
                // group on the same object still counts.
                stop = stop || group->IgnoreParentGroups();
            }
        }
        if (stop)
        {
            return;
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    // The version stays as it is, since alpha has no part in the input answers.
    m_alpha = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (m_interactable != interactable)
    {
        m_interactable = interactable;
        ++s_groupVersion;
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    if (m_blocksRaycasts != blocks)
    {
        m_blocksRaycasts = blocks;
        ++s_groupVersion;
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore)
{
    if (m_ignoreParentGroups != ignore)
    {
        m_ignoreParentGroups = ignore;
        ++s_groupVersion;
    }
}

void CanvasGroup::OnEnabled()
{
    ++s_liveGroups;
    ++s_groupVersion;
}

void CanvasGroup::OnDisabled()
{
    --s_liveGroups;
    ++s_groupVersion;
}

CanvasGroup::Version CanvasGroup::InputVersion()
{
    return Version{s_groupVersion, Transform::HierarchyVersion()};
}

float CanvasGroup::InheritedAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  // A group of 0.5 below one of 0.4 gives 0.2.
                  alpha *= g.m_alpha;
                  return true;
              });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    bool allowed = true;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  // The first false settles the answer and ends the walk, while a true stands only
                  // until the next group up.
                  allowed = g.m_interactable;
                  return allowed;
              });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object)
{
    bool allowed = true;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  allowed = g.m_blocksRaycasts;
                  return allowed;
              });
    return allowed;
}

} // namespace Platform::UI
