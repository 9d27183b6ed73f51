// The framework's components, copied through a template with their designer values set away from
// the defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "platform/testing/ValuesCopyCheck.h"
#include "uni/button/Button.h"

using namespace Platform;
using Platform::Testing::ExpectCopyKeepsValues;

TEST(ComponentValues, ButtonsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<UniButton::Button, UniButton::ButtonValues>(
        "Button",
        [](UniButton::Button& b, SceneObject&)
        {
            b.buttonType = UniButton::EButtonType::ToggleButton;
            b.hold.holdDelay = 1.5f;
            b.repeat = {true, 0.5f, 0.125f};
            b.cancel = {true, true};
        });
}
