#include "xmldata/RowIdIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using xmldata::RowIdIndex;

namespace {

struct IntRow {
    int id = 0;
};
struct TextRow {
    std::string id;
};

}  // namespace

TEST(RowIdIndex, FindsEveryKeyThroughGrowthAndCollisions) {
    // Ids in runs, far apart and negative, as scaled tables have them; the
    // index grows from empty, so every growth step rehashes what is in it.
    RowIdIndex<IntRow, int> index;
    std::map<int, std::shared_ptr<const IntRow>> expected;
    for (int base : {0, 10000000, -5, 1 << 30})
        for (int i = 0; i < 300; ++i) {
            auto row = std::make_shared<IntRow>(IntRow{base + i});
            index.insertOrAssign(row->id, row);
            expected[row->id] = row;
        }
    ASSERT_EQ(index.size(), expected.size());
    for (const auto& [id, row] : expected) {
        ASSERT_NE(index.find(id), index.end()) << id;
        EXPECT_EQ(index.find(id)->second, row);
        EXPECT_EQ(index.at(id), row);
        EXPECT_EQ(index.count(id), 1u);
    }
    for (int missing : {300, -6, 9999999, (1 << 30) + 300}) {
        EXPECT_EQ(index.find(missing), index.end()) << missing;
        EXPECT_THROW(index.at(missing), std::out_of_range);
    }
    const RowIdIndex<IntRow, int> empty;
    EXPECT_EQ(empty.find(0), empty.end());
}

TEST(RowIdIndex, ALaterEqualKeyReplacesTheRowInItsPlace) {
    RowIdIndex<IntRow, int> index;
    auto first = std::make_shared<IntRow>(IntRow{1});
    auto second = std::make_shared<IntRow>(IntRow{2});
    auto again = std::make_shared<IntRow>(IntRow{1});
    index.insertOrAssign(1, first);
    index.insertOrAssign(2, second);
    index.insertOrAssign(1, again);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index.at(1), again);
    // Iteration keeps the order of first insertion, like the rows.
    std::vector<int> keys;
    for (const auto& [key, row] : index) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));

    index[2] = first;  // operator[] replaces, and adds an empty entry for a new key
    EXPECT_EQ(index.at(2), first);
    EXPECT_EQ(index[3], nullptr);
    EXPECT_EQ(index.size(), 3u);
    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.find(1), index.end());
}

// Text keys are views: of the row's own id when the registry indexes it, of
// a copy the index keeps when a key is given to operator[]. A copied index
// keeps its own copies.
TEST(RowIdIndex, TextKeysOutliveTheTextsTheyWereGivenAs) {
    auto row = std::make_shared<TextRow>(TextRow{"a rather long identifier of a row"});
    auto copy = std::make_unique<RowIdIndex<TextRow, std::string>>();
    {
        RowIdIndex<TextRow, std::string> index;
        index.insertOrAssign(row->id, row);
        {
            std::string given = "another identifier longer than the small-string buffer";
            index[given] = row;
        }
        index[""] = row;
        *copy = index;
        EXPECT_EQ(index.at("another identifier longer than the small-string buffer"), row);
    }
    EXPECT_EQ(copy->size(), 3u);
    EXPECT_EQ(copy->at("a rather long identifier of a row"), row);
    EXPECT_EQ(copy->at("another identifier longer than the small-string buffer"), row);
    EXPECT_EQ(copy->at(""), row);
    EXPECT_EQ(copy->find("a rather long identifier of a ro"), copy->end());
    EXPECT_EQ(copy->at("a rather long identifier of a row")->id.data(), row->id.data());
}
