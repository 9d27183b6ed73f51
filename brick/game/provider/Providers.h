/*
 * Pairs each kind of grant with a component that answers IProvider, so code holding the interface
 * can ask for the kind and the amount without knowing the class. The amount lives in a plain
 * values struct that the component inherits, and Value() returns it unchanged.
 */
#pragma once
// The value providers a cell template carries: points, extra balls and coins granted when the
// cell is destroyed. Each holds one designer value, 1 unless the template sets another.

#include <cstdint>
#include <string_view>

#include "brick/game/provider/ProviderType.h"
#include "platform/core/Component.h"

namespace Talvor::Provider
{

// Kept apart from the component so the defaulted comparison covers the designer value alone.
struct ScoreValues
{
    std::int32_t m_score{1};
    friend bool operator==(const ScoreValues&, const ScoreValues&) = default;
};

struct LifeValues
{
    std::int32_t m_life{1};
    friend bool operator==(const LifeValues&, const LifeValues&) = default;
};

struct MoneyValues
{
    std::int32_t m_value{1};
    friend bool operator==(const MoneyValues&, const MoneyValues&) = default;
};

class Score : public Platform::Component, public IProvider, public ScoreValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Provider.Score";

    Score() = default;
    // Written out to copy the component and the value; IProvider has no state, so it is simply
    // constructed afresh.
    Score(const Score& other) : Component(other), IProvider(), ScoreValues(other) {}
    ProviderType Type() const override { return ProviderType::Score; }
    std::int32_t Value() const override { return m_score; }
};

class Life : public Platform::Component, public IProvider, public LifeValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Provider.Life";

    Life() = default;
    Life(const Life& other) : Component(other), IProvider(), LifeValues(other) {}
    ProviderType Type() const override { return ProviderType::Life; }
    std::int32_t Value() const override { return m_life; }
};

class Money : public Platform::Component, public IProvider, public MoneyValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Provider.Money";

    Money() = default;
    Money(const Money& other) : Component(other), IProvider(), MoneyValues(other) {}
    ProviderType Type() const override { return ProviderType::Money; }
    // The amount is returned as set, including 0 or a negative number; IProvider's rule on those
    // applies to the reader.
    std::int32_t Value() const override { return m_value; }
};

} // namespace Talvor::Provider
