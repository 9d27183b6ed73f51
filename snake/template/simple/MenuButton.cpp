/*
 * Runs the OnAwake and OnAwakeEnd hooks after the base button's own steps, with awaken making a
 * repeated OnCreated do nothing.
 */
#include "snake/template/simple/MenuButton.h"

namespace GameFramework::SimpleGame
{

void MenuButton::OnCreated()
{
    if (awaken)
    {
        return;
    }
    UniUI::MenuButton::OnCreated();
    OnAwake();
    awaken = true;
}

void MenuButton::OnDestroyed()
{
    UniUI::MenuButton::OnDestroyed();
    OnAwakeEnd();
}

} // namespace GameFramework::SimpleGame
