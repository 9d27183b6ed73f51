#pragma once
// The check behind every subsystem's table of components: a component on a template object gets
// designer values away from its defaults, the template is copied, and each of the component's
// values structs must read equal in the copy.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <typeinfo>

#include "platform/core/DesignerValues.h"
#include "platform/core/SceneObject.h"

namespace Platform::Testing
{

namespace Detail
{
template <class V, class T> void ExpectAwayFromDefaults(const T& component, const T& fresh)
{
    EXPECT_FALSE(ValuesOf<V>(component) == ValuesOf<V>(fresh))
        << typeid(V).name() << ": the test leaves this values struct at its defaults";
}
template <class V, class T> void ExpectSameValues(const T& copied, const T& original)
{
    EXPECT_TRUE(ValuesOf<V>(copied) == ValuesOf<V>(original))
        << typeid(V).name() << ": a value was lost in the copy";
}
} // namespace Detail

// `set` gives the component its values; `outside` is an object outside the copied tree, for
// references (a copy keeps those as they are, while references into its own tree move to the copy).
// Every listed struct (the component's own and its bases') must differ from a fresh component's
// after `set`, so the equality after the copy says something.
template <class T, DesignerValuesStruct... Values>
void ExpectCopyKeepsValues(std::string_view name, const std::function<void(T&, SceneObject& outside)>& set)
{
    SCOPED_TRACE(name);
    TemplateScope templates;
    SceneObject* outside = SceneObject::Create("Outside");
    const T* fresh = SceneObject::Create("Fresh")->AddComponent<T>();
    SceneObject* original = SceneObject::Create("Original");
    T* component = original->AddComponent<T>();
    ASSERT_NE(component, nullptr);
    ASSERT_NE(fresh, nullptr);
    set(*component, *outside);
    (Detail::ExpectAwayFromDefaults<Values>(*component, *fresh), ...);

    SceneObject* copy = SceneObject::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    const T* copied = copy->GetComponent<T>();
    ASSERT_NE(copied, nullptr);
    (Detail::ExpectSameValues<Values>(*copied, *component), ...);
}

} // namespace Platform::Testing
