#pragma once
// Activates the mapping scheme named like its scene object when created, if the kind says so.

#include "platform/core/Component.h"

namespace UniButton
{

class InputMappingSchemeSelector_Base : public Platform::Behaviour
{
public:
    virtual bool ShouldSelect() const = 0;

    void OnCreated() override;
};

} // namespace UniButton
