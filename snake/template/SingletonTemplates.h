#pragma once
// The template's sample singletons: no game logic, one of each form.

#include "snake/template/GameBehaviour.h"
#include "snake/template/Singletons.h"

namespace Template
{

class SingletonTemplate : public GameFramework::SingletonBehaviour<SingletonTemplate>
{
};

// Also ran in the editor's edit mode where there was one; here the same as SingletonTemplate.
class SingletonTemplate_ExecuteInEditMode
    : public GameFramework::SingletonBehaviour<SingletonTemplate_ExecuteInEditMode>
{
};

class GameBehaviourSingletonTemplate
    : public GameFramework::GameBehaviourSingleton<GameBehaviourSingletonTemplate>
{
};

class GameBehaviourTemplate : public GameFramework::GameBehaviour
{
};

} // namespace Template
