/*
 * Tests the reward table functions on small tables built in memory: which rows a tab lists and in
 * what order, what a row grants, and when a task, chest or worship stage counts as reached. The
 * tab tests reduce each result to pairs of id and claimable flag, so one comparison covers
 * content, order and state together. Every test builds its own rows and shares none with another.
 */
#include "xmldata/tables/RewardTables.h"

#include <gtest/gtest.h>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

namespace {

template <class Row>
std::vector<std::pair<int, bool>> listed(const std::vector<TabRow<Row>>& tab) {
    std::vector<std::pair<int, bool>> out;
    for (const auto& e : tab) out.push_back({e.row->id, e.claimable});
    return out;
}

// Both ends are included, and the list and the index hold the same row objects, so the two views
// of the table agree.
test::Rows<Node_denglu> loginDays(int from, int to) {
    test::Rows<Node_denglu> rows;
    for (int day = from; day <= to; ++day) {
        auto row = std::make_shared<Node_denglu>();
        row->id = day;
        rows.list->push_back(row);
        (*rows.index)[day] = row;
    }
    return rows;
}

}  // namespace

TEST(RewardTables, LoginTabListsClaimableAndAheadThenDays30And100) {
    auto rows = loginDays(1, 100);
    // Days 3 and 5 can be claimed and days 8, 9 and 10 lie ahead, which fills the limit of 5. Days
    // 30 and 100 come on top. Days 1, 2, 4, 6 and 7 are neither claimable nor ahead, so they are
    // left out.
    auto tab = dengluTab(*rows, *rows.index, 7, {3, 5}, 5);
    EXPECT_EQ(listed(tab),
              (std::vector<std::pair<int, bool>>{
                  {3, true}, {5, true}, {8, false}, {9, false}, {10, false}, {30, false}, {100, false}}));
}

TEST(RewardTables, LoginTabEdges) {
    auto rows = loginDays(1, 100);
    // Day 30 is within the login days: listed only while it can be claimed.
    EXPECT_EQ(listed(dengluTab(*rows, *rows.index, 40, {30}, 2)),
              (std::vector<std::pair<int, bool>>{{30, true}, {41, false}, {100, false}}));
    // With nothing to claim, both places go to days ahead, and day 30 is gone because it has
    // passed.
    EXPECT_EQ(listed(dengluTab(*rows, *rows.index, 40, {}, 2)),
              (std::vector<std::pair<int, bool>>{{41, false}, {42, false}, {100, false}}));
    // Days 30 and 100 already in the list are not added twice; claimable rows lead.
    EXPECT_EQ(listed(dengluTab(*rows, *rows.index, 99, {100, 2}, 1)),
              (std::vector<std::pair<int, bool>>{{2, true}, {100, false}}));
    // A limit of 0 keeps the first qualifying row, and days 30 and 100 come on top of it.
    EXPECT_EQ(listed(dengluTab(*rows, *rows.index, 3, {2, 3}, 0)),
              (std::vector<std::pair<int, bool>>{{2, true}, {30, false}, {100, false}}));
    // A table without rows 30 and 100 lists what it has.
    auto short_ = loginDays(1, 3);
    // Day 1 is claimable and days 2 and 3 lie ahead: three rows, though the limit allows five.
    EXPECT_EQ(listed(dengluTab(*short_, *short_.index, 1, {1}, 5)),
              (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, false}}));
}

TEST(RewardTables, LevelTab) {
    auto rows =
        rowsOf<Node_shengji>({{{"id", "5"}}, {{"id", "10"}}, {{"id", "15"}}, {{"id", "20"}}, {{"id", "30"}}});
    // Level 20 listed in levelupRewards but above the player's level lies ahead.
    EXPECT_EQ(listed(shengjiTab(*rows, 12, {10, 20}, 5)),
              (std::vector<std::pair<int, bool>>{{10, true}, {15, false}, {20, false}, {30, false}}));
    // The claimable row uses one of the two places, leaving one for level 15.
    EXPECT_EQ(listed(shengjiTab(*rows, 12, {10, 20}, 2)),
              (std::vector<std::pair<int, bool>>{{10, true}, {15, false}}));
    // The limit is tested after a row is kept: 0 or less still keeps the first one that qualifies.
    for (int limit : {0, -1})
        EXPECT_EQ(listed(shengjiTab(*rows, 12, {}, limit)), (std::vector<std::pair<int, bool>>{{15, false}}))
            << limit;
    // Days 3 and 5 are within day 7, and level 10 is within level 12: 2 + 1 = 3.
    EXPECT_EQ(homeRewardCount({3, 5, 9}, 7, {10, 20}, 12), 3);
}

TEST(RewardTables, Worship) {
    auto stage = rowOf<Node_canbai>(
        {{"id", "1"}, {"day", "5"}, {"skill", "1002"}, {"equip", "2003"}, {"reward_money", "1000"}});
    for (int day = 1; day <= 4; ++day) EXPECT_FALSE(canbaiCompletes(stage, day)) << day;
    EXPECT_TRUE(canbaiCompletes(stage, 5));
    // The stage also has an equip, but the skill is the one pictured.
    EXPECT_EQ(canbaiPicture(stage), (RewardRow{"skill", 1002, 1}));
    // A stage that names no reward has no picture.
    EXPECT_FALSE(canbaiPicture(rowOf<Node_canbai>({{"id", "2"}})));
    EXPECT_EQ(canbaiRewards(stage),
              (std::vector<RewardRow>{{"money", 0, 1000}, {"skill", 1002, 1}, {"equip", 2003, 1}}));
}

TEST(RewardTables, DailyTasksAndChests) {
    auto tasks = rowsOf<Node_daily_task>({{{"id", "1"}, {"target_num", "3"}, {"score", "10"}},
                                          {{"id", "2"}, {"target_num", "1"}, {"score", "5"}},
                                          {{"id", "3"}, {"target_num", "2"}, {"score", "20"}}});
    // The progress shown stops at the target: 5 of 3 is shown as 3, while 2 stays 2.
    EXPECT_EQ(dailyTaskShown(*tasks[0], 5), 3);
    EXPECT_EQ(dailyTaskShown(*tasks[0], 2), 2);
    // Task 3 has 1 of the 2 completions it needs and adds nothing, so only the 10 of task 1
    // remains.
    EXPECT_EQ(dailyScore(*tasks, {{1, 5}, {3, 1}}), 10);  // five completions count the score once
    EXPECT_EQ(dailyScore(*tasks, {}), 0);
    // 10 + 5 + 20, whatever has been completed.
    EXPECT_EQ(dailyScoreMax(*tasks), 35);
    EXPECT_TRUE(dailyTaskHasJump("monvta"));
    EXPECT_FALSE(dailyTaskHasJump(""));
    // A text that is not empty does not by itself mean there is a jump.
    EXPECT_FALSE(dailyTaskHasJump("Boss"));

    // One point short fails, the exact score is enough, and a chest whose id is among those
    // claimed stays closed even at 35.
    auto chest = rowOf<Node_daily_task_reward>({{"id", "4"}, {"target_score", "30"}});
    EXPECT_FALSE(dailyChestClaimable(chest, 29, {}));
    EXPECT_TRUE(dailyChestClaimable(chest, 30, {1, 2}));
    EXPECT_FALSE(dailyChestClaimable(chest, 35, {4}));
}

TEST(RewardTables, GrowthPlanAndRecruitment) {
    auto steps = rowsOf<Node_jihua>({{{"id", "1"}, {"cash", "100"}}, {{"id", "2"}, {"cash", "250"}}});
    EXPECT_EQ(jihuaTotalCash(*steps), 350);

    // The two lists pair up by position: 2 of item 1001 and 5 of item 1002. Cash leads, and a
    // money amount of 0 gives no row.
    auto byLevel = rowOf<Node_zhaomudengji_reward>(
        {{"id", "1"}, {"item_id", "[1001,1002]"}, {"item_num", "[2,5]"}, {"cash", "50"}, {"money", "0"}});
    EXPECT_EQ(zhaomudengjiRewards(byLevel),
              (std::vector<RewardRow>{{"cash", 0, 50}, {"item", 1001, 2}, {"item", 1002, 5}}));

    // A card number of 0 leaves the card out even though kapai_id is set.
    auto noCard = rowOf<Node_zhaomuchongzhi_reward>(
        {{"id", "1"}, {"item_id", "[1005]"}, {"item_num", "[1]"}, {"kapai_id", "301"}, {"kapai_num", "0"}});
    // Empty item lists add no rows, so the card stands alone.
    auto withCard = rowOf<Node_zhaomuchongzhi_reward>(
        {{"id", "2"}, {"item_id", "[]"}, {"item_num", "[]"}, {"kapai_id", "201"}, {"kapai_num", "1"}});
    EXPECT_EQ(zhaomuchongzhiRewards(noCard), (std::vector<RewardRow>{{"item", 1005, 1}}));
    EXPECT_EQ(zhaomuchongzhiRewards(withCard), (std::vector<RewardRow>{{"card", 201, 1}}));
}
