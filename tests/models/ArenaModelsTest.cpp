// The arena and plunder models: the line-up reader, the rank bands, the rows
// built once per change and their order, the kept constants, the challenge
// and plunder replies; and the chance labels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/KapaisReader.h"
#include "models/LeitaiItemData.h"
#include "models/LeitaiModel.h"
#include "models/LueduoItemData.h"
#include "models/LueduoModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/Runtime.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::LeitaiModel;
using models::LueduoModel;

// Rank and line-up are what the tests vary: rows are ordered by the rank, and the default empty
// object gives an opponent without cards.
msg::LeitaipersionS2C opponent(std::int32_t uid, std::int32_t rank, std::string kapais = "{}") {
    msg::LeitaipersionS2C p;
    p.uid = uid;
    p.userName = "对手" + std::to_string(uid);
    p.userLevel = 20;
    p.userRank = rank;
    p.kapais = std::move(kapais);
    return p;
}

// The chance decides the order of the rows. Type 1 is the default; the tests pass 2 where they
// expect Type_Robot.
msg::LueduopersionS2C target(std::int32_t uid, double pro, std::int32_t type = 1) {
    msg::LueduopersionS2C p;
    p.uid = uid;
    p.userName = "目标" + std::to_string(uid);
    p.userLevel = 20;
    p.userRank = 0;
    p.kapais = "{}";
    p.proReward = pro;
    p.personType = type;
    return p;
}

// Both models live as members beside a fake exchange that records requests, so a test feeds
// replies in, reads rows out and checks what was sent. Battle switches are caught in raised.
class ArenaModelsTest : public models::test::ModelFixture {
protected:
    // The network state is cleared and a server address stored first, then the tables are filled,
    // and only then do the models get onGameInitComplete. That hook is called directly here
    // instead of through an init reply.
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // The gaps between 3, 10 and 50 matter: a rank such as 7 has no row of its own, so the
        // tests can see which neighbour it is given.
        bands({1, 2, 3, 10, 50});
        loadRows("lveduo_pro", {{{"id", "1"}, {"pro", "0.5"}, {"desc", "容易"}, {"color", "ffff00"}},
                                {{"id", "2"}, {"pro", "0.2"}, {"desc", "困难"}, {"color", "ff8000"}},
                                {{"id", "3"}, {"pro", "0"}, {"desc", "极难"}, {"color", "ff0000"}}});
        arena.onGameInitComplete();
        plunder.onGameInitComplete();
        // The returned key is kept because removing the listener needs it. The cast relies on
        // events raised under SwitchToBattle being CoreSwitchEvent objects.
        switchKey = lightmvc::Context::getInsance().coreDispatcher().addEventListener(
            core::CoreSwitchEvent::SwitchToBattle,
            [this](rt::Event& e) { raised.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType); });
    }
    void TearDown() override {
        // The listener holds this test: it goes with it.
        lightmvc::Context::getInsance().coreDispatcher().removeEventListener(
            core::CoreSwitchEvent::SwitchToBattle, switchKey);
        // The models let go of their listeners while the objects they work with still stand. The
        // runtime was made first and goes last.
        arena.destory();
        plunder.destory();
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        runtime.reset();
    }
    // Loading replaces the whole table, so a test can call this again with other bands. Ids must
    // ascend for the band search to read as the tests expect.
    static void bands(const std::vector<int>& ids) {
        std::vector<TableRow> rows;
        for (const int id : ids)
            rows.push_back({{"id", std::to_string(id)}, {"name", "宝箱" + std::to_string(id)}});
        loadRows("rank", std::move(rows));
    }
    // Just the opponent list is set, so whatever changes in the model comes from this part of the
    // reply alone.
    static void opponents(std::vector<msg::LeitaipersionS2C> list) {
        msg::VossaS2CProto r;
        r.leitaipersions = std::move(list);
        reply(r);
    }
    static void targets(std::vector<msg::LueduopersionS2C> list) {
        msg::VossaS2CProto r;
        r.lueduopersions = std::move(list);
        reply(r);
    }
    // Names come in the order the requests were made, so comparing the whole list also proves that
    // nothing else was sent.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    LeitaiModel arena;
    LueduoModel plunder;
    std::vector<std::string> raised;
    rt::ListenerKey switchKey;
};

// Keys are positions and values are card ids. A bad entry is skipped without spoiling its
// neighbours, while text that is not an object gives an empty list.
TEST(KapaisReaderTest, PositionsOneToFifteenAscendingAtMostFiveWholeThirtyTwoBitValues) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    };
    // In the first case the positions sort as numbers, 2, 7, 9, 11, 12, 15; the cap of five then
    // drops 15. Positions 0 and 16 fall outside the range. In the third case "101" counts though
    // it is text, 1.5 is not whole, 3000000000 is above 2147483647, and -2147483648 is the lowest
    // value that still fits. Keys such as "01" or " 2" are not taken as positions 1 and 2.
    const Case cases[] = {
        {R"({"15":115,"12":112,"11":111,"9":109,"7":107,"2":102})", {102, 107, 109, 111, 112}},
        {R"({"16":116,"0":100,"3":103})", {103}},
        {R"({"1":"101","2":1.5,"3":3000000000,"4":-2147483648,"5":null,"6":true,"7":[7]})",
         {101, -2147483648}},
        {R"({"01":101," 2":102})", {}},
        {"{}", {}},
        {"", {}},
        {"not json", {}},
        {"[1,2,3]", {}},
        {R"({"1":{"1":{"1":{"1":1}}}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(models::readKapais(c.text), c.ids);
    }
    // The second argument lowers the cap: with 2, the entry at position 3 is left out.
    EXPECT_EQ(models::readKapais(R"({"1":1,"2":2,"3":3})", 2), (std::vector<std::int32_t>{1, 2}));
}

// A band reaches down to just above the one before it, so ranks 4 to 10 share row 10. Ranks of
// zero or less fall into the first band, and 51 is past the last one and has no row.
TEST_F(ArenaModelsTest, TheBandIsTheFirstRowAtOrAboveTheRankAndTheChestIsThatOfTheLastRank) {
    struct Case {
        int rank;
        int band;  // 0: none
    };
    for (const Case c : {Case{7, 10}, Case{3, 3}, Case{0, 1}, Case{-4, 1}, Case{50, 50}, Case{51, 0}}) {
        const auto row = arena.getNodeRankByRank(c.rank);
        EXPECT_EQ(row ? row->id : 0, c.band) << c.rank;
    }
    ASSERT_EQ(arena.rankXmlArray().size(), 5u);
    EXPECT_EQ(arena.rankXmlArray()[3]->id, 10);
    msg::VossaS2CProto r;
    // Rank 9 has no row of its own, so the chest must come from the same search, which gives band
    // 10.
    r.leitai.emplace().lastRank = 9;
    reply(r);
    ASSERT_TRUE(arena.currentBoxXml());
    EXPECT_EQ(arena.currentBoxXml()->id, 10);
}

// Each reply with opponents raises the change signal at once, but the rows are made when they are
// next read. Identity of the row objects shows whether a rebuild took place.
TEST_F(ArenaModelsTest, OpponentRowsAreRebuiltOnceOnTheNextReadAfterChangesAndGoByRank) {
    int changes = 0;
    arena.leitaiVoArrayChange_SN.add([&] { ++changes; });
    // Sent with ranks 30, 10, 20, the rows come back as users 2, 3, 1. The line-up lists position
    // 3 before 1, yet the cards must read 101, 301.
    opponents({opponent(1, 30, R"({"3":301,"1":101})"), opponent(2, 10), opponent(3, 20)});
    const auto* first = &arena.leitaiItemDataArray();
    ASSERT_EQ(first->size(), 3u);
    EXPECT_EQ((*first)[0]->rank(), 10);
    EXPECT_EQ((*first)[2]->userId(), 1);
    EXPECT_EQ((*first)[2]->cardXidArray(), (std::vector<std::int32_t>{101, 301}));
    // The row object itself is compared, not its contents, so a rebuild giving equal rows would
    // still fail here.
    const auto kept = (*first)[0];
    EXPECT_EQ(arena.leitaiItemDataArray()[0], kept) << "no change, no rebuild";
    // Two changes pass with no read between them. The count goes from 1 to 3, and the read shows
    // just the last list: user 6 with rank 5 comes before user 5 with rank 6, and user 4 is gone.
    opponents({opponent(4, 8)});
    opponents({opponent(5, 6), opponent(6, 5)});
    EXPECT_EQ(changes, 3);
    const auto& rebuilt = arena.leitaiItemDataArray();
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(rebuilt[0]->userId(), 6);
    const auto again = rebuilt[0];
    EXPECT_EQ(arena.leitaiItemDataArray()[0], again);
    // A reply without opponents leaves them.
    reply(msg::VossaS2CProto{});
    EXPECT_EQ(arena.leitaiItemDataArray().size(), 2u);
    EXPECT_EQ(changes, 3);
}

// Zero doubles as "not read yet": the flag cost first reads 0 and so picks up 2 after the reload.
// The time unit drops its fraction, 60.9 to 60, and then stays 60 although the table now says 30.
TEST_F(ArenaModelsTest, ConstantsAreKeptOnceReadAndAZeroIsReadAgain) {
    loadRows("const",
             {{{"id", "leitai_qizhi_num"}, {"value", "0"}}, {{"id", "fight_time_unit"}, {"value", "60.9"}}});
    EXPECT_EQ(arena.getLeitaiCostFlag(), 0);
    EXPECT_EQ(arena.getTimeToMoneyUnit(), 60);
    loadRows("const",
             {{{"id", "leitai_qizhi_num"}, {"value", "2"}}, {{"id", "fight_time_unit"}, {"value", "30"}}});
    EXPECT_EQ(arena.getLeitaiCostFlag(), 2);
    EXPECT_EQ(arena.getTimeToMoneyUnit(), 60);
}

// The band is looked up from the challenged rank at send time and held in cacheBoxXml. Replies
// arrive by two signals: Opt_Message_SN carries a code, message_SN does not and leads to the
// battle.
TEST_F(ArenaModelsTest, AChallengeKeepsItsBandThenSendsAndItsRepliesSwitchOrReadAgain) {
    arena.fightLeitai(20004, 7, 1);
    ASSERT_TRUE(arena.cacheBoxXml);
    EXPECT_EQ(arena.cacheBoxXml->id, 10);
    ASSERT_EQ(exchanges->size(), 1u);
    const auto request = exchanges->request(0);
    EXPECT_EQ(request.req, "ChallengeLeitaiHanlder");
    ASSERT_TRUE(request.leitai);
    EXPECT_EQ(request.leitai->userId.value(), 20004);
    EXPECT_EQ(request.leitai->rank.value(), 7);
    EXPECT_EQ(request.leitai->useCash.value(), 1);
    // A rank beyond every band keeps none.
    arena.fightLeitai(20005, 51);
    // The band of the first challenge must be cleared as well, or row 10 would stay behind for a
    // rank that has none. Leaving out the third argument sends a useCash of 0.
    EXPECT_FALSE(arena.cacheBoxXml);
    EXPECT_EQ(exchanges->request(1).leitai->useCash.value(), 0);

    auto& hanlder = net::S2CHanlder::instance();
    // With this code the model asks for the arena data again, which adds the third request.
    hanlder.Opt_Message_SN.dispatch(LeitaiModel::REQ_ChallengeLeitaiHanlder, LeitaiModel::DataDiff_Code);
    EXPECT_EQ(sent(), (std::vector<std::string>{"ChallengeLeitaiHanlder", "ChallengeLeitaiHanlder",
                                                "GetLeitaiHandler"}));
    // Neither of these two replies may send a request or switch to battle, so the count stays at
    // three.
    hanlder.Opt_Message_SN.dispatch(LeitaiModel::REQ_ChallengeLeitaiHanlder, -20);
    hanlder.Opt_Message_SN.dispatch(LeitaiModel::REQ_GetLeitaiHandler, -19);
    EXPECT_EQ(exchanges->size(), 3u);
    EXPECT_TRUE(raised.empty());
    hanlder.message_SN.dispatch(LeitaiModel::REQ_ChallengeLeitaiHanlder);
    EXPECT_EQ(raised, std::vector<std::string>{"leitai"});
}

TEST_F(ArenaModelsTest, ArenaRequestsGoUnderTheirNames) {
    arena.requestLeitaiInfo();
    arena.lingquBaoxiang();
    arena.updateBox();
    plunder.requestLueduoInfo();
    // The arguments go out as user id, item id and user type. This is the fifth call, so its body
    // is found at index 4.
    plunder.lueduo(9, 3001, models::LueduoItemData::Type_Robot);
    EXPECT_EQ(sent(),
              (std::vector<std::string>{"GetLeitaiHandler", "GetBoxLeitaiHandler", "RefreshBoxLeitaiHandler",
                                        "GetRobTargetHandler", "RobUserHandler"}));
    const auto rob = exchanges->request(4).rob;
    ASSERT_TRUE(rob);
    EXPECT_EQ(rob->userId.value(), 9);
    EXPECT_EQ(rob->itemId.value(), 3001);
    EXPECT_EQ(rob->userType.value(), 2);
}

// The chance is rounded to whole hundredths before it is compared with each row: 0.195 becomes 20
// and reaches 0.2, while 0.1899 becomes 19 and falls to the zero row. 0.004 rounds to 0. A chance
// of -1 is below every row and gets the last one.
TEST_F(ArenaModelsTest, ChanceLabelsGoByWholeHundredthsHalvesUpAndTheLastRowBelowAll) {
    struct Case {
        double chance;
        const char* label;
    };
    for (const Case c : {Case{0.35, "困难"}, Case{0.5, "容易"}, Case{0.004, "极难"}, Case{0.195, "困难"},
                         Case{0.195 - 0.0051, "极难"}, Case{1, "容易"}, Case{-1, "极难"}}) {
        const auto row = LueduoModel::convertProToNode(c.chance);
        ASSERT_TRUE(row) << c.chance;
        EXPECT_EQ(row->desc, c.label) << c.chance;
    }
    loadRows("lveduo_pro", {{{"id", "1"}, {"pro", "0.5"}, {"desc", "容易"}},
                            {{"id", "2"}, {"pro", "0.2"}, {"desc", "困难"}}});
    // Without a zero row, 10 hundredths reach neither 50 nor 20, so the last row answers. An empty
    // table has no last row and gives null.
    EXPECT_EQ(LueduoModel::convertProToNode(0.1)->desc, "困难");
    loadRows("lveduo_pro", {});
    EXPECT_FALSE(LueduoModel::convertProToNode(0.1));
}

// NaN compares false with everything and would upset a sort by chance, so it must be turned into 0
// before sorting. The chances 0.75, 0.3, 0.05 and 0 then give users 2, 1, 4, 3.
TEST_F(ArenaModelsTest, TargetsGoByChanceDescendingAChanceNotFiniteCountingAsZero) {
    int changes = 0;
    plunder.modelUpdata_SN.add([&] { ++changes; });
    targets({target(1, 0.3), target(2, 0.75), target(3, std::numeric_limits<double>::quiet_NaN()),
             target(4, 0.05)});
    EXPECT_EQ(changes, 1);
    std::vector<std::int32_t> order;
    for (const auto& row : plunder.lueduoItemDataArray()) order.push_back(row->userId());
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 4, 3}));
    EXPECT_EQ(plunder.lueduoItemDataArray()[3]->pro(), 0.0);
    targets({target(5, 0.1, 2)});
    ASSERT_EQ(plunder.lueduoItemDataArray().size(), 1u);
    EXPECT_EQ(plunder.lueduoItemDataArray()[0]->personType(), models::LueduoItemData::Type_Robot);
}

TEST_F(ArenaModelsTest, APlunderReplySetsTheOutcomeFromTheExtraDataAndSwitches) {
    auto& hanlder = net::S2CHanlder::instance();
    // The 0 between two 1s shows that the flag is set afresh by each reply: a success must not
    // linger, nor a failure stick.
    for (const int granted : {1, 0, 1}) {
        msg::VossaS2CProto r;
        r.extrdata.emplace().hasRewardSuipian = granted;
        // The reply has to be stored before the signal is raised, because the outcome is read from
        // the extra data when the signal arrives.
        reply(r);
        hanlder.message_SN.dispatch(LueduoModel::REQ_RobUserHandler);
        EXPECT_EQ(plunder.hasLuoduoSuccess, granted == 1);
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"lueduo", "lueduo", "lueduo"}));
    // A reply to the target list request is not a fight, so the number of switches must stay at
    // three.
    hanlder.message_SN.dispatch(LueduoModel::REQ_GetRobTargetHandler);
    EXPECT_EQ(raised.size(), 3u);
}

}  // namespace
