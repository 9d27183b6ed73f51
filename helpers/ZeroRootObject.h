#pragma once
// Marks an object for scene code to find; no behaviour.

#include "platform/core/Component.h"

class ZeroRootObject : public Platform::Behaviour
{
};
