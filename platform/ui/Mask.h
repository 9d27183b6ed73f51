#pragma once
// Clipping flags for the front end. Both clip pointers too: a point outside the masking
// element's rect reaches none of its children.
//  - Mask: clips children to the shape of the graphic on its object (drawn or not).
//  - RectMask2D: clips children to its rect.

#include "platform/core/Component.h"

namespace Platform::UI
{

class Mask final : public Behaviour
{
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

private:
    bool m_showMaskGraphic{true};
};

class RectMask2D final : public Behaviour
{
};

} // namespace Platform::UI
