/*
 * Feeds cards, skills and items in through replies and checks what the skill model, its SkillData
 * rows and the card model's kind check make of them. Each test starts with enterWith; a later
 * skillsReply merges changes, and for followed skills it also moves the skill fields of the cards.
 * The experience sums share one cumulative table that is built once and held until destory(), so a
 * newly loaded upgrade table has no effect on them before that call.
 */
#include "models/SkillModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/SkillVO.h"
#include "models/CardModel.h"
#include "models/SkillData.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::CardModel;
using models::JudgeResult;
using models::SkillModel;

class SkillModelTest : public models::test::GrowthFixture {
protected:
    // Gives the skills' own ids, not their kinds, in the order the model lists them.
    std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& v : skills->getSkillsArray()) out.push_back(v->skillVo->id());
        return out;
    }
    std::shared_ptr<gamevo::CardVO> cardVo(double id) {
        return gamevo::GameVOManager::getInstance().getCardVOByid(id);
    }
};

TEST_F(SkillModelTest, ArmedFirstThenHigherLevelThenLowerKind) {
    // Skill 2 leads because it is armed, though it is level 1. Skills 3 and 1 share level 3, so
    // kind 1001 goes before 1002, and 4 is last. Skill 5, sent with -1, and skill 6, whose kind
    // has no row, are left out.
    enterWith({.cards = {card(1, 501, 10)},
               .skills = {skillOf(1, 1002, 3), skillOf(2, 1001, 1, 1, 1), skillOf(3, 1001, 3),
                          skillOf(4, 1004, 1), skillOf(5, 1001, 1, 0, 0, -1), skillOf(6, 9999, 1)}});
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(errors.size(), 1u) << "the skill without a row, logged once";
    skills->getSkillsArray();
    // Kinds come without repeats and from unarmed skills alone: 1001 is here because of skill 3,
    // not because of the armed skill 2.
    EXPECT_EQ(SkillModel::getNotEquipSkillXmlIds(), (std::vector<int>{1001, 1002, 1004}));
    EXPECT_EQ(skills->couldSellSkill(2).code, JudgeResult::CD_IsOnUsing);
    EXPECT_TRUE(skills->couldSellSkill(3).success);
    EXPECT_EQ(skills->couldSellSkill(5).code, JudgeResult::ERROR_DATA);
    // (100 + 200) x 0.5 + 20.
    EXPECT_EQ(skills->getSkillDataById(3)->tunshiExp, 170);
}

TEST_F(SkillModelTest, ArmableMarkCountsExpSkillsAndNoSkillsShowNone) {
    // Card 1 is level 10 and has a third position free, but the spare skills 3 and 4 are of the
    // kinds it already carries. Card 2 carries none, so the same spares do for it.
    enterWith({.cards = {card(1, 501, 10), card(2, 501, 10)},
               .skills = {skillOf(1, 1001, 1, 1, 1), skillOf(2, 1002, 1, 1, 2), skillOf(3, 1001, 1),
                          skillOf(4, 1002, 1)}});
    EXPECT_FALSE(SkillModel::checkIfHasSkillCouldEquip(*cardVo(1)));
    EXPECT_TRUE(SkillModel::checkIfHasSkillCouldEquip(*cardVo(2)));
    skillsReply({skillOf(7, 1003, 1, 0, 0, 1)});
    EXPECT_TRUE(SkillModel::checkIfHasSkillCouldEquip(*cardVo(1))) << "an unarmed \"exp\" skill counts";
}

TEST_F(SkillModelTest, NoSkillsMeansNoMark) {
    enterWith({.cards = {card(1, 501, 10)}});
    EXPECT_TRUE(skills->getSkillsArray().empty());
    EXPECT_FALSE(SkillModel::checkIfHasSkillCouldEquip(*cardVo(1)));
}

TEST_F(SkillModelTest, PositionsDescriptionsAndCompose) {
    enterWith({.cards = {card(1, 501, 5)}, .items = {item(5001, 1), item(5002, 1)}});
    EXPECT_EQ(skills->getCardSkillNum(4), 1);
    EXPECT_EQ(skills->getCardSkillNum(5), 2) << "a level equal to the opening level opens it";
    EXPECT_EQ(skills->getCardSkillNum(10), 3) << "10.9 is read as 10";
    // Positions run from 1 to 3; one outside that range gives 0 and does not fail.
    for (const int pos : {0, 4}) EXPECT_EQ(skills->getPosNeedCardLevel(pos), 0);
    EXPECT_EQ(skills->getPosNeedCardLevel(2), 5);
    EXPECT_EQ(skills->getSkillDescByXidAndLevel(1001, 3), "伤害20点，再加20");
    EXPECT_EQ(skills->getSkillDescByXidAndLevel(1001, 4), "已升至最高等级");
    const auto row = xmldata::XMLDataManager::getSkillById(1001);
    EXPECT_EQ(SkillModel::couldHecheng(*row).desc, "打造碎片不足");
}

TEST_F(SkillModelTest, OneSkillOfAKindPerCard) {
    enterWith({.cards = {card(1, 501, 10)},
               .skills = {skillOf(1, 1001, 1, 1, 1), skillOf(2, 1001, 2), skillOf(3, 1002, 1)}});
    const auto& c = *cardVo(1);
    // Arguments are the position, the skill id and the card. Skill 2 is meant for position 3, but
    // skill 1 of the same kind 1001 already sits at position 1.
    EXPECT_TRUE(CardModel::checkHasSkillThisKind(3, 2, c)) << "same row at position 1";
    EXPECT_TRUE(CardModel::checkHasSkillThisKind(3, 1, c)) << "the very skill being placed";
    // The position being filled is left out of the search, so skill 2 may take the place of skill
    // 1.
    EXPECT_FALSE(CardModel::checkHasSkillThisKind(1, 2, c)) << "replacing the kind-mate itself";
    EXPECT_FALSE(CardModel::checkHasSkillThisKind(2, 3, c));
    EXPECT_TRUE(CardModel::checkHasSkillThisKind(2, 99, c)) << "an unknown skill refuses";
}

TEST_F(SkillModelTest, PlacementTextCoversOpenPositionsOnly) {
    enterWith({.cards = {card(1, 501, 5)}, .skills = {skillOf(1, 1001, 1, 1, 1), skillOf(3, 1002, 1)}});
    auto c = cardVo(1);
    c->setSkillId3(9);  // a stale field of a closed position is not sent
    // cachePosId is the target position and must be set before the text is asked for. The text
    // maps skill id to position, both as strings.
    skills->cachePosId = 2;
    EXPECT_EQ(skills->getArmPlacementText(*c, 3), R"({"1":"1","3":"2"})");
    // Skill 3 now takes position 1, so skill 1 drops out of the text altogether.
    skills->cachePosId = 1;
    EXPECT_EQ(skills->getArmPlacementText(*c, 3), R"({"3":"1"})");
}

TEST_F(SkillModelTest, FollowedSkillsMoveTheCardFieldsAfterEveryFill) {
    enterWith({.cards = {card(1, 501, 10)}, .skills = {skillOf(1, 1001, 1, 1, 1)}});
    auto c = cardVo(1);
    EXPECT_EQ(c->skillId1(), 1);
    std::vector<std::string> seen;
    // Notes both fields at each signal, so steps in between show up as well as the end state.
    c->update_SN.add(
        [&] { seen.push_back(std::to_string(c->skillId1()) + "," + std::to_string(c->skillId2())); });
    // Moving from position 1 to 2 clears first and sets afterwards, with a signal for each. A
    // listener therefore sees the card without the skill for a moment.
    skillsReply({skillOf(1, 1001, 1, 1, 2)});
    EXPECT_EQ(seen, (std::vector<std::string>{"-1,-1", "-1,1"}));
    seen.clear();
    skillsReply({skillOf(1, 1001, 2, 1, 2)});
    EXPECT_EQ(seen.size(), 2u) << "an upgrade clears and sets the same field";
    EXPECT_EQ(c->skillId2(), 1);
    // A skill arriving later with 0 is not followed; with 1 it is; -1 stops it.
    skillsReply({skillOf(5, 1002, 1, 0, 0, 0), skillOf(6, 1004, 1, 0, 0, 1)});
    // Both skills are now armed on card 1, but just skill 6 reaches its field; skill 5 came with 0
    // and leaves position 3 at -1.
    skillsReply({skillOf(5, 1002, 1, 1, 3), skillOf(6, 1004, 1, 1, 1)});
    EXPECT_EQ(c->skillId3(), -1);
    EXPECT_EQ(c->skillId1(), 6);
    skillsReply({skillOf(6, 1004, 1, 1, 1, -1)});
    skillsReply({skillOf(6, 1004, 1, 1, 3, -1)});
    EXPECT_EQ(c->skillId3(), -1);
}

// The fixture's levels need 100, 200 and 300: C = 0, 100, 300, 600.
TEST_F(SkillModelTest, ALevelOfATotalReadsTheCumulativeTable) {
    enterWith({});
    using models::SkillData;
    using L = models::SkillLevelExp;
    // Each result is the level, the experience inside it and what the level needs. 599 is level 3,
    // which starts at 300, with 299 of 300 gained. From 600 on the top level shows 0 of 0 and the
    // surplus is dropped; a negative total reads as 0.
    const std::pair<std::int64_t, L> cases[] = {
        {0, {1, 0, 100}},     {99, {1, 99, 100}}, {100, {2, 0, 200}},          {300, {3, 0, 300}},
        {599, {3, 299, 300}}, {600, {4, 0, 0}},   {10'000'000'000, {4, 0, 0}}, {-5, {1, 0, 100}},
    };
    for (const auto& [total, at] : cases) EXPECT_EQ(SkillData::getLevelOnTotalExp(total), at) << total;
    EXPECT_EQ(SkillData::getTotalExpOnLevel(1, 0), 0);
    EXPECT_EQ(SkillData::getTotalExpOnLevel(3, 40), 340);
    EXPECT_EQ(SkillData::getTotalExpOnLevel(0, 5), 5) << "no entry before the first";
    EXPECT_EQ(SkillData::getTotalExpOnLevel(9, 0), 600) << "the table's end past the top";
    // 300 + 2147483500 would be 2147483800, beyond the 32-bit maximum, so the sum stops there and
    // does not wrap.
    EXPECT_EQ(SkillData::getTotalExpOnLevel(3, 2'147'483'500), 2'147'483'647) << "held to 32 bits";
}

TEST_F(SkillModelTest, DevourExperienceAndCostOfTheFodder) {
    const auto skill = [](const char* id, const char* type, const char* cost) {
        return xmldata::test::Row{{"id", id}, {"type", type}, {"base_pro", "30"}, {"cost_money", cost}};
    };
    // Loaded before enterWith so that the skills are built on these rows, with a different cost
    // for each kind.
    xmldata::XMLDataManager::parseXml(
        xmldata::test::FixtureTable({skill("1001", "attack", "600"), skill("1101", "exp", "400")}), "skill");
    enterWith({.skills = {skillOf(1, 1001, 3), skillOf(2, 1101, 1), skillOf(3, 1101, 2)}});
    auto main = skills->getSkillDataById(1);
    main->skillVo->setExp(40);
    EXPECT_EQ(main->totalExp(), 340);
    // totalExp follows the changed experience at once, but tunshiExp is checked on a newly made
    // SkillData: 340 x 0.5 = 170, plus base_pro 30.
    EXPECT_EQ(models::SkillData::make(main->skillVo)->tunshiExp, 200) << "int(340 x 0.5) + 30";
    EXPECT_EQ(skills->getSkillDataById(2)->tunshiExp, 30) << "level 1 without experience: base_pro";
    EXPECT_EQ(models::SkillData::calcalTunshiCost({}), 0);
    // Both fodder skills are kind 1101 at 400 each, one at level 1 and one at level 2.
    EXPECT_EQ(models::SkillData::calcalTunshiCost({skills->getSkillDataById(2), skills->getSkillDataById(3)}),
              800)
        << "the kinds' cost, whatever their levels";
    EXPECT_DOUBLE_EQ(models::SkillData::TunshiModulus(), 0.5);
}

TEST_F(SkillModelTest, TheCumulativeTableGoesWithTheModel) {
    enterWith({});
    EXPECT_EQ(models::SkillData::getLevelOnTotalExp(150).level, 2);
    // Two steps of 50 put the totals at 0, 50 and 100, so 150 would be past the end of this table,
    // while the table already built still reads it as level 2.
    xmldata::XMLDataManager::parseXml(
        xmldata::test::FixtureTable(std::vector<xmldata::test::Row>{{{"id", "1"}, {"need_pro", "50"}},
                                                                    {{"id", "2"}, {"need_pro", "50"}}}),
        "skill_upgrade");
    EXPECT_EQ(models::SkillData::getLevelOnTotalExp(150).level, 2) << "kept for the run";
    skills->destory();
    EXPECT_EQ(models::SkillData::getLevelOnTotalExp(150), (models::SkillLevelExp{3, 0, 0}));
    // The total of 150 reads as level 3 above, yet the maximum level of the same two rows is 2, so
    // the two numbers cannot stand in for each other.
    EXPECT_EQ(skills->getMaxSkillLevel(), 2);
}

}  // namespace
