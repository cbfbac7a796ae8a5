/*
 * Checks the queue, the keyed table and the density conversion as plain values, without a stage.
 * The random source and the density settings are shared static state, so the tests that change
 * them put them back at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/Random.h"
#include "runtime/Sprite.h"
#include "util/Density.h"
#include "util/Dict.h"
#include "util/Queue.h"

namespace {

TEST(Queue, RemovalAndInsertion) {
    util::Queue<int> q;
    for (int v : {3, 1, 3, 2}) q.push(v);
    EXPECT_TRUE(q.remove(3));  // only the first of two
    EXPECT_EQ(q.items(), (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(q.remove(9));
    q.addItemAt(7, 1);
    q.addItemAt(8, q.length());  // at the end
    EXPECT_EQ(q.items(), (std::vector<int>{1, 7, 3, 2, 8}));
    // Leaves 7, 3, 2, 8. Taking 7 from the front and 8 from the back then leaves 3, 2 for the
    // sort, whose comparator returns a negative number when a goes first.
    q.removeAt(0);
    EXPECT_EQ(q.indexOf(3), 1);
    EXPECT_EQ(q.indexOf(1), -1);
    EXPECT_EQ(q.shift(), 7);
    EXPECT_EQ(q.pop(), 8);
    q.sort([](const int& a, const int& b) { return a - b; });
    EXPECT_EQ(q.items(), (std::vector<int>{2, 3}));
    util::Queue<int> empty;
    EXPECT_FALSE(empty.pop());
    EXPECT_FALSE(empty.shift());
}

TEST(Dict, CountsItsKeys) {
    util::Dict<std::string, int> d;
    EXPECT_EQ(d.length(), 0u);
    d.set("a", 1);
    d.set("a", 2);
    d.set("b", 3);
    EXPECT_EQ(d.length(), 2u);
    EXPECT_EQ(*d.get("a"), 2);
    EXPECT_EQ(d.get("c"), nullptr);
    EXPECT_TRUE(d.remove("a"));
    EXPECT_EQ(d.length(), 1u);
}

TEST(Dict, RandomKeyAndItemOnTheSeededSource) {
    util::Dict<std::string, int> d;
    EXPECT_FALSE(d.randomKey());
    EXPECT_EQ(d.randomItem(), nullptr);
    d.set("a", 1);
    d.set("b", 2);
    d.set("c", 3);
    rt::Random::seed(11);
    std::set<std::string> keys;
    std::set<int> items;
    std::vector<std::string> sequence;
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::string> key = d.randomKey();
        ASSERT_TRUE(key);
        keys.insert(*key);
        sequence.push_back(*key);
        int* item = d.randomItem();
        ASSERT_NE(item, nullptr);
        // The values 1 to 3 belong to the keys "a" to "c", so the value gives back its key.
        // Comparing addresses shows that randomItem points into the table and not at a copy.
        EXPECT_EQ(d.get(std::string(1, static_cast<char>('a' + *item - 1))), item);  // a value in the table
        items.insert(*item);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(items, (std::set<int>{1, 2, 3}));
    // The same seed draws the same keys.
    rt::Random::seed(11);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(d.randomKey(), sequence[i]);
        // The first loop drew an item after each key, so this one must do so too; otherwise the
        // two runs would take different steps through the seeded numbers.
        d.randomItem();
    }
    rt::Random::reset();
}

TEST(Density, UnzoomFollowsScaleAndOffset) {
    rt::Rectangle r{10, 20, 100, 50};
    util::Density::unzoom(r);
    EXPECT_EQ(r.x, 10);  // scale 1, no offset: unchanged
    EXPECT_EQ(r.width, 100);
    util::Density::scale = 2;
    util::Density::offset = {4, 6};
    // The offset comes off before the division: x is (10 - 4) / 2 = 3 and y is (20 - 6) / 2 = 7.
    // Width and height are divided without the offset.
    util::Density::unzoom(r);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 7);
    EXPECT_EQ(r.width, 50);
    EXPECT_EQ(r.height, 25);
    util::Density::scale = 1;
    util::Density::offset = {0, 0};
}

}  // namespace
