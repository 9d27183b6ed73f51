#pragma once
// Opacity and input settings for a whole subtree. Groups multiply down the hierarchy (alpha) and
// combine (interactable, blocks raycasts) until a group that ignores its parents.
//  - alpha: multiplies the drawn alpha of every graphic below; does not affect input.
//  - interactable false: controls below ignore input (they still catch the pointer).
//  - blocksRaycasts false: the subtree is transparent to pointers; they reach what is beneath.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform
{
class SceneObject;
}

namespace Platform::UI
{

struct CanvasGroupValues
{
    float m_alpha{1.0f};
    bool m_interactable{true};
    bool m_blocksRaycasts{true};
    bool m_ignoreParentGroups{false};

    friend bool operator==(const CanvasGroupValues&, const CanvasGroupValues&) = default;
};

class CanvasGroup final : public Behaviour, private CanvasGroupValues
{
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) : Behaviour(other), CanvasGroupValues(other) {}
    float Alpha() const { return m_alpha; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The combined effect of the active groups on an object and its parents.
    static float InheritedAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    // Changes whenever the answer of AllowsInteraction or AllowsRaycasts may have changed for any
    // object: a group's flags, a group coming or going, or a parent change anywhere.
    struct Version
    {
        std::uint32_t groups{0};
        std::uint32_t hierarchy{0};
        friend bool operator==(Version, Version) = default;
    };
    static Version InputVersion();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI
