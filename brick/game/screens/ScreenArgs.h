#pragma once
// Reads the positional arguments a screen or subscene was opened with, whatever number type the
// caller used: the level as int, a flag as bool, a mode as its name, a callback as an Action.
// A missing or empty element gives the fallback silently; an element of a kind that cannot be
// read as asked gives the fallback with a warning line naming its position.
//
//   const Screens::ScreenArgs args(GetArgs());
//   const int level = args.Int(0, 1);
//   const auto mode = args.Enum(1, LevelData::Mode::Stage);   // "Stage", "stage" or 0
//   if (const Qel::UI::Action done = args.Action(2)) { ... }

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "brick/framework/LetterCase.h"
#include "brick/framework/ui/UILayer.h"

namespace Talvor::Screens
{

class ScreenArgs
{
public:
    explicit ScreenArgs(const Qel::UI::Arguments& args) : m_args(args) {}

    std::size_t Count() const { return m_args.size(); }
    // Present and not an empty std::any.
    bool Has(std::size_t index) const;

    // Integers of any width, a float (truncated towards zero), a bool, or a text of digits.
    int Int(std::size_t index, int fallback = 0) const;
    // Floats, doubles, integers, or a text of a number.
    float Float(std::size_t index, float fallback = 0.0f) const;
    // A bool, a number (non-zero is true), or "true"/"false" in any letter case.
    bool Bool(std::size_t index, bool fallback = false) const;
    // std::string, std::string_view or a C string.
    std::string Text(std::size_t index, std::string_view fallback = {}) const;
    // An Action; empty otherwise.
    Qel::UI::Action Action(std::size_t index) const;
    // The enumeration itself, its number, or its name ignoring letter case (E has EnumName(E)
    // beside it, naming 0, 1, 2... and giving an empty name past the last).
    template <class E> E Enum(std::size_t index, E fallback) const
    {
        static_assert(std::is_enum_v<E>);
        if (!Has(index))
        {
            return fallback;
        }
        const std::any& value = m_args[index];
        if (const E* typed = std::any_cast<E>(&value))
        {
            return *typed;
        }
        if (IsText(value))
        {
            const std::string text = Text(index);
            for (int n = 0; n < MAX_ENUM_VALUES; ++n)
            {
                const std::string_view name = EnumName(static_cast<E>(n));
                if (name.empty())
                {
                    break;
                }
                if (Qel::Detail::EqualsIgnoreCase(name, text))
                {
                    return static_cast<E>(n);
                }
            }
            Unreadable(index, "enumeration");
            return fallback;
        }
        int number = 0;
        if (ReadInteger(value, number))
        {
            return static_cast<E>(number);
        }
        Unreadable(index, "enumeration");
        return fallback;
    }
    // A value of exactly that type; none otherwise.
    template <class T> const T* Get(std::size_t index) const
    {
        return index < m_args.size() ? std::any_cast<T>(&m_args[index]) : nullptr;
    }

private:
    static constexpr int MAX_ENUM_VALUES = 4096;

    static bool IsText(const std::any& value);
    static bool ReadInteger(const std::any& value, int& out);
    static void Unreadable(std::size_t index, std::string_view kind);

    const Qel::UI::Arguments& m_args;
};

} // namespace Talvor::Screens
