#pragma once
// Initialises a scene-set list of objects when created, in list order.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Qel::Generic
{

class IInitializable
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Generic.IInitializable";
    static constexpr std::string_view TYPE_NAME = "IInitializable";

    virtual ~IInitializable() = default;
    virtual int InitializeOrder() const = 0;
    virtual void Initialize() = 0;
};

struct InitializerValues
{
    // Designer value: components implementing IInitializable. Entries that are gone or do not
    // implement it are passed over.
    std::vector<Platform::Handle<Platform::Component>> m_initializableArray;

    friend bool operator==(const InitializerValues&, const InitializerValues&) = default;
};

class Initializer : public Platform::Behaviour, public InitializerValues
{
public:
    Initializer() = default;
    Initializer(const Initializer& other) : Platform::Behaviour(other), InitializerValues(other) {}
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Generic.Initializer";
    static constexpr std::string_view TYPE_NAME = "Initializer";

    // Every element in array order; the elements' InitializeOrder is not consulted.
    void Initialize();

protected:
    void OnCreated() override { Initialize(); }
    void OnDestroyed() override {}
};

} // namespace Qel::Generic
