/*
 * Moves pooled copies between free and in use by means of two switches: the destroyed mark of
 * PoolInstance and the active state of its object. PrepareModel takes the model out of circulation
 * and CopyModel clones it. IsFree must pass before HandOut, and TakeBack reverses HandOut. No free
 * stack is kept here, so the caller has to act on the returned results.
 */
#include "uni/pool/PoolBase.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "uni/pool/PoolInstance.h"

namespace UniPool
{

namespace
{
using Platform::Log;

constexpr std::string_view POP_ACTIVE_OBJECT = "Pop an active object : ";

void LogNoModel(const PoolBase& pool)
{
    Log::Error("Pool on \"" + pool.GetName() + "\" has no model: it makes no copies.");
}
} // namespace

bool PoolBase::PrepareModel(PoolInstance* model)
{
    if (!model)
    {
        LogNoModel(*this);
        return false;
    }
    // This makes CanDestroy() false whatever the destroyed mark says, so TakeBack always turns the
    // model away.
    model->SetCanDestroy(false);
    model->GetSceneObject().SetActive(false);
    model->SetPoolInstanceIsDestroyed(true);
    return true;
}

Platform::SceneObject* PoolBase::CopyModel(const PoolInstance* model)
{
    if (!model)
    {
        LogNoModel(*this);
        return nullptr;
    }
    return Platform::SceneObject::Instantiate(model->GetSceneObject(), &GetTransform(), false);
}

bool PoolBase::TakeBack(PoolInstance& instance, bool ofPoolType)
{
    // A second return of the same copy ends here without a log, so the caller must not put it on
    // the stack again.
    if (!instance.CanDestroy())
    {
        return false;
    }
    if (!ofPoolType)
    {
        Log::Error("Pool on \"" + GetName() + "\" cannot take back \"" + instance.GetName() +
                   "\": it is not of the pool's type.");
        return false;
    }
    Platform::Transform& transform = instance.GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalPosition(Platform::Vector3::Zero());
    // The mark is set before the hook runs, so a TakeBack made from inside OnDestroy_Pool is
    // refused.
    instance.SetPoolInstanceIsDestroyed(true);
    instance.OnDestroy_Pool();
    instance.GetSceneObject().SetActive(false);
    return true;
}

bool PoolBase::IsFree(const PoolInstance& copy)
{
    if (copy.PoolInstanceIsDestroyed())
    {
        return true;
    }
    // Handing it out again would give one object to two users; it rejoins the stack when returned.
    Log::Error(std::string(POP_ACTIVE_OBJECT) + copy.GetName());
    return false;
}

void PoolBase::HandOut(PoolInstance& copy)
{
    // Cleared first, so whatever runs on activation already sees the copy as in use.
    copy.SetPoolInstanceIsDestroyed(false);
    copy.GetSceneObject().SetActive(true);
}

} // namespace UniPool
