/*
 * Checks the card rules worked out from table rows: stat growth, experience, evolution chains,
 * bonds and codex entries. Some rules take a single row, others follow ids through the index or
 * walk the rows in file order, and the samples include gaps, loops and dangling ids to show where
 * such walks stop. Fractional results are cut to whole numbers, so several inputs are chosen to
 * leave a remainder.
 */
#include "xmldata/tables/CardTables.h"

#include <gtest/gtest.h>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

TEST(CardTables, RowClassesHoldEveryColumn) {
    EXPECT_EQ(Node_kapai::schema().fields().size(), 35u);
    // A plural reward column holds one integer; a list in it reads as 0.
    auto entry =
        rowOf<Node_tujian>({{"id", "1"}, {"reward_item_ids", "1001,1002"}, {"reward_item_nums", "2"}});
    EXPECT_EQ(entry.reward_item_ids, 0);
    EXPECT_EQ(entry.reward_item_nums, 2);
    // A column the row does not give reads as empty text, so lookups need no separate test for its
    // presence.
    EXPECT_EQ(entry.name, "");
}

TEST(CardTables, StatsGrowFromLevelOne) {
    auto card = rowOf<Node_kapai>({{"id", "1"},
                                   {"atk", "100"},
                                   {"atk_up", "10"},
                                   {"def", "80"},
                                   {"def_up", "8"},
                                   {"hp", "400"},
                                   {"hp_up", "40"},
                                   {"speed", "60"},
                                   {"speed_up", "3"}});
    EXPECT_EQ(kapaiStatsAtLevel(card, 1), (Stats{100, 80, 400, 60}));
    // Level 1 has the plain base values, so level 20 adds 19 steps: 100 + 19 * 10 = 290 attack and
    // 60 + 19 * 3 = 117 speed.
    EXPECT_EQ(kapaiStatsAtLevel(card, 20), (Stats{290, 232, 1160, 117}));
}

TEST(CardTables, ExperienceByStarAndFodder) {
    auto levels = rowsOf<Node_kapai_exp>({{{"id", "1"}, {"star3", "100"}, {"star5", "300"}},
                                          {{"id", "2"}, {"star3", "200"}, {"star5", "600"}},
                                          {{"id", "4"}, {"star3", "400"}}});
    EXPECT_EQ(kapaiExpOfStar(*levels[0], 5), 300);
    // Stars outside the columns give 0 instead of failing, on either side of the range.
    EXPECT_EQ(kapaiExpOfStar(*levels[0], 0), 0);
    EXPECT_EQ(kapaiExpOfStar(*levels[0], 6), 0);
    EXPECT_EQ(kapaiTotalExp(*levels.index, 3, 1, 7), 7);
    // The total is the cost of every level below the current one plus the experience already
    // gained in it: 100 + 200 + 50 = 350. At level 1 only the latter counts.
    EXPECT_EQ(kapaiTotalExp(*levels.index, 3, 3, 50), 350);
    // The missing level costs nothing and does not end the sum: 100 + 200 + 400 = 700.
    EXPECT_EQ(kapaiTotalExp(*levels.index, 3, 5, 0), 700);  // no row for level 3

    auto fodder = rowOf<Node_kapai>({{"id", "1"}, {"exp_base", "50"}});
    // Half of the 350 experience put into the card comes back on top of its base: 175 + 50 = 225.
    EXPECT_EQ(kapaiFodderExp(fodder, 350, 0.5), 225);
    EXPECT_EQ(kapaiFodderExp(fodder, 355, 0.5), 227);  // the share is cut before exp_base is added
}

TEST(CardTables, EvolutionChainsEndAtTheFinalForm) {
    auto cards = rowsOf<Node_kapai>({{{"id", "1"}, {"promote_id", "2"}},
                                     {{"id", "2"}, {"promote_id", "3"}},
                                     {{"id", "3"}, {"promote_id", "0"}},
                                     {{"id", "7"}, {"promote_id", "99"}},
                                     {{"id", "8"}, {"promote_id", "9"}},
                                     {{"id", "9"}, {"promote_id", "8"}}});
    EXPECT_EQ(kapaiEvolutionChain(*cards.index, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kapaiEvolutionChain(*cards.index, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(kapaiEvolutionChain(*cards.index, 7), (std::vector<int>{7}));     // next form has no row
    EXPECT_EQ(kapaiEvolutionChain(*cards.index, 8), (std::vector<int>{8, 9}));  // a loop ends
    // The starting id needs a row as well, so 0 gives an empty chain and not a chain of one.
    EXPECT_TRUE(kapaiEvolutionChain(*cards.index, 0).empty());
}

TEST(CardTables, EvolutionChartColumns) {
    auto row = rowOf<Node_jinhua>(
        {{"id", "1"}, {"card_id_1", "11"}, {"card_id_2", "12"}, {"card_id_3", "13"}, {"card_id_4", "14"}});
    EXPECT_EQ(jinhuaCardId(row, 1), 11);
    EXPECT_EQ(jinhuaCardId(row, 4), 14);
    // Columns count from 1 to 4, and a number past them gives 0, which callers can read as no
    // card.
    EXPECT_EQ(jinhuaCardId(row, 5), 0);
}

TEST(CardTables, BondsNeedEveryBaseCardAndAddOnOneSnapshot) {
    auto bonds = rowsOf<Node_jiban>({{{"id", "1"}, {"kapai_id", "[101,201]"}, {"atk", "0.1"}, {"hp", "0.05"}},
                                     {{"id", "2"}, {"kapai_id", "[101,301,401]"}, {"atk", "0.25"}},
                                     {{"id", "3"}, {"kapai_id", "[201,401]"}}});
    // Deployed cards in any of their forms count by their base card.
    EXPECT_TRUE(jibanComplete(*bonds[0], {101, 201, 999}));
    // Two of the three cards are not enough; 401 is missing. Extra cards, such as 999 above, do no
    // harm.
    EXPECT_FALSE(jibanComplete(*bonds[1], {101, 301}));

    Stats snapshot{105, 80, 1000, 60};
    // Each share is cut to a whole number: 10.5 becomes 10, and 1000 * 0.05 gives 50.
    EXPECT_EQ(jibanBonus(*bonds[0], snapshot), (Stats{10, 0, 50, 0}));
    // 105 * 0.25 is 26.25, cut to 26. Had the first bond been added before, 115 * 0.25 would give
    // 28, so the order of bonds must not matter.
    EXPECT_EQ(jibanBonus(*bonds[1], snapshot), (Stats{26, 0, 0, 0}));  // from the snapshot, not 105 + 10

    // A bond is filed under every card it names, and each list keeps file order: card 401 is in
    // bonds 2 and 3, card 101 in bonds 1 and 2.
    auto byCard = jibanByBaseCard(*bonds);
    ASSERT_EQ(byCard[401].size(), 2u);
    EXPECT_EQ(byCard[401][0]->id, 2);
    EXPECT_EQ(byCard[401][1]->id, 3);
    EXPECT_EQ(byCard[101].size(), 2u);
}

TEST(CardTables, CodexEntryCompletesWithEveryCardEverOwned) {
    auto none = rowOf<Node_tujian>({{"id", "1"}, {"need_card_ids", "[]"}});
    auto two = rowOf<Node_tujian>({{"id", "2"}, {"need_card_ids", "[101,102]"}});
    // An entry that needs no cards is complete even for a player who owns none.
    EXPECT_TRUE(tujianComplete(none, {}));
    EXPECT_FALSE(tujianComplete(two, {101, 103}));  // exact forms, not base cards
    EXPECT_TRUE(tujianComplete(two, {102, 101}));
}
