/*
 * Creation looks up the label on the same object, replacing any handle set before, then shows. A
 * show composes, forces the case and writes the text, with no font step.
 */
#include "uni/localisation/LocalisedUIText.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "uni/localisation/TextCase.h"

namespace UniLocalisation
{

void LocalisedUIText::OnCreated()
{
    uiText = GetSceneObject().GetComponent<Platform::UI::Text>();
    if (!uiText)
    {
        Platform::Log::Warning("LocalisedUIText on \"" + GetName() + "\" has no text label to show.");
    }
    UpdateText();
}

void LocalisedUIText::ShowLanguage()
{
    Platform::UI::Text* label = uiText.Get();
    if (!label)
    {
        return;
    }
    // Case is forced after composing, so prefix and suffix change with the localised part.
    std::string text = localisedText.Compose(prefix, suffixe);
    if (caseMode == ECaseMode::ForceUpperCase)
    {
        ApplyCase(text, ETextCase::UpperCase);
    }
    else if (caseMode == ECaseMode::ForceLowerCase)
    {
        ApplyCase(text, ETextCase::LowerCase);
    }
    label->SetText(text);
}

} // namespace UniLocalisation
