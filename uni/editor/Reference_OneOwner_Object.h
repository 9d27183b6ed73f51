#pragma once
// An asset that refers to an object on behalf of an owner and, when it owns that object, takes it
// down with itself: destroying the asset (this object going away) destroys the reference at once.

#include "platform/core/Object.h"

namespace UniEditor
{

class Reference_OneOwner_Object
{
public:
    Reference_OneOwner_Object() = default;
    // One owner only: the asset is not copied, and a moved-from asset owns nothing.
    Reference_OneOwner_Object(const Reference_OneOwner_Object&) = delete;
    Reference_OneOwner_Object& operator=(const Reference_OneOwner_Object&) = delete;
    Reference_OneOwner_Object(Reference_OneOwner_Object&& other) noexcept;
    Reference_OneOwner_Object& operator=(Reference_OneOwner_Object&& other) noexcept;
    ~Reference_OneOwner_Object();

    void Create(Platform::Object* a_rReference, Platform::Object* a_rOwner, bool a_bOwnResource);

    Platform::Object* Reference() const { return reference.Get(); }
    void SetReference(Platform::Object* value) { reference = value; }
    Platform::Object* Owner() const { return owner.Get(); }
    bool OwnsResource() const { return ownResource; }

private:
    void DestroyOwnedReference();

    bool ownResource{false};
    Platform::Handle<Platform::Object> reference;
    Platform::Handle<Platform::Object> owner;
};

} // namespace UniEditor
