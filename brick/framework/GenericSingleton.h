#pragma once
// A plain-object singleton, made with T's default constructor on first use of the class.

#include <memory>
#include <utility>

#include "platform/core/ResetHook.h"

namespace Qel::Generic
{

template <class T> class GenericSingleton
{
public:
    virtual ~GenericSingleton() = default;

    // nullptr only after SetInstance(nullptr).
    static T* Instance()
    {
        EnsureCreated();
        return s_instance.get();
    }
    static void SetInstance(std::unique_ptr<T> instance)
    {
        EnsureCreated();
        s_instance = std::move(instance);
    }

    virtual bool Initialize() { return true; }
    // Replaces the instance with a new T. The object it is called on is released when this base
    // version returns, so an override calls it last.
    virtual void Reset()
    {
        std::unique_ptr<T> released = std::move(s_instance);
        s_instance = std::make_unique<T>();
    }

private:
    static void EnsureCreated()
    {
        if (s_created)
        {
            return;
        }
        s_created = true;
        static const Platform::ResetHook s_reset{[]
                                                 {
                                                     s_instance.reset();
                                                     s_created = false;
                                                 }};
        s_instance = std::make_unique<T>();
    }

    static inline std::unique_ptr<T> s_instance;
    static inline bool s_created{false};
};

} // namespace Qel::Generic
