#pragma once
// What a destroyed cell grants the player, and the interface each provider component answers.

#include <cstdint>

namespace Talvor
{

enum class ProviderType
{
    Score = 0,
    Life = 1,
    Money = 2,
};

inline constexpr int PROVIDER_TYPE_COUNT = 3;

class IProvider
{
public:
    virtual ~IProvider() = default;
    virtual ProviderType Type() const = 0;
    // 0 or less grants nothing.
    virtual std::int32_t Value() const = 0;
};

} // namespace Talvor
