#include "gamevo/KeyIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct Element {
    int n = 0;
};

using Index = gamevo::detail::KeyIndex<Element>;

std::shared_ptr<Element>& add(Index& index, double key, int n) {
    auto [slot, added] = index.tryEmplace(key);
    EXPECT_TRUE(added) << key;
    *slot = std::make_shared<Element>(Element{n});
    return *slot;
}

int found(const Index& index, double key) {
    const std::shared_ptr<Element>* vo = index.find(key);
    return vo ? (*vo)->n : -1;
}

// Keys of every shape the store meets (small ids, large 64-bit ids as reals,
// negative and fractional numbers) survive the rebuilds as the index grows,
// each found once and a second add finds the first element.
TEST(KeyIndex, KeysStayFoundAcrossGrowth) {
    Index index;
    EXPECT_EQ(found(index, 1), -1);
    const int count = 3000;
    for (int i = 0; i < count; ++i) {
        const double key = i % 3 == 0 ? i : i % 3 == 1 ? 4'000'000'000'000.0 + i * 1024.0 : -i - 0.5;
        add(index, key, i);
    }
    EXPECT_EQ(index.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double key = i % 3 == 0 ? i : i % 3 == 1 ? 4'000'000'000'000.0 + i * 1024.0 : -i - 0.5;
        ASSERT_EQ(found(index, key), i) << key;
        auto [slot, added] = index.tryEmplace(key);
        EXPECT_FALSE(added);
        EXPECT_EQ((*slot)->n, i);
    }
    EXPECT_EQ(found(index, 1.25), -1);
    EXPECT_EQ(found(index, count), -1);
}

// Keys compare as numbers: 0 and -0 are one key; a not-a-number key equals
// no key, so each such element is added anew and none is found.
TEST(KeyIndex, KeysCompareAsNumbers) {
    Index index;
    add(index, 0.0, 1);
    auto [slot, added] = index.tryEmplace(-0.0);
    EXPECT_FALSE(added);
    EXPECT_EQ((*slot)->n, 1);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    add(index, nan, 2);
    add(index, nan, 3);
    EXPECT_EQ(index.size(), 3u);
    EXPECT_EQ(found(index, nan), -1);
}

// A cleared index drops its references and takes the same keys again.
TEST(KeyIndex, ClearDropsReferencesAndRefills) {
    Index index;
    index.reserve(40);
    std::weak_ptr<Element> first = add(index, 7, 7);
    for (int i = 0; i < 40; ++i)
        if (i != 7) add(index, i, i);
    index.clear();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(found(index, 7), -1);
    add(index, 7, 70);
    EXPECT_EQ(found(index, 7), 70);
    EXPECT_EQ(found(index, 8), -1);
}

}  // namespace
