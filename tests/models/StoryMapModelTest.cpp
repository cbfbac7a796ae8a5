// The story map model: the progress list with its placeholder, the open
// maps and stages, the stage-record handler and the battles it raises, the
// sweep check, the material sources, the fortunes and the drop lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/CoreSwitchEvent.h"
#include "gamevo/CopyVO.h"
#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "models/CopyData.h"
#include "models/CopyDropList.h"
#include "models/MapData.h"
#include "models/MapModel.h"
#include "models/ShoujiModel.h"
#include "models/UserModel.h"
#include "models/YunshiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Runtime.h"
#include "xmldata/tables/CampaignTables.h"
#include "xmldata/tables/TableRules.h"

namespace {

using models::JudgeResult;
using models::MapModel;
using models::test::ModelFixture;
using xmldata::RewardRow;

// Milliseconds, handed to the server clock in SetUp. The sweep check compares cooldown ends with
// it, so the cases write them as kNow plus or minus an offset.
constexpr double kNow = 1.75e12;

// Builds one stage record as the server would send it. A status of 1 means cleared and 0 means not
// cleared; a modifyType of -1 marks the record as removed, which the progress list test relies on.
msg::CopyS2C stage(std::int32_t xid, std::int32_t status, std::int32_t count = 0,
                   std::int32_t modifyType = 0) {
    msg::CopyS2C c;
    c.xid = xid;
    c.status = status;
    c.count = count;
    c.modifyType = modifyType;
    return c;
}

// Stages 1001 to 1010 cleared.
std::vector<msg::CopyS2C> clearedMap1() {
    std::vector<msg::CopyS2C> list;
    for (int i = 1; i <= 10; ++i) list.push_back(stage(1000 + i, 1));
    return list;
}

// Runs the real models against hand-fed replies: start() enters the game, answer() completes a
// request that the code under test has sent, and the listener set up here collects the battles
// raised on the way. Tests that loop over cases must rebuild the models themselves, since SetUp
// runs once per test.
class StoryMapModelTest : public ModelFixture {
protected:
    // The runtime comes first and the shared singletons are reset before the base fixture builds
    // on them, so that nothing from an earlier test leaks in. The tables are loaded before the
    // models are mapped, and the battle listener is added before any reply can arrive.
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        clockAt(kNow);
        loadStoryTables();
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.map<models::UserModel>();
        models.map<MapModel>();
        models.map<models::YunshiModel>();
        models.map<models::ShoujiModel>();
        // Not owned here: the model map holds the instance. After an unmap and a new map the
        // pointer must be fetched again, as the looping tests do, or it would point to the old
        // model.
        map = lightmvc::Context::getInjectInstance<MapModel>();
        // Each switch to battle adds its battle type to the list, so a test can check both that a
        // battle was raised and how often.
        lightmvc::Context::getInsance().coreDispatcher().addEventListener(
            core::CoreSwitchEvent::SwitchToBattle,
            [this](rt::Event& e) { battles.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType); });
    }
    // Undoes SetUp roughly backwards: the transport state goes before the fake exchanges, and the
    // runtime goes last because the objects torn down above it were built while it existed.
    void TearDown() override {
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        lightmvc::Context::reset();
        runtime.reset();
    }

    // Maps 1 to 6 (map m needs level 2m - 1), ten stages each, stage cost 6
    // stamina and a limit of 5; the constants of the sweep and the defeat.
    static void loadStoryTables() {
        std::vector<TableRow> maps;
        std::vector<TableRow> copies;
        for (int m = 1; m <= 6; ++m) {
            maps.push_back({{"id", std::to_string(m)},
                            {"name", "map" + std::to_string(m)},
                            {"need_lv", std::to_string(2 * m - 1)}});
            for (int i = 1; i <= 10; ++i) {
                // The id carries map and stage: map 2, stage 3 is 2003. The tests read map and
                // position straight from such numbers.
                const int id = m * 1000 + i;
                copies.push_back({{"id", std::to_string(id)},
                                  {"name", "stage" + std::to_string(id)},
                                  {"cost_tili", "6"},
                                  {"limit_num", "5"},
                                  {"reward_exp", "100"},
                                  {"reward_money", "55"},
                                  {"drop_cash", "20"},
                                  {"drop_item", id == 1007 || id == 2003 || id == 5002 ? "4001" : "4002"},
                                  {"drop_card", "101"}});
            }
        }
        loadRows("map", maps);
        loadRows("copy", copies);
        // The sweep opens at level 8 or at VIP level 4. The cases of the sweep check sit on both
        // sides of these two values, so changing one here means changing the cases too.
        loadRows("const", {{{"id", "Fight_Shibai_Modulus"}, {"value", "0.3"}},
                           {{"id", "saodang_vip"}, {"value", "4"}},
                           {{"id", "saodang_lv"}, {"value", "8"}},
                           {{"id", "FubenCishu"}, {"value", "10"}}});
        // Row 4 is the inactive one. The values 1 and 2 both count as active, which is why 7001
        // and 7003 show up among the possible drops and 7002 does not.
        loadRows("huodong_shouji_duihuan", {{{"id", "3"}, {"shouji_id", "7001"}, {"active", "1"}},
                                            {{"id", "4"}, {"shouji_id", "7002"}, {"active", "0"}},
                                            {{"id", "5"}, {"shouji_id", "7003"}, {"active", "2"}}});
    }

    // The init reply with a player of that level, VIP level and stamina.
    void start(std::vector<msg::CopyS2C> copys, int level = 10, int vip = 0, int tili = 100) {
        // An empty record list leaves the field unset instead of sending an empty list, so
        // start({}) stands for a player whose reply names no stage at all.
        msg::VossaS2CProto init;
        msg::UserS2C user;
        user.userLevel = level;
        user.vipLevel = vip;
        user.currentTili = tili;
        user.userCash = 100;
        init.user = user;
        if (!copys.empty()) init.copys = std::move(copys);
        initReply(init);
    }

    // Answers the i-th request with its handler name and the stage records.
    void answer(std::size_t i, std::int32_t code, std::vector<msg::CopyS2C> copys = {}) {
        // The reply takes its handler name from the request it answers, because the model tells
        // fights, resets and others apart by that name. The index counts every request sent in the
        // test, including those left unanswered.
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
        if (!copys.empty()) r.copys = std::move(copys);
        exchanges->reply(i, r);
    }

    // Reads the list in the model's own order, so a comparison covers the order as well as the
    // content.
    std::vector<std::int32_t> progressIds() {
        std::vector<std::int32_t> ids;
        for (const auto& vo : map->CopyVoDataArray()) ids.push_back(vo->xid());
        return ids;
    }

    // A fresh view of one stage. Its copyVo is null when the stage lies beyond the progress list,
    // so build it after the replies that should have added the record.
    std::shared_ptr<models::CopyData> data(std::int32_t xid) {
        auto d = std::make_shared<models::CopyData>();
        d->initByXid(xid);
        return d;
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    MapModel* map = nullptr;
    std::vector<std::string> battles;
};

// A placeholder for the next stage is added only when the last entry is cleared and the table has
// a stage after it. Each case gives the records, the expected list, the furthest stage and whether
// that last entry is a placeholder.
TEST_F(StoryMapModelTest, TheProgressListEndsOnThePlaceholderOfTheNextStage) {
    struct Case {
        const char* name;
        std::vector<msg::CopyS2C> records;
        std::vector<std::int32_t> list;
        std::int32_t reach;
        bool placeholder;
    };
    // Stage 1005 is present but not cleared, so it is itself the stage to play next and nothing is
    // added after it.
    std::vector<msg::CopyS2C> upTo1005;
    for (int i = 1; i <= 4; ++i) upTo1005.push_back(stage(1000 + i, 1));
    upTo1005.push_back(stage(1005, 0));
    // With 1003 removed, the last remaining entry is the cleared 1002. The list still ends on
    // 1003, but as a placeholder and not as the removed record.
    std::vector<msg::CopyS2C> withRemoved = {stage(1001, 1), stage(1002, 1), stage(1003, 0, 0, -1)};
    // All 60 stages cleared. After 6010 the table has no further stage, so the list ends on a real
    // record.
    std::vector<msg::CopyS2C> wholeTable;
    for (int m = 1; m <= 6; ++m)
        for (int i = 1; i <= 10; ++i) wholeTable.push_back(stage(m * 1000 + i, 1));
    std::vector<std::int32_t> wholeIds;
    for (const auto& c : wholeTable) wholeIds.push_back(c.xid.value());
    std::vector<std::int32_t> map1AndNext = {1001, 1002, 1003, 1004, 1005, 1006,
                                             1007, 1008, 1009, 1010, 2001};
    const std::vector<Case> cases = {
        {"no record", {}, {1001}, 1001, true},
        {"last entry not cleared", upTo1005, {1001, 1002, 1003, 1004, 1005}, 1005, false},
        {"a removed record is left out", withRemoved, {1001, 1002, 1003}, 1003, true},
        {"map 1 cleared", clearedMap1(), map1AndNext, 2001, true},
        {"the table's last stage cleared", wholeTable, wholeIds, 6010, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record store and the model both keep state between replies. Without clearing both,
        // the records of one case would still be in the list of the next.
        gamevo::GameVOManager::getInstance().reset();
        lightmvc::Context::getInsance().modelMap().unmap<MapModel>();
        lightmvc::Context::getInsance().modelMap().map<MapModel>();
        map = lightmvc::Context::getInjectInstance<MapModel>();
        start(c.records);
        EXPECT_EQ(progressIds(), c.list);
        EXPECT_EQ(map->currentReachGuanqiaXid(), c.reach);
        const auto last = map->getCopyVoByXid(c.reach);
        ASSERT_NE(last, nullptr);
        // A placeholder lives only in the model's list, so the store gives a different answer for
        // the same id. Comparing the two pointers tells a placeholder from a real record.
        const auto stored = gamevo::GameVOManager::getInstance().getCopyVOByxid(c.reach);
        EXPECT_EQ(last != stored, c.placeholder);
        if (c.placeholder) {
            // Not cleared, no attempt used.
            EXPECT_EQ(last->status(), 0);
            EXPECT_EQ(last->count(), 0);
        }
    }
    // Once cleared, the table's last stage is not passed (nothing lies beyond it).
    EXPECT_FALSE(map->hasPassThisMap(6010));
    // Still the state of the last case, with the whole table cleared: 6009 counts as passed
    // because 6010 follows it in the list.
    EXPECT_TRUE(map->hasPassThisMap(6009));
}

// Two limits apply: the highest map the level allows, and the map in which the last entry of the
// progress list falls at ten stages each. The lower one wins.
TEST_F(StoryMapModelTest, TheReachableMapIsTheSmallerOfLevelAndProgress) {
    struct Case {
        int level;
        std::vector<msg::CopyS2C> records;
        std::int32_t map;
    };
    // Ten entries for map 1, ten for map 2 and three for map 3 make 23. As 3003 is not cleared, no
    // placeholder is added, and entries 21 to 30 belong to map 3.
    std::vector<msg::CopyS2C> twentyThree = clearedMap1();
    for (int i = 1; i <= 10; ++i) twentyThree.push_back(stage(2000 + i, 1));
    twentyThree.push_back(stage(3001, 1));
    twentyThree.push_back(stage(3002, 0));  // 22 records and no placeholder
    twentyThree.push_back(stage(3003, 0));
    const std::vector<Case> cases = {
        {1, {}, 1},
        {10, clearedMap1(), 2},  // P = 11: map 2, the level allowing it
        {2, clearedMap1(), 1},   // map 2 needs level 3
        {9, twentyThree, 3},     // the level allows map 5, 23 entries cap at 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        gamevo::GameVOManager::getInstance().reset();
        // The player model is replaced together with the map model, so that neither the level nor
        // the progress of the previous case takes part in the result.
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<MapModel>();
        models.unmap<models::UserModel>();
        models.map<models::UserModel>();
        models.map<MapModel>();
        map = lightmvc::Context::getInjectInstance<MapModel>();
        start(c.records, c.level);
        EXPECT_EQ(map->currentCouldJoinMapId(), c.map);
    }
}

TEST_F(StoryMapModelTest, OnlyStagesUpToTheFurthestOnOpenMapsCanBeFought) {
    // With no records the list holds just the placeholder 1001. That one stage can be fought
    // without being passed, and 1002 is closed until it is cleared.
    start({});
    EXPECT_TRUE(MapModel::checkCouldPk(1001));
    EXPECT_FALSE(MapModel::checkCouldPk(1002));
    EXPECT_FALSE(map->hasPassThisMap(1001));
    EXPECT_EQ(data(1001)->couldPk(), 1);
    EXPECT_EQ(data(1002)->couldPk(), 0);

    // The stages of a map come from the table, whatever the progress: map 2 is listed in full
    // although the player has not cleared a single stage.
    const auto stages = map->getMapGuanqiaArray(2);
    ASSERT_EQ(stages.size(), 10u);
    EXPECT_EQ(stages.front()->xid(), 2001);
    EXPECT_EQ(stages.back()->xid(), 2010);
    EXPECT_EQ(stages.back()->map_id(), 2);
    EXPECT_EQ(stages.back()->map_index(), 10);
    EXPECT_EQ(stages.back()->name(), "stage2010");
    EXPECT_EQ(stages.front()->copyVo, nullptr);  // beyond the progress list
    EXPECT_TRUE(MapModel::isLastMapCopy(2010));
    EXPECT_FALSE(MapModel::isLastMapCopy(2009));
    const auto maps = map->mapDataArray();
    ASSERT_EQ(maps.size(), 6u);
    // Index 2 is map 3, whose needed level is 2 * 3 - 1 = 5.
    EXPECT_EQ(maps[2]->id, 3);
    EXPECT_EQ(maps[2]->need_lv, 5);
}

// Stages 1007, 2003 and 5002 drop item 4001. The first two are open and come first, the higher id
// leading; 5002 follows although its id is the highest, because progress ends at 2003.
TEST_F(StoryMapModelTest, MaterialSourcesListOpenStagesFirstHigherIdsFirst) {
    std::vector<msg::CopyS2C> records = clearedMap1();
    // 2003 is recorded but not cleared. It still counts as open, since it is the furthest stage
    // reached.
    for (int i = 1; i <= 3; ++i) records.push_back(stage(2000 + i, i < 3 ? 1 : 0));
    start(records);
    std::vector<std::int32_t> ids;
    for (const auto& row : MapModel::getCopyListByItemId(4001)) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2003, 1007, 5002}));
    // An item that no stage drops gives an empty list.
    EXPECT_TRUE(MapModel::getCopyListByItemId(9999).empty());
}

// Walks five requests through the stage-record handler. The counters are never reset, so each
// expectation is the running total: one battle from the first fight, and one change each from the
// fight, the reset and the sweep.
TEST_F(StoryMapModelTest, AReplyThatChangesTheRecordsRaisesTheStageBattleUnlessItIsAResetOrASweep) {
    start(clearedMap1());
    int changes = 0;
    map->copyVoArrayChange_SN.add([&] { ++changes; });
    // Records of the init reply raise nothing.
    EXPECT_TRUE(battles.empty());

    net::C2SEmitter::copyFight(1005);
    // Two records in one reply still raise one battle and one change signal. The cached record is
    // that of 1005, the stage fought and the first in the reply.
    answer(0, 1, {stage(1005, 1, 1), stage(1006, 1)});
    EXPECT_EQ(battles, std::vector<std::string>{"map"});
    EXPECT_EQ(changes, 1);
    ASSERT_NE(map->cacheCopyVo, nullptr);
    EXPECT_EQ(map->cacheCopyVo->xid(), 1005);
    // The cache is the very object in the store and no copy, so later merges into that record show
    // through it.
    EXPECT_EQ(map->cacheCopyVo, gamevo::GameVOManager::getInstance().getCopyVOByxid(1005));

    // Resetting the attempts changes the record and so signals and moves the cache to 1006, but no
    // battle has taken place, hence the count of battles stays at 1.
    net::C2SEmitter::clearTiaozhancishu(1006);
    answer(1, 1, {stage(1006, 1, 0)});
    EXPECT_EQ(battles.size(), 1u);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(map->cacheCopyVo->xid(), 1006);

    // While the sweep flag is set, a successful fight merges its record without opening the battle
    // screen.
    map->isInSaodang = true;
    net::C2SEmitter::copyFight(1004);
    answer(2, 1, {stage(1004, 1, 2)});
    EXPECT_EQ(battles.size(), 1u);
    map->isInSaodang = false;

    // No records, or a failed fight: nothing at all.
    net::C2SEmitter::copyFight(1004);
    answer(3, 1);
    net::C2SEmitter::copyFight(1004);
    answer(4, -3, {stage(1004, 1, 3)});
    EXPECT_EQ(battles.size(), 1u);
    // Fight, reset and sweep made three changes; the reply without records and the failed one
    // added none.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(map->cacheCopyVo->xid(), 1004);
    // The failed reply carried a count of 3. The 2 from the sweep remains, which shows that
    // records of a failed fight are not merged.
    EXPECT_EQ(map->cacheCopyVo->count(), 2);
}

// The window flag alone cannot decide, because it may already be off when the answer comes. A
// fight sent through sendSaodangFight must therefore stay known as a sweep until it is answered.
TEST_F(StoryMapModelTest, ASweepFightAnsweredAfterItsWindowClosedRaisesNoBattle) {
    start(clearedMap1());
    map->isInSaodang = true;
    map->sendSaodangFight(1004);
    ASSERT_EQ(exchanges->size(), 1u);
    // A sweep fight uses the ordinary fight handler, so the reply itself does not tell whether it
    // belongs to a sweep.
    EXPECT_EQ(exchanges->request(0).req, "ChallengeCopyHandler");
    EXPECT_EQ(exchanges->request(0).copy->xid, 1004);
    map->isInSaodang = false;  // the window closed while the fight was out
    answer(0, 1, {stage(1004, 1, 1)});
    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(map->cacheCopyVo->xid(), 1004);

    // The next fight from the stage window is a battle again, also after a
    // sweep fight that failed.
    map->sendSaodangFight(1004);
    // A failure also ends the pending sweep. If it did not, the next ordinary fight would be taken
    // for a sweep and its battle would be lost.
    answer(1, -3);
    net::C2SEmitter::copyFight(1004);
    answer(2, 1, {stage(1004, 1, 2)});
    EXPECT_EQ(battles, std::vector<std::string>{"map"});

    map->sendSaodangFight(1004);  // no answer ever comes
    // Request 3 is still open at this point. After this call the unanswered sweep no longer
    // silences the next fight, so the reply to request 4 raises the second battle.
    map->setCacheMapId(1004);
    net::C2SEmitter::copyFight(1004);
    answer(4, 1, {stage(1004, 1, 3)});
    EXPECT_EQ(battles.size(), 2u);
}

// The checks run as passed, attempts, level, cooldown, stamina, and the first that fails gives the
// code. Several cases break more than one rule on purpose, to pin that order.
TEST_F(StoryMapModelTest, TheSweepCheckRefusesInItsOrder) {
    struct Case {
        const char* name;
        std::int32_t xid;
        std::int32_t count;
        int level;
        int vip;
        int tili;
        double cooldownEnd;
        std::int32_t code;
        std::optional<std::string> desc;
    };
    // One minute ahead of the clock, so the cooldown is still running in the cases that use it.
    const double later = kNow + 60000;
    // With a limit of 5 and 2 attempts used, 3 are left at 6 stamina each, so a sweep needs 18: 17
    // is refused and 18 passes. The last case also ends its cooldown exactly at kNow, which
    // already counts as over. A count of 7 is above the limit and is refused like 5.
    const std::vector<Case> cases = {
        {"not passed", 2001, 0, 10, 0, 100, 0, JudgeResult::CD_OtherHanlder, "本关没有通关，不能扫荡"},
        {"no attempt left", 1003, 5, 10, 0, 100, 0, JudgeResult::CD_HasOverLimit, "挑战次数上限"},
        {"count above the limit", 1003, 7, 1, 0, 0, later, JudgeResult::CD_HasOverLimit, "挑战次数上限"},
        {"level too low", 1003, 2, 7, 3, 100, later, JudgeResult::CD_UserLevelNotEnough, "扫荡等级不够提示"},
        {"cooling down", 1003, 2, 8, 3, 100, later, JudgeResult::CD_CoolDown, "扫荡冷却"},
        {"VIP skips level and cooldown", 1003, 2, 1, 4, 100, later, 0, std::nullopt},
        {"stamina for every attempt: 17 of 18", 1003, 2, 10, 4, 17, 0, JudgeResult::CD_TiliNotEnough,
         "扫荡体力不足"},
        {"stamina for every attempt: 18 of 18", 1003, 2, 10, 0, 18, kNow, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gamevo::GameVOManager::getInstance().reset();
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<MapModel>();
        models.unmap<models::UserModel>();
        models.map<models::UserModel>();
        models.map<MapModel>();
        map = lightmvc::Context::getInjectInstance<MapModel>();
        std::vector<msg::CopyS2C> records = clearedMap1();
        // Index 2 is stage 1003, the stage that all cases but the first ask about.
        records[2].count = c.count;
        start(records, c.level, c.vip, c.tili);
        EXPECT_EQ(map->getSaodangFreshTime(), 0);
        // A case value of 0 means that no cooldown is sent, and the time then stays at the 0
        // checked above.
        if (c.cooldownEnd > 0) {
            msg::VossaS2CProto cooldown;
            cooldown.extrdata.emplace().saodangFreshTime =
                proto::UInt64::fromValue(static_cast<std::uint64_t>(c.cooldownEnd));
            reply(cooldown);
        }
        const auto result = map->couldShaoDang(*data(c.xid));
        // Success goes with code 0 and no description; a refusal carries both a code and its text.
        EXPECT_EQ(result.success, c.code == 0);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.desc, c.desc);
    }
}

// The expected pairs fit (map - 1) % 3 + stage: 3010 gives 2 + 10 = 12, and 4001 starts over with
// 0 + 1 = 1.
TEST_F(StoryMapModelTest, TheFortuneOfAStageIsItsSlotInTheFortuneList) {
    loadRows("yunshi", {{{"id", "1"}, {"desc1", "a"}}, {{"id", "12"}, {"desc1", "l"}}});
    msg::VossaS2CProto init;
    // The list arrives as JSON text. It holds 1 to 12 in order, so here the id at a slot equals
    // the one-based slot number.
    init.yunshi.emplace().yids = "[1,2,3,4,5,6,7,8,9,10,11,12]";
    initReply(init);
    auto* fortune = lightmvc::Context::getInjectInstance<models::YunshiModel>();
    const std::vector<std::pair<std::int32_t, std::int32_t>> slots = {{1001, 1}, {1010, 10}, {2001, 2},
                                                                      {3001, 3}, {3010, 12}, {4001, 1}};
    for (const auto& [xid, id] : slots) EXPECT_EQ(fortune->getYunshiByCopyId(xid), id) << xid;
    ASSERT_NE(fortune->getMapYunshiXml(3010), nullptr);
    EXPECT_EQ(fortune->getMapYunshiXml(3010)->desc1, "l");

    // A list shorter than the slot, or one that is no list: no fortune.
    msg::VossaS2CProto shorter;
    // The text entry is skipped and the rest closes up to three ids. Slot 10 of stage 1010 is then
    // out of range and reads as id 0 with no table row.
    shorter.yunshi.emplace().yids = "[1,2,\"x\",4]";
    reply(shorter);
    EXPECT_EQ(fortune->yunshiArray(), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(fortune->getYunshiByCopyId(1010), 0);
    EXPECT_EQ(fortune->getMapYunshiXml(1010), nullptr);
    msg::VossaS2CProto broken;
    // Valid JSON, but an object and not a list. It replaces the earlier fortunes with an empty
    // list instead of leaving them in place.
    broken.yunshi.emplace().yids = "{\"1\":2}";
    reply(broken);
    EXPECT_TRUE(fortune->yunshiArray().empty());
}

// What a fight dropped is read from its record: three flags for card, cash and item, then the
// collected rows. The flags choose, while ids and amounts come from the stage table.
TEST_F(StoryMapModelTest, TheDropListFollowsTheRecordsFlagsAndCollectedRows) {
    struct Case {
        const char* name;
        int card, cash, item;
        std::optional<std::string> collected;
        std::vector<RewardRow> rows;
    };
    const RewardRow card{"card", 101, 0}, cash{"cash", 0, 20}, item{"item", 4002, 1};
    // Collected numbers are row ids of the exchange table: 3 gives 7001, 5 gives 7003, and 99 has
    // no row and is skipped. Text that cannot be read as a list costs only the collected part; the
    // flagged drops stay. A flag counts only when it is exactly 1.
    const std::vector<Case> cases = {
        {"nothing dropped", 0, 0, 0, std::nullopt, {}},
        {"all five in order", 1, 1, 1, "[3,99,5]", {card, cash, item, {"item", 7001, 1}, {"item", 7003, 1}}},
        {"not a list", 0, 1, 0, "{\"3\":1}", {cash}},
        {"not JSON", 1, 0, 0, "[3,", {card}},
        {"entries that are no numbers", 0, 0, 1, "[\"3\",null,3.9]", {item, {"item", 7001, 1}}},
        {"other flag values count as none", 2, -1, 0, "[]", {}},
    };
    start(clearedMap1());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same record of stage 1004 and sets all drop fields anew, so no
        // reset is needed between cases.
        msg::CopyS2C record = stage(1004, 1, 1);
        record.dropCard = c.card;
        record.dropCash = c.cash;
        record.dropItem = c.item;
        record.dropCollectItems = c.collected.value_or("");
        msg::VossaS2CProto r;
        r.copys = std::vector<msg::CopyS2C>{record};
        reply(r);
        EXPECT_EQ(models::getCopyDropList(*data(1004)), c.rows);
    }
    // A stage beyond the progress list has no record and so no drops.
    EXPECT_TRUE(models::getCopyDropList(*data(3001)).empty());
}

// A live view follows its stage's record as new fights arrive, while a clone must keep showing the
// fight it was taken from.
TEST_F(StoryMapModelTest, ASnapshotKeepsTheDropsOfItsFightAndTheStageWindowListsEveryActiveCollection) {
    start(clearedMap1());
    msg::CopyS2C won = stage(1004, 1, 1);
    won.dropCash = 1;
    msg::VossaS2CProto r;
    r.copys = std::vector<msg::CopyS2C>{won};
    reply(r);
    const auto live = data(1004);
    // The clone has its own copy of the record. Were it shared, the second reply would change the
    // count to 2 and take the cash away here as well.
    const auto snapshot = live->clone();
    won.dropCash = 0;
    won.count = 2;
    r.copys = std::vector<msg::CopyS2C>{won};
    reply(r);
    EXPECT_EQ(live->copyVo->count(), 2);
    EXPECT_EQ(snapshot->copyVo->count(), 1);
    EXPECT_EQ(models::getCopyDropList(*snapshot), (std::vector<RewardRow>{{"cash", 0, 20}}));
    EXPECT_TRUE(models::getCopyDropList(*live).empty());

    // Possible drops ignore the flags of the last fight, so cash is listed although the live
    // record has none. The order also differs from a fight's list: cash, item, card, then each
    // active collection.
    EXPECT_EQ(
        models::getCopyPossibleDrops(*live),
        (std::vector<RewardRow>{
            {"cash", 0, 20}, {"item", 4002, 1}, {"card", 101, 0}, {"item", 7001, 1}, {"item", 7003, 1}}));
}

}  // namespace
