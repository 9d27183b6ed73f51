/*
 * Checks how the screen's shape is classified as tall or normal, and that the device components
 * apply the matching values. The classification is made once and then kept, so a test that tries
 * several screens resets the runtime before each one. The resolution must be set before the first
 * query or scene load, because the components read the kept result.
 */
#include <gtest/gtest.h>

#include "helpers/ActivateByDevice.h"
#include "helpers/CanvasScalerByDevice.h"
#include "helpers/DeviceHelper.h"
#include "helpers/PositionByDevice.h"
#include "helpers/ScaleByDevice.h"
#include "helpers/TranslateByDevice.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace
{

// The ratio is 100 x height / width with the fraction cut off, divided by 216. For 1080 x 2340
// that is 216.67, cut to 216, giving exactly 1. A screen is tall from 216 upwards: 2280 gives 211
// and is not, while 1125 x 2436 gives 216.5, cut to 216, and is.
TEST(DeviceHelper, ClassifiesScreensAgainstTheReferenceTallScreen)
{
    struct Case
    {
        int width;
        int height;
        bool tall;
        float ratio;
    };
    const Case cases[] = {
        {1080, 1920, false, 177.0f / 216.0f},
        {1080, 2280, false, 211.0f / 216.0f},
        {1080, 2340, true, 1.0f},
        {1125, 2436, true, 1.0f},
        {1080, 2400, true, 222.0f / 216.0f},
        {750, 1334, false, 177.0f / 216.0f},
        {1440, 3200, true, 222.0f / 216.0f},
        // Landscape is never tall.
        {2436, 1125, false, 46.0f / 216.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Clears the kept classification. Without it, every case would get the answer of the first
        // screen.
        Runtime::ResetForTests();
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(DeviceHelper::IsIPhoneX(), c.tall);
        EXPECT_FLOAT_EQ(DeviceHelper::GetActualRatioToIPhoneX(), c.ratio);
    }
}

// After the turn the screen is landscape, which would classify as normal if it were measured
// again. Neither the explicit TryInit nor a component loaded later may change the first answer.
TEST(DeviceHelper, TheFirstClassificationLastsThroughARotation)
{
    Screen::SetResolution(1125, 2436);
    EXPECT_TRUE(DeviceHelper::IsIPhoneX());
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    DeviceHelper::TryInit();
    EXPECT_TRUE(DeviceHelper::IsIPhoneX());

    Handle<ScaleByDevice> scale;
    Testing::LoadScene("Later",
                       [&]
                       {
                           scale = SceneObject::Create("S")->AddComponentWith<ScaleByDevice>(
                               [](ScaleByDevice& s) {
                                   s.iphoneXScale = {2, 2, 2};
                               });
                       });
    // The component was loaded after the rotation and still takes its tall-screen scale.
    EXPECT_EQ(scale->GetTransform().LocalScale(), Vector3(2, 2, 2));
}

// Every tall-screen component in one scene, on the screen each case sets.
TEST(DeviceComponents, ApplyTheAlternativeForTheScreen)
{
    // Both screens run through the same scene, so each component is seen choosing either way.
    for (const bool tall : {false, true})
    {
        SCOPED_TRACE(tall ? "tall" : "normal");
        Runtime::ResetForTests();
        // 2340 gives the 216 that counts as tall; 1920 gives 177.
        Screen::SetResolution(1080, tall ? 2340 : 1920);

        // Declared outside the scene callback, which fills them, so that the checks after loading
        // can reach the objects.
        Handle<SceneObject> normalObject, tallObject;
        Handle<PositionByDevice> position;
        Handle<ScaleByDevice> scale;
        Handle<UI::CanvasScaler> scaler;
        Handle<UI::RectTransform> moved;
        Testing::LoadScene("Device",
                           [&]
                           {
                               normalObject = SceneObject::Create("Normal");
                               tallObject = SceneObject::Create("Tall");
                               // Both objects must exist by now, because the lists take the
                               // handles as they are at this moment.
                               SceneObject::Create("Switch")->AddComponentWith<ActivateByDevice>(
                                   [&](ActivateByDevice& a)
                                   {
                                       a.normal = {normalObject};
                                       a.iphoneXGO = {tallObject};
                                   });
                               position = SceneObject::Create("P")->AddComponentWith<PositionByDevice>(
                                   [](PositionByDevice& p)
                                   {
                                       p.normalPosition = {1, 0, 0};
                                       p.iphoneXPosition = {0, 2, 0};
                                   });
                               scale = SceneObject::Create("S")->AddComponentWith<ScaleByDevice>(
                                   [](ScaleByDevice& s)
                                   {
                                       s.normalScale = {3, 3, 3};
                                       s.iphoneXScale = {0.5f, 0.5f, 0.5f};
                                   });
                               SceneObject* canvas = SceneObject::Create("Canvas");
                               scaler = canvas->AddComponent<UI::CanvasScaler>();
                               canvas->AddComponentWith<CanvasScalerByDevice>(
                                   [&](CanvasScalerByDevice& c)
                                   {
                                       c.canvasScaler = scaler;
                                       c.normalRes = {1080, 1920};
                                       c.iphoneXRes = {1125, 2436};
                                   });
                               // Placed under the canvas, with its starting anchored position at
                               // zero, so the expected result is the translation itself.
                               SceneObject* panel = UI::CreateUIObject("Panel", &canvas->GetTransform());
                               moved = &UI::RectOf(*panel);
                               panel->AddComponentWith<TranslateByDevice>(
                                   [](TranslateByDevice& t) {
                                       // There is no normal-screen value to set here: on a normal
                                       // screen the panel must stay where it was, at (0, 0).
                                       t.iphoneXTranslate = {0, -90};
                                   });
                           });

        // Checked in pairs: the object for the other screen must be switched off, not merely the
        // right one left on.
        EXPECT_EQ(normalObject->IsActiveSelf(), !tall);
        EXPECT_EQ(tallObject->IsActiveSelf(), tall);
        EXPECT_EQ(position->GetTransform().Position(), tall ? Vector3(0, 2, 0) : Vector3(1, 0, 0));
        EXPECT_EQ(scale->GetTransform().LocalScale(), tall ? Vector3(0.5f, 0.5f, 0.5f) : Vector3(3, 3, 3));
        EXPECT_EQ(scaler->ReferenceResolution(), tall ? Vector2(1125, 2436) : Vector2(1080, 1920));
        EXPECT_EQ(moved->AnchoredPosition(), tall ? Vector2(0, -90) : Vector2(0, 0));
    }
}

} // namespace
