#pragma once
// The singleton forms of the snake game and its template. The warning form claims the instance
// when the component is created: a second one logs "A singleton can only be instantiated once!"
// and removes its own object. The game-behaviour form makes the same claim in OnAwake (after the
// component registered with Game) and gives the instance up in OnAwakeEnd. The silent form (Game
// itself) removes a duplicate without a word.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "snake/template/GameBehaviour.h"
#include "uni/SingletonClaim.h"

namespace GameFramework
{

inline constexpr std::string_view SINGLETON_WARNING = Uni::SINGLETON_ONCE_WARNING;

// Warning form for plain components. A subclass that overrides OnCreated or OnDestroyed calls these
// first.
template <class T> class SingletonBehaviour : public Platform::Behaviour
{
public:
    static inline Platform::Handle<T> instance;
    static T* Instance() { return instance.Get(); }
    bool IsInstance() const { return instance.Get() == this; }

    void OnCreated() override { Uni::ClaimSingleton(instance, static_cast<T&>(*this)); }
    void OnDestroyed() override
    {
        if (IsInstance())
        {
            instance.Reset();
        }
    }

protected:
    SingletonBehaviour() = default;
    SingletonBehaviour(const SingletonBehaviour& other) : Behaviour(other) {}
};

// Game-behaviour form. A subclass that overrides OnAwake or OnAwakeEnd calls these first.
template <class T> class GameBehaviourSingleton : public GameBehaviour
{
public:
    static inline Platform::Handle<T> instance;
    static T* Instance() { return instance.Get(); }
    bool IsInstance() const { return instance.Get() == this; }

protected:
    GameBehaviourSingleton() = default;
    GameBehaviourSingleton(const GameBehaviourSingleton& other) : GameBehaviour(other) {}

    void OnAwake() override { Uni::ClaimSingleton(instance, static_cast<T&>(*this)); }
    void OnAwakeEnd() override
    {
        if (IsInstance())
        {
            instance.Reset();
        }
    }
};

} // namespace GameFramework
