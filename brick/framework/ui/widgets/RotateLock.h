#pragma once
// Keeps its object upright whatever its parents do: after every frame's updates its world
// rotation is the identity.

#include <string_view>

#include "platform/core/Component.h"

namespace Qel::UI::Helper
{

class RotateLock : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.RotateLock";
    static constexpr std::string_view TYPE_NAME = "RotateLock";

protected:
    void OnLateFrame() override;
};

} // namespace Qel::UI::Helper
