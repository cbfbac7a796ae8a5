/*
 * Checks the rules over the event tables by building rows from attribute lists and comparing what
 * the rule functions return for them. rowOf gives one row, while rowsOf gives the rows in file
 * order together with an index by id, so a rule can be handed the list, the index or a single row,
 * whichever it works on. The tests share no rows with one another, so none depends on another
 * having run first. The expected values spell out how a rule picks its column, what it does at the
 * end of a list, and what it returns when a row or entry can't be found.
 */
#include "xmldata/tables/EventTables.h"

#include <gtest/gtest.h>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

TEST(EventTables, HubOrderAndPages) {
    // Lower priority comes first: 1, 2, 3 and 3 give ids 2, 4, 1 and 5. Rows 1 and 5 tie, and 1
    // leads, as it does in the file. The row with an unknown type keeps its place in the order.
    auto events = rowsOf<Node_huodong>({{{"id", "1"}, {"priority", "3"}, {"type", "tili"}},
                                        {{"id", "2"}, {"priority", "1"}, {"type", "canbai"}},
                                        {{"id", "5"}, {"priority", "3"}, {"type", "mystery"}},
                                        {{"id", "4"}, {"priority", "2"}, {"type", "guaguale"}}});
    std::vector<int> order;
    for (const auto& e : huodongHubOrder(*events)) order.push_back(e->id);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 5}));
    EXPECT_TRUE(huodongHasPage("guaguale"));
    EXPECT_FALSE(huodongHasPage("mystery"));  // counted, but no page
    EXPECT_FALSE(huodongHasPage(""));
}

TEST(EventTables, RewardRowsPairTheirLists) {
    auto race = rowOf<Node_huodong_lv>({{"id", "1"}, {"item_id", "[101,102]"}, {"item_num", "[5,1]"}});
    EXPECT_EQ(huodongLvItems(race), (std::vector<IdCount>{{101, 5}, {102, 1}}));
    EXPECT_TRUE(
        huodongLvItems(rowOf<Node_huodong_lv>({{"id", "2"}, {"item_id", "[]"}, {"item_num", "[]"}})).empty());
    // A count column that isn't JSON reads as an empty list, so there is nothing to pair item 7
    // with and the reward vanishes as a whole instead of showing up with a count of 0.
    auto recharge = rowOf<Node_huodong_chongzhi>({{"id", "1"}, {"item_id", "[7]"}, {"item_num", "oops"}});
    EXPECT_TRUE(huodongChongzhiItems(recharge).empty());
}

TEST(EventTables, BetsRunOutWithTheRows) {
    auto bets = rowsOf<Node_huodong_caishenxiafan>({{{"id", "1"}}, {{"id", "2"}}, {{"id", "3"}}});
    // The number passed in works as a count of bets already made: 0 leads to row 1 and 2 to row 3.
    // With 3 made there is no row left, so the pointer is null and must be tested before use.
    EXPECT_EQ(nextBet(*bets.index, 0)->id, 1);
    EXPECT_EQ(nextBet(*bets.index, 2)->id, 3);
    EXPECT_TRUE(betsLeft(*bets, 2));
    EXPECT_FALSE(betsLeft(*bets, 3));
    EXPECT_EQ(nextBet(*bets.index, 3), nullptr);
}

TEST(EventTables, WheelSlotsAndPrizes) {
    // Ten slots share the circle at 36 degrees each, counted from 1, and the angle is negative:
    // slot 4 sits at -(4 - 1) * 36 = -108.
    for (int s = 1; s <= 10; ++s) EXPECT_DOUBLE_EQ(wheelSlotAngle(s), -(s - 1) * 36.0) << s;
    EXPECT_DOUBLE_EQ(wheelSlotAngle(1), 0);
    EXPECT_DOUBLE_EQ(wheelSlotAngle(10), -324);

    // The list is indexed by prize number, not searched: prize 1 reads the first entry and gets
    // slot 3, whereas looking for the value 1 would give slot 2. Numbers outside the list give 0,
    // which can't be mistaken for a slot because slots start at 1.
    std::vector<int> weizhi = {3, 1, 2, 10, 9, 8, 7, 6, 5, 4};
    EXPECT_EQ(wheelPrizeSlot(weizhi, 1), 3);
    EXPECT_EQ(wheelPrizeSlot(weizhi, 10), 4);
    EXPECT_EQ(wheelPrizeSlot(weizhi, 11), 0);
    EXPECT_EQ(wheelPrizeSlot(weizhi, 0), 0);

    // The item_num of 9 is there to be ignored: reward_type picks the column, so a cash row pays
    // 50. Currency rewards carry id 0, and a card takes its id and count from the item columns.
    auto cash = rowOf<Node_huodong_zhuanpan>(
        {{"id", "1"}, {"reward_type", "cash"}, {"cash", "50"}, {"item_num", "9"}});
    auto money = rowOf<Node_huodong_zhuanpan>({{"id", "2"}, {"reward_type", "money"}, {"money", "900"}});
    auto card = rowOf<Node_huodong_zhuanpan>(
        {{"id", "3"}, {"reward_type", "card"}, {"item_id", "301"}, {"item_num", "1"}});
    EXPECT_EQ(zhuanpanRewardRow(cash), (RewardRow{"cash", 0, 50}));
    EXPECT_EQ(zhuanpanRewardRow(money), (RewardRow{"money", 0, 900}));
    EXPECT_EQ(zhuanpanRewardRow(card), (RewardRow{"card", 301, 1}));
}

TEST(EventTables, ScratchCardPrizes) {
    auto both = rowOf<Node_huodong_guaguale>(
        {{"id", "1"}, {"reward_type", "cash"}, {"item_num", "2"}, {"cash", "100"}, {"money", "2000"}});
    auto item = rowOf<Node_huodong_guaguale>(
        {{"id", "2"}, {"reward_type", "item"}, {"item_id", "1001"}, {"item_num", "3"}});
    EXPECT_EQ(guagualeShownAmount(both), 2000);  // the slot shows money when a row has both
    EXPECT_EQ(guagualeRewardRow(both), (RewardRow{"cash", 0, 100}));
    // With neither money nor cash in the row, the shown amount falls back to item_num.
    EXPECT_EQ(guagualeShownAmount(item), 3);
    EXPECT_EQ(guagualeRewardRow(item), (RewardRow{"item", 1001, 3}));
}

TEST(EventTables, CollectionExchange) {
    auto rows = rowsOf<Node_huodong_shouji_duihuan>({{{"id", "1"},
                                                      {"active", "1"},
                                                      {"shouji_num", "10"},
                                                      {"shouji_wupin", "5"},
                                                      {"duihuan_type", "item"},
                                                      {"duihuan_id", "1005"},
                                                      {"duihuan_num", "2"}},
                                                     {{"id", "2"}, {"active", "0"}},
                                                     {{"id", "3"}, {"active", "2"}}});
    auto list = shoujiMerchantList(*rows);
    // Stops the test here if the size is wrong, since the next line reads the second entry. An
    // active value of 2 is listed just as 1 is; 0 is left out.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->id, 3);
    EXPECT_NE(rows.index->at(2), nullptr);  // inactive rows are still found by id

    EXPECT_FALSE(shoujiExchangeReady(*rows[0], 9));
    EXPECT_TRUE(shoujiExchangeReady(*rows[0], 10));
    // Three of the ten pieces are missing at a price of 5 each, hence 15. Holding 12 costs 0, not
    // -10, so a surplus doesn't turn into a refund.
    EXPECT_EQ(shoujiFillUpCost(*rows[0], 7), 15);
    EXPECT_EQ(shoujiFillUpCost(*rows[0], 12), 0);
    EXPECT_EQ(shoujiRewardRow(*rows[0]), (RewardRow{"item", 1005, 2}));

    // The random draw is scaled by 1000000, cut to an integer and taken modulo the number of
    // lines. An empty list gives no index, as there is nothing to divide by, and so does a draw of
    // exactly 1.0, which lies outside the half-open range from 0 to 1.
    EXPECT_EQ(shoujiNpcLineIndex(0.0000025, 3), 2u);  // int(2.5) = 2
    EXPECT_EQ(shoujiNpcLineIndex(0.75, 7), 6u);       // 750000 mod 7
    EXPECT_FALSE(shoujiNpcLineIndex(0.5, 0));
    EXPECT_FALSE(shoujiNpcLineIndex(1.0, 3));
}

TEST(EventTables, MysteryChestPrizesByIndex) {
    auto chest = rowOf<Node_huodong_shenmibaoxiang>({{"id", "1201"},
                                                     {"drop_type_list", R"(["item","card","cash"])"},
                                                     {"drop_id_list", "[1005,301,0]"},
                                                     {"drop_num_list", "[2,1,100]"}});
    // Indexes count from 0 into the three parallel lists. Prizes come out in the order drawn, a
    // repeated index pays again, and 7 and -1 are skipped without disturbing the rest.
    EXPECT_EQ(baoxiangPrizes(chest, {2, 0, 0, 7, -1}),
              (std::vector<RewardRow>{{"cash", 0, 100}, {"item", 1005, 2}, {"item", 1005, 2}}));
    EXPECT_TRUE(baoxiangPrizes(chest, {}).empty());
}
