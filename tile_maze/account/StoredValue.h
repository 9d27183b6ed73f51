#pragma once
// One stored entry of the account: read once when created, answered from memory, written through
// on every change, and announced after the write. Setting the value it already holds does nothing.
// Later changes of the store by other code are not seen.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ui/UIEvent.h"
#include "tile_maze/account/DataStorage.h"

template <class T> class StoredValue
{
public:
    StoredValue(std::string id, DataStorage storage, T defaultValue)
        : _dataStorage(storage), _id(std::move(id)), _defaultValue(std::move(defaultValue))
    {
    }
    virtual ~StoredValue() = default;
    StoredValue(const StoredValue&) = delete;
    StoredValue& operator=(const StoredValue&) = delete;

    const T& Value() const { return _valueHashed; }
    void SetValue(const T& value)
    {
        if (value == _valueHashed)
        {
            return;
        }
        _valueHashed = value;
        Store(_id, _valueHashed);
        OnValueChangedEvent.Invoke();
    }
    // Back to the default (announced only when that changes the value).
    void Reset() { SetValue(_defaultValue); }

    const std::string& Id() const { return _id; }
    const T& DefaultValue() const { return _defaultValue; }

    Platform::UI::UIEvent<> OnValueChangedEvent;

protected:
    virtual void Store(const std::string& key, const T& value) = 0;
    virtual T Read(const std::string& key, const T& defaultValue) = 0;
    // Each typed class calls it once constructed, when its Read is in place.
    void Load() { _valueHashed = Read(_id, _defaultValue); }

    DataStorage _dataStorage;

private:
    std::string _id;
    T _defaultValue;
    T _valueHashed{};
};

// An entry of a kind the store keeps directly (bools as integer entries, true only when 1).
template <class T> class PlainStoredValue : public StoredValue<T>
{
public:
    PlainStoredValue(std::string id, DataStorage storage, T defaultValue)
        : StoredValue<T>(std::move(id), storage, std::move(defaultValue))
    {
        this->Load();
    }

protected:
    void Store(const std::string& key, const T& value) override
    {
        this->_dataStorage.SetValue(key, Entry(value));
    }
    T Read(const std::string& key, const T& defaultValue) override
    {
        return this->_dataStorage.GetValue(key, Entry(defaultValue));
    }

private:
    // Strings go to the store as views.
    static auto Entry(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
        {
            return std::string_view(value);
        }
        else
        {
            return value;
        }
    }
};

class StoredBoolValue final : public PlainStoredValue<bool>
{
public:
    using PlainStoredValue::PlainStoredValue;
};

class StoredIntValue final : public PlainStoredValue<std::int32_t>
{
public:
    using PlainStoredValue::PlainStoredValue;
};

class StoredFloatValue final : public PlainStoredValue<float>
{
public:
    using PlainStoredValue::PlainStoredValue;
};

class StoredStringValue final : public PlainStoredValue<std::string>
{
public:
    using PlainStoredValue::PlainStoredValue;
};

// A string entry holding the time as "YYYY-MM-DDTHH:MM:SS" (UTC, whole seconds); an entry that does
// not read as one gives the default.
class StoredDateTimeValue final : public StoredValue<std::chrono::system_clock::time_point>
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    StoredDateTimeValue(std::string id, DataStorage storage, TimePoint defaultValue)
        : StoredValue(std::move(id), storage, defaultValue)
    {
        Load();
    }

    static std::string Format(TimePoint time);
    // False when the text is not a time in that form.
    static bool Parse(const std::string& text, TimePoint& out);

protected:
    void Store(const std::string& key, const TimePoint& value) override;
    TimePoint Read(const std::string& key, const TimePoint& defaultValue) override;
};

// A fixed answer: the setter ignores what it is given.
class HardcodedBoolValue
{
public:
    explicit HardcodedBoolValue(bool value) : m_value(value) {}
    bool Value() const { return m_value; }
    void SetValue(bool /*ignored*/) {}

private:
    bool m_value;
};
