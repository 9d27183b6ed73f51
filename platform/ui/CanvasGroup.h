#pragma once
// Opacity and input settings for a whole subtree. Groups multiply down the hierarchy (alpha) and
// combine (interactable, blocks raycasts) until a group that ignores its parents.
//  - alpha: multiplies the drawn alpha of every graphic below; does not affect input.
//  - interactable false: controls below ignore input (they still catch the pointer).
//  - blocksRaycasts false: the subtree is transparent to pointers; they reach what is beneath.

#include "platform/core/Component.h"

namespace Platform
{
class SceneObject;
}

namespace Platform::UI
{

class CanvasGroup final : public Behaviour
{
public:
    float Alpha() const { return m_alpha; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    // The combined effect of the active groups on an object and its parents.
    static float InheritedAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

private:
    float m_alpha{1.0f};
    bool m_interactable{true};
    bool m_blocksRaycasts{true};
    bool m_ignoreParentGroups{false};
};

} // namespace Platform::UI
