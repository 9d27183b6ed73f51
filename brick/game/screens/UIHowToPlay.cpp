/*
 * Opening and both buttons go through UpdatePage, which limits the index, sets the buttons and
 * then shows the page's sprite and localized text. With no pages, creation logs an error and the
 * screen still opens, with both buttons disabled and the picture and text left untouched.
 */
#include "brick/game/screens/UIHowToPlay.h"

#include <algorithm>

#include "brick/framework/Log.h"
#include "brick/framework/table/TextTable.h"

namespace Talvor
{

namespace
{
constexpr std::string_view NO_PAGES_ERROR = "HowToPlay has no page";
}

void UIHowToPlay::OnCreated()
{
    UILayer::OnCreated();
    if (m_pages.empty())
    {
        Qel::Log::Error(NO_PAGES_ERROR);
    }
}

void UIHowToPlay::OnOpen()
{
    UILayer::OnOpen();
    UpdatePage(0);
}

void UIHowToPlay::OnPrev()
{
    UpdatePage(std::max(0, m_curPage - 1));
}

void UIHowToPlay::OnNext()
{
    UpdatePage(std::min(static_cast<int>(m_pages.size()) - 1, m_curPage + 1));
}

void UIHowToPlay::UpdatePage(int page)
{
    const int last = static_cast<int>(m_pages.size()) - 1;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires: with no
    // pages last is -1 and the range becomes 0 to 0. With three pages, page 5 becomes 2.
    m_curPage = std::clamp(page, 0, std::max(last, 0));
    if (Platform::UI::Button* prev = m_prevButton.Get())
    {
        prev->SetInteractable(m_curPage > 0);
    }
    if (Platform::UI::Button* next = m_nextButton.Get())
    {
        next->SetInteractable(m_curPage < last);
    }
    if (m_pages.empty())
    {
        return;
    }
    const Page& shown = m_pages[static_cast<std::size_t>(m_curPage)];
    if (Platform::UI::Image* image = m_guideImage.Get())
    {
        image->SetSprite(shown.m_sprite);
    }
    if (Platform::UI::Text* message = m_messageText.Get())
    {
        message->SetText(Qel::Table::TextTable::Localize(shown.m_message));
    }
}

} // namespace Talvor
