// The equipment, skill and mount models against the devserver's growth
// handlers, frame by frame on the virtual clock: pieces and skills armed and
// removed, skills composed, upgraded and sold, mounts levelled, released,
// placed and removed, with the cards' slots and stats read after each reply.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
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
#include "xmldata/XmlTableSource.h"

namespace {

using devserver::GameServer;
using models::ChuzhenRequest;
using net::C2SEmitter;

constexpr std::uint64_t kNow = 1700000000000;
// The default player: cards 1001 (kind 101, level 20, element 1, pieces 1 and 2, skill 1 at
// position 1) and 1002 (201, level 8, element 2, piece 3, skill 2) deployed, 1004 (301, level 5);
// piece 4 (kind 2004, a weapon) and skills 3 and 4 unused; mount 1 (kind 1, level 2) in stable
// slot 1, mount 2 (kind 2) in none; slots 1 and 2 open; 5 soul pills, one of each skill page.

void loadDevTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets/devdata" / (name + ".xml"),
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(bytes.str()), name);
}

class GrowthHandlersLineTest : public ::testing::Test {
public:
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        lightmvc::Logger::setSink([this](const lightmvc::LogEntry& entry) {
            if (entry.level == 4) errors.push_back(entry.text);
        });
        util::GameSession::reset();
        util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
        util::GameSession::instance().startTick();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        C2SEmitter::reset();
        net::Communication::reset();
        net::TimerModel::clearTimerEvents();
        global::KWBaseData::reset();
        global::UrlConfig::reset();
        global::PlayerGuideManager::reset();
        xmldata::XMLDataManager::reset();
        for (const char* table :
             {"const", "level", "vip", "kapai", "kapai_exp", "jiban", "jinhua", "equip", "equipEnhance",
              "xilian", "skill", "skill_upgrade", "pet", "pet_upgrade", "shoulan", "item"})
            loadDevTable(table);

        auto& context = lightmvc::Context::getInsance();
        context.inject().mapSingleton<net::TimerModel>();
        context.inject().createInstance<net::TimerModel>();

        game = std::make_unique<GameServer>();
        game->setTimeStart(kNow - 1000);
        game->setClock([] { return kNow; });
        game->editPlayer([](devserver::PlayerState& p) {
            msg::CardS2C second = p.cards.front();
            second.id = proto::Int64::fromNumber(1006);
            second.xid = 102;
            second.level = 10;
            p.cards.push_back(second);
        });
        server = std::make_unique<devserver::DevServer>();
        server->setGameHandler(game->handler());
        ASSERT_TRUE(server->start());
        global::UrlConfig::WebAddress address;
        address.serverUrl = server->gameUrl();
        global::UrlConfig::storeWebAddress(address);
        global::KWBaseData::userId = "10001";
    }

    void TearDown() override {
        server.reset();
        net::Communication::reset();
        lightmvc::Context::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        net::TimerModel::clearTimerEvents();
        xmldata::XMLDataManager::reset();
        lightmvc::Logger::setSink(nullptr);
        util::GameSession::reset();
        rt::HttpService::reset();
        runtime.reset();
    }

    // The models in the core module's order: the player's, then the cards,
    // their counts, the line-up and the bonds that read the line-up.
    void registerModels() {
        auto& map = lightmvc::Context::getInsance().modelMap();
        map.map<models::UserModel>();
        map.map<models::UserTreeModel>();
        map.map<models::ItemModel>();
        map.map<models::NvpuModel>();
        map.map<models::CardModel>();
        map.map<models::CardCountModel>();
        map.map<models::ChuzhenModel>();
        map.map<models::JibanModel>();
        map.map<models::EquipModel>();
        map.map<models::SkillModel>();
        map.map<models::ZuoqiModel>();
        equips = lightmvc::Context::getInjectInstance<models::EquipModel>();
        skills = lightmvc::Context::getInjectInstance<models::SkillModel>();
        zuoqi = lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
        cards = lightmvc::Context::getInjectInstance<models::CardModel>();
        chuzhen = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
        jiban = lightmvc::Context::getInjectInstance<models::JibanModel>();
        net::S2CHanlder::instance().Opt_Message_SN.add(
            [this](const std::string& rce, std::int32_t code) { codes.emplace_back(rce, code); });
    }

    void frame() {
        runtime->advance(100);
        runtime->frame();
    }
    bool idle() const { return net::Communication::openRequests() == 0; }
    void settle() {
        for (int i = 0; i < 2000; ++i) {
            frame();
            if (idle()) return;
            rt::HttpService::instance().waitForActivity(10);
        }
        FAIL() << "no reply";
    }
    void enterGame() {
        registerModels();
        C2SEmitter::startInitGame();
        settle();
        codes.clear();
    }
    std::map<int, double> lineUp() {
        std::map<int, double> slots;
        for (const auto& c : chuzhen->getChuzhenCardDataArray()) slots[c->posId] = c->cid;
        return slots;
    }
    std::size_t sent() const { return game->requests().size(); }
    std::string lastText() const { return game->requests().back().buzhen->indexes; }
    bool bond(int id) { return jiban->getJibanDynamicData(id)->hasCollect(); }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<GameServer> game;
    std::unique_ptr<devserver::DevServer> server;
    models::CardModel* cards = nullptr;
    models::ChuzhenModel* chuzhen = nullptr;
    models::JibanModel* jiban = nullptr;
    models::EquipModel* equips = nullptr;
    models::SkillModel* skills = nullptr;
    models::ZuoqiModel* zuoqi = nullptr;

    std::shared_ptr<gamevo::CardVO> card(double id) {
        return gamevo::GameVOManager::getInstance().getCardVOByid(id);
    }
    // The stats of an owned card from its current slots and element.
    models::CardProperty stats(double id) {
        const auto c = card(id);
        return models::CardModel::ComputeCardProperty(c->xid(), c->level(), c->wuqiId(), c->yishanId(),
                                                      c->shoushiId(), c->wuxing());
    }
    std::pair<std::string, std::int32_t> lastCode() const {
        return codes.empty() ? std::make_pair(std::string(), 0) : codes.back();
    }
    std::vector<int> stable() {
        std::vector<int> out;
        for (const auto& slot : lightmvc::Context::getInjectInstance<models::UserModel>()->lanweiDataArray())
            out.push_back(slot->petId);
        return out;
    }
    std::int32_t itemNum(int xid) {
        const auto record = gamevo::GameVOManager::getInstance().getItemVOByxid(xid);
        return record ? record->num() : 0;
    }
    std::int32_t money() { return gamevo::GameVOManager::getInstance().user()->userMoney(); }
    std::vector<std::pair<std::string, std::int32_t>> codes;
    std::vector<std::string> errors;
};

TEST_F(GrowthHandlersLineTest, PiecesMoveBetweenCardsAndTheStatsFollowTheSlots) {
    enterGame();
    const auto before = stats(1001);
    net::C2SEmitter::zhuanbeiEquip(1001, 4);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("CardArmEquiphandler"), 1));
    EXPECT_EQ(card(1001)->wuqiId(), 4) << "the weapon put on replaces the one taken off";
    EXPECT_FALSE(equips->getEquipDataById(1)->isWorn());
    EXPECT_GE(stats(1001).attack - before.attack, 120 - 60) << "a level-1 2004 for a level-3 2001";
    EXPECT_EQ(equips->getEquipsNotEquipByType("wuqi").size(), 1u);

    // Another card takes it: the first card's slot empties.
    net::C2SEmitter::zhuanbeiEquip(1002, 4);
    settle();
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
    EXPECT_EQ(lastCode().second, GameServer::kGrowthInUseCode);
    net::C2SEmitter::zhuanbeiEquip(777, 1);
    settle();
    EXPECT_EQ(lastCode().second, GameServer::kGrowthCardCode);
    EXPECT_EQ(card(1002)->wuqiId(), 4);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GrowthHandlersLineTest, SkillsAreArmedRemovedComposedUpgradedAndSold) {
    enterGame();
    skills->cachePosId = 2;
    ASSERT_FALSE(models::CardModel::checkHasSkillThisKind(2, 3, *card(1001)));
    net::C2SEmitter::equipSkill(1001, skills->getArmPlacementText(*card(1001), 3));
    settle();
    EXPECT_EQ(game->requests().back().cards.front().buzhenSkills.value(), R"({"1":"1","3":"2"})");
    EXPECT_EQ(lastCode(), std::make_pair(std::string("SkillArmHandler"), 1));
    EXPECT_EQ(card(1001)->skillId1(), 1);
    EXPECT_EQ(card(1001)->skillId2(), 3);
    EXPECT_EQ(skills->getSkillsArray().front()->skillVo->cardId(), 1001) << "armed skills first";

    // Position 3 is closed below level 40; the server refuses it too.
    net::C2SEmitter::equipSkill(1001, R"({"4":"3"})");
    settle();
    EXPECT_EQ(lastCode().second, GameServer::kGrowthRuleCode);

    net::C2SEmitter::removeSkill(1001, 3);
    settle();
    EXPECT_EQ(card(1001)->skillId2(), -1);
    EXPECT_EQ(card(1001)->skillId1(), 1);

    const auto row = xmldata::XMLDataManager::getSkillById(1001);
    ASSERT_TRUE(models::SkillModel::couldHecheng(*row).success);
    skills->skillHecheng(1001);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("SkillComposeUpgradeHandler"), 1));
    EXPECT_NE(skills->getSkillDataById(5), nullptr);
    EXPECT_EQ(models::SkillModel::couldHecheng(*row).desc, "打造碎片不足");

    skills->upgradeSkill(3, {5});
    settle();
    EXPECT_EQ(lastCode().second, models::SkillModel::ErrorCode_SKILL_UPGRADE_Success);
    EXPECT_EQ(skills->getSkillDataById(3)->skillVo->level(), 2);
    EXPECT_EQ(skills->getSkillDataById(5), nullptr) << "the fodder is gone";

    game->editPlayer([](devserver::PlayerState& p) { p.growth.failNextSkillUpgrade = true; });
    skills->upgradeSkill(1, {4});
    settle();
    EXPECT_EQ(lastCode().second, models::SkillModel::ErrorCode_SKILL_UPGRADE_FAILED);
    EXPECT_EQ(skills->getSkillDataById(1)->skillVo->level(), 2);
    EXPECT_EQ(card(1001)->skillId1(), 1);

    // An armed skill is refused by the client and the server alike; a free one sells.
    EXPECT_EQ(skills->couldSellSkill(1).code, models::JudgeResult::CD_IsOnUsing);
    skills->sellSkill(1);
    settle();
    EXPECT_EQ(lastCode().second, GameServer::kGrowthInUseCode);
    const auto copper = money();
    skills->sellSkill(3);
    settle();
    EXPECT_EQ(money(), copper + 300);
    EXPECT_EQ(skills->getSkillDataById(3), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GrowthHandlersLineTest, MountsLevelUpMoveAndLeaveAndTheStatsFollowTheStable) {
    enterGame();
    EXPECT_EQ(stable().front(), 1);
    const auto plain = models::CardModel::ComputeCardProperty(101, 20, -1, -1, -1, 7);
    const auto withMount = models::CardModel::ComputeCardProperty(101, 20, -1, -1, -1, 1);
    EXPECT_GT(withMount.attack, plain.attack) << "mount kind 1 serves element 1";

    ASSERT_TRUE(zuoqi->couldLevelup(1).success);
    const auto copper = money();
    zuoqi->levelUppet(1);
    settle();
    EXPECT_EQ(lastCode(), std::make_pair(std::string("PetLevelUpHandler"), 1101));
    EXPECT_EQ(zuoqi->getZuoqiDataById(1)->petVo->level(), 3);
    EXPECT_EQ(money(), copper - 2000);
    EXPECT_EQ(itemNum(3101), 3);
    EXPECT_GE(models::CardModel::ComputeCardProperty(101, 20, -1, -1, -1, 1).attack, withMount.attack);

    game->editPlayer([](devserver::PlayerState& p) { p.growth.failNextPetLevelUp = true; });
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
    zuoqi->fangshengPet(1);
    settle();
    EXPECT_EQ(lastCode().second, GameServer::kGrowthInUseCode);
    zuoqi->zuoqiRemove(1);
    settle();
    EXPECT_EQ(stable().front(), 0);
    EXPECT_EQ(stats(1001).attack,
              models::CardModel::ComputeCardProperty(101, 20, card(1001)->wuqiId(), card(1001)->yishanId(),
                                                     card(1001)->shoushiId(), 7)
                  .attack)
        << "no stabled mount serves element 1 any more";
    const auto refund = zuoqi->computeFangshengItemNum(*zuoqi->getZuoqiDataById(1));
    zuoqi->fangshengPet(1);
    settle();
    EXPECT_EQ(itemNum(3101), refund);
    EXPECT_EQ(refund, 5 + 2 * 3);
    EXPECT_FALSE(zuoqi->getZuoqiDataById(1));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
