#pragma once
// A curve point's handle; its object's world position is the handle.

#include "platform/core/Component.h"

namespace UniUtilities
{

class BezierTangentPoint : public Platform::Component
{
};

} // namespace UniUtilities
