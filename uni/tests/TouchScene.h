#pragma once
// Scene helpers for the touch tests: a button driven by a touch controller on one object, the
// scheduler and the usage registry. Fingers and the mouse are kept apart (no mouse simulated from
// the first finger), so a script says exactly which of the two it moves.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "uni/button/Button.h"
#include "uni/touch/TouchButtonController.h"
#include "uni/touch/TouchControllerScheduler.h"
#include "uni/touch/TouchUsageManager.h"

namespace UniTesting
{

struct TouchRig
{
    Platform::SceneObject* object{nullptr};
    UniButton::Button* button{nullptr};
    UniButton::TouchButtonController* controller{nullptr};
};

inline TouchRig MakeTouchRig(const std::string& name,
                             const std::function<void(UniButton::TouchButtonController&)>& configure = {},
                             const std::function<void(UniButton::Button&)>& configureButton = {})
{
    TouchRig rig;
    rig.object = Platform::SceneObject::Create(name);
    rig.button = rig.object->AddComponentWith<UniButton::Button>(
        [&](UniButton::Button& b)
        {
            if (configureButton)
            {
                configureButton(b);
            }
        });
    rig.controller = rig.object->AddComponentWith<UniButton::TouchButtonController>(
        [&](UniButton::TouchButtonController& c)
        {
            c.controlledButton = rig.button;
            if (configure)
            {
                configure(c);
            }
        });
    return rig;
}

inline UniButton::TouchControllerScheduler& MakeScheduler()
{
    return *Platform::SceneObject::Create("Scheduler")->AddComponent<UniButton::TouchControllerScheduler>();
}

inline UniButton::TouchUsageManager& MakeUsageManager()
{
    return *Platform::SceneObject::Create("Usage")->AddComponent<UniButton::TouchUsageManager>();
}

struct TouchTest : ::testing::Test
{
    void SetUp() override { Platform::Input::SetSimulateMouseWithTouches(false); }
};

} // namespace UniTesting
