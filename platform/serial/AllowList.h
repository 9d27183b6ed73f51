#pragma once
// The classes a reader may build, by full name and library, with the members each must have.

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/serial/ClassInfo.h"

namespace Platform::Serial
{

class AllowList
{
public:
    AllowList() = default;
    AllowList(std::initializer_list<ClassInfoPtr> classes);

    // A class of the same name and library as an earlier one replaces it.
    void Add(ClassInfoPtr info);
    // Null when the class is not allowed.
    ClassInfoPtr Find(std::string_view name, std::string_view library) const;
    std::size_t Size() const { return m_classes.size(); }

private:
    std::vector<ClassInfoPtr> m_classes;
};

} // namespace Platform::Serial
