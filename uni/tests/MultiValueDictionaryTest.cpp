/*
 * Exercises a map from a key to a set of values, using int keys and string values. The rule behind
 * most cases is that a key exists exactly as long as its set holds something, so emptying a set
 * removes the key and a failed lookup adds none. Values go in through Add or Merge and are read
 * through GetValues, which hands out a read-only view.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <unordered_set>

#include "uni/touch/MultiValueDictionary.h"

using UniButton::MultiValueDictionary;

namespace
{
using Dictionary = MultiValueDictionary<int, std::string>;
using Set = std::unordered_set<std::string>;

// Copies the set, and turns a null result into an empty one. An absent key and an empty set look
// alike here, so tests that care also ask ContainsKey.
Set ValuesOf(const Dictionary& d, int key)
{
    const Dictionary::ValueSet* values = d.GetValues(key);
    return values ? *values : Set{};
}
} // namespace

TEST(MultiValueDictionary, AKeyLivesOnlyWhileItsSetHoldsAValue)
{
    Dictionary d;
    d.Add(3, "a");
    // The second Add changes nothing, so one Remove is enough to empty the set and drop the key.
    d.Add(3, "a");
    EXPECT_EQ(ValuesOf(d, 3), (Set{"a"}));
    d.Remove(3, "a");
    EXPECT_EQ(d.GetValues(3), nullptr);
    EXPECT_FALSE(d.ContainsKey(3));

    d.Add(3, "a");
    d.Add(3, "b");
    d.Remove(3, "a");
    EXPECT_EQ(ValuesOf(d, 3), (Set{"b"}));
    d.Remove(3, "absent");
    EXPECT_EQ(ValuesOf(d, 3), (Set{"b"}));
}

TEST(MultiValueDictionary, RemovingFromAnAbsentKeyChangesNothing)
{
    Dictionary d;
    d.Add(1, "x");
    d.Remove(5, "a");
    // The predicate accepts everything, yet key 5 must not come into being; the count stays at 1.
    d.RemoveWhere(5, [](const std::string&) { return true; });
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_FALSE(d.ContainsKey(5));
}

TEST(MultiValueDictionary, RemoveWhereDropsTheKeyOnceItsSetEmpties)
{
    Dictionary d;
    d.Add(2, "keep");
    d.Add(2, "drop");
    d.RemoveWhere(2, [](const std::string& v) { return v == "drop"; });
    EXPECT_EQ(ValuesOf(d, 2), (Set{"keep"}));
    d.RemoveWhere(2, [](const std::string&) { return true; });
    EXPECT_FALSE(d.ContainsKey(2));
}

TEST(MultiValueDictionary, ContainsValueAnswersPerKey)
{
    Dictionary d;
    d.Add(1, "a");
    EXPECT_TRUE(d.ContainsValue(1, "a"));
    EXPECT_FALSE(d.ContainsValue(1, "b"));
    EXPECT_FALSE(d.ContainsValue(2, "a"));
}

TEST(MultiValueDictionary, AnAbsentKeyGivesNullOrAnEmptySetThatIsNotStored)
{
    Dictionary d;
    EXPECT_EQ(d.GetValues(9), nullptr);
    EXPECT_EQ(d.GetValues(9, false), nullptr);
    // With true, the caller gets an empty set to loop over instead of null. The map does not keep
    // it, so asking leaves no key behind.
    const Dictionary::ValueSet* empty = d.GetValues(9, true);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(d.ContainsKey(9));
    EXPECT_EQ(d.Count(), 0u);
}

TEST(MultiValueDictionary, MergeCopiesValuesWithoutSharingSets)
{
    Dictionary a;
    a.Add(1, "a");
    Dictionary b;
    b.Add(1, "b");
    b.Add(2, "c");
    a.Merge(&b);
    EXPECT_EQ(ValuesOf(a, 1), (Set{"a", "b"}));
    EXPECT_EQ(ValuesOf(a, 2), (Set{"c"}));
    EXPECT_EQ(ValuesOf(b, 1), (Set{"b"}));

    // Key 2 came from b. Removing its value in a and still finding it in b shows that Merge copied
    // the set.
    a.Remove(2, "c");
    EXPECT_EQ(ValuesOf(b, 2), (Set{"c"}));

    a.Merge(nullptr);
    // Merging a map into itself must leave it as it was. The count is 1 because key 2 vanished
    // with its last value above.
    a.Merge(&a);
    EXPECT_EQ(a.Count(), 1u);
    EXPECT_EQ(ValuesOf(a, 1), (Set{"a", "b"}));
}

TEST(MultiValueDictionary, OffersTheMapsOwnOperations)
{
    Dictionary d;
    d.Add(1, "a");
    d.Add(2, "b");
    int keys = 0;
    // The order of keys is left open, so the sum 1 + 2 = 3 is compared rather than a sequence.
    for (const auto& [key, values] : d)
    {
        keys += key;
        EXPECT_EQ(values.size(), 1u);
    }
    EXPECT_EQ(keys, 3);
    EXPECT_TRUE(d.RemoveKey(1));
    // The result tells whether the key was there, so the second removal returns false.
    EXPECT_FALSE(d.RemoveKey(1));
    d.Clear();
    EXPECT_TRUE(d.Empty());
}

TEST(MultiValueDictionary, TheEditorNameIsTheSameType)
{
    // Checked while compiling: the two names must be one type, so that maps can pass between them
    // without conversion.
    static_assert(std::is_same_v<UniEditor::MultiValueDictionary<int, int>, MultiValueDictionary<int, int>>);
    // The sets are read-only views: no caller can empty one behind the container's back.
    static_assert(std::is_const_v<std::remove_pointer_t<decltype(Dictionary{}.GetValues(0))>>);
}
