/*
 * Moves a canvas group and sets its opacity and raycast blocking in one step, so showing and
 * hiding differ only in the values they pass on; a null group is skipped.
 */
#include "solitaire/game/Panel.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace
{
void Place(UI::CanvasGroup& group, Vector2 at, float alpha, bool blocks)
{
    group.SetAlpha(alpha);
    group.SetBlocksRaycasts(blocks);
    if (auto* rect = group.GetSceneObject().GetComponent<UI::RectTransform>())
    {
        rect->SetAnchoredPosition(at);
    }
    else
    {
        group.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    }
}
} // namespace

void Panel::Show(UI::CanvasGroup* group, Vector2 at)
{
    if (group)
    {
        Place(*group, at, 1.0f, true);
    }
}

void Panel::Hide(UI::CanvasGroup* group, Vector2 at)
{
    if (group)
    {
        Place(*group, at, 0.0f, false);
    }
}

bool Panel::IsVisible(const UI::CanvasGroup* group)
{
    // A group at half opacity counts as not visible, and so does a null one.
    return group && group->Alpha() == 1.0f;
}
