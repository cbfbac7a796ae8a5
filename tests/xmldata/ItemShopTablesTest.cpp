/*
 * Covers the rules for items, shops, the bag, player levels, VIP, the maid and chests. Rows are
 * built from attribute texts, so a column left out of a fixture takes its default, and many cases
 * rely on that to keep to the columns that matter. Several rules accept a null row or a level
 * without a row and have a fixed answer for it. Where a result is a list of rows, its ids are
 * compared as a whole, which checks the choice and the order together.
 */
#include "xmldata/tables/ItemShopTables.h"

#include <gtest/gtest.h>

#include <set>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

namespace {

std::vector<int> ids(const auto& rows) {
    std::vector<int> out;
    for (const auto& row : rows) out.push_back(row->id);
    return out;
}

}  // namespace

TEST(ItemShopTables, RowClassesHoldEveryColumn) {
    // Adding or removing a column changes these counts, so the numbers have to be updated along
    // with the row class.
    EXPECT_EQ(Node_item::schema().fields().size(), 15u);
    EXPECT_EQ(Node_vip::schema().fields().size(), 18u);
    // "friend" is a C++ keyword: the member is friend_, the attribute keeps its name.
    auto level = rowOf<Node_level>({{"id", "10"}, {"friend", "15"}, {"chuzhen", "2"}});
    EXPECT_EQ(level.friend_, 15);
    EXPECT_NE(Node_level::schema().find("friend"), nullptr);
    EXPECT_EQ(Node_level::schema().find("friend_"), nullptr);
}

TEST(ItemShopTables, ItemEffects) {
    auto pill = rowOf<Node_item>({{"id", "1"}, {"tag", "exp"}, {"effect", R"({"exp":500})"}});
    EXPECT_EQ(itemEffectAmount(pill, "exp"), 500);
    // A key missing from the effect gives no value instead of 0, so callers can tell "no such
    // effect" from an effect of nothing.
    EXPECT_FALSE(itemEffectAmount(pill, "tili"));
    EXPECT_FALSE(cardFragmentOf(pill));

    // First means first in the text, not the smallest: 101 is written before 5 and wins. With the
    // right tag but an empty effect there is no fragment to name, so the result is empty.
    auto fragment =
        rowOf<Node_item>({{"id", "2"}, {"tag", "card_suipian"}, {"effect", R"({"101":30,"5":1})"}});
    EXPECT_EQ(cardFragmentOf(fragment), (CardFragment{101, 30}));  // the first key
    auto broken = rowOf<Node_item>({{"id", "3"}, {"tag", "card_suipian"}, {"effect", "{}"}});
    EXPECT_FALSE(cardFragmentOf(broken));
}

TEST(ItemShopTables, ShopsListByTypeAndBuyable) {
    // Two conditions must hold: the type is daoju or suipian, and buyable is exactly 1. A value of
    // 2 is not taken as true.
    struct {
        const char* type;
        const char* buyable;
        bool onSale;
    } cases[] = {{"daoju", "1", true},  {"suipian", "1", true}, {"daoju", "0", false},
                 {"daoju", "2", false}, {"libao", "1", false},  {"cailiao", "1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(inItemShop(rowOf<Node_item>({{"id", "1"}, {"type", c.type}, {"buyable", c.buyable}})),
                  c.onSale)
            << c.type << " " << c.buyable;

    // Without a vip_limit an item is open to everyone; with one, the level equal to the limit
    // already qualifies.
    auto items = rowsOf<Node_item>({{{"id", "1"}, {"type", "libao"}, {"buyable", "1"}},
                                    {{"id", "2"}, {"type", "libao"}, {"buyable", "1"}, {"vip_limit", "3"}}});
    EXPECT_FALSE(vipAllowsBuy(*items[1], 2));
    EXPECT_TRUE(vipAllowsBuy(*items[1], 3));
}

TEST(ItemShopTables, BagOrder) {
    auto rows = rowsOf<Node_item>({{{"id", "1"}, {"type", "cailiao"}},
                                   {{"id", "2"}, {"type", "daoju"}},
                                   {{"id", "3"}, {"type", "libao"}},
                                   {{"id", "4"}, {"type", "suipian"}, {"tag", "suipian"}},
                                   {{"id", "5"}, {"type", "daoju"}},
                                   {{"id", "6"}, {"type", "other"}}});
    std::vector<std::shared_ptr<const Node_item>> bag;
    for (const auto& row : *rows)
        if (shownInBag(*row)) bag.push_back(row);
    // std::sort doesn't keep equal elements in place, so the comparison has to settle ties itself.
    // Types come in the order libao, daoju, cailiao, then the rest, and within a type the higher
    // id leads, which puts 5 before 2. Row 4 has already been left out by shownInBag.
    std::sort(bag.begin(), bag.end(), [](const auto& a, const auto& b) { return bagOrderBefore(*a, *b); });
    EXPECT_EQ(ids(bag), (std::vector<int>{3, 5, 2, 1, 6}));
}

TEST(ItemShopTables, PlayerLevelsAndVip) {
    auto levels = rowsOf<Node_level>({{{"id", "1"}, {"chuzhen", "1"}, {"chikashu", "20"}},
                                      {{"id", "10"}, {"chuzhen", "2"}},
                                      {{"id", "20"}, {"chuzhen", "4"}}});
    // The answer is the first level whose chuzhen reaches the slot: slot 3 isn't covered by the 2
    // of level 10, so it opens at level 20, where the value is 4. If no level reaches the slot,
    // the result is 100.
    EXPECT_EQ(levelOpeningSlot(*levels, 1), 1);
    EXPECT_EQ(levelOpeningSlot(*levels, 3), 20);
    EXPECT_EQ(levelOpeningSlot(*levels, 5), 100);

    auto vips =
        rowsOf<Node_vip>({{{"id", "1"}, {"chikashu", "5"}, {"tili_item_limit", "1"}, {"reward_money", "100"}},
                          {{"id", "2"}, {"chikashu", "10"}, {"reward_money", "200"}},
                          {{"id", "3"}, {"reward_money", "400"}}});
    // VIP level 0 has no row: nothing is added and the window shows level 1's rewards.
    EXPECT_EQ(cardCapacity(*levels[0], nullptr), 20);
    EXPECT_EQ(cardCapacity(*levels[0], vips[1].get()), 30);
    // The base is cut to an integer, so 5.9 counts as 5; a VIP row adds its own allowance on top,
    // 5 + 1 = 6.
    EXPECT_EQ(tiliItemLimit(5.9, nullptr), 5);
    EXPECT_EQ(tiliItemLimit(5, vips[0].get()), 6);
    EXPECT_EQ(vipRewardLevel(0), 1);
    EXPECT_EQ(vipRewardLevel(2), 2);
    // Sums the rewards of the levels gained, leaving out the starting one: from 0 to 3 it is 100 +
    // 200 + 400, from 1 to 2 just 200. Starting at 0 works although that level has no row.
    EXPECT_EQ(vipLevelUpMoney(*vips.index, 0, 3), 700);
    EXPECT_EQ(vipLevelUpMoney(*vips.index, 1, 2), 200);
    auto lines = rowOf<Node_vip>({{"id", "1"}, {"desc1", "a"}, {"desc5", "e"}});
    EXPECT_EQ(vipDesc(lines, 1), "a");
    EXPECT_EQ(vipDesc(lines, 5), "e");
    // Past the fifth line the result is an empty text, not an error.
    EXPECT_EQ(vipDesc(lines, 6), "");
}

TEST(ItemShopTables, MaidAtTheLastLevel) {
    auto maid = rowsOf<Node_nvpu>({{{"id", "1"}}, {{"id", "2"}}});
    EXPECT_FALSE(nvpuAtTop(*maid.index, 1));
    EXPECT_TRUE(nvpuAtTop(*maid.index, 2));
}

TEST(ItemShopTables, ChestContents) {
    auto rows =
        rowsOf<Node_reward_box>({{{"id", "5"}, {"jin_box", "0"}, {"yin_box", "-1"}, {"tong_box", "2"}},
                                 {{"id", "2"}, {"jin_box", "-1"}, {"yin_box", "3"}, {"tong_box", "0"}},
                                 {{"id", "3"}, {"jin_box", "1"}, {"yin_box", "1"}, {"tong_box", "-1"}}});
    // The number selects the column: 1 for jin_box, 2 for yin_box, 3 for tong_box. The file lists
    // 5, 2, 3, yet the results come out in ascending id order. An unknown number gives an empty
    // list.
    EXPECT_EQ(ids(rewardBoxContents(*rows, 1)), (std::vector<int>{3, 5}));  // 0 is listed, -1 is not
    EXPECT_EQ(ids(rewardBoxContents(*rows, 2)), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(rewardBoxContents(*rows, 3)), (std::vector<int>{2, 5}));
    EXPECT_TRUE(rewardBoxContents(*rows, 4).empty());
}
