/*
 * Keeps class descriptions in a vector and searches it in order by name and library together. Add
 * keeps each such pair unique, so Find has at most one match.
 */
#include "platform/serial/AllowList.h"

#include <utility>

namespace Platform::Serial
{

AllowList::AllowList(std::initializer_list<ClassInfoPtr> classes)
{
    for (const ClassInfoPtr& info : classes)
    {
        Add(info);
    }
}

void AllowList::Add(ClassInfoPtr info)
{
    // Null is dropped here because both searches dereference the stored pointers.
    if (!info)
    {
        return;
    }
    for (ClassInfoPtr& known : m_classes)
    {
        if (known->name == info->name && known->library == info->library)
        {
            // Replacing in place leaves Size() unchanged.
            known = std::move(info);
            return;
        }
    }
    m_classes.push_back(std::move(info));
}

ClassInfoPtr AllowList::Find(std::string_view name, std::string_view library) const
{
    for (const ClassInfoPtr& known : m_classes)
    {
        if (known->name == name && known->library == library)
        {
            return known;
        }
    }
    return nullptr;
}

} // namespace Platform::Serial
