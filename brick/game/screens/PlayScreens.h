#pragma once
// The templates of the play screens, registered under "UI/" + their layer names: the HUD "Play",
// the start caption "StartPlay", the continue offer "Continue", the "Shop" and the "Inventory".

namespace Talvor::Screens
{

void RegisterPlayScreens();

} // namespace Talvor::Screens
