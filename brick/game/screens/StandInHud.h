#pragma once
// The HUD of a subscene whose own screen is not built yet: it shows the layer's name and the
// arguments it was opened with, so the way through the game stays visible. Each screen built
// later registers its own template under the same name and replaces this one.

#include <string>
#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Talvor
{

struct StandInHudValues
{
    Platform::Handle<Platform::UI::Text> m_caption;

    friend bool operator==(const StandInHudValues&, const StandInHudValues&) = default;
};

class StandInHud : public Qel::UI::UILayer, public StandInHudValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.StandInHud";

    StandInHud() = default;
    StandInHud(const StandInHud& other) : UILayer(other), StandInHudValues(other) {}

    // Registers "UI/<layerName>" as a stand-in unless a template of that name exists.
    static void RegisterUnlessBuilt(std::string_view layerName);
    // "StagePlay [1, Stage]": the layer's name and its arguments.
    static std::string Describe(std::string_view layerName, const Qel::UI::Arguments& args);

    void OnOpen() override;
};

} // namespace Talvor
