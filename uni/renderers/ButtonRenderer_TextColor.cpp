/*
 * Recolours the text mesh through LookColor, which takes the present colour for its alpha.
 */
#include "uni/renderers/ButtonRenderer_TextColor.h"

namespace UniButton
{

void ButtonRenderer_TextColor::Show(Platform::Color look)
{
    if (Platform::TextMesh* target = Own(textMesh))
    {
        target->SetColor(LookColor(look, target->GetColor()));
    }
}

} // namespace UniButton
