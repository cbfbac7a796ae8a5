#include <gtest/gtest.h>

#include <string>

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

TEST(Density, UnzoomFollowsScaleAndOffset) {
    rt::Rectangle r{10, 20, 100, 50};
    util::Density::unzoom(r);
    EXPECT_EQ(r.x, 10);  // scale 1, no offset: unchanged
    EXPECT_EQ(r.width, 100);
    util::Density::scale = 2;
    util::Density::offset = {4, 6};
    util::Density::unzoom(r);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 7);
    EXPECT_EQ(r.width, 50);
    EXPECT_EQ(r.height, 25);
    util::Density::scale = 1;
    util::Density::offset = {0, 0};
}

}  // namespace
