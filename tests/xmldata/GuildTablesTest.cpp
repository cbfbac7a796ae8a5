/*
 * Checks the guild rules: founding, building levels, donations, shop purchases and war rewards.
 * The check functions return an enum value naming the first obstacle they meet, so several cases
 * fail more than one condition on purpose to fix the order of the tests. Amounts sit exactly on a
 * limit or one below it, which shows that having just enough is accepted. Lookups that find no row
 * return null or 0, depending on whether the result is a row or a number.
 */
#include "xmldata/tables/GuildTables.h"

#include <gtest/gtest.h>

#include "TableRows.h"

using namespace xmldata;
using test::rowOf;
using test::rowsOf;

namespace {

// Puts the same shared rows into the list and the index, because guildLevelUp takes both. The
// amounts grow with the level, so a result reveals which row and column it came from: 1800 can
// come from the temple column of level 3, at 600 * 3. Columns not set here keep their defaults.
test::Rows<Node_banghui_jianzhulvup> levelsOneToTen() {
    auto levels = std::make_shared<RowList<Node_banghui_jianzhulvup>>();
    auto index = std::make_shared<RowIndex<Node_banghui_jianzhulvup, int>>();
    for (int lv = 1; lv <= 10; ++lv) {
        auto row = std::make_shared<Node_banghui_jianzhulvup>();
        row->id = lv;
        row->banghui_dating = 1000 * lv;
        row->banghui_guangongmiao = 600 * lv;
        row->banghui_renshu = 20 + 5 * lv;
        levels->push_back(row);
        (*index)[lv] = row;
    }
    return {levels, index};
}

}  // namespace

TEST(GuildTables, FoundingTermsAndEmblems) {
    // The first row has the higher id, so choosing by lowest id would give 99 and fail.
    auto terms = rowsOf<Node_banghui_chuangjian>({{{"id", "7"}, {"lv", "20"}}, {{"id", "1"}, {"lv", "99"}}});
    EXPECT_EQ(guildFoundingTerms(*terms)->lv, 20);  // only the first row counts
    EXPECT_EQ(guildFoundingTerms(RowList<Node_banghui_chuangjian>{}), nullptr);

    using F = GuildFounding;
    EXPECT_EQ(guildFoundingCheck(*terms[0], 19, 1 << 30, 1 << 30), F::LevelLow);
    auto cost =
        rowOf<Node_banghui_chuangjian>({{"id", "1"}, {"lv", "20"}, {"money", "1000"}, {"cash", "200"}});
    // Both balances are too low here, and money is the one reported, so it is tested before cash.
    // The player's level comes before either, as the case above shows with plenty of both.
    EXPECT_EQ(guildFoundingCheck(cost, 20, 999, 0), F::ShortOfMoney);
    EXPECT_EQ(guildFoundingCheck(cost, 20, 1000, 199), F::ShortOfCash);
    EXPECT_EQ(guildFoundingCheck(cost, 20, 1000, 200), F::Allowed);

    auto icons = rowsOf<Node_banghui_icon>({{{"id", "1"}, {"type", "1"}, {"img_name", "a"}},
                                            {{"id", "2"}, {"type", "2"}, {"img_name", "b"}},
                                            {{"id", "3"}, {"type", "2"}, {"img_name", "c"}}});
    EXPECT_EQ(guildEmblem(*icons, 2)->img_name, "b");
    EXPECT_EQ(guildEmblem(*icons, 6), nullptr);
}

TEST(GuildTables, BuildingLevelUps) {
    auto levels = levelsOneToTen();
    using B = GuildBuilding;
    using R = GuildLevelUp;
    // The top level is tested first, then the hall's level, then the points. The first two
    // refusals report cost 0, while being short of points still reports the price. The hall isn't
    // held back by its own level: at 3 with hall 3 it gets as far as the price. The shop's 3000 at
    // level 3 matches the hall column, 1000 * 3, since no column of its own is filled in.
    struct {
        B building;
        int level;
        int hall;
        int points;
        R result;
        int cost;
    } cases[] = {
        {B::Hall, 10, 10, 1 << 30, R::AtTop, 0},         {B::Shop, 4, 4, 1 << 30, R::AboveHall, 0},
        {B::Temple, 3, 5, 1799, R::ShortOfPoints, 1800}, {B::Temple, 3, 5, 1800, R::Allowed, 1800},
        {B::Shop, 3, 5, 3000, R::Allowed, 3000},         {B::Hall, 3, 3, 2999, R::ShortOfPoints, 3000},
    };
    for (const auto& c : cases) {
        auto check = guildLevelUp(*levels, *levels.index, c.building, c.level, c.hall, c.points);
        EXPECT_EQ(check.result, c.result) << static_cast<int>(c.building) << " at " << c.level;
        EXPECT_EQ(check.cost, c.cost) << static_cast<int>(c.building) << " at " << c.level;
    }
    // The cap is read from the row of the given level, 20 + 5 * 4 = 40, and a level without a row
    // gives 0.
    EXPECT_EQ(guildMemberCap(*levels.index, 4), 40);
    EXPECT_EQ(guildMemberCap(*levels.index, 11), 0);

    // The last row in file order sets the highest level, whatever an earlier row's id.
    auto odd = rowsOf<Node_banghui_jianzhulvup>({{{"id", "12"}}, {{"id", "5"}}});
    EXPECT_EQ(guildTopLevel(*odd), 5);
    EXPECT_EQ(guildLevelUp(*odd, *odd.index, B::Hall, 5, 5, 0).result, R::AtTop);
}

TEST(GuildTables, DonationsAndPurchases) {
    auto kinds = rowsOf<Node_banghui_juanxian>({{{"id", "2"}, {"get_banghuijianshe", "30"}}});
    EXPECT_EQ(juanxianConstruction(*kinds.index, 2), 30);
    EXPECT_EQ(juanxianConstruction(*kinds.index, 9), 0);

    using D = GuildDonation;
    auto byCash = rowOf<Node_banghui_juanxian>({{"id", "2"}, {"type", "cash"}, {"cost", "20"}});
    auto byMoney = rowOf<Node_banghui_juanxian>({{"id", "1"}, {"type", "money"}, {"cost", "10000"}});
    auto other = rowOf<Node_banghui_juanxian>({{"id", "3"}, {"type", "gold"}, {"cost", "10000"}});
    // The type column decides which balance is compared with the cost; the other one may be huge
    // without helping. A type that is neither cash nor money has no balance tested, so it passes
    // even with both at 0.
    EXPECT_EQ(juanxianCheck(byCash, 19, 1 << 30), D::ShortOfCash);
    EXPECT_EQ(juanxianCheck(byMoney, 1 << 30, 9999), D::ShortOfMoney);
    EXPECT_EQ(juanxianCheck(other, 0, 0), D::Allowed);

    EXPECT_EQ(guildPurchasesLeft(3, 3), 0);
    // No recorded purchase counts as none made, which leaves the full limit.
    EXPECT_EQ(guildPurchasesLeft(3, std::nullopt), 3);

    auto goods = rowOf<Node_banghui_shangcheng>(
        {{"id", "1"}, {"price_type", "gongxian"}, {"price", "50"}, {"limit", "3"}, {"shangchen_lv", "2"}});
    auto odd = rowOf<Node_banghui_shangchengzhenpin>(
        {{"id", "1"}, {"price_type", "hun"}, {"price", "50"}, {"limit", "1"}, {"shangchen_lv", "0"}});
    using P = GuildPurchase;
    // Limit, shop level and price would all refuse this purchase, and the limit is reported
    // because it is tested first. The next call passes the limit and stops at the shop level.
    EXPECT_EQ(guildPurchaseCheck(goods, 3, 1, 0, 0), P::LimitReached);
    EXPECT_EQ(guildPurchaseCheck(goods, 1, 1, 0, 0), P::ShopLevelLow);
    // The last argument is the balance that counts for this price type: 1000 in the one before it
    // doesn't make up for the missing point.
    EXPECT_EQ(guildPurchaseCheck(goods, 1, 2, 1000, 49), P::ShortOfGongxian);
    EXPECT_EQ(guildPurchaseCheck(goods, std::nullopt, 2, 0, 50), P::Allowed);
    EXPECT_EQ(guildPurchaseCheck(odd, std::nullopt, 0, 0, 0), P::Allowed);  // another currency is not checked
}

TEST(GuildTables, WarRewards) {
    auto rows = rowsOf<Node_banghuizhan_reward>(
        {{{"id", "1"}},
         {{"id", "3"}, {"banghuizhan_buff_percent", "0.155"}},
         {{"id", "10"}, {"reward_item", R"({"1001":0,"1005":2})"}, {"reward_card", "{}"}}});
    // Each id is the upper end of a range, and the first row whose id is not below the number
    // wins: 2 falls to row 3, and 4 to 10 would fall to row 10. That relies on the rows being in
    // ascending order. Beyond the last row the result is null.
    EXPECT_EQ(banghuizhanReward(*rows, 1)->id, 1);
    EXPECT_EQ(banghuizhanReward(*rows, 2)->id, 3);
    EXPECT_EQ(banghuizhanReward(*rows, 10)->id, 10);
    EXPECT_EQ(banghuizhanReward(*rows, 11), nullptr);
    // 0.155 becomes 15.5 percent and is cut to 15, not rounded to 16.
    EXPECT_EQ(banghuizhanBuffPercent(*rows[1]), 15);

    auto items = banghuizhanItems(*rows[2]);
    EXPECT_EQ(items, (std::vector<IdCount>{{1001, 0}, {1005, 2}}));       // the rules list both
    EXPECT_EQ(positiveCounts(items), (std::vector<IdCount>{{1005, 2}}));  // the window one
    EXPECT_TRUE(banghuizhanCards(*rows[2]).empty());
}
