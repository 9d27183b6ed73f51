#pragma once
// The screens every brick scene may open whatever the subscene: the framework's message box
// ("Message"), the quit question ("Quit") and the title screen ("Intro").

namespace Talvor::Screens
{

void RegisterCommonScreens();

} // namespace Talvor::Screens
