/*
 * Splits the work into counting and visiting, with the count and the choice of branch settled at
 * compile time. CountFields tries T with one more AnyField at a time until the braces no longer
 * compile, and AGGREGATE_FIELD_COUNT keeps that number for the bare type. ForEachField selects the
 * one branch that binds as many names and passes the bound fields to VisitAll, which calls the
 * visitor on each in turn. The names refer to the caller's object, so a visitor that assigns to
 * its argument changes the struct itself.
 */
#pragma once
// Every field of a plain aggregate struct, without naming them: the field count comes from how
// many initialisers the struct accepts, the fields from a structured binding of that many names.
// Test support only: it lets one check set every designer value of a values struct.

#include <cstddef>
#include <type_traits>

namespace Platform::Testing
{

namespace Detail
{
// Converts to anything; only ever named in unevaluated checks.
struct AnyField
{
    // Being a template, the conversion takes on the type of the field it initialises: an int field
    // asks for int, a float field for float. No narrowing is involved, which braces would refuse.
    // It needs no body because the requires expression only checks whether the initialisation
    // would compile; a use that was really evaluated would fail to link.
    template <class U> operator U() const;
};

// Counts by recursion: Fields holds one AnyField for each initialiser accepted so far and starts
// empty. For a struct of an int and a float, one and two initialisers compile and three do not, so
// the result is 2. Shorter lists are tried first, so the fields they leave out must be able to
// start from a default. A nested struct takes one initialiser and counts once; a built-in array
// takes one for each element, so T should hold none: int[3] would count as 3 but bind as one name.
template <class T, class... Fields> constexpr std::size_t CountFields()
{
    // The requires expression turns an initialisation that does not compile into false instead of
    // an error, which works because T and Fields are template parameters. The expansion gives one
    // AnyField value for each initialiser already accepted, and the extra one asks whether there
    // is room for another. An empty struct fails at the first try and counts 0.
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
    {
        // Adds the accepted initialiser to the pack and tries again. A struct of 3 fields goes
        // through four instantiations, with packs of 0, 1, 2 and 3, and the last one fails the
        // test.
        return CountFields<T, Fields..., AnyField>();
    }
    else
    {
        // The extra initialiser was refused, so the size of the pack is the count. The search ends
        // at the first refusal and tries no longer list, so a field that cannot be made from
        // AnyField would also hide the fields behind it.
        return sizeof...(Fields);
    }
}

// The fold over the comma operator calls the visitor from the first field to the last, and results
// of the calls are discarded. The visitor is taken by reference, so one object sees all the fields
// and can keep a running count or total between calls. It must accept the type of every field, so
// a struct of mixed types needs a generic lambda or a set of overloads.
template <class Visit, class... Fields> void VisitAll(Visit& visit, Fields&... fields)
{
    (visit(fields), ...);
}
} // namespace Detail

// Must equal the highest count that has a branch in ForEachField. To raise it, add a branch for
// each new count first; the number alone would let larger structs past the assertion with no
// branch to visit them.
inline constexpr std::size_t MAX_AGGREGATE_FIELDS = 40;

// Const and reference are stripped first, so a struct, its const form and a reference to it share
// one count. The count itself has no upper limit here; only ForEachField applies one.
template <class T>
inline constexpr std::size_t AGGREGATE_FIELD_COUNT = Detail::CountFields<std::remove_cvref_t<T>>();

// Calls `visit(field)` for each field of the aggregate `value`, in declaration order.
template <class T, class Visit> void ForEachField(T& value, Visit&& visit)
{
    // Has to be a constant, because the if constexpr conditions below depend on it. For a const
    // object T is deduced as const: the count is the same, but the bound names are const and the
    // visitor can only read the fields.
    constexpr std::size_t count = AGGREGATE_FIELD_COUNT<T>;
    // With a larger count no branch below would match and the function would compile to nothing,
    // leaving the visitor uncalled; the assertion makes that a compile error. The branches must
    // stay if constexpr: a structured binding needs exactly as many names as there are fields, so
    // only the matching branch may be instantiated. The struct with no fields has its own branch
    // because a binding needs at least one name here.
    static_assert(count <= MAX_AGGREGATE_FIELDS, "more fields than ForEachField handles");
    // clang-format off
    if constexpr (count == 0) { (void)value; (void)visit; }
    else if constexpr (count == 1) { auto& [f0] = value; Detail::VisitAll(visit, f0); }
    else if constexpr (count == 2) { auto& [f0, f1] = value; Detail::VisitAll(visit, f0, f1); }
    else if constexpr (count == 3) { auto& [f0, f1, f2] = value; Detail::VisitAll(visit, f0, f1, f2); }
    else if constexpr (count == 4) { auto& [f0, f1, f2, f3] = value; Detail::VisitAll(visit, f0, f1, f2, f3); }
    else if constexpr (count == 5) { auto& [f0, f1, f2, f3, f4] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4); }
    else if constexpr (count == 6) { auto& [f0, f1, f2, f3, f4, f5] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5); }
    else if constexpr (count == 7) { auto& [f0, f1, f2, f3, f4, f5, f6] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6); }
    else if constexpr (count == 8) { auto& [f0, f1, f2, f3, f4, f5, f6, f7] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7); }
    else if constexpr (count == 9) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8); }
    else if constexpr (count == 10) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9); }
    else if constexpr (count == 11) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10); }
    else if constexpr (count == 12) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11); }
    else if constexpr (count == 13) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12); }
    else if constexpr (count == 14) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13); }
    else if constexpr (count == 15) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14); }
    else if constexpr (count == 16) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15); }
    else if constexpr (count == 17) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16); }
    else if constexpr (count == 18) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17); }
    else if constexpr (count == 19) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18); }
    else if constexpr (count == 20) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19); }
    else if constexpr (count == 21) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20); }
    else if constexpr (count == 22) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21); }
    else if constexpr (count == 23) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22); }
    else if constexpr (count == 24) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23); }
    else if constexpr (count == 25) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24); }
    else if constexpr (count == 26) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25); }
    else if constexpr (count == 27) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26); }
    else if constexpr (count == 28) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27); }
    else if constexpr (count == 29) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28); }
    else if constexpr (count == 30) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29); }
    else if constexpr (count == 31) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30); }
    else if constexpr (count == 32) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31); }
    else if constexpr (count == 33) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32); }
    else if constexpr (count == 34) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33); }
    else if constexpr (count == 35) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34); }
    else if constexpr (count == 36) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35); }
    else if constexpr (count == 37) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36); }
    else if constexpr (count == 38) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37); }
    else if constexpr (count == 39) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38); }
    else if constexpr (count == 40) { auto& [f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39] = value; Detail::VisitAll(visit, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39); }
    // clang-format on
}

} // namespace Platform::Testing
