// The gold-mine model: the area gate, the field's cells, output, plunder gain
// and cooldown, the log texts, the detail's routing and the replies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/JinkuanglogVO.h"
#include "gamevo/XitongkuangpersonVO.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/TableReader.h"
#include "lightmvc/Context.h"
#include "models/JinkuangModel.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using models::JinkuangModel;

// Fixture that feeds the model through replies and table rows and records what it shows: flow
// texts go to flows, window calls to opened as short strings in the order they happen. The static
// helpers reach the model only through the shared reply handling, so a test sends a reply first
// and then queries the model.
class JinkuangModelTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        xmldata::XMLDataTableReader::install();
        flows = std::make_shared<global::FlowTextRecorder>();
        global::FlowTextService::install(flows);
        // The own player's id. Records and details with user id 10001 in the tests below stand for
        // the player's own mine.
        global::KWBaseData::userId = "10001";
        // The two rank bands adjoin without overlap, so 100 and 101 fall on either side of the
        // border.
        loadRows("jinkuangrukou", {{{"id", "1"}, {"name", "甲"}, {"type", "1"}, {"rank", "[1,100]"}},
                                   {{"id", "2"}, {"name", "乙"}, {"type", "2"}, {"rank", "[101,500]"}}});
        // Mine 5 belongs to area 2 and stands between mines of area 1, so a field built without
        // the type filter would show it. The fushu of mine 1 names another mine, that of mine 2 is
        // an empty list, and mines 3 and 4 have none.
        loadRows("jinkuang", {{{"id", "1"}, {"type", "1"}, {"zhu", "0"}, {"fushu", "[2]"}},
                              {{"id", "5"}, {"type", "2"}},
                              {{"id", "2"}, {"type", "1"}, {"zhu", "1"}, {"fushu", "[]"}},
                              {{"id", "3"}, {"type", "1"}, {"zhu", "1"}},
                              {{"id", "4"}, {"type", "1"}}});
        // A settlement period of 3600 seconds and a plunder share of 0.3; the expected sums in the
        // output test rest on these two values.
        loadRows("const", {{{"id", "jiesuan_zhouqi"}, {"value", "3600"}},
                           {{"id", "jinkuang_lveduo_chenggong"}, {"value", "0.3"}}});
        JinkuangModel::Display display;
        display.openFreeMine = [this](std::int32_t code) {
            opened.push_back("free " + std::to_string(code));
        };
        display.openOccupiedMine = [this](std::int32_t code) {
            opened.push_back("held " + std::to_string(code));
        };
        display.closeFreeMine = [this] { opened.push_back("free closed"); };
        JinkuangModel::installDisplay(std::move(display));
        initReply(msg::VossaS2CProto{});
        model.onGameInitComplete();
    }
    void TearDown() override {
        model.destory();
        // The installed callbacks capture this fixture, so an empty display has to replace them
        // before the fixture is destroyed.
        JinkuangModel::installDisplay({});
        global::FlowTextService::install(nullptr);
        global::KWBaseData::reset();
        global::TableReader::install(nullptr);
        ModelFixture::TearDown();
    }
    // cooldownEnd is the absolute end in milliseconds, not the time left. It is cast to an
    // unsigned value, so it must not be negative; an expired cooldown is given as an end before
    // the current clock.
    static void mineState(std::int32_t rank, double cooldownEnd = 0) {
        msg::VossaS2CProto r;
        r.jinkuang.emplace().lastLeitaiRank = rank;
        r.jinkuang->optLengqueTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(cooldownEnd));
        reply(r);
    }
    static msg::XitongkuangS2C held(std::int32_t xid, std::string name, std::int32_t uid) {
        msg::XitongkuangS2C h;
        h.xid = xid;
        h.name = std::move(name);
        h.userId = uid;
        return h;
    }
    // A reply of the handler with the code, as the dispatcher handles it.
    static void answer(const std::string& handler, std::int32_t code, msg::VossaS2CProto r = {}) {
        msg::VossaS2CProto full = nettest::replyOf(handler, code);
        // Only these three parts of r are carried over into the handler's reply. A test that fills
        // another field of r has to have it copied here as well, or it is lost.
        full.extrdata = r.extrdata;
        full.xitongkuangs = r.xitongkuangs;
        full.xitongkuangperson = r.xitongkuangperson;
        msg::VossaC2SProto request;
        request.req = handler;
        net::S2CHanlder::instance().processMessage(full, request);
    }

    JinkuangModel model;
    std::shared_ptr<global::FlowTextRecorder> flows;
    std::vector<std::string> opened;
};

TEST_F(JinkuangModelTest, TheGateAdmitsTheRankBandOrEveryAreaWithoutARank) {
    const auto areas = JinkuangModel::getJinkuangrukouList();
    ASSERT_EQ(areas.size(), 2u);
    struct Case {
        std::int32_t rank;
        bool first, second;
        std::int32_t firstOpen;  // 0: none
    };
    // A rank of 0 or below means no rank and opens both areas. Otherwise both ends of a band are
    // included: 100 still enters the first area, 101 only the second, and 501 lies above both.
    for (const Case c :
         {Case{0, true, true, 1}, Case{-3, true, true, 1}, Case{1, true, false, 1}, Case{100, true, false, 1},
          Case{101, false, true, 2}, Case{500, false, true, 2}, Case{501, false, false, 0}}) {
        SCOPED_TRACE(c.rank);
        mineState(c.rank);
        EXPECT_EQ(model.checkCouldJinru(*areas[0]), c.first);
        EXPECT_EQ(model.checkCouldJinru(*areas[1]), c.second);
        // When several areas admit the player the first in table order is returned, so rank 0
        // gives area 1. With none admitted the result is null, which the next line turns into 0.
        const auto open = model.getCouldJinruJinkuangNode();
        EXPECT_EQ(open ? open->id : 0, c.firstOpen);
    }
}

TEST_F(JinkuangModelTest, FieldCellsFollowTheTableWithTheFirstRecordOfEachMine) {
    msg::VossaS2CProto r;
    // Mine 3 is held by another player and mine 5, which lies in area 2, by the player.
    r.xitongkuangs = std::vector<msg::XitongkuangS2C>{held(3, "甲", 20001), held(5, "我", 10001)};
    reply(r);
    const auto cells = model.getJinkuangDataArray(1);
    ASSERT_EQ(cells.size(), 4u);
    std::vector<int> ids;
    for (const auto& cell : cells) ids.push_back(cell.xml->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    // A mine without an occupation record still gets its cell, with an empty vo.
    EXPECT_FALSE(cells[0].vo);
    ASSERT_TRUE(cells[2].vo);
    EXPECT_EQ(*cells[2].vo->name(), "甲");
    // The occupation list holds the field asked last: the own mine of another area counts too.
    EXPECT_TRUE(model.checkIfIhaveKuang());
    // The new list replaces the old one and is not merged into it: mine 5 is missing from it, so
    // the player no longer holds a mine.
    msg::VossaS2CProto other;
    other.xitongkuangs = std::vector<msg::XitongkuangS2C>{held(3, "甲", 20001)};
    reply(other);
    EXPECT_FALSE(model.checkIfIhaveKuang());
    EXPECT_TRUE(JinkuangModel::checkIfIsAssistJinkuang(2));
    EXPECT_TRUE(JinkuangModel::checkIfIsAssistJinkuang(3));  // an absent fushu is an empty one
    EXPECT_FALSE(JinkuangModel::checkIfIsAssistJinkuang(1));
    EXPECT_FALSE(JinkuangModel::checkIfIsAssistJinkuang(99));
}

TEST_F(JinkuangModelTest, OutputCountsWholePeriodsAndAPeriodOfZeroGivesNothing) {
    struct Case {
        std::int64_t seconds;
        std::int32_t money;
    };
    // Only completed periods pay: 3599 seconds are none, and 7199 are one, worth 50, not nearly
    // two. A negative time gives 0 and not a debt.
    for (const Case c : {Case{0, 0}, Case{3599, 0}, Case{3600, 50}, Case{7199, 50}, Case{-5, 0}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(JinkuangModel::computeShouhuoMoney(c.seconds, 50), c.money);
    }
    // 7 times 0.3 is 2.1 and gives 2. The negative case shows that the fraction is cut toward
    // zero, as rounding down would give -3.
    EXPECT_EQ(JinkuangModel::computeLveduoMoney(7), 2);
    EXPECT_EQ(JinkuangModel::computeLveduoMoney(-7), -2);
    // A period of zero would be a division by zero, so the result has to be 0 before any dividing.
    loadRows("const", {{{"id", "jiesuan_zhouqi"}, {"value", "0"}}});
    EXPECT_EQ(JinkuangModel::computeShouhuoMoney(7200, 50), 0);
    // A huge output held to 32 bits.
    loadRows("const", {{{"id", "jiesuan_zhouqi"}, {"value", "1"}}});
    // A period of one second makes a million periods of a million each, 10^12 in all, which is
    // held at the largest signed 32-bit value instead of wrapping.
    EXPECT_EQ(JinkuangModel::computeShouhuoMoney(1'000'000, 1'000'000), 2147483647);
}

TEST_F(JinkuangModelTest, TheCooldownShowsOnlyWholeSecondsLeft) {
    clockAt(1.0e12);
    struct Case {
        double left;
        std::optional<std::string> text;
    };
    // Less than one whole second left, as with 900 ms, shows nothing, just like a cooldown that
    // has passed. Below an hour the text is minutes and seconds; 3700 seconds are 1 h 1 min 40 s
    // and show as hours and minutes, 01:01.
    for (const Case& c : {Case{900, std::nullopt}, Case{59'000, "00:59"}, Case{3'700'000, "01:01"},
                          Case{-5'000, std::nullopt}}) {
        SCOPED_TRACE(c.left);
        mineState(0, 1.0e12 + c.left);
        EXPECT_EQ(model.getLengqueTime(), c.text);
    }
    // An end of 0 means that no cooldown was set.
    mineState(0, 0);
    EXPECT_EQ(model.getLengqueTime(), std::nullopt);
}

TEST_F(JinkuangModelTest, LogTextsFillTheFirstPlaceholdersOnceWithEscapedValues) {
    // The first template names {1} twice, to show that a repeated placeholder is filled only at
    // its first place.
    loadRows("language", {{{"id", "金矿记录_1"}, {"value", "{0}|{1}|{2}|{3}|{1}"}},
                          {{"id", "金矿记录_3"}, {"value", "{0}|{1}|{2}|{3}"}},
                          {{"id", "金矿记录Type_3"}, {"value", "结算"}}});
    // The log text prints local time, so the zone is fixed here and restored at the end of the
    // test.
    rt::LocalTime::setTimeZone("UTC");
    const double time = 1394183100000;  // 2014-03-07 09:05:00 UTC
    gamevo::JinkuanglogVO settlement;
    settlement.setType(3);
    settlement.setTime(time);
    settlement.setMoney(40);
    // A settlement fills only the time and the money; the placeholders it has no value for stay in
    // the text as they are.
    EXPECT_EQ(JinkuangModel::convertLogToDesc(settlement), "2014.03.07 09:05:00|40|{2}|{3}");
    EXPECT_EQ(JinkuangModel::getLogType(settlement), "结算");
    gamevo::JinkuanglogVO plunder;
    plunder.setType(1);
    plunder.setTime(time);
    // The name holds markup and something that looks like a placeholder. The markup must come out
    // escaped, and {2} inside the name must not take the value meant for the template's own {2}.
    plunder.setUserName(std::string("<b>{2}</b>&"));
    plunder.setLostMoney(7);
    plunder.setMoney(9);
    // The lost money, 7, goes into {2} and the gained money, 9, into {3}. The second {1} of the
    // template is left unfilled.
    EXPECT_EQ(JinkuangModel::convertLogToDesc(plunder),
              "2014.03.07 09:05:00|&lt;b&gt;{2}&lt;/b&gt;&amp;|7|9|{1}");
    // A time of 2^64 - 1 from the wire is held at the calendar's edge, never cast out of range.
    settlement.setTime(18446744073709551615.0);
    const std::string far = JinkuangModel::convertLogToDesc(settlement);
    // 8.64e15 ms is the largest time an ECMAScript date can hold. Comparing the two texts checks
    // the limit without spelling out the date.
    settlement.setTime(8.64e15);
    EXPECT_EQ(far, JinkuangModel::convertLogToDesc(settlement));
    rt::LocalTime::restoreTimeZone();
}

TEST_F(JinkuangModelTest, TheDetailOpensTheFreeOrTheHeldWindowOrTellsOfTheOwnAssistant) {
    const auto detail = [](std::int32_t mainUserId) {
        msg::VossaS2CProto r;
        r.xitongkuangperson.emplace().mainUserId = mainUserId;
        r.xitongkuangperson->kuangId = 2;
        reply(r);
    };
    // When the main mine's holder is the player, the free assistant mine brings only a flow text
    // and opens no window.
    detail(10001);
    JinkuangModel::dealWithJinkuangInfo(JinkuangModel::KUANG_NO_PEPOLE);
    EXPECT_EQ(flows->texts, std::vector<std::string>{"无人附属"});
    EXPECT_TRUE(opened.empty());
    // With no holder of the main mine, or with another player as holder, the free window opens
    // instead and is handed the code.
    for (const std::int32_t main : {0, 20001}) {
        detail(main);
        JinkuangModel::dealWithJinkuangInfo(JinkuangModel::KUANG_NO_PEPOLE);
    }
    // Codes 1, 3002 and 3003 open the held window with the code passed on; 3004 and 3012 open
    // nothing, as the expected list shows.
    for (const std::int32_t code : {1, 3002, 3003, 3004, 3012}) JinkuangModel::dealWithJinkuangInfo(code);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"free 3001", "free 3001", "held 1", "held 3002", "held 3003"}));
}

TEST_F(JinkuangModelTest, RepliesStartBattlesCloseTheFreeMineAndSignalTheLists) {
    std::vector<std::string> battles;
    lightmvc::Context::getInsance().coreDispatcher().addEventListener(
        core::CoreSwitchEvent::SwitchToBattle,
        [&](rt::Event& e) { battles.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType); });
    int logs = 0, field = 0;
    model.JinkuangLogChange_SN.add([&] { ++logs; });
    model.XitongkuangChangeSN.add([&] { ++field; });
    // fight 1 says that a battle follows, 0 that the matter was settled without one.
    const auto withFight = [](std::int32_t fight, std::int32_t money = 0) {
        msg::VossaS2CProto r;
        r.extrdata.emplace().jingkuangFight = fight;
        r.extrdata->xitongkuangMoney = money;
        return r;
    };

    // Without a battle the mine is taken at once: the success text appears and the free window
    // closes.
    answer(JinkuangModel::REQ_OccupyKuangHandler, 1, withFight(0));
    EXPECT_EQ(flows->texts, std::vector<std::string>{"成功占领金矿"});
    EXPECT_EQ(opened, std::vector<std::string>{"free closed"});
    EXPECT_TRUE(battles.empty());
    answer(JinkuangModel::REQ_OccupyKuangHandler, 1, withFight(1));
    // A plunder stores its money whether or not a battle follows, but only a fight value of 1
    // starts the battle.
    answer(JinkuangModel::REQ_LveduoKuangHandler, 1, withFight(0, 33));
    EXPECT_EQ(model.lveduoMoney, 33);
    answer(JinkuangModel::REQ_LveduoKuangHandler, 1, withFight(1, 12));
    // A positive code other than 1 changes nothing.
    answer(JinkuangModel::REQ_LveduoKuangHandler, JinkuangModel::LVEDUO_MASTER_FIRST, withFight(1, 99));
    // Of the five replies only the two with code 1 and a fight start a battle, in the order sent.
    // The money stays at 12 because the ignored reply's 99 was not taken, and the single flow text
    // is still the one from the first occupation.
    EXPECT_EQ(battles, (std::vector<std::string>{core::CoreSwitchEvent::JinkuangQugan,
                                                 core::CoreSwitchEvent::JinkuangLveduo}));
    EXPECT_EQ(model.lveduoMoney, 12);
    EXPECT_EQ(flows->texts.size(), 1u);

    // A collection's answer tells the log whatever its code, a refusal too.
    answer(JinkuangModel::REQ_GatherUserInfoKuangHandler, 1);
    answer(JinkuangModel::REQ_GatherUserInfoKuangHandler, 5);
    answer(JinkuangModel::REQ_GatherUserInfoKuangHandler, -3);
    EXPECT_EQ(logs, 3);
    msg::VossaS2CProto list;
    list.xitongkuangs = std::vector<msg::XitongkuangS2C>{held(1, "甲", 20001)};
    answer(JinkuangModel::REQ_GetServerKuangInfoHandler, 1, list);
    EXPECT_EQ(field, 1);
    // A list flagged empty empties the store silently.
    msg::VossaS2CProto none;
    none.extrdata.emplace().xitongkuangNull = 1;
    answer(JinkuangModel::REQ_GetServerKuangInfoHandler, 1, none);
    EXPECT_EQ(field, 1);
    // The store held mine 1 from the list before, so it was emptied by the flag and not empty from
    // the start.
    EXPECT_TRUE(gamevo::GameVOManager::getInstance().xitongkuangs().empty());
}

}  // namespace
