/*
 * Feeds reward texts to cdkeyRewardRows and compares the resulting rows of kind, id and count;
 * unusable text yields an empty list, not an error.
 */
#include "gamevo/CdkeyRewards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gamevo::CdkeyRewardRow;
using gamevo::cdkeyRewardRows;

TEST(CdkeyRewards, RowsInTheWindowsOrder) {
    struct Case {
        const char* name;
        gamevo::Text text;
        std::vector<CdkeyRewardRow> rows;
    };
    // Within a kind the text's own order holds, so 1002 stays before 1001. The pet value is itself
    // JSON inside a string. An id of 0 is dropped like a count of 0.
    const Case cases[] = {
        {"copper and cash first, then each kind in its order",
         R"({"skill":{"7":1},"item":{"1002":3,"1001":1},"cash":50,"money":1000,"pet":"{\"3\":1}"})",
         {{"money", 0, 1000},
          {"cash", 0, 50},
          {"item", 1002, 3},
          {"item", 1001, 1},
          {"pet", 3, 1},
          {"skill", 7, 1}}},
        {"nothing of zero",
         R"({"money":0,"cash":0,"item":{"1001":0,"0":2},"kapai":{"101":1}})",
         {{"kapai", 101, 1}}},
        {"a kind that holds no object gives nothing", R"({"equip":[1,2],"item":"nope"})", {}},
        {"not an object", "[1,2]", {}},
        {"broken", "{", {}},
        {"absent", std::nullopt, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(cdkeyRewardRows(c.text), c.rows) << c.name;
}

}  // namespace
