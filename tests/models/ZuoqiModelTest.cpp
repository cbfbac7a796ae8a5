/*
 * Checks the mount list, the level-up and release checks, and how mounts fill the stable slots.
 * Mounts enter through enterWith() or a later petsReply(); the mount model answers for the list,
 * while the slots are read from the user model, so both must agree after a reply. Refusals are
 * compared by text, or by code where the mount is unknown.
 */
#include "models/ZuoqiModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "GrowthFixture.h"
#include "gamevo/PetVO.h"
#include "models/LanweiData.h"
#include "models/UserModel.h"
#include "models/ZuoqiData.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::JudgeResult;
using models::ZuoqiModel;

class ZuoqiModelTest : public models::test::GrowthFixture {
protected:
    std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& v : zuoqi->zuoqidataArray()) out.push_back(v->petVo->id());
        return out;
    }
    // Mount ids in slot order, with 0 for an empty slot.
    std::vector<int> stable() {
        std::vector<int> out;
        for (const auto& slot : user->lanweiDataArray()) out.push_back(slot->petId);
        return out;
    }
};

TEST_F(ZuoqiModelTest, NoMountsMeansAnEmptyList) {
    enterWith({.cards = {card(1, 501, 1)}});
    EXPECT_FALSE(zuoqi->hasZuoqi());
    // A null row is accepted and counts as no bonus.
    EXPECT_EQ(zuoqi->getAddValueNum(nullptr, 3), 0);
}

TEST_F(ZuoqiModelTest, StoreOrderRateStatAndDescription) {
    // Mount 5 carries the modify type -1, so it is released and missing from the list; the others
    // keep the order they were sent in, not id order.
    enterWith({.cards = {card(1, 501, 1)}, .pets = {pet(9, 1, 3), pet(2, 4, 1), pet(5, 2, 1, 0, -1)}});
    EXPECT_EQ(ids(), (std::vector<int>{9, 2}));
    const auto row = xmldata::XMLDataManager::getPetById(1);
    EXPECT_NEAR(zuoqi->getAddValueNum(row.get(), 3), 0.07, 1e-12);
    EXPECT_EQ(ZuoqiModel::getAddShuxing(*row), "atk");
    EXPECT_EQ(zuoqi->getPetDesc(1, 3), "提升7%属性");
    EXPECT_EQ(zuoqi->getPetDesc(4, 1), "提升1%属性") << "0.5 rounds up";
    EXPECT_EQ(zuoqi->getPetDesc(1, 4), "超过最大等级");
}

TEST_F(ZuoqiModelTest, ReleaseRefundAndChecks) {
    enterWith({.cards = {card(1, 501, 1)},
               .pets = {pet(1, 1, 1), pet(2, 1, 3, 1), pet(3, 2, 2), pet(4, 2, 1)},
               .items = {item(7001, 2)},
               .money = 1000});
    // Both mounts are of kind 1: level 1 refunds 5, and level 3 refunds 10 more.
    EXPECT_EQ(zuoqi->computeFangshengItemNum(*zuoqi->getZuoqiDataById(1)), 5);
    EXPECT_EQ(zuoqi->computeFangshengItemNum(*zuoqi->getZuoqiDataById(2)), 5 + 10);
    EXPECT_EQ(zuoqi->couldSellZuoqi(2).desc, "正在栏位中，不能出售");
    EXPECT_TRUE(zuoqi->couldSellZuoqi(1).success);
    EXPECT_EQ(zuoqi->couldLevelup(2).desc, "已经升至最高等级") << "the top level before pills and copper";
    // Two pills are too few to leave level 2 but enough to leave level 1.
    EXPECT_EQ(zuoqi->couldLevelup(3).desc, "兽魂丹数量不足");
    EXPECT_TRUE(zuoqi->couldLevelup(4).success);
    EXPECT_EQ(zuoqi->couldLevelup(42).code, JudgeResult::ERROR_DATA);
    EXPECT_EQ(zuoqi->couldSellZuoqi(42).code, JudgeResult::ERROR_DATA);
}

TEST_F(ZuoqiModelTest, CopperShortRefusesTheLevelUp) {
    // Nine pills get past the pill check, so the copper check can answer; 1999 is just short.
    enterWith({.cards = {card(1, 501, 1)}, .pets = {pet(3, 2, 2)}, .items = {item(7001, 9)}, .money = 1999});
    EXPECT_EQ(zuoqi->couldLevelup(3).desc, "铜币不足");
}

TEST_F(ZuoqiModelTest, SameKindRuleCountsEverySlot) {
    enterWith({.cards = {card(1, 501, 1)}, .pets = {pet(1, 1, 1, 1), pet(2, 1, 1), pet(3, 2, 1)}});
    EXPECT_FALSE(ZuoqiModel::checkIfHasSameZuoqi(*zuoqi->getZuoqiDataById(1))) << "a slotted mount may move";
    // Mount 2 has no slot, and mount 1 of the same kind holds one, so it is blocked.
    EXPECT_TRUE(ZuoqiModel::checkIfHasSameZuoqi(*zuoqi->getZuoqiDataById(2)));
    EXPECT_FALSE(ZuoqiModel::checkIfHasSameZuoqi(*zuoqi->getZuoqiDataById(3)));
}

TEST_F(ZuoqiModelTest, TheStableIsReplacedBeforeTheChangeSignal) {
    enterWith({.cards = {card(1, 501, 1)}, .pets = {pet(1, 1, 1, 1), pet(2, 2, 1)}});
    EXPECT_EQ(stable(), (std::vector<int>{1, 0, 0, 0}));
    std::vector<int> seen;
    // Copies the slots at the moment the signal fires, which shows whether they were updated
    // before it.
    zuoqi->modelUpdata_SN.add([&] { seen = stable(); });
    petsReply({pet(1, 1, 1, 0), pet(2, 2, 1, 3)});
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(zuoqi->getZuoqiDataById(2)->petVo->posId(), 3);
    // The reply names only mount 2, so mount 1 stays in the list while the released one leaves
    // both list and slot.
    petsReply({pet(2, 2, 1, 3, -1)});
    EXPECT_EQ(stable(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ids(), (std::vector<int>{1}));
}

}  // namespace
