/*
 * Checks a dictionary that maps a key to a set of distinct values: when keys appear and vanish,
 * how merging and conditional removal work, and the order in which values are kept.
 */
#include "framework/input/MultiValueDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dictionary = UniButton::MultiValueDictionary<int, std::string>;

TEST(MultiValueDictionaryTest, AKeyLivesOnlyWhileItsSetHoldsAValue) {
    Dictionary d;
    d.Add(1, "a");
    d.Add(1, "a");
    EXPECT_EQ(d.GetValues(1)->Count(), 1);
    // The value was added twice but stored once, so a single removal empties the set and drops the
    // key.
    d.Remove(1, "a");
    EXPECT_FALSE(d.ContainsKey(1));
    EXPECT_EQ(d.GetValues(1), nullptr);
    d.Remove(1, "a"); // nothing to remove

    // For a missing key this returns a detached empty set; adding to it does not create the key.
    auto empty = d.GetValues(2, true);
    ASSERT_NE(empty, nullptr);
    empty->Add("x");
    EXPECT_FALSE(d.ContainsKey(2));
}

TEST(MultiValueDictionaryTest, MergeAndRemoveWhere) {
    Dictionary d;
    d.Add(1, "b");
    d.Merge(nullptr);
    EXPECT_EQ(d.Count(), 1);
    Dictionary other;
    other.Add(1, "a");
    d.Merge(&other);
    EXPECT_TRUE(d.ContainsValue(1, "a"));
    EXPECT_TRUE(d.ContainsValue(1, "b"));

    d.RemoveWhere(1, [](const std::string& v) { return v == "a"; });
    EXPECT_FALSE(d.ContainsValue(1, "a"));
    EXPECT_TRUE(d.ContainsKey(1));
    // Emptied from outside, through the stored set: the next RemoveWhere drops the key.
    d.GetValues(1)->Clear();
    d.RemoveWhere(1, [](const std::string&) { return false; });
    EXPECT_FALSE(d.ContainsKey(1));
}

TEST(MultiValueDictionaryTest, SetsKeepInsertionOrder) {
    UniEditor::MultiValueDictionary<int, int> d;
    for (int v : {5, 1, 3, 1})
        d.Add(0, v);
    Dictionary::SetPtr unused;
    EXPECT_FALSE(Dictionary().TryGetValue(0, unused));
    // The second 1 is ignored and the first keeps its place.
    EXPECT_EQ(d.GetValues(0)->Values(), (std::vector<int>{5, 1, 3}));
}

} // namespace
