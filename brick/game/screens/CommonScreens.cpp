/*
 * Lays out three shared screens in code and registers each under its layer name. A registration
 * pairs a screen type and a layer with a builder, which receives the root to fill and the screen
 * object to wire. The builders create the widgets, point the button clicks at the screen's methods
 * and, for the message box and the title screen, store widgets in the screen's own fields.
 */
#include "brick/game/screens/CommonScreens.h"

#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/UIMessage.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/screens/UIIntro.h"
#include "brick/game/screens/UIQuit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"

namespace Talvor::Screens
{

namespace
{
using Platform::Transform;
using Qel::UI::UILayer;
using SB = ScreenBuilder;

constexpr const char* BOX = "Box";
constexpr const char* CAPTION = "Caption";
constexpr const char* MESSAGE = "Text";
constexpr const char* LEFT = "Left";
constexpr const char* RIGHT = "Right";
constexpr const char* QUIT_CAPTION_ID = "noti";
constexpr const char* QUIT_MESSAGE_ID = "quit_guide";
constexpr const char* YES_ID = "yes";
constexpr const char* NO_ID = "no";
constexpr const char* START_ID = "touch_to_start";
constexpr const char* UPDATE_ID = "update";

void BuildMessage(Transform& root, Qel::UI::UIMessage& box)
{
    Transform& panel = SB::Panel(root, BOX, {0.0f, 0.0f}, {900.0f, 620.0f}, SB::PANEL)->GetTransform();
    // Caption, message and button labels start empty because their wording differs from message to
    // message; the fields set here give UIMessage access to them.
    box.m_captionText = SB::Label(panel, CAPTION, "", SB::HEADING, {0.0f, 210.0f}, {840.0f, 110.0f});
    box.m_messageText = SB::Label(panel, MESSAGE, "", SB::BODY, {0.0f, 40.0f}, {820.0f, 220.0f});
    Platform::UI::Button* left = SB::Button(panel, LEFT, "", {-200.0f, -200.0f}, {340.0f, 130.0f}, SB::MUTED);
    // The buttons' centres are 400 apart and each is 340 wide, which leaves a gap of 60 between
    // them.
    Platform::UI::Button* right =
        SB::Button(panel, RIGHT, "", {200.0f, -200.0f}, {340.0f, 130.0f}, SB::ACCENT);
    box.m_leftButton = left;
    // SB::Button returns the button, not its label, so the label is searched for below it; true
    // includes inactive objects.
    box.m_leftButtonText = left->GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true);
    box.m_rightButton = right;
    box.m_rightButtonText = right->GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true);
    left->onClick.AddPersistent(&box, &Qel::UI::UIMessage::OnLeftButton);
    right->onClick.AddPersistent(&box, &Qel::UI::UIMessage::OnRightButton);
}

// Unlike the message box, the wording is fixed by text ids, so no widget is stored on the screen
// and just the two clicks are wired.
void BuildQuit(Transform& root, UIQuit& quit)
{
    Transform& panel = SB::Panel(root, BOX, {0.0f, 0.0f}, {900.0f, 560.0f}, SB::PANEL)->GetTransform();
    SB::LocalizedLabel(panel, CAPTION, QUIT_CAPTION_ID, SB::HEADING, {0.0f, 180.0f}, {840.0f, 110.0f});
    SB::LocalizedLabel(panel, MESSAGE, QUIT_MESSAGE_ID, SB::BODY, {0.0f, 20.0f}, {820.0f, 180.0f});
    // No is on the left and cancels, yes is on the right and quits; to swap the sides, move the
    // text id and the handler together.
    SB::Button(panel, LEFT, NO_ID, {-200.0f, -170.0f}, {340.0f, 130.0f}, SB::MUTED)
        ->onClick.AddPersistent(&quit, &UIQuit::OnCancel);
    SB::Button(panel, RIGHT, YES_ID, {200.0f, -170.0f}, {340.0f, 130.0f}, SB::ACCENT)
        ->onClick.AddPersistent(&quit, &UIQuit::OnQuit);
}

void BuildIntro(Transform& root, UIIntro& intro)
{
    // The title comes from the launch table as plain text, so it goes through Label, while the two
    // buttons below take text ids.
    const char* title = MainAll::LaunchTable()[MainAll::_PlayRunBreaker].title;
    SB::Label(root, CAPTION, title, SB::TITLE, {0.0f, 420.0f}, {1000.0f, 200.0f}, SB::ACCENT);
    Platform::UI::Button* start =
        SB::Button(root, "Start", START_ID, {0.0f, -260.0f}, {620.0f, 170.0f}, SB::ACCENT);
    start->onClick.AddPersistent(&intro, &UIIntro::OnStart);
    Platform::UI::Button* update =
        SB::Button(root, "Update", UPDATE_ID, {-200.0f, -560.0f}, {300.0f, 110.0f}, SB::MUTED);
    update->onClick.AddPersistent(&intro, &UIIntro::OnUpdate);
    intro.m_startButton = start;
    intro.m_updateButton = update;
}
} // namespace

void RegisterCommonScreens()
{
    // The message box and the quit question go on the popup layer, the title screen on the Hud
    // layer. Each type argument has to match its builder's second parameter.
    SB::Register<Qel::UI::UIMessage>(Qel::UI::UIManager::MESSAGE_UI, UILayer::Type::Popup, &BuildMessage);
    SB::Register<UIQuit>(Qel::UI::UIManager::QUIT_UI, UILayer::Type::Popup, &BuildQuit);
    SB::Register<UIIntro>(UIIntro::LAYER_NAME, UILayer::Type::Hud, &BuildIntro);
}

} // namespace Talvor::Screens
