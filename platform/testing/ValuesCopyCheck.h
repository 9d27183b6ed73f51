#pragma once
// The check behind every subsystem's table of components: a component on a template object gets
// designer values away from its defaults, the template is copied, and each of the component's
// values structs must read equal in the copy.
//
//   ExpectCopyKeepsValues<SpriteRenderer, RendererValues, SpriteRendererValues>("SpriteRenderer");
//
// moves every field of each listed struct it knows how to (numbers, flags, enumerations, texts,
// vectors and colours, references to objects, shared assets, lists, nested structs, persistent
// events); the form with a setter lets a test give the values itself.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/AggregateFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIEvent.h"

namespace Platform::Testing
{

// The kind of component that stands for a reference to an abstract one (a test may add its own
// specialisations before its first check).
template <class T> struct ConcreteFor
{
    using Type = T;
};
template <> struct ConcreteFor<Renderer>
{
    using Type = SpriteRenderer;
};
template <> struct ConcreteFor<Collider2D>
{
    using Type = BoxCollider2D;
};
template <> struct ConcreteFor<Collider>
{
    using Type = BoxCollider;
};
template <> struct ConcreteFor<UI::Graphic>
{
    using Type = UI::Image;
};
template <> struct ConcreteFor<UI::Selectable>
{
    using Type = UI::Button;
};

namespace Detail
{
template <class T, template <class...> class Template> inline constexpr bool IS_INSTANCE_OF = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_INSTANCE_OF<Template<Args...>, Template> = true;

template <class T> inline constexpr bool IS_TIME_POINT = false;
template <class C, class D> inline constexpr bool IS_TIME_POINT<std::chrono::time_point<C, D>> = true;

template <class T> inline constexpr bool IS_STD_ARRAY = false;
template <class T, std::size_t N> inline constexpr bool IS_STD_ARRAY<std::array<T, N>> = true;

// A persistent listener's target.
class EventSink : public Behaviour
{
public:
    void Call() {}
};
} // namespace Detail

// Moves each field it is given away from its present value, where it knows how; other types stay.
// References go to objects under `outside`, which a copy of another tree leaves as they are.
class ValuesPerturber
{
public:
    explicit ValuesPerturber(SceneObject& outside) : m_outside(outside) {}

    template <class F> void operator()(F& field)
    {
        using T = std::remove_cv_t<F>;
        if constexpr (std::is_same_v<T, bool>)
        {
            field = !field;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            field = static_cast<T>(field + 3);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            field = static_cast<T>(field + 0.75);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            field = static_cast<T>(static_cast<std::underlying_type_t<T>>(field) + 1);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            field += "~";
        }
        else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                           std::is_same_v<T, Vector4>)
        {
            field.x += 0.5f;
            field.y -= 0.25f;
        }
        else if constexpr (std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>)
        {
            field.x += 2;
        }
        else if constexpr (std::is_same_v<T, Color>)
        {
            field.r = field.r > 0.5f ? field.r - 0.25f : field.r + 0.25f;
        }
        else if constexpr (std::is_same_v<T, Quaternion>)
        {
            field = Quaternion::Euler(10.0f, 20.0f, 30.0f) * field;
        }
        else if constexpr (std::is_same_v<T, Rect>)
        {
            field.x += 1.0f;
        }
        else if constexpr (Detail::IS_TIME_POINT<T>)
        {
            field += std::chrono::seconds(90);
        }
        else if constexpr (Detail::IS_INSTANCE_OF<T, Handle>)
        {
            PerturbHandle(field);
        }
        else if constexpr (Detail::IS_INSTANCE_OF<T, std::shared_ptr>)
        {
            PerturbShared(field);
        }
        else if constexpr (Detail::IS_INSTANCE_OF<T, std::vector>)
        {
            if constexpr (std::is_default_constructible_v<typename T::value_type>)
            {
                (*this)(field.emplace_back());
            }
        }
        else if constexpr (Detail::IS_STD_ARRAY<T>)
        {
            if constexpr (std::tuple_size_v < T >> 0)
            {
                (*this)(field[0]);
            }
        }
        else if constexpr (Detail::IS_INSTANCE_OF<T, std::optional>)
        {
            if (!field)
            {
                field.emplace();
            }
            (*this)(*field);
        }
        else if constexpr (Detail::IS_INSTANCE_OF<T, std::map> ||
                           Detail::IS_INSTANCE_OF<T, std::unordered_map>)
        {
            typename T::key_type key{};
            (*this)(key);
            if constexpr (std::is_default_constructible_v<typename T::mapped_type>)
            {
                (*this)(field[key]);
            }
        }
        else if constexpr (Detail::IS_INSTANCE_OF<T, std::pair>)
        {
            (*this)(field.first);
            (*this)(field.second);
        }
        else if constexpr (requires { field.AddPersistent(Sink(), &Detail::EventSink::Call); })
        {
            field.AddPersistent(Sink(), &Detail::EventSink::Call);
        }
        else if constexpr (std::is_base_of_v<MaterialProperties, T>)
        {
            field.SetFloat("_Perturbed", field.GetFloat("_Perturbed") + 1.0f);
        }
        else if constexpr (std::is_aggregate_v<T> && std::is_class_v<T>)
        {
            if constexpr (AGGREGATE_FIELD_COUNT<T> <= MAX_AGGREGATE_FIELDS)
            {
                ForEachField(field, *this);
            }
        }
    }

private:
    template <class U> void PerturbHandle(Handle<U>& field)
    {
        using Target = std::remove_const_t<U>;
        if constexpr (!requires { sizeof(Target); })
        {
            // A type the test does not include: left as it is.
        }
        else if constexpr (std::is_same_v<Target, SceneObject>)
        {
            field = NewChild();
        }
        else if constexpr (std::is_base_of_v<Target, Transform>)
        {
            field = &NewChild()->GetTransform();
        }
        else if constexpr (std::is_base_of_v<Component, Target>)
        {
            using Concrete = typename ConcreteFor<Target>::Type;
            if constexpr (!std::is_abstract_v<Concrete> && std::is_default_constructible_v<Concrete>)
            {
                field = NewChild()->template AddComponent<Concrete>();
            }
        }
    }

    template <class U> void PerturbShared(std::shared_ptr<U>& field)
    {
        using Target = std::remove_const_t<U>;
        if constexpr (!requires { sizeof(Target); })
        {
        }
        else if constexpr (std::is_same_v<Target, Sprite>)
        {
            SpriteDef def;
            def.name = "Perturbed";
            def.rect = {0.0f, 0.0f, 4.0f, 2.0f};
            field = Sprite::Create(def);
        }
        else if constexpr (std::is_same_v<Target, Material>)
        {
            field = Material::Create();
        }
        else if constexpr (requires { Target::Create(); })
        {
            field = Target::Create();
        }
        else if constexpr (requires { Target::Create("Perturbed"); })
        {
            field = Target::Create("Perturbed");
        }
        else if constexpr (requires { Target::Create("Perturbed", 1.0f); })
        {
            field = Target::Create("Perturbed", 1.0f);
        }
        else if constexpr (requires { Target::Create(2, 2); })
        {
            field = Target::Create(2, 2);
        }
        else if constexpr (std::is_default_constructible_v<Target> && !std::is_abstract_v<Target>)
        {
            field = std::make_shared<Target>();
        }
        else if constexpr (std::is_constructible_v<Target, std::string_view, std::weak_ptr<Target>>)
        {
            field = std::make_shared<Target>("Perturbed", std::weak_ptr<Target>{});
        }
    }

    SceneObject* NewChild() { return SceneObject::Create("Referenced", &m_outside.GetTransform()); }

    Detail::EventSink* Sink()
    {
        if (!m_sink)
        {
            m_sink = NewChild()->AddComponent<Detail::EventSink>();
        }
        return m_sink;
    }

    SceneObject& m_outside;
    Detail::EventSink* m_sink{nullptr};
};

namespace Detail
{
template <class V, class T> void ExpectAwayFromDefaults(const T& component, const T& fresh)
{
    EXPECT_FALSE(ValuesOf<V>(component) == ValuesOf<V>(fresh))
        << typeid(V).name() << ": no value of this struct was set away from its default";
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
    // An object's own transform is its first component, not one to add.
    const auto componentOf = [](SceneObject& object)
    {
        T* own = object.GetComponent<T>();
        return own ? own : object.AddComponent<T>();
    };
    const T* fresh = componentOf(*SceneObject::Create("Fresh"));
    SceneObject* original = SceneObject::Create("Original");
    T* component = componentOf(*original);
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

// The same with every field of every listed struct moved by a ValuesPerturber.
template <class T, DesignerValuesStruct... Values> void ExpectCopyKeepsValues(std::string_view name)
{
    ExpectCopyKeepsValues<T, Values...>(name,
                                        [](T& component, SceneObject& outside)
                                        {
                                            ValuesPerturber perturb(outside);
                                            (perturb(ValuesOf<Values>(component)), ...);
                                        });
}

} // namespace Platform::Testing
