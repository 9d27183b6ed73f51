/*
 * Fills the notice's text when it opens, then counts the duration down frame by frame and closes
 * the layer when the time runs out.
 */
#include "brick/game/screens/UINoti.h"

#include "brick/framework/table/TextTable.h"
#include "brick/game/screens/ScreenArgs.h"
#include "platform/core/Time.h"

namespace Talvor
{

void UINoti::OnOpen()
{
    UILayer::OnOpen();
    const Screens::ScreenArgs args(GetArguments());
    Platform::UI::Text* message = m_messageText.Get();
    if (args.Count() > 0 && message)
    {
        const std::string text = args.Text(0);
        message->SetText(args.Bool(1, false) ? text : Qel::Table::TextTable::Localize(text));
    }
    m_remainedTime = m_duration;
    if (m_duration <= 0.0f)
    {
        // Nothing else would ever close it.
        m_closeByBackkey = true;
    }
}

void UINoti::OnFrame()
{
    // Zero or less means no countdown is running, which also keeps Close from being called again
    // on later frames.
    if (m_remainedTime <= 0.0f)
    {
        return;
    }
    m_remainedTime -= Platform::Time::DeltaTime();
    if (m_remainedTime <= 0.0f)
    {
        Close();
    }
}

} // namespace Talvor
