#pragma once
// The brick screens' tests: a UI scene with the screen manager, the data tables, icons, the
// configuration and a loaded profile, texts for the ids the screens localise, and small widget
// factories for templates built in the test.

#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/tests/FrameworkTestSupport.h"
#include "brick/framework/tests/UiTestSupport.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/RewardInfo.h"
#include "brick/game/tests/ProfileTestSupport.h"
#include "platform/core/Log.h"
#include "platform/input/InputFeeder.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/CanvasGroup.h"

namespace BrickTests
{

inline std::string TraceLine(std::string_view message)
{
    return BrickLine(Qel::Log::Level::Trace, message);
}

// Two frames: the key goes down in the first and up in the second.
inline void PressBackKey()
{
    Platform::InputFeeder::KeyPress(Platform::KeyCode::Escape);
    Platform::Testing::StepFrames(2);
}

// Texts of the ids the screens localise, in English.
inline void AddScreenTexts(Qel::Table::TextTable& table)
{
    const std::pair<const char*, const char*> rows[] = {
        {"gamepoint_name", "Coins"},
        {"stage_formated", "Stage {0}"},
        {"reward", "Claim"},
        {"noti", "Notice"},
        {"yes", "Yes"},
        {"no", "No"},
        {"version", "Version"},
        {"not_enough_money", "Not enough coins"},
        {"continue_classic_mode_guide", "Continue your classic game?"},
        {"move_to_home_guide", "Go back to the lobby?"},
        {"retry_current_level", "Play this level again?"},
        {"guide_1", "Aim and release"},
        {"guide_2", "Clear every brick"},
    };
    for (const auto& [id, english] : rows)
    {
        auto row = std::make_shared<Qel::Table::TextData>();
        row->m_id = id;
        row->English = english;
        table.m_tables.push_back(row);
    }
}

// The UI scene, the standard tables with the screens' texts, the configuration and a loaded
// profile (start supplies: 500 coins and a bomb).
struct ScreenWorld
{
    UiScene ui;
    Talvor::Configure* configure{nullptr};
};

inline std::vector<DailyRow> StandardDailyRows()
{
    return {{"GamePoint", "", 100},   {"Item", "item_addball", 1}, {"GamePoint", "", 200},
            {"Item", "item_bomb", 1}, {"GamePoint", "", 300},      {"StarPoint", "", 2},
            {"GamePoint", "", 500}};
}

inline ScreenWorld LoadScreenWorld(const std::vector<DailyRow>& dailyRows = StandardDailyRows())
{
    Qel::Log::SetClock(&ZeroClock);
    ScreenWorld world;
    world.ui = LoadUiScene();
    AddSound();
    auto texts = MakeTextTable();
    AddScreenTexts(*texts);
    MakeTables({MakeItemTable(StandardItems()), MakeDailyTable(dailyRows), texts});
    RegisterMessageBox();
    MakeIcons({"GamePoint", "StarPoint", "icon_bomb", "icon_addball", "icon_reset", "icon_remove3line"});
    world.configure = MakeConfigure();
    Talvor::PlayerManager::Load();
    return world;
}

// A reward widget with the asked texts and an amount frame, under `parent`.
struct RewardWidgetSpec
{
    bool icon{true};
    bool name{true};
    bool count{true};
    bool countGroup{true};
    bool canvasGroup{false};
};

inline Talvor::RewardInfo* AddRewardWidget(Platform::Transform& parent, std::string_view name,
                                           RewardWidgetSpec spec = {})
{
    Platform::SceneObject* object = Platform::UI::CreateUIObject(name, &parent);
    if (spec.canvasGroup)
    {
        object->AddComponent<Platform::UI::CanvasGroup>();
    }
    Platform::Transform& root = object->GetTransform();
    Platform::UI::Image* icon =
        spec.icon ? Platform::UI::CreateUIObject("Icon", &root)->AddComponent<Platform::UI::Image>()
                  : nullptr;
    Platform::UI::Text* nameText = spec.name ? AddLabel("Name", root) : nullptr;
    Platform::SceneObject* group =
        spec.countGroup ? Platform::UI::CreateUIObject("CountGroup", &root) : nullptr;
    Platform::UI::Text* countText =
        spec.count ? AddLabel("Count", group ? group->GetTransform() : root) : nullptr;
    return object->AddComponentWith<Talvor::RewardInfo>(
        [&](Talvor::RewardInfo& info)
        {
            info.m_iconImage = icon;
            info.m_nameText = nameText;
            info.m_countText = countText;
            info.m_countGroup = group;
        });
}

} // namespace BrickTests
