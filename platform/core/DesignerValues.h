#pragma once
// Designer values: what a scene builder or a template sets on a component (speeds, counts, texts,
// references to sprites and to other objects). A component keeps every one of them in one plain
// struct that it derives from, next to its component base, and its copy constructor takes the
// struct whole in one line. Run state stays in the class's own members and starts afresh in a copy,
// so a field added to the struct is copied (and compared) without anyone listing it again.
//
//   struct LauncherValues
//   {
//       float speed{5.0f};                            // world units per second
//       int volley{1};
//       Platform::Handle<Platform::Transform> muzzle; // a copied tree points into the copy
//
//       friend bool operator==(const LauncherValues&, const LauncherValues&) = default;
//   };
//
//   class Launcher : public Platform::Behaviour, public LauncherValues
//   {
//   public:
//       Launcher() = default;
//       Launcher(const Launcher& other) : Behaviour(other), LauncherValues(other) {}
//
//   private:
//       int m_shots{0}; // run state
//   };
//
// A builder sets the fields by name (`launcher->speed = 7.0f`), or all at once through
// `Platform::ValuesOf<LauncherValues>(*launcher) = values`. A component whose values are not part
// of its public surface derives from the struct privately and declares
// `friend struct Platform::DesignerAccess;` so builders and tests can still reach them. A derived
// component adds a struct of its own and copies it the same way after its base.
//
// The struct is the Box2D definition-struct idea: plain data with defaults (every member braced),
// no behaviour, copyable and comparable (a nested struct it holds gets a defaulted operator== too),
// so a test can check that a copy carries every value: each subsystem's ComponentValuesTest lists
// its components for Platform::Testing::ExpectCopyKeepsValues, which sets every field of the
// structs away from its default before copying.

#include <concepts>
#include <type_traits>

namespace Platform
{

template <class V>
concept DesignerValuesStruct =
    std::is_class_v<V> && std::copy_constructible<V> && std::equality_comparable<V>;

// Reaches a values struct whether the component derives from it publicly or privately.
struct DesignerAccess
{
    template <DesignerValuesStruct V, class C> static V& Of(C& component) { return component; }
    template <DesignerValuesStruct V, class C> static const V& Of(const C& component) { return component; }
};

template <DesignerValuesStruct V, class C> V& ValuesOf(C& component)
{
    return DesignerAccess::Of<V>(component);
}
template <DesignerValuesStruct V, class C> const V& ValuesOf(const C& component)
{
    return DesignerAccess::Of<V>(component);
}

} // namespace Platform
