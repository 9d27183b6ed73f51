/*
 * Gives a layer without its own screen a simple HUD that prints how it was opened.
 * RegisterUnlessBuilt builds a template with a caption and a hint, and OnOpen later fills the
 * caption with the text Describe makes from the layer's name and arguments.
 */
#include "brick/game/screens/StandInHud.h"

#include <any>

#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

namespace
{
constexpr std::string_view CAPTION = "Caption";
constexpr std::string_view HINT = "Hint";
// Shown under the name: the back key leads to the quit question and the hub.
constexpr std::string_view HINT_TEXT = "Back: leave the game";
} // namespace

void StandInHud::RegisterUnlessBuilt(std::string_view layerName)
{
    if (Platform::Resources::HasTemplate(std::string(Screens::ScreenBuilder::UI_PATH) +
                                         std::string(layerName)))
    {
        return;
    }
    using Screens::ScreenBuilder;
    ScreenBuilder::Register<StandInHud>(
        layerName, Qel::UI::UILayer::Type::Hud,
        [](Platform::Transform& root, StandInHud& hud)
        {
            hud.m_caption = ScreenBuilder::Label(root, CAPTION, "", ScreenBuilder::HEADING, {0.0f, 200.0f},
                                                 {1000.0f, 200.0f});
            ScreenBuilder::Label(root, HINT, HINT_TEXT, ScreenBuilder::SMALL, {0.0f, -700.0f},
                                 {1000.0f, 80.0f}, ScreenBuilder::MUTED);
        });
}

std::string StandInHud::Describe(std::string_view layerName, const Qel::UI::Arguments& args)
{
    const Screens::ScreenArgs read(args);
    std::string text(layerName);
    if (args.empty())
    {
        return text;
    }
    text += " [";
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        text += i > 0 ? ", " : "";
        // Text is tried first, then a number. An entry that is neither adds nothing, but its comma
        // stays, so the later arguments keep their visible places.
        if (const std::string* word = read.Get<std::string>(i))
        {
            text += *word;
        }
        else if (read.Has(i))
        {
            text += std::to_string(read.Int(i));
        }
    }
    return text + "]";
}

void StandInHud::OnOpen()
{
    UILayer::OnOpen();
    if (Platform::UI::Text* caption = m_caption.Get())
    {
        caption->SetText(Describe(GetName(), GetArguments()));
    }
}

} // namespace Talvor
