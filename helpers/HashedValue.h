#pragma once
// A value holder that tells its listeners when the held value changes (setting an equal value
// tells nobody).

#include <utility>

#include "platform/ui/UIEvent.h"

template <class T> class HashedValue
{
public:
    explicit HashedValue(T initial = T{}) : _valueHashed(std::move(initial)) {}

    const T& Value() const { return _valueHashed; }
    void SetValue(T value)
    {
        if (value == _valueHashed)
        {
            return;
        }
        _valueHashed = std::move(value);
        OnValueChangedEvent.Invoke();
    }

    Platform::UI::UIEvent<> OnValueChangedEvent;

private:
    T _valueHashed;
};
