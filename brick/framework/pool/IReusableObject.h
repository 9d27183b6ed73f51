#pragma once
// What a pooled instance's component is told when the pool hands the instance out and when it
// comes back. A component implements it alongside its component base; the pool tells the first
// such component of the instance's root object.

#include <string_view>

namespace Qel::Internal
{

class IReusableObject
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Internal.IReusableObject";
    static constexpr std::string_view TYPE_NAME = "IReusableObject";

    virtual ~IReusableObject() = default;

    // Before the instance is placed and activated.
    virtual void OnActiveReusable() = 0;
    // Before the pool deactivates the instance.
    virtual void OnInactiveResuable() = 0;
};

} // namespace Qel::Internal
