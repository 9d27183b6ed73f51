#pragma once
// A value, or the reason there is none. The readers and codecs of this folder report every
// failure this way and never throw past their functions.

#include <string>
#include <utility>

namespace Platform::Serial
{

struct Failure
{
    std::string message;
};

template <class T> class Result
{
public:
    Result(T value) : m_value(std::move(value)), m_ok(true) {}
    Result(Failure failure) : m_error(std::move(failure.message)) {}

    bool Ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }

    // The value; a default one when the result failed.
    const T& Get() const& { return m_value; }
    T& Get() & { return m_value; }
    T&& Get() && { return std::move(m_value); }

    // Empty when the result holds a value.
    const std::string& Error() const { return m_error; }

private:
    T m_value{};
    std::string m_error;
    bool m_ok{false};
};

} // namespace Platform::Serial
