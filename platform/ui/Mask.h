#pragma once
// Clipping flags for the front end. Both clip pointers too: a point outside the masking
// element's rect reaches none of its children.
//  - Mask: clips children to the shape of the graphic on its object (drawn or not).
//  - RectMask2D: clips children to its rect.

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform::UI
{

struct MaskValues
{
    bool m_showMaskGraphic{true};

    friend bool operator==(const MaskValues&, const MaskValues&) = default;
};

class Mask final : public Behaviour, private MaskValues
{
public:
    Mask() = default;
    Mask(const Mask& other) : Behaviour(other), MaskValues(other) {}
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

private:
    friend struct Platform::DesignerAccess;
};

class RectMask2D final : public Behaviour
{
};

} // namespace Platform::UI
