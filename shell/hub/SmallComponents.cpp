/*
 * Small per-frame and creation hooks for scene objects, together with a helper that swaps objects
 * for copies of a model. The list version of the helper calls the single one for each entry, so
 * both follow the same rules for what a copy inherits.
 */
#include "shell/hub/SmallComponents.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/PhoneBridge.h"

using namespace Platform;

void ApplicationQuitOnBackButton::OnFrame()
{
    if (Input::GetKeyDown(KeyCode::Escape))
    {
        Log::Info(QUIT_MESSAGE);
        PhoneBridge::MoveTaskToBack();
    }
}

void RayRotation::OnFrame() { GetTransform().Rotate(Vector3::Forward(), _speed, Space::Self); }

void HUDFps::OnCreated() { Object::Destroy(&GetSceneObject()); }

namespace ReplaceBy
{

SceneObject* ReplaceByUtility::ReplaceBy(SceneObject* toReplace, const SceneObject* model, bool scaleOverride)
{
    if (!toReplace || !model)
    {
        return nullptr;
    }
    Transform& old = toReplace->GetTransform();
    Transform* parent = old.Parent();
    SceneObject* copy = SceneObject::Instantiate(*model, parent, false);
    if (!copy)
    {
        return nullptr;
    }
    copy->SetName(toReplace->GetName());
    copy->SetActive(toReplace->IsActiveSelf());
    Transform& t = copy->GetTransform();
    t.SetSiblingIndex(old.GetSiblingIndex());
    t.SetLocalPosition(old.LocalPosition());
    t.SetLocalRotation(old.LocalRotation());
    t.SetLocalScale(scaleOverride ? model->GetTransform().LocalScale() : old.LocalScale());
    // Comes last, because the name, transform and sibling index above are all read from the old
    // object.
    Object::DestroyImmediate(toReplace);
    return copy;
}

void ReplaceByUtility::ReplaceBy(const std::vector<SceneObject*>* toReplace, const SceneObject* model,
                                 std::vector<SceneObject*>* created, bool scaleOverride)
{
    if (!toReplace || toReplace->empty() || !model)
    {
        return;
    }
    // The list itself is left as it was, so afterwards its pointers to replaced objects must not
    // be used. The output list has to be a different vector, since appending to the one being
    // walked could invalidate the loop.
    for (SceneObject* object : *toReplace)
    {
        // A null entry gives no copy and is skipped, so the output can be shorter than the input
        // and positions need not match.
        SceneObject* copy = ReplaceBy(object, model, scaleOverride);
        if (copy && created)
        {
            created->push_back(copy);
        }
    }
}

} // namespace ReplaceBy
