/*
 * Pairs two handles with an ownership flag, and destroys the referenced object only while that
 * flag is set. A move passes the flag on and clears it in the source, so two instances do not both
 * destroy the object.
 */
#include "uni/editor/Reference_OneOwner_Object.h"

#include <utility>

namespace UniEditor
{

Reference_OneOwner_Object::Reference_OneOwner_Object(Reference_OneOwner_Object&& other) noexcept
    : ownResource(std::exchange(other.ownResource, false)), reference(other.reference), owner(other.owner)
{
}

Reference_OneOwner_Object& Reference_OneOwner_Object::operator=(Reference_OneOwner_Object&& other) noexcept
{
    if (this != &other)
    {
        // The old reference has to go before the fields are overwritten, since its handle would be
        // lost. The self check above keeps a self-move from destroying the object it should keep.
        DestroyOwnedReference();
        ownResource = std::exchange(other.ownResource, false);
        reference = other.reference;
        owner = other.owner;
    }
    return *this;
}

Reference_OneOwner_Object::~Reference_OneOwner_Object()
{
    DestroyOwnedReference();
}

void Reference_OneOwner_Object::Create(Platform::Object* a_rReference, Platform::Object* a_rOwner,
                                       bool a_bOwnResource)
{
    reference = a_rReference;
    owner = a_rOwner;
    ownResource = a_bOwnResource;
}

void Reference_OneOwner_Object::DestroyOwnedReference()
{
    // A reference destroyed meanwhile reads as empty through its handle.
    if (Platform::Object* owned = ownResource ? reference.Get() : nullptr)
    {
        Platform::Object::DestroyImmediate(owned);
    }
}

} // namespace UniEditor
