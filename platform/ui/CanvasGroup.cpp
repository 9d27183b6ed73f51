#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace Platform::UI
{

namespace
{
// Calls f on each active group from the object upwards, stopping after one that ignores its
// parents (or when f returns false).
template <class F> void ForGroups(const SceneObject& object, F&& f)
{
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
    m_alpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::InheritedAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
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
