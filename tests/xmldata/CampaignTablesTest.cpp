/*
 * Checks the campaign rules worked out from table rows: stage numbering and order, map access,
 * story grouping, the adventure tree and its wheel rewards, the witch tower, boss windows and
 * special heroine slots. Rows are made in memory through the TableRows.h helpers, which give a
 * test the rows in file order and an index by id. Several rules depend on which of the two they
 * read, so the sample ids are often out of order, repeated or with gaps. Each test builds what it
 * needs and leaves nothing behind for the next.
 */
#include "xmldata/tables/CampaignTables.h"

#include <gtest/gtest.h>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

TEST(CampaignTables, RowClassesHoldEveryColumn) {
    EXPECT_EQ(Node_copy::schema().fields().size(), 29u);
    EXPECT_EQ(Node_copy_maoxian::schema().fields().size(), 30u);
    EXPECT_EQ(Node_monvta::schema().fields().size(), 24u);
    // The monster columns of a stage run from fifteen down to one.
    EXPECT_STREQ(Node_copy::schema().fields()[14].name, "monster15");
    // Index 28 is the last of the 29 fields, so positions 14 to 28 hold exactly the fifteen
    // monster columns.
    EXPECT_STREQ(Node_copy::schema().fields()[28].name, "monster1");
}

TEST(CampaignTables, FortuneIndexes) {
    // A stage id is map * 1000 + place. The cases fit (map - 1) mod 3 + (place - 1): 3010 gives 2
    // + 9 = 11, while map 4 starts the cycle again, so 4005 gives 0 + 4 = 4.
    struct {
        int stage;
        int index;
    } cases[] = {{1001, 0}, {2001, 1}, {3010, 11}, {4005, 4}, {1010, 9}, {3001, 2}};
    for (const auto& c : cases) EXPECT_EQ(fortuneIndex(c.stage), c.index) << c.stage;
}

TEST(CampaignTables, StageIdsAndLabels) {
    EXPECT_EQ(stageLabel(3007), "3-7");
    // The map part may have more than one digit, and the place loses its leading zeros: 12010
    // splits into 12 and 010.
    EXPECT_EQ(stageLabel(12010), "12-10");
    EXPECT_EQ(mapStageIds(2), (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010}));
}

TEST(CampaignTables, NextStageFollowsFileOrder) {
    // The jump from 1010 to 2001 is why the next stage comes from the following row and not from
    // id + 1.
    auto stages = rowsOf<Node_copy>({{{"id", "1009"}}, {{"id", "1010"}}, {{"id", "2001"}}});
    EXPECT_EQ(nextStageId(*stages, 1009), 1010);
    EXPECT_EQ(nextStageId(*stages, 1010), 2001);  // into the next map
    EXPECT_EQ(nextStageId(*stages, 2001), 0);     // the last row offers nothing
    EXPECT_EQ(nextStageId(*stages, 5005), 0);
}

TEST(CampaignTables, ReachableAndListedMaps) {
    auto maps = rowsOf<Node_map>({{{"id", "1"}, {"need_lv", "1"}},
                                  {{"id", "2"}, {"need_lv", "10"}},
                                  {{"id", "3"}, {"need_lv", "20"}},
                                  {{"id", "4"}, {"need_lv", "35"}}});
    // Two limits apply and the lower one wins. Level 25 satisfies need_lv up to map 3; the last
    // argument allows one map per ten, so 100 does not hold the player back here but 11 does.
    EXPECT_EQ(reachableMap(*maps, 25, 100), 3);
    EXPECT_EQ(reachableMap(*maps, 25, 11), 2);  // floor((11 - 1) / 10) + 1
    EXPECT_EQ(reachableMap(*maps, 25, 10), 1);
    EXPECT_EQ(reachableMap(*maps, 0, 100), 0);
    // A map is listed from ten levels before it can be entered: need_lv 35 shows at level 25 and
    // not at 24.
    EXPECT_TRUE(mapListed(*maps[3], 25));
    EXPECT_FALSE(mapListed(*maps[3], 24));
}

TEST(CampaignTables, StoriesGroupByStageAndTypeInFileOrder) {
    // Id 5 appears twice with another row ahead of it, and Order runs against the file. This tells
    // grouping by row position apart from sorting by id or by Order, and shows that a repeated id
    // is kept.
    auto lines = rowsOf<Node_story>({{{"id", "7"}, {"copy_id", "1001"}, {"type", "1"}, {"Order", "3"}},
                                     {{"id", "5"}, {"copy_id", "1001"}, {"type", "1"}, {"Order", "2"}},
                                     {{"id", "6"}, {"copy_id", "1001"}, {"type", "2"}},
                                     {{"id", "9"}, {"copy_id", "1002"}, {"type", "3"}},
                                     {{"id", "5"}, {"copy_id", "1001"}, {"type", "1"}, {"Order", "1"}}});
    auto groups = storyGroups(*lines);
    // The key is the stage id times ten plus the type, 1001 * 10 + 1, which keeps stages apart as
    // long as the type is a single digit.
    EXPECT_EQ(storyGroupKey(1001, 1), 10011);
    EXPECT_EQ(groups[storyGroupKey(1001, 1)], (std::vector<int>{7, 5, 5}));  // file order, not Order
    EXPECT_EQ(groups[storyGroupKey(1001, 2)], (std::vector<int>{6}));
    EXPECT_EQ(groups[storyGroupKey(1002, 3)], (std::vector<int>{9}));  // grouped, never shown
    // The lookup uses count because operator[] would add an empty group for the missing key.
    EXPECT_EQ(groups.count(storyGroupKey(1002, 2)), 0u);
    EXPECT_EQ(lines.index->at(5)->Order, 1);  // both steps with id 5 show the later row
}

TEST(CampaignTables, EncounterCurrency) {
    auto gold = rowOf<Node_copy_box>({{"id", "1"}, {"tag", "buy"}, {"price_type", "gold"}});
    // Gold is neither paid in copper nor given an icon, so the two questions need separate checks.
    EXPECT_FALSE(copyBoxPaysCopper(gold));
    EXPECT_FALSE(copyBoxHasCurrencyIcon(gold));
    EXPECT_TRUE(copyBoxPaysCopper(rowOf<Node_copy_box>({{"id", "2"}, {"price_type", "money"}})));
    EXPECT_TRUE(copyBoxHasCurrencyIcon(rowOf<Node_copy_box>({{"id", "3"}, {"price_type", "cash"}})));
}

TEST(CampaignTables, AdventureTreeAndStageStates) {
    // Rows with the same tag form one chapter, and the first of them supplies its name and texts.
    // The name in row 2 is therefore dropped, though the row still counts as a middle stage.
    auto middles = rowsOf<Node_map_maoxian>(
        {{{"id", "1"}, {"tag", "1"}, {"name1", "c1"}, {"desc1", "one"}, {"desc2", "first"}, {"name2", "m1"}},
         {{"id", "2"}, {"tag", "1"}, {"name1", "ignored"}},
         {{"id", "3"}, {"tag", "1"}},
         {{"id", "4"}, {"tag", "2"}, {"name1", "c2"}, {"desc1", "two"}, {"desc2", "second"}},
         {{"id", "5"}, {"tag", "2"}}});
    // The tag of a small stage is the id of its middle stage, not of a chapter: 401 goes under
    // middle 4. Tag 9 matches no middle row, so 901 appears nowhere in the tree.
    auto smalls = rowsOf<Node_copy_maoxian>({{{"id", "101"}, {"tag", "1"}},
                                             {{"id", "102"}, {"tag", "1"}},
                                             {{"id", "401"}, {"tag", "4"}},
                                             {{"id", "103"}, {"tag", "1"}},
                                             {{"id", "901"}, {"tag", "9"}}});
    auto tree = buildMaoxianTree(*middles, *smalls);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].id, 1);
    EXPECT_EQ(tree[0].name, "c1");
    EXPECT_EQ(tree[0].label, "one");
    EXPECT_EQ(tree[0].desc, "first");
    EXPECT_EQ(tree[0].middles.size(), 3u);
    EXPECT_EQ(tree[1].name, "c2");
    EXPECT_EQ(tree[1].middles.size(), 2u);
    const auto& first = tree[0].middles[0];
    ASSERT_EQ(first.smallStages.size(), 3u);
    // The boss is the last small stage attached in file order. A middle stage without small stages
    // has a null boss, so callers must test it before use.
    EXPECT_EQ(first.boss()->id, 103);
    EXPECT_EQ(tree[1].middles[0].boss()->id, 401);
    EXPECT_EQ(tree[1].middles[1].boss(), nullptr);

    using S = SmallStageState;
    // With flag 0, stages before the current one are done and those after it closed. With flag 1
    // the stage following the current one is open as well, as the last case shows.
    struct {
        int current;
        int flag;
        S states[3];
    } cases[] = {{101, 0, {S::Open, S::Closed, S::Closed}},
                 {102, 0, {S::Done, S::Open, S::Closed}},
                 {103, 0, {S::Done, S::Done, S::Open}},
                 {102, 1, {S::Done, S::Open, S::Open}}};
    for (const auto& c : cases)
        for (std::size_t p = 0; p < 3; ++p)
            EXPECT_EQ(smallStageState(first, p, c.current, c.flag), c.states[p]) << c.current << " at " << p;
}

TEST(CampaignTables, AdventureWheelResults) {
    auto stage = rowOf<Node_copy_maoxian>({{"id", "101"},
                                           {"reward_base_exp", "10"},
                                           {"reward_base_money", "100"},
                                           {"reward_exp", "50"},
                                           {"reward_money", "500"},
                                           {"drop_cash", "5"},
                                           {"drop_card", "301"},
                                           {"drop_item", "1001"}});
    // The base experience and money are paid on every result. Result 2 adds reward_exp (10 + 50 =
    // 60) and result 3 adds reward_money (100 + 500 = 600).
    EXPECT_EQ(maoxianReward(stage, 1, 1), (MaoxianReward{10, 100, 0, 0, 0}));
    EXPECT_EQ(maoxianReward(stage, 2, 1), (MaoxianReward{60, 100, 0, 0, 0}));
    EXPECT_EQ(maoxianReward(stage, 3, 1), (MaoxianReward{10, 600, 0, 0, 0}));
    // On result 4 the last argument picks the single drop: 1 for cash, 2 for a card, 3 for an
    // item. The other two stay 0.
    EXPECT_EQ(maoxianReward(stage, 4, 1), (MaoxianReward{10, 100, 5, 0, 0}));
    EXPECT_EQ(maoxianReward(stage, 4, 2), (MaoxianReward{10, 100, 0, 301, 0}));
    EXPECT_EQ(maoxianReward(stage, 4, 3), (MaoxianReward{10, 100, 0, 0, 1001}));
}

TEST(CampaignTables, WitchTower) {
    auto floors = rowsOf<Node_monvta>(
        {{{"id", "9"}, {"reward_money", "90"}},
         {{"id", "10"},
          {"reward_money", "100"},
          {"drop_item1", "1001"},
          {"drop_item1_num", "2"},
          {"drop_item2", "1005"},
          {"drop_item2_num", "1"}},
         {{"id", "12"}, {"reward_money", "120"}, {"drop_item1", "1005"}, {"drop_item1_num", "3"}}});
    // Both ends are swept: 100 + 120 = 220 copper. Item 1005 drops on floors 10 and 12 and is
    // merged into one entry of 1 + 3 = 4.
    auto sweep = towerSweep(*floors.index, 10, 12);  // no floor 11
    EXPECT_EQ(sweep.money, 220);
    EXPECT_EQ(sweep.items, (std::vector<IdCount>{{1001, 2}, {1005, 4}}));
    // The bounds cover the whole int range, so a sweep must not step an int past its end. The
    // three rows add up to 90 + 100 + 120 = 310. The lower bound is written as a subtraction
    // because 2147483648 does not fit an int.
    EXPECT_EQ(towerSweep(*floors.index, -2147483647 - 1, 2147483647).money, 310);
    EXPECT_EQ(towerSweep(*floors.index, 13, 10).money, 0);

    // Floor 9 has no drop items and so no chest, which leaves floors 10 and 12.
    EXPECT_EQ(towerFloorChests(*floors).size(), 2u);
    EXPECT_EQ(towerFloorToFight(10, 0), 10);
    EXPECT_EQ(towerFloorToFight(10, 1), 11);
    // Standing on the last floor, 12, does not count as cleared; the player's floor has to be past
    // it.
    EXPECT_FALSE(towerCleared(*floors, 12));
    EXPECT_TRUE(towerCleared(*floors, 13));
    EXPECT_FALSE(towerResettable(*floors, 9));
    EXPECT_TRUE(towerResettable(*floors, 10));
}

TEST(CampaignTables, BossWindowsIncludeBothEnds) {
    constexpr std::int64_t h = 3600000, m = 60000, s = 1000;
    EXPECT_EQ(bossTimeOfDayMs("12:30"), 12 * h + 30 * m);
    EXPECT_EQ(bossTimeOfDayMs("08:05:09"), 8 * h + 5 * m + 9 * s);
    EXPECT_EQ(bossTimeOfDayMs(""), 0);

    // The windows overlap from 12:15 to 12:30, and the row with the higher id comes first. Boss 3
    // wins while both are open, so file order decides and not the id.
    auto bosses = rowsOf<Node_boss>({{{"id", "3"}, {"start_time", "12:00:00"}, {"end_time", "12:30"}},
                                     {{"id", "2"}, {"start_time", "12:15"}, {"end_time", "13:00:00"}}});
    struct {
        std::int64_t at;
        bool first;
        // A current id of 1 means that no window is open, which is how the loop derives the
        // expected value for anyBossOpen. It works because neither boss here has id 1.
        int current;
    } cases[] = {{11 * h + 59 * m + 59 * s + 999, false, 1},
                 {12 * h, true, 3},
                 {12 * h + 30 * m, true, 3},
                 {12 * h + 30 * m + 1 * s, false, 2},
                 {13 * h + 1 * s, false, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(bossWindowHolds(*bosses[0], c.at), c.first) << c.at;
        EXPECT_EQ(currentBossId(*bosses, c.at), c.current) << c.at;
        EXPECT_EQ(anyBossOpen(*bosses, c.at), c.current != 1) << c.at;
    }
    EXPECT_EQ(bossDamagePercent(2500, 10000), 25);
    // A boss with no total health gives 0 instead of a division by zero.
    EXPECT_EQ(bossDamagePercent(2500, 0), 0);
}

TEST(CampaignTables, SpecialHeroineSlots) {
    auto heroines =
        rowsOf<Node_teshumeiren>({{{"id", "1"}, {"card_id", "101"}, {"card_id_back", "[101,102]"}},
                                  {{"id", "2"}, {"card_id_back", "[201]"}},
                                  {{"id", "3"}, {"card_id_back", "not json"}}});
    auto slots = teshuSlots(*heroines.index, "[1,2,9,1]");
    ASSERT_EQ(slots.size(), 2u);  // id 9 has no row: reading stops there
    EXPECT_EQ(slots[0].row->card_id, 101);
    // Any one card from card_id_back is enough: 102 fills the slot although the row's own card_id
    // is 101.
    EXPECT_TRUE(teshuDeployed(slots[0], {102}));
    EXPECT_FALSE(teshuDeployed(slots[1], {101, 102}));
    // Row 3 exists, but its card_id_back cannot be read, and that ends the list just as a missing
    // row does. Slot 1 after it is lost too.
    EXPECT_EQ(teshuSlots(*heroines.index, "[2,3,1]").size(), 1u);
    EXPECT_TRUE(teshuSlots(*heroines.index, "{}").empty());

    // The cases fit groups of one, two and three slots worth 0.1, 0.2 and 0.3, each paid only when
    // full. Without the third slot the middle group is lost, leaving 0.1 + 0.3 = 0.4; a seventh
    // slot changes nothing. The sums are not exact in binary, hence the DOUBLE_EQ comparisons.
    EXPECT_DOUBLE_EQ(teshuDamageBonus({true, true, true, true, true, true}, 0.1, 0.2, 0.3), 0.6);
    EXPECT_DOUBLE_EQ(teshuDamageBonus({true, true, false, true, true, true}, 0.1, 0.2, 0.3), 0.4);
    EXPECT_DOUBLE_EQ(teshuDamageBonus({false, true, true, false, true, true, true}, 0.1, 0.2, 0.3), 0.2);
    EXPECT_EQ(teshuDamageBonus({true, true, true, true, true}, 0.1, 0.2, 0.3), 0);  // fewer than six slots
}
