/*
 * Builds table rows from literal column and value pairs and checks the arena rules worked out from
 * them: rank bands, colours, exchange order, mine output and entry, and plunder labels. Every test
 * makes its own rows, so the tests share no state and can run in any order. Rules with a threshold
 * run through small case tables whose entries sit on a limit and just beside it.
 */
#include "xmldata/tables/ArenaTables.h"

#include <gtest/gtest.h>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

TEST(ArenaTables, RankBands) {
    auto bands = rowsOf<Node_rank>({{{"id", "1"}}, {{"id", "3"}}, {{"id", "10"}}, {{"id", "50"}}});
    EXPECT_EQ(Node_rank::schema().fields().size(), 13u);
    // A rank belongs to the first band whose id is not below it, so 2 lands in band 3 and 4 in
    // band 10. Rank 51 is past the last band and gets no row, which the loop turns into 0 before
    // comparing.
    struct {
        int rank;
        int band;
    } cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 10}, {50, 50}, {51, 0}};
    for (const auto& c : cases) {
        auto band = rankBand(*bands, c.rank);
        EXPECT_EQ(band ? band->id : 0, c.band) << "rank " << c.rank;
    }
}

TEST(ArenaTables, ColoursFromNumbersAndHexText) {
    // The number column is decimal: 16711680 is 255 * 65536, which is 0xFF0000. Text that is not a
    // number gives 0, the same value as black.
    EXPECT_EQ(rankBoxFontColor(rowOf<Node_rank>({{"id", "1"}, {"box_font_color", "16711680"}})), 0xFF0000u);
    EXPECT_EQ(rankBoxFontColor(rowOf<Node_rank>({{"id", "1"}, {"box_font_color", "red"}})), 0u);
    struct {
        const char* text;
        std::uint32_t colour;
    } labels[] = {{"ff0000", 0xFF0000}, {"00FF7f", 0x00FF7F}, {"", 0}, {"0xff0000", 0}, {"gg0000", 0}};
    for (const auto& c : labels)
        EXPECT_EQ(plunderLabelColor(rowOf<Node_lveduo_pro>({{"id", "1"}, {"color", c.text}})), c.colour)
            << c.text;
}

TEST(ArenaTables, ExchangeListPutsGoodsAtTheirLimitLast) {
    auto goods = rowsOf<Node_shengwang>({{{"id", "4"}, {"limit", "0"}},
                                         {{"id", "1"}, {"limit", "2"}},
                                         {{"id", "3"}, {"limit", "2"}},
                                         {{"id", "2"}, {"limit", "5"}}});
    // Good 2 is missing from this map and counts as not bought. Goods below their limit come first
    // by ascending id (2, 3, 4), then good 1, whose 2 purchases use up its limit of 2.
    std::unordered_map<int, int> bought = {{4, 99}, {1, 2}, {3, 1}};
    EXPECT_FALSE(shengwangAtLimit(*goods[0], 99));  // limit 0: no limit
    EXPECT_TRUE(shengwangAtLimit(*goods[1], 2));
    std::vector<int> order;
    for (const auto& g : shengwangExchangeList(*goods, bought)) order.push_back(g->id);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ((*goods)[0]->id, 4);  // the table keeps its order
}

TEST(ArenaTables, MineHarvestCountsWholePeriods) {
    auto mine = rowOf<Node_jinkuang>({{"id", "1"}, {"chanliang", "5"}});
    struct {
        std::int64_t seconds;
        std::int64_t copper;
    } cases[] = {{0, 0}, {59, 0}, {60, 5}, {119, 5}, {120, 10}, {3599, 295}, {-30, 0}};
    // Only finished periods pay: 3599 s holds 59 whole minutes, so 59 * 5 = 295. Negative time
    // pays nothing instead of taking copper away.
    for (const auto& c : cases) EXPECT_EQ(mineHarvest(mine, c.seconds, 60), c.copper) << c.seconds << " s";
    EXPECT_EQ(mineHarvest(mine, 600, 0), 0);
    EXPECT_EQ(mineHarvest(mine, 600, std::nan("")), 0);
}

TEST(ArenaTables, MineFieldAndAssistants) {
    auto mines = std::make_shared<RowList<Node_jinkuang>>();
    // Mine 2 is the single row of type 2, so 26 of the 27 rows match and the second match is id 3.
    for (int i = 1; i <= 27; ++i)
        mines->push_back(std::make_shared<Node_jinkuang>(
            rowOf<Node_jinkuang>({{"id", std::to_string(i)}, {"type", i == 2 ? "2" : "1"}})));
    auto field = minesOfType(*mines, 1);
    ASSERT_EQ(field.size(), 26u) << "every mine of the type, past the field's 25 cells too";
    EXPECT_EQ(field.front()->id, 1);
    EXPECT_EQ(field[1]->id, 3);
    EXPECT_EQ(field.back()->id, 27);

    // A non-zero zhu is not enough: the row with zhu 3 names mine 7 in fushu and is no assistant.
    // An empty fushu with zhu 0 is none either.
    EXPECT_TRUE(isAssistantMine(rowOf<Node_jinkuang>({{"id", "2"}, {"zhu", "1"}, {"fushu", "[]"}})));
    EXPECT_FALSE(isAssistantMine(rowOf<Node_jinkuang>({{"id", "1"}, {"zhu", "0"}, {"fushu", "[]"}})));
    EXPECT_FALSE(isAssistantMine(rowOf<Node_jinkuang>({{"id", "6"}, {"zhu", "3"}, {"fushu", "[7]"}})));
}

TEST(ArenaTables, MineAreaEntryByArenaRank) {
    auto area = rowOf<Node_jinkuangrukou>({{"id", "1"}, {"rank", "[1,100]"}});
    // Only the upper end of the range shuts a player out: 0 and -1 lie below 1 and still get in.
    struct {
        int rank;
        bool open;
    } cases[] = {{1, true}, {100, true}, {101, false}, {0, true}, {-1, true}};
    for (const auto& c : cases) EXPECT_EQ(mineAreaOpen(area, c.rank), c.open) << c.rank;
    EXPECT_FALSE(mineAreaOpen(rowOf<Node_jinkuangrukou>({{"id", "2"}, {"rank", "oops"}}), 5));
}

TEST(ArenaTables, PlunderLabels) {
    auto labels = rowsOf<Node_lveduo_pro>(
        {{{"id", "1"}, {"pro", "0.8"}}, {{"id", "2"}, {"pro", "0.5"}}, {{"id", "3"}, {"pro", "0.2"}}});
    // The switch between 0.495 and 0.494 fits a chance rounded to hundredths before it meets pro:
    // 0.50 reaches label 2, 0.49 does not. A chance of 0.1 is below every pro and still gets the
    // last label.
    struct {
        double chance;
        int label;
    } cases[] = {{0.8, 1}, {1, 1}, {0.6, 2}, {0.495, 2}, {0.494, 3}, {0.2, 3}, {0.1, 3}};
    for (const auto& c : cases) EXPECT_EQ(plunderLabel(*labels, c.chance)->id, c.label) << c.chance;
    EXPECT_EQ(plunderLabel(RowList<Node_lveduo_pro>{}, 0.5), nullptr);
}
