#pragma once
// The whole solitaire scene for the play, progress and panel tests: loaded, past its loading
// screen, with its controllers found and the buttons pressed by name.

#include <gtest/gtest.h>

#include <string>

#include "SolitaireTestSupport.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/Popups.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/view/Table.h"

namespace SolitaireTest
{

struct SceneTest : testing::Test
{
    SoluteSceneManager* manager{nullptr};
    PlayGameController* play{nullptr};
    Table* table{nullptr};
    Compute* model{nullptr};
    SoluteHomeController* home{nullptr};
    MapController* map{nullptr};
    PopupController* popup{nullptr};
    MainSettingController* settings{nullptr};

    void SetUp() override { Load(); }
    // (Re)loads the scene and waits out the loading screen.
    void Load();
    void Press(const std::string& button) const;
    // Classic from home with a seeded deck, dealt and landed.
    void StartClassic(unsigned seed);
    // A position laid on the table as a restored classic game.
    void UsePosition(const PositionBuilder& position);
    std::string TextOf(const std::string& object) const;
};

} // namespace SolitaireTest
