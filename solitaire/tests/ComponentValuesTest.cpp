// Every solitaire component, copied through a template with each of its designer values moved away
// from its default: each values struct must arrive whole in the copy.

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/ValuesCopyCheck.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "solitaire/game/MapController.h"
#include "solitaire/game/Menus.h"
#include "solitaire/game/PlayGameController.h"
#include "solitaire/game/Popups.h"
#include "solitaire/game/SoluteSceneManager.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/DrawCard.h"
#include "solitaire/view/SoluteGameControl.h"
#include "solitaire/view/Table.h"

using Platform::Testing::ExpectCopyKeepsValues;

// Each line names a component and the values struct it carries. The struct is a separate template
// argument, so it has to be the one the component really uses. A new component on the table needs
// its own line here, since nothing in the test finds components by itself.
TEST(SolitaireComponentValues, TableAndCardsKeepEveryValue)
{
    ExpectCopyKeepsValues<Card, CardViewValues>("Card");
    ExpectCopyKeepsValues<DrawCard, DrawCardValues>("DrawCard");
    ExpectCopyKeepsValues<Table, TableValues>("Table");
    ExpectCopyKeepsValues<AudioController, AudioControllerValues>("AudioController");
    ExpectCopyKeepsValues<SoluteGameControl, SoluteGameControlValues>("SoluteGameControl");
}

// The string repeats the component's type name, so keep both in step when a type is renamed.
TEST(SolitaireComponentValues, ScreensAndMenusKeepEveryValue)
{
    ExpectCopyKeepsValues<PlayGameController, PlayGameControllerValues>("PlayGameController");
    ExpectCopyKeepsValues<SoluteSceneManager, SoluteSceneManagerValues>("SoluteSceneManager");
    ExpectCopyKeepsValues<SoluteHomeController, SoluteHomeControllerValues>("SoluteHomeController");
    ExpectCopyKeepsValues<MainSettingController, MainSettingControllerValues>("MainSettingController");
    ExpectCopyKeepsValues<SettingController, SettingControllerValues>("SettingController");
    // Three components share CardBackValueValues, and each still has its own line: the copy is
    // made of the component, so a pass for one type says nothing about the other two. A field
    // added to the struct is a concern for all three.
    ExpectCopyKeepsValues<CardBackValue, CardBackValueValues>("CardBackValue");
    ExpectCopyKeepsValues<CardFaceValue, CardBackValueValues>("CardFaceValue");
    ExpectCopyKeepsValues<BackGroundValue, CardBackValueValues>("BackGroundValue");
    // The three pickers likewise share PickerControllerValues and are copied one by one.
    ExpectCopyKeepsValues<CardPackController, PickerControllerValues>("CardPackController");
    ExpectCopyKeepsValues<CardFaceController, PickerControllerValues>("CardFaceController");
    ExpectCopyKeepsValues<BackGroundController, PickerControllerValues>("BackGroundController");
    ExpectCopyKeepsValues<LevelController, LevelControllerValues>("LevelController");
    ExpectCopyKeepsValues<MapBoxController, MapBoxControllerValues>("MapBoxController");
    ExpectCopyKeepsValues<MapController, MapControllerValues>("MapController");
    ExpectCopyKeepsValues<PopupController, PopupControllerValues>("PopupController");
    ExpectCopyKeepsValues<PopUpRateController, PopUpRateControllerValues>("PopUpRateController");
    ExpectCopyKeepsValues<LoadingController, LoadingControllerValues>("LoadingController");
    ExpectCopyKeepsValues<MainMenuController, MainMenuControllerValues>("MainMenuController");
}
