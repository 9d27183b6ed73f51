#pragma once
// Typed events with one to three arguments that scene builders (persistent calls) and code
// (listeners) wire. Persistent calls run first, then listeners in the order they were added.

#include <utility>

#include "platform/ui/UIEvent.h"

template <class... Args> class TemplateEvent : public Platform::UI::UIEvent<Args...>
{
public:
    using Base = Platform::UI::UIEvent<Args...>;
    using typename Base::Callback;

    Platform::ListenerId AddListener(Callback callback) { return Base::Add(std::move(callback)); }
    // Dropped once `owner` is destroyed.
    Platform::ListenerId AddListener(const Platform::Object* owner, Callback callback)
    {
        return Base::Add(owner, std::move(callback));
    }
    void RemoveListener(Platform::ListenerId id) { Base::Remove(id); }
};
