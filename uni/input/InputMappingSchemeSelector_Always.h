#pragma once
// Always activates its scheme.

#include "uni/input/InputMappingSchemeSelector_Base.h"

namespace UniButton
{

class InputMappingSchemeSelector_Always : public InputMappingSchemeSelector_Base
{
public:
    bool ShouldSelect() const override { return true; }
};

} // namespace UniButton
