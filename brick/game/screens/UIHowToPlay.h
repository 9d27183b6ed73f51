/*
 * Keeps the guide's pages and widget handles in a plain struct that compares as a whole, while the
 * layer class adds only the current page index. OnPrev and OnNext step from that index, and
 * UpdatePage stores the result and redraws.
 */
#pragma once
// The paged guide "HowToPlay": a picture and a message per page, with previous and next buttons
// that stop at the first and last page.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct UIHowToPlayValues
{
    struct Page
    {
        static constexpr std::string_view TYPE_FULL_NAME = "UIHowToPlay.Page";

        // A text id.
        std::string m_message;
        // Compared by address, so two pages are equal only when they share the same sprite object.
        std::shared_ptr<const Platform::Sprite> m_sprite;

        friend bool operator==(const Page&, const Page&) = default;
    };

    std::vector<Page> m_pages;
    Platform::Handle<Platform::UI::Text> m_messageText;
    Platform::Handle<Platform::UI::Image> m_guideImage;
    Platform::Handle<Platform::UI::Button> m_prevButton;
    Platform::Handle<Platform::UI::Button> m_nextButton;

    friend bool operator==(const UIHowToPlayValues&, const UIHowToPlayValues&) = default;
};

class UIHowToPlay : public Qel::UI::UILayer, public UIHowToPlayValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIHowToPlay";
    static constexpr std::string_view TYPE_NAME = "UIHowToPlay";
    static constexpr std::string_view LAYER_NAME = "HowToPlay";

    UIHowToPlay() = default;
    // Leaves out m_curPage, so a copy starts at page 0 whatever page the source shows.
    UIHowToPlay(const UIHowToPlay& other) : UILayer(other), UIHowToPlayValues(other) {}

    void OnOpen() override;
    void OnPrev();
    void OnNext();
    void UpdatePage(int page);

    int CurrentPage() const { return m_curPage; }

protected:
    void OnCreated() override;

private:
    // Zero-based, and kept by UpdatePage between 0 and the last page. It is also 0 when m_pages is
    // empty, so check for that before indexing.
    int m_curPage{0};
};

} // namespace Talvor
