// The equipment, skill and mount models against the devserver's growth
// handlers, frame by frame on the virtual clock: pieces and skills armed and
// removed, skills composed, upgraded and sold, mounts levelled, released,
// placed and removed, with the cards' slots and stats read after each reply.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CardLineFixture.h"
#include "devserver/BattleSides.h"
#include "devserver/EquipOps.h"
#include "devserver/GameServer.h"
#include "devserver/PetOps.h"
#include "devserver/SkillOps.h"
#include "gamevo/CardVO.h"
#include "gamevo/ChuzhenVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "gamevo/PetVO.h"
#include "gamevo/SkillVO.h"
#include "gamevo/UserVO.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/CardCountModel.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "models/ChuzhenRequest.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/LanweiData.h"
#include "models/NvpuModel.h"
#include "models/SkillData.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "util/GameSession.h"
#include "xmldata/XMLDataManager.h"

namespace {

using devserver::GameServer;
using models::ChuzhenRequest;
using net::C2SEmitter;

// The default player: cards 1001 (kind 101, level 20, element 1, pieces 1 and 2, skill 1 at
// position 1) and 1002 (201, level 8, element 2, piece 3, skill 2) deployed, 1004 (301, level 5);
// piece 4 (kind 2004, a weapon) and skills 3 and 4 unused; mount 1 (kind 1, level 2) in stable
// slot 1, mount 2 (kind 2) in none; slots 1 and 2 open; 5 soul pills, one of each skill page.

class GrowthHandlersLineTest : public CardLineFixture {
public:
    void SetUp() override {
        startLine({"const", "level", "vip", "kapai", "kapai_exp", "jiban", "jinhua", "equip", "equipEnhance",
                   "xilian", "skill", "skill_upgrade", "pet", "pet_upgrade", "shoulan", "item"});
    }

    // The growth models after the card models, as the core module maps them.
    void registerModels() override {
        // The base call comes first, so the card models are in the map before the growth models
        // are added and looked up.
        CardLineFixture::registerModels();
        auto& map = lightmvc::Context::getInsance().modelMap();
        map.map<models::EquipModel>();
        map.map<models::SkillModel>();
        map.map<models::ZuoqiModel>();
        equips = lightmvc::Context::getInjectInstance<models::EquipModel>();
        skills = lightmvc::Context::getInjectInstance<models::SkillModel>();
        zuoqi = lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
    }

    models::EquipModel* equips = nullptr;
    models::SkillModel* skills = nullptr;
    models::ZuoqiModel* zuoqi = nullptr;

    // Looks the card up anew on each call, so a test reads the state after the latest reply. stats
    // needs a card the player owns, since it reads the result directly.
    std::shared_ptr<gamevo::CardVO> card(double id) {
        return gamevo::GameVOManager::getInstance().getCardVOByid(id);
    }
    // The stats of an owned card from its current slots and element.
    models::CardProperty stats(double id) {
        const auto c = card(id);
        // The stats come from kind, level, the three worn pieces and the element; stabled mounts
        // count through the element.
        return models::CardModel::ComputeCardProperty(c->xid(), c->level(), c->wuqiId(), c->yishanId(),
                                                      c->shoushiId(), c->wuxing());
    }
    std::pair<std::string, std::int32_t> lastCode() const {
        // With no code received yet the answer is empty text and 0, so back is not called on an
        // empty list.
        return codes.empty() ? std::make_pair(std::string(), 0) : codes.back();
    }
    // The mount id of each stable slot in order, 0 for an empty one; index 0 is slot 1.
    std::vector<int> stable() {
        std::vector<int> out;
        for (const auto& slot : lightmvc::Context::getInjectInstance<models::UserModel>()->lanweiDataArray())
            out.push_back(slot->petId);
        return out;
    }
    std::int32_t itemNum(int xid) {
        const auto record = gamevo::GameVOManager::getInstance().getItemVOByxid(xid);
        // An item without a record counts as 0, the same as one used up.
        return record ? record->num() : 0;
    }
    std::int32_t money() { return gamevo::GameVOManager::getInstance().user()->userMoney(); }
};

// Three rules on slots: a new weapon pushes out the old one, a piece sits on one card at a time,
// and a refused request changes nothing.
TEST_F(GrowthHandlersLineTest, PiecesMoveBetweenCardsAndTheStatsFollowTheSlots) {
    enterGame();
    const auto before = stats(1001);
    net::C2SEmitter::zhuanbeiEquip(1001, 4);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("CardArmEquiphandler"), 1));
    EXPECT_EQ(card(1001)->wuqiId(), 4) << "the weapon put on replaces the one taken off";
    EXPECT_FALSE(equips->getEquipDataById(1)->isWorn());
    // The new weapon must add at least 120 - 60 = 60 attack over the old one.
    EXPECT_GE(stats(1001).attack - before.attack, 120 - 60) << "a level-1 2004 for a level-3 2001";
    EXPECT_EQ(equips->getEquipsNotEquipByType("wuqi").size(), 1u);

    // Another card takes it: the first card's slot empties.
    net::C2SEmitter::zhuanbeiEquip(1002, 4);
    settle();
    // -1 marks an empty slot. Piece 1 does not come back by itself, so card 1001's attack falls
    // below where it started.
    EXPECT_EQ(card(1001)->wuqiId(), -1);
    EXPECT_EQ(card(1002)->wuqiId(), 4);
    EXPECT_LT(stats(1001).attack, before.attack);

    net::C2SEmitter::xiezaiEquip(1002, 3);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("CardRemoveEquipHandler"), 1));
    EXPECT_EQ(card(1002)->shoushiId(), -1);

    // Refused: a piece the card does not wear, a card not owned.
    net::C2SEmitter::xiezaiEquip(1001, 4);
    settle();
    EXPECT_EQ(lastCode().second, devserver::kEquipInvalidCode);
    net::C2SEmitter::zhuanbeiEquip(777, 1);
    settle();
    EXPECT_EQ(lastCode().second, devserver::kEquipInvalidCode);
    EXPECT_EQ(card(1002)->wuqiId(), 4);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GrowthHandlersLineTest, SkillsAreArmedRemovedComposedUpgradedAndSold) {
    enterGame();
    // getArmPlacementText takes the target position from here; skill 3 goes to position 2.
    skills->cachePosId = 2;
    ASSERT_FALSE(models::CardModel::checkHasSkillThisKind(2, 3, *card(1001)));
    net::C2SEmitter::equipSkill(1001, skills->getArmPlacementText(*card(1001), 3));
    settle();
    // The keys are skill ids and the values positions. The text holds the card's whole placement,
    // so skill 1 at position 1 is sent along with skill 3 at position 2.
    EXPECT_EQ(game->requests().back().cards.front().buzhenSkills.value(), R"({"1":"1","3":"2"})");
    EXPECT_EQ(lastCode(), std::make_pair(std::string("SkillArmHandler"), 1));
    EXPECT_EQ(card(1001)->skillId1(), 1);
    EXPECT_EQ(card(1001)->skillId2(), 3);
    EXPECT_EQ(skills->getSkillsArray().front()->skillVo->cardId(), 1001) << "armed skills first";

    // Position 3 is closed below level 40; the server refuses it too.
    net::C2SEmitter::equipSkill(1001, R"({"4":"3"})");
    settle();
    EXPECT_EQ(lastCode().second, devserver::kSkillInvalidCode);

    net::C2SEmitter::removeSkill(1001, 3);
    settle();
    EXPECT_EQ(card(1001)->skillId2(), -1);
    EXPECT_EQ(card(1001)->skillId1(), 1);

    // 1001 is a skill kind here, not the card. The player holds one of each page, so composing
    // works once and the same check then fails for lack of them.
    const auto row = xmldata::XMLDataManager::getSkillById(1001);
    ASSERT_TRUE(models::SkillModel::couldHecheng(*row).success);
    skills->skillHecheng(1001);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("SkillComposeUpgradeHandler"), 1));
    // The starting skills are 1 to 4, so the composed one gets id 5.
    EXPECT_NE(skills->getSkillDataById(5), nullptr);
    EXPECT_EQ(models::SkillModel::couldHecheng(*row).desc, "打造碎片不足");

    skills->upgradeSkill(3, {5});
    settle();
    EXPECT_EQ(lastCode().second, models::SkillModel::ErrorCode_SKILL_UPGRADE_Success);
    // A composed level-1 skill gives int(0 x 0.8) + 60: short of level 1's 100.
    EXPECT_EQ(skills->getSkillDataById(3)->skillVo->level(), 1);
    EXPECT_EQ(skills->getSkillDataById(3)->totalExp(), 60);
    EXPECT_EQ(skills->getSkillDataById(5), nullptr) << "the fodder is gone";

    // Forces the next upgrade to fail. Skill 1 keeps its place on the card, at level 2.
    game->editPlayer([](devserver::PlayerState& p) { p.failNextSkillUpgrade = true; });
    skills->upgradeSkill(1, {4});
    settle();
    EXPECT_EQ(lastCode().second, models::SkillModel::ErrorCode_SKILL_UPGRADE_FAILED);
    EXPECT_EQ(skills->getSkillDataById(1)->skillVo->level(), 2);
    EXPECT_EQ(card(1001)->skillId1(), 1);

    // An armed skill is refused by the client and the server alike; a free one sells.
    EXPECT_EQ(skills->couldSellSkill(1).code, models::JudgeResult::CD_IsOnUsing);
    skills->sellSkill(1);
    settle();
    EXPECT_EQ(lastCode().second, devserver::kSkillInvalidCode);
    // Read after the refused sale, so the 300 copper belongs to skill 3 alone.
    const auto copper = money();
    skills->sellSkill(3);
    settle();
    EXPECT_EQ(money(), copper + 300);
    EXPECT_EQ(skills->getSkillDataById(3), nullptr);
    EXPECT_TRUE(errors.empty());
}

// The stand-in's fighters carry the stats the client's card screens compute,
// as the pieces, the mounts and the line-up change.
TEST_F(GrowthHandlersLineTest, TheStandInsFightersCarryTheStatsTheClientComputes) {
    enterGame();
    // Compares the client's and the server's stats card by card, at the moment named by when.
    const auto expectSame = [this](const char* when) {
        SCOPED_TRACE(when);
        devserver::PlayerState player;
        // editPlayer serves to read here: the callback copies the server's player out and changes
        // nothing.
        game->editPlayer([&player](devserver::PlayerState& p) { player = p; });
        for (const msg::CardS2C& c : player.cards) {
            // Cards marked with a negative modifyType are left out of the comparison.
            if (c.modifyType.value() < 0) continue;
            const double id = c.id->toNumber();
            SCOPED_TRACE(std::to_string(static_cast<std::int64_t>(id)));
            const models::CardProperty client = stats(id);
            const devserver::CardStats served = devserver::cardStats(player, c.id->value());
            // Compared for equality, with no tolerance, so both sides must also round alike.
            EXPECT_EQ(served.atk, client.attack);
            EXPECT_EQ(served.def, client.defense);
            EXPECT_EQ(served.hp, client.blood);
            EXPECT_EQ(served.speed, client.speed);
        }
    };
    expectSame("as the player enters");
    C2SEmitter::zhuanbeiEquip(1002, 4);
    settle();
    zuoqi->levelUppet(1);
    settle();
    // Asserted first, because expectSame would prove little if the changes had not happened.
    ASSERT_EQ(card(1002)->wuqiId(), 4);
    ASSERT_EQ(zuoqi->getZuoqiDataById(1)->petVo->level(), 3);
    expectSame("a weapon moved and the mount levelled up");
    zuoqi->zuoqiRemove(1);
    settle();
    // success is the client's answer at the time of the call; the line-up is read after the reply,
    // hence the settle.
    ASSERT_TRUE(ChuzhenRequest::xiexia({1002}).success);
    settle();
    ASSERT_EQ(stable().front(), 0);
    for (const auto& [slot, id] : lineUp()) ASSERT_NE(id, 1002) << slot;
    expectSame("the mount out of the stable, the bond's second card off the line-up");
    EXPECT_TRUE(errors.empty());
}

// The soul pills can be followed through the test: 5 at the start, 2 spent on reaching level 3, 3
// on the failed try, then 11 back from the release.
TEST_F(GrowthHandlersLineTest, MountsLevelUpMoveAndLeaveAndTheStatsFollowTheStable) {
    enterGame();
    EXPECT_EQ(stable().front(), 1);
    // -1 leaves the three piece slots empty and element 7 gets no mount bonus here, so the two
    // results differ by what mount 1 adds.
    const auto plain = models::CardModel::ComputeCardProperty(101, 20, -1, -1, -1, 7);
    const auto withMount = models::CardModel::ComputeCardProperty(101, 20, -1, -1, -1, 1);
    EXPECT_GT(withMount.attack, plain.attack) << "mount kind 1 serves element 1";

    ASSERT_TRUE(zuoqi->couldLevelup(1).success);
    const auto copper = money();
    zuoqi->levelUppet(1);
    settle();
    // Levelling up has its own success code, 1101, where placing a mount in a slot answers 1.
    EXPECT_EQ(lastCode(), std::make_pair(std::string("PetLevelUpHandler"), 1101));
    EXPECT_EQ(zuoqi->getZuoqiDataById(1)->petVo->level(), 3);
    EXPECT_EQ(money(), copper - 2000);
    EXPECT_EQ(itemNum(3101), 3);
    EXPECT_GE(models::CardModel::ComputeCardProperty(101, 20, -1, -1, -1, 1).attack, withMount.attack);

    // One scripted outcome, false: the try fails, the level stays 3 and the pills are spent all
    // the same, from 3 down to 0.
    game->editPlayer([](devserver::PlayerState& p) { p.petRules.levelUpOutcomes = {false}; });
    zuoqi->levelUppet(1);
    settle();
    EXPECT_EQ(lastCode().second, models::ZuoqiModel::LevelUpCode_Failed);
    EXPECT_EQ(zuoqi->getZuoqiDataById(1)->petVo->level(), 3);
    EXPECT_EQ(itemNum(3101), 0);
    EXPECT_EQ(zuoqi->couldLevelup(1).desc, "兽魂丹数量不足");

    // Mount 2 (kind 2, element 2) into slot 2 raises card 1002's HP.
    const auto hpBefore = stats(1002).blood;
    zuoqi->petBuzhen(*zuoqi->getZuoqiDataById(2),
                     *lightmvc::Context::getInjectInstance<models::UserModel>()->lanweiDataArray()[1]);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("PetBuzhenHandler"), 1));
    EXPECT_EQ(stable()[1], 2);
    EXPECT_GT(stats(1002).blood, hpBefore);

    // Slotted mounts are not released; out of the stable they are, with their refund.
    EXPECT_EQ(zuoqi->couldSellZuoqi(1).desc, "正在栏位中，不能出售");
    // Sent although the client's check says no, to see the server refuse as well.
    zuoqi->fangshengPet(1);
    settle();
    EXPECT_EQ(lastCode().second, devserver::kPetInvalidCode);
    zuoqi->zuoqiRemove(1);
    settle();
    EXPECT_EQ(stable().front(), 0);
    // With mount 1 out, card 1001 has the attack of the same pieces and level under element 7, the
    // case without a mount bonus.
    EXPECT_EQ(stats(1001).attack,
              models::CardModel::ComputeCardProperty(101, 20, card(1001)->wuqiId(), card(1001)->yishanId(),
                                                     card(1001)->shoushiId(), 7)
                  .attack)
        << "no stabled mount serves element 1 any more";
    // Worked out before the release, while the mount still exists to be read. The pills stood at
    // 0, so the count afterwards equals the refund: 5 + 2 * 3 = 11 for the level-3 mount.
    const auto refund = zuoqi->computeFangshengItemNum(*zuoqi->getZuoqiDataById(1));
    zuoqi->fangshengPet(1);
    settle();
    EXPECT_EQ(itemNum(3101), refund);
    EXPECT_EQ(refund, 5 + 2 * 3);
    EXPECT_FALSE(zuoqi->getZuoqiDataById(1));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
