/*
 * Takes the label's text at creation as a key and swaps it at start for the table's text.
 */
#include "brick/framework/ui/widgets/Localize.h"

#include "brick/framework/table/TextTable.h"
#include "platform/core/SceneObject.h"

namespace Qel::UI::Helper
{

void Localize::OnCreated()
{
    m_uiText = GetSceneObject().GetComponent<Platform::UI::Text>();
    if (m_uiText)
    {
        // Has to be read before OnStarted overwrites the label, or the translated text would serve
        // as the key.
        m_textId = m_uiText->GetText();
    }
}

void Localize::OnStarted()
{
    Platform::UI::Text* label = m_uiText.Get();
    if (!label)
    {
        return;
    }
    const std::string text = Table::TextTable::Localize(m_textId);
    label->SetText(text.empty() ? m_textId : text);
}

} // namespace Qel::UI::Helper
