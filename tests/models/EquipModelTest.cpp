/*
 * Checks equipment from the stored record to the rules applied to it: lists by type, sale price,
 * strengthening, re-rolling and the weapon slot on the wearer. Replies merge into records in the
 * GameVOManager store; EquipModel builds its views and lists from them and rebuilds the lists
 * after a merge. Costs and caps come from XML tables, which some tests replace with a FixtureTable
 * to reach extreme values, and results too large for an int are held at 2147483647. Refusals have
 * an order, so a piece that fails several checks shows which one runs first.
 */
#include "models/EquipModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "models/EquipData.h"
#include "models/EquipXilianCostData.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::EquipModel;
using models::JudgeResult;

class EquipModelTest : public models::test::GrowthFixture {
protected:
    std::vector<int> ids(const EquipModel::EquipList& list) {
        std::vector<int> out;
        for (const auto& v : list) out.push_back(v->id);
        return out;
    }
    std::shared_ptr<gamevo::CardVO> cardVo(double id) {
        return gamevo::GameVOManager::getInstance().getCardVOByid(id);
    }
};

TEST_F(EquipModelTest, ListsByTypeInStoreOrderWithoutDeletedOrUnusableRecords) {
    enterWith({.cards = {card(1, 501, 1)},
               .equips = {piece(5, 2001, 1), piece(3, 2001, 1, 1), piece(4, 2001, 1, 0, -1),
                          piece(6, 2002, 1), piece(7, 2009, 1), piece(8, 2001, 9)}});
    // Arrival order, not id order: 5 came before 3. Piece 4 is deleted, 6 is of another type, and
    // 7 and 8 cannot be used, 7 because its row names no slot and 8 because level 9 has no row;
    // those two are the logged ones.
    EXPECT_EQ(ids(equips->getEquipsByType("wuqi")), (std::vector<int>{5, 3}));
    EXPECT_EQ(ids(equips->getEquipsNotEquipByType("wuqi")), (std::vector<int>{5}));
    EXPECT_TRUE(equips->getEquipsByType("xiezi").empty());
    EXPECT_EQ(errors.size(), 2u) << "the record of another type and the one without a level row, once each";
    // Read again to show that leaving out the same records logs nothing new.
    equips->getEquipsByType("wuqi");
    EXPECT_NE(equips->getEquipDataById(4), nullptr) << "a deleted piece still has a view";
    EXPECT_EQ(equips->getEquipDataById(99), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(equips->couldSellEquip(7).code, JudgeResult::ERROR_DATA);
}

TEST_F(EquipModelTest, NoEquipmentMeansEmptyListsAndListsRebuildOnlyAfterAMerge) {
    enterWith({.cards = {card(1, 501, 1)}});
    EXPECT_FALSE(equips->hasEquips());
    int fired = 0;
    equips->modelUpdata_SN.add([&] { ++fired; });
    equipsReply({piece(1, 2002, 1, 0, 1)});
    EXPECT_EQ(fired, 1);
    const auto& list = equips->getEquipsByType("yishan");
    ASSERT_EQ(list.size(), 1u);
    // Holding the view lets the next call be compared by pointer; ids would match even after a
    // rebuild.
    const auto first = list[0];
    EXPECT_EQ(equips->getEquipsByType("yishan")[0], first) << "no merge, no rebuild";
    EXPECT_TRUE(equips->hasEquips());
}

TEST_F(EquipModelTest, ViewStatsCloneAndTheAllListOrder) {
    auto weapon = piece(1, 2001, 3, 1);
    // Set so that a view that mixed the bonus in would read 37 instead of 30.
    weapon.atkXilian = 7;
    enterWith({.cards = {card(1, 501, 1)},
               .equips = {weapon, piece(2, 2003, 1), piece(3, 2002, 1), piece(4, 2004, 1, 1)}});
    const auto view = equips->getEquipDataById(1);
    EXPECT_EQ(view->atk, 30) << "without the re-roll bonus";
    const auto copy = view->clone();
    // Only id and level are sent. Piece 1 still sorts below as a worn 3-star, so a merge leaves
    // alone the fields that a reply omits.
    equipsReply({[] {
        msg::EquipS2C e;
        e.id = 1;
        e.level = 2;
        return e;
    }()});
    EXPECT_EQ(view->equipVO->level(), 2);
    EXPECT_EQ(copy->equipVO->level(), 3) << "a clone does not follow the store";
    // Unworn first (5-star 3, then 2-star 2), then worn (5-star 4, then 3-star 1).
    EXPECT_EQ(ids(equips->getAllEquips()), (std::vector<int>{3, 2, 4, 1}));
}

TEST_F(EquipModelTest, SalePriceAndStrengthenChecksInOrder) {
    enterWith({.cards = {card(1, 501, 1)},
               .equips = {piece(1, 2002, 1), piece(2, 2001, 1, 1), piece(3, 2001, 2), piece(4, 2001, 3)},
               .money = 250});
    EXPECT_EQ(EquipModel::computeSellPrice(*equips->getEquipDataById(1)), 200) << "5 stars: the whole star5";
    EXPECT_EQ(EquipModel::computeSellPrice(*equips->getEquipDataById(2)), 125);
    EXPECT_EQ(equips->couldSellEquip(2).desc, "已装备不能出售");
    EXPECT_TRUE(equips->couldSellEquip(1).success);
    EXPECT_EQ(equips->couldSellEquip(42).code, JudgeResult::ERROR_DATA);
    EXPECT_EQ(equips->couldQianghua(1).desc, "铜币不足") << "4 x 100 over 250";
    EXPECT_TRUE(equips->couldQianghua(2).success);
    // Piece 3 costs 500 and also needs a higher player level, as the next test shows, and piece 4
    // is at the top level; with 250 copper both are refused for the money, so that check runs
    // first.
    const auto level = equips->couldQianghua(3);
    EXPECT_EQ(level.code, JudgeResult::CD_UserMoneyNotEnough) << "500 over 250";
    const auto top = equips->couldQianghua(4);
    EXPECT_EQ(top.desc, "铜币不足") << "copper is tested before the top level";
}

TEST_F(EquipModelTest, StrengthenLevelAndTopLevelRefusals) {
    enterWith({.cards = {card(1, 501, 1)}, .equips = {piece(3, 2001, 2), piece(4, 2001, 3)}, .money = 5000});
    const auto level = equips->couldQianghua(3);
    EXPECT_EQ(level.code, JudgeResult::CD_UserLevelNotEnough);
    // The refusal carries the required player level as an int32; any_cast throws if another type
    // is stored.
    EXPECT_EQ(std::any_cast<std::int32_t>(level.data), 6);
    EXPECT_EQ(equips->couldQianghua(4).desc, "装备已强化至最高等级");
}

TEST_F(EquipModelTest, AStepCostBeyondThirtyTwoBitsIsHeldNotWrapped) {
    // 4 x 2e9 would wrap to a negative cost that any copper passes.
    xmldata::XMLDataManager::parseXml(xmldata::test::FixtureTable({{{"id", "1"},
                                                                    {"money_price", "2000000000"},
                                                                    {"sell_price", "2000000000"},
                                                                    {"star5", "4"},
                                                                    {"need_lv", "1"}},
                                                                   {{"id", "2"}, {"need_lv", "1"}}}),
                                      "equipEnhance");
    enterWith({.cards = {card(1, 501, 1)}, .equips = {piece(1, 2002, 1)}, .money = 5000});
    const auto view = equips->getEquipDataById(1);
    // The product of 8,000,000,000 cut to 32 bits would be -589,934,592. Held at the largest int,
    // the cost exceeds the 5000 copper and the refusal below stands.
    EXPECT_EQ(EquipModel::computeQianghuaCost(*view), 2147483647);
    EXPECT_EQ(EquipModel::computeSellPrice(*view), 2147483647);
    EXPECT_EQ(equips->couldQianghua(1).desc, "铜币不足");
}

TEST_F(EquipModelTest, RerollTouchesTheThreeOtherStatsWithItsCapAndCosts) {
    auto full = piece(2, 2001, 1);
    full.hpXilian = 6;
    full.defXilian = 4;
    // A trap value: atk is the weapon's main stat, so these 50 must not count towards the cap.
    full.atkXilian = 50;
    enterWith({.cards = {card(1, 501, 1)},
               .equips = {piece(1, 2001, 2), full},
               .items = {item(1004, 5)},
               .money = 1000,
               .cash = 10});
    const auto view = equips->getEquipDataById(1);
    EXPECT_EQ(EquipModel::getAttachedAtrArray(*view), (std::vector<std::string>{"hp", "def", "speed"}));
    // Level 1 allows 10 and the further level adds 5.
    EXPECT_EQ(EquipModel::getCouldAddAttrMax(*view), 15);
    EXPECT_EQ(EquipModel::getOnlyXilianshiBeishu(), 3);
    EXPECT_EQ(EquipModel::getCostByXilianWay(*view, 1), (models::EquipXilianCostData{6, 0, 0}));
    EXPECT_EQ(EquipModel::getCostByXilianWay(*view, 3), (models::EquipXilianCostData{2, 0, 20}));
    EXPECT_EQ(EquipModel::getCostByXilianWay(*view, 7), models::EquipXilianCostData{});
    // Six stones, 2 x 3, against the 5 held. Way 3 below needs only 2 stones but 20 cash against
    // 10.
    EXPECT_EQ(EquipModel::couldXilian(*view, 1).desc, "洗练石不足");
    EXPECT_TRUE(EquipModel::couldXilian(*view, 7).success) << "another way costs nothing";
    EXPECT_EQ(EquipModel::couldXilian(*view, 3).code, JudgeResult::CD_CashNotEnough);
    // The main stat's bonus does not count; 6 + 4 reach the cap of 10.
    const auto atCap = equips->getEquipDataById(2);
    // The cap refuses at equality, 6 + 4 = 10, and all four ways give that refusal, the free one
    // too, so it is tested before stones and cash.
    for (const int way : {1, 2, 3, 7})
        EXPECT_EQ(EquipModel::couldXilian(*atCap, way).desc, "洗练超过上限值，请提高装备等级") << way;
}

TEST_F(EquipModelTest, AStrengthenRaisesTheRerollCapByItsStepPerLevel) {
    auto full = piece(2, 2001, 1);
    full.hpXilian = 6;
    full.defXilian = 4;
    enterWith({.cards = {card(1, 501, 1)}, .equips = {full}});
    // Way 7 costs nothing, so only the cap can refuse here.
    EXPECT_EQ(EquipModel::couldXilian(*equips->getEquipDataById(2), 7).desc,
              "洗练超过上限值，请提高装备等级");
    equipsReply({[] {
        msg::EquipS2C e;
        e.id = 2;
        e.level = 2;
        return e;
    }()});
    // The partial reply kept the bonuses of 6 and 4; their sum of 10 now lies under the cap.
    const auto stronger = equips->getEquipDataById(2);
    EXPECT_EQ(EquipModel::getCouldAddAttrMax(*stronger), 15) << "10 + 5 for the one level gained";
    EXPECT_TRUE(EquipModel::couldXilian(*stronger, 7).success);
}

TEST_F(EquipModelTest, RerollStonesCapAndBonusSumAreHeldNotWrapped) {
    // 1e9 stones x 3 wraps to -1,294,967,296 at 32 bits, which no stones held would pass;
    // a cap of 42 + 2 x 2e9 wraps below 0, which every sum would reach.
    xmldata::XMLDataManager::parseXml(xmldata::test::FixtureTable({{{"id", "3"},
                                                                    {"shangxian", "42"},
                                                                    {"shangxian_up", "2000000000"},
                                                                    {"cost_cash", "20"},
                                                                    {"cost_shi", "1000000000"}}}),
                                      "xilian");
    // Two bonuses of 2e9 wrapped at 32 bits would sum to -294,967,296 and pass as below the cap of
    // 42.
    auto big = piece(2, 2001, 1);
    big.hpXilian = 2000000000;
    big.defXilian = 2000000000;
    enterWith({.cards = {card(1, 501, 1)}, .equips = {piece(1, 2001, 1), big, piece(3, 2001, 3)}});
    // Read after the entry, which reads the other constants.
    xmldata::XMLDataManager::parseXml(
        xmldata::test::FixtureTable(
            {{{"id", "xilianshi_id"}, {"value", "1004"}}, {{"id", "xilian_beishu"}, {"value", "3"}}}),
        "const");
    const auto view = equips->getEquipDataById(1);
    EXPECT_EQ(EquipModel::getCostByXilianWay(*view, 1).xilianshi, 2147483647);
    EXPECT_EQ(EquipModel::couldXilian(*view, 1).desc, "洗练石不足");
    // {2e9, 2e9, 0} sums far above the cap of 42.
    EXPECT_EQ(EquipModel::couldXilian(*equips->getEquipDataById(2), 2).desc,
              "洗练超过上限值，请提高装备等级");
    const auto high = equips->getEquipDataById(3);
    // Level 3 adds the step twice: 42 + 4,000,000,000 is held at the largest int.
    EXPECT_EQ(EquipModel::getCouldAddAttrMax(*high), 2147483647);
    EXPECT_TRUE(EquipModel::couldXilian(*high, 7).success) << "no bonus yet: room under the held cap";
}

TEST_F(EquipModelTest, TheStonesOnlyWayMultipliesByTheTruncatedFactorAndAPieceWithoutMainStatKeepsAtk) {
    enterWith({.cards = {card(1, 501, 1)}, .equips = {piece(1, 2002, 1)}});
    const auto view = equips->getEquipDataById(1);
    ASSERT_TRUE(view);
    // The 5-star row costs 4 stones a re-roll.
    for (const auto& [factor, stones] :
         std::vector<std::pair<std::string, int>>{{"2.5", 8}, {"4", 16}, {"0.9", 0}}) {
        xmldata::XMLDataManager::parseXml(
            xmldata::test::FixtureTable(
                {{{"id", "xilianshi_id"}, {"value", "1004"}}, {{"id", "xilian_beishu"}, {"value", factor}}}),
            "const");
        // The factor loses its fraction before it multiplies: 2.5 gives 2 x 4 = 8, not 10, and 0.9
        // gives 0, which makes the way cost no stones.
        EXPECT_EQ(EquipModel::getCostByXilianWay(*view, 1).xilianshi, stones) << factor;
    }
    // Without a main stat the last of the four is dropped.
    xmldata::XMLDataManager::parseXml(
        xmldata::test::FixtureTable({{{"id", "2002"}, {"type", "yishan"}, {"star", "5"}, {"name", "plain"}}}),
        "equip");
    const auto plain = equips->getEquipDataById(1);
    ASSERT_TRUE(plain);
    // The candidates are atk, hp, def and speed, and a weapon's main stat atk is taken out. With
    // none named, three entries are still kept, so speed falls away.
    EXPECT_EQ(EquipModel::getAttachedAtrArray(*plain), (std::vector<std::string>{"atk", "hp", "def"}));
}

TEST_F(EquipModelTest, OwnerChangesMoveTheSlotsOfFollowedPiecesOnly) {
    enterWith({.cards = {card(1, 501, 1), card(2, 501, 1)}, .equips = {piece(1, 2001, 1, 1)}});
    EXPECT_EQ(cardVo(1)->wuqiId(), 1);
    std::vector<std::string> order;
    // Both listeners append to one list, which records that card 1 is emptied before card 2 is
    // filled.
    cardVo(1)->update_SN.add([&] { order.push_back("A:" + std::to_string(cardVo(1)->wuqiId())); });
    cardVo(2)->update_SN.add([&] { order.push_back("B:" + std::to_string(cardVo(2)->wuqiId())); });
    equipsReply({piece(1, 2001, 1, 2)});
    EXPECT_EQ(order, (std::vector<std::string>{"A:-1", "B:1"}));
    // Arriving later: with 0 not followed, with 1 followed; -1 stops it.
    equipsReply({piece(5, 2004, 1, 0, 0), piece(6, 2004, 1, 0, 1)});
    // Both pieces now name card 1; piece 6, announced with 1, takes the slot that piece 1 left.
    equipsReply({piece(5, 2004, 1, 1), piece(6, 2004, 1, 1)});
    EXPECT_EQ(cardVo(1)->wuqiId(), 6);
    equipsReply({piece(6, 2004, 1, 1, -1)});
    // Piece 6 was released by the -1 before, so naming card 2 leaves that card's slot with piece
    // 1.
    equipsReply({piece(6, 2004, 1, 2, -1)});
    EXPECT_EQ(cardVo(2)->wuqiId(), 1) << "an unfollowed piece moves no slot";
}

}  // namespace
