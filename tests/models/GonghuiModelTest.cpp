// The guild model: membership and roles, the application check, the name
// filter and the emblem lookup, the two relayed signals, the rules of
// founding, building, donating, buying and worshipping, and the result codes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/BanghuiliebiaoVO.h"
#include "gamevo/GameVOManager.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/TableReader.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/UserModel.h"
#include "runtime/LocalTime.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/tables/GuildTables.h"

namespace {

using models::GonghuiModel;
using models::JudgeResult;

// Fixture for the guild model. Each test starts with both models mapped, a flow text recorder
// installed and four constants loaded. It then feeds wire replies through enter and refill and
// asks the model. What SetUp installs globally, TearDown takes out again, so a new global here
// needs a matching line there.
class GonghuiModelTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // The worship window is compared with the local time of day. Under any other zone the
        // clock values built in the tests would land on different hours.
        rt::LocalTime::setTimeZone("UTC");
        // The own id is text, while the leader id in the guild record is a number. The leader
        // check has to parse this one, and one test swaps it for bad values.
        global::KWBaseData::userId = "10001";
        // The recorder is shared with the service, so the test can read and clear the texts the
        // model shows.
        flows = std::make_shared<global::FlowTextRecorder>();
        global::FlowTextService::install(flows);
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.map<models::UserModel>();
        models.map<GonghuiModel>();
        // The tests below rest on these numbers: three applications are the limit, three worships
        // are shared by the guild, and the guild war needs level 5. The worship window sits in the
        // desc column, and its value column is just 0.
        loadRows("const", {{{"id", "MaxShenqingGonghuiNum"}, {"value", "3"}},
                           {{"id", "MaxCanbaiNum"}, {"value", "3"}},
                           {{"id", "Canbai_time"}, {"value", "0"}, {"desc", "12:00~14:00"}},
                           {{"id", "banghuizhan_need_lv"}, {"value", "5"}}});
    }
    void TearDown() override {
        // The result code test installs callbacks that capture its local vector by reference. They
        // must be dropped here, since that vector is gone once the test body has ended.
        GonghuiModel::installViewOps({});
        // Unmapped in the reverse of the order in which SetUp mapped them.
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<GonghuiModel>();
        models.unmap<models::UserModel>();
        global::FlowTextService::install(nullptr);
        global::TableReader::install(nullptr);
        global::KWBaseData::userId.reset();
        ModelFixture::TearDown();
    }
    // Looks the model up on each call, so it works only while SetUp's mapping stands and no test
    // keeps a pointer past TearDown.
    static GonghuiModel& guild() { return *lightmvc::Context::getInjectInstance<GonghuiModel>(); }

    // The init reply with the player's purse, the guild and the membership.
    static void enter(msg::GonghuiS2C record, msg::BanghuiselfdataS2C self, std::int32_t level = 30,
                      std::int32_t money = 20000, std::int32_t cash = 100) {
        // Goes through initReply, which stands for the first load: the relay test expects no
        // signal from it. Use refill for whatever comes afterwards.
        msg::VossaS2CProto r;
        msg::UserS2C& user = r.user.emplace();
        user.userLevel = level;
        user.userMoney = money;
        user.userCash = cash;
        r.gonghui = std::move(record);
        r.banghuiselfdata = std::move(self);
        initReply(r);
    }
    // A later reply with the same three parts.
    static void refill(msg::GonghuiS2C record, msg::BanghuiselfdataS2C self, std::int32_t level = 30,
                       std::int32_t money = 20000, std::int32_t cash = 100) {
        // Differs from enter only in the last call. Going through reply makes this an update to
        // records that are already there.
        msg::VossaS2CProto r;
        msg::UserS2C& user = r.user.emplace();
        user.userLevel = level;
        user.userMoney = money;
        user.userCash = cash;
        r.gonghui = std::move(record);
        r.banghuiselfdata = std::move(self);
        reply(r);
    }
    // Builds the own membership record. The list is JSON text as it comes on the wire, and bid 0
    // means the player is in no guild.
    static msg::BanghuiselfdataS2C applied(const char* list, std::int32_t bid = 0) {
        msg::BanghuiselfdataS2C self;
        self.bid = bid;
        self.shengqingList = std::string(list);
        return self;
    }
    // A guild record with only the leader set. Every other field keeps its default, so tests that
    // need levels or points fill them in afterwards.
    static msg::GonghuiS2C ledBy(std::int32_t uid) {
        msg::GonghuiS2C g;
        g.huizhangUid = uid;
        return g;
    }

    std::shared_ptr<global::FlowTextRecorder> flows;
};

TEST_F(GonghuiModelTest, TheApplicationCheckAndTheRoles) {
    struct Case {
        const char* list;
        std::int32_t bid;
        bool success;
        std::int32_t code;
        // An empty optional demands that the result has no text at all, which is stricter than
        // expecting an empty string.
        std::optional<std::string> desc;
    };
    // Each row applies to guild 11 with a limit of 3. Membership in guild 5 refuses although the
    // list is empty. Three other guilds reach the limit, which is reported by code without a text,
    // while two leave room for one more. A list that can't be parsed counts as no applications
    // rather than as a refusal.
    const Case cases[] = {
        {"[]", 5, false, 0, "已经拥有工会了"},
        {"[11,12,13]", 0, false, 0, "已经申请过了"},  // at the limit too: applied first
        {"[12,13,14]", 0, false, JudgeResult::CD_HasOverLimit, std::nullopt},
        {"[12,13]", 0, true, 0, std::nullopt},
        {"not json", 0, true, 0, std::nullopt},
    };
    enter(ledBy(10001), applied("[]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        refill(ledBy(10001), applied(c.list, c.bid));
        const JudgeResult r = guild().judgeShenqing(11);
        EXPECT_EQ(r.success, c.success);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.desc, c.desc);
    }

    // bid 0 is no guild even with a guild record left behind; the leader is
    // the record's, read against the own id as a number.
    refill(ledBy(10001), applied("[]", 0));
    // The record still names a leader, so membership must be judged by the player's own bid and
    // not by the presence of a guild record.
    EXPECT_FALSE(guild().areadyHaveBanghui());
    EXPECT_TRUE(guild().checkIfIamHuizhang());
    // None of these may count as the leader 10001. The value "10001x" shows that the whole text
    // has to be a number: a parse that stops at the first bad character would wrongly accept it. A
    // missing id is simply not the leader.
    for (const std::optional<std::string>& own :
         {std::optional<std::string>("10002"), std::optional<std::string>("abc"),
          std::optional<std::string>("10001x"), std::optional<std::string>()}) {
        global::KWBaseData::userId = own;
        EXPECT_FALSE(guild().checkIfIamHuizhang()) << own.value_or("none");
    }
}

TEST_F(GonghuiModelTest, TheNameFilterAndTheEmblemLookup) {
    msg::VossaS2CProto list;
    auto& rows = list.banghuiliebiaos.emplace();
    // Guilds 11 and 13 share their first two characters, and 12 and 14 differ only in the case of
    // one letter. That lets the filter show both partial and case-sensitive matching.
    for (const auto& [id, name] :
         std::vector<std::pair<int, std::string>>{{11, "逍遥阁"}, {12, "Abc"}, {13, "逍遥派"}, {14, "abc"}}) {
        msg::BanghuiliebiaoS2C& row = rows.emplace_back();
        row.bid = id;
        row.banghuiName = name;
    }
    enter({}, applied("[]"));
    reply(list);
    // Reduces a filtered list to its ids, keeping the order, so the checks below also fix that the
    // filter preserves the store's order.
    const auto ids = [](const GonghuiModel::GuildList& guilds) {
        std::vector<int> out;
        for (const auto& g : guilds) out.push_back(g->bid());
        return out;
    };
    // Compares addresses, not contents: the list is the manager's own object and no copy, so
    // callers see later replies through it.
    EXPECT_EQ(&GonghuiModel::getBanghuiList(), &gamevo::GameVOManager::getInstance().banghuiliebiaos());
    EXPECT_EQ(ids(GonghuiModel::getBanghuiListByNameKey()), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(ids(GonghuiModel::getBanghuiListByNameKey("逍遥")), (std::vector<int>{11, 13}));
    // The key may match anywhere in the name, not just at its start.
    EXPECT_EQ(ids(GonghuiModel::getBanghuiListByNameKey("bc")), (std::vector<int>{12, 14}));
    // Guild 12 is called "Abc" and drops out, because upper and lower case count as different.
    EXPECT_EQ(ids(GonghuiModel::getBanghuiListByNameKey("ab")), (std::vector<int>{14}));
    // An empty key filters nothing, the same as leaving the argument out.
    EXPECT_EQ(ids(GonghuiModel::getBanghuiListByNameKey("")), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_TRUE(GonghuiModel::getBanghuiListByNameKey("峨眉").empty());

    // By type, not by id.
    loadRows("banghui_icon", {{{"id", "1"}, {"type", "4"}, {"img_name", "d"}},
                              {{"id", "4"}, {"type", "1"}, {"img_name", "a"}}});
    // The rows are crossed on purpose: type 1 belongs to the row with id 4 and image "a". A lookup
    // by id would give "d". The assertion also guards the dereference on the next line.
    ASSERT_TRUE(GonghuiModel::getIconXMl(1));
    EXPECT_EQ(GonghuiModel::getIconXMl(1)->img_name, "a");
    // Neither row has type 2, so the result is empty and callers must test it before use.
    EXPECT_FALSE(GonghuiModel::getIconXMl(2));
}

TEST_F(GonghuiModelTest, BothRecordsRelayEveryRefillButTheFirst) {
    int info = 0;
    int self = 0;
    // Both listeners are added before the first load, so a signal sent by that load would be
    // counted and fail the next check.
    guild().GonghuiInfo_SN.add([&info] { ++info; });
    guild().GonghuiSelf_SN.add([&self] { ++self; });
    enter(ledBy(1), applied("[]"));
    EXPECT_EQ(info + self, 0);
    msg::VossaS2CProto r;
    r.gonghui = ledBy(1);
    // The same reply goes out twice with unchanged content, and each time counts. The signal
    // follows the arrival of the record, not a difference in its values.
    reply(r);
    reply(r);
    // With the guild part removed, only the membership signal may fire. This keeps the guild count
    // at 2 and shows that the two signals are independent.
    r.gonghui.reset();
    r.banghuiselfdata = applied("[]");
    reply(r);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(self, 1);
}

TEST_F(GonghuiModelTest, FoundingAndBuildingLevelUps) {
    // In both texts {0} is the number of points needed and {1} the number the guild has.
    loadRows("language", {{{"id", "帮会建筑升级建设度不足提示"}, {"value", "需{0}有{1}"}},
                          {{"id", "帮会建筑可以升级提示"}, {"value", "可升需{0}有{1}"}}});
    xmldata::XMLDataTableReader::install();
    // The terms are passed in by the caller, while level, copper and cash are read from the stored
    // user record. That is why the loop sends a reply before each check.
    xmldata::Node_banghui_chuangjian terms;
    terms.lv = 20;
    terms.money = 10000;
    terms.cash = 50;
    struct Founding {
        std::int32_t level, money, cash;
        bool success;
        std::int32_t code;
        std::optional<std::string> desc;
    };
    enter({}, applied("[]"));
    // The rows fix the order level, copper, cash. At level 19 with an empty purse only the level
    // is named, and at 9999 copper with no cash only the copper. Values equal to the terms are
    // enough. Only the cash refusal has a code of its own next to its text.
    for (const Founding& c :
         {Founding{19, 0, 0, false, 0, "error_等级不够"}, Founding{20, 9999, 0, false, 0, "error_铜钱不够"},
          Founding{20, 10000, 49, false, JudgeResult::CD_CashNotEnough, "error_元宝不够"},
          Founding{20, 10000, 50, true, 0, std::nullopt}}) {
        // Packs the row into one number with the level in front: level 20 with 10000 copper and 49
        // cash shows as 20010049.
        SCOPED_TRACE(c.level * 1000000 + c.money + c.cash);
        refill({}, applied("[]"), c.level, c.money, c.cash);
        const JudgeResult r = GonghuiModel::couldChuangjianGonghui(terms);
        EXPECT_EQ(r.success, c.success);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.desc, c.desc);
    }

    // Rows 1, 2, 3 then 9 and 4 in file order: the top level is 4.
    const auto level = [](const char* id, const char* dating, const char* shangcheng, const char* miao) {
        return models::test::ModelFixture::TableRow{{"id", id},
                                                    {"banghui_dating", dating},
                                                    {"banghui_shangcheng", shangcheng},
                                                    {"banghui_guangongmiao", miao}};
    };
    loadRows("banghui_jianzhulvup",
             {level("1", "100", "80", "60"), level("2", "500", "300", "200"), level("3", "900", "700", "600"),
              level("9", "1", "1", "1"), level("4", "2000", "1500", "1200")});
    // The answer is neither the number of rows, which is 5, nor the highest id, which is 9.
    EXPECT_EQ(GonghuiModel::JianzhuMaxLevel(), 4);
    struct Building {
        const char* what;
        std::int32_t leader, hall, shop, temple, points;
        // A pointer to the check, so one table of cases can drive the three buildings.
        JudgeResult (GonghuiModel::*check)() const;
        bool success;
        std::int32_t code;
        std::string desc;
    };
    // The cost is read from the row of the present level: a hall at 3 needs 900, not the 2000 of
    // row 4. A shop at level 2 needs 500 from the hall's column instead of 300 from its own, while
    // the temple does use its own column. The last row is both at the top and above the hall, and
    // reports the top level, so that check comes before the hall limit.
    const Building cases[] = {
        {"not the leader", 2, 2, 1, 1, 9999, &GonghuiModel::judgeBanghuiDatingCouldLevelUp, false, 0,
         "不具有权限"},
        {"hall at the top", 10001, 4, 1, 1, 9999, &GonghuiModel::judgeBanghuiDatingCouldLevelUp, false, 0,
         "建筑已经升至最高等级"},
        {"hall uncapped", 10001, 3, 3, 3, 900, &GonghuiModel::judgeBanghuiDatingCouldLevelUp, true, 0,
         "可升需900有900"},
        {"hall one short", 10001, 3, 3, 3, 899, &GonghuiModel::judgeBanghuiDatingCouldLevelUp, false,
         JudgeResult::CD_CailiaoNotEnough, "需900有899"},
        {"shop below the hall, the hall's column", 10001, 3, 2, 1, 500,
         &GonghuiModel::judgeBanghuiShangchengCouldLevelUp, true, 0, "可升需500有500"},
        {"shop at the hall", 10001, 3, 3, 1, 9999, &GonghuiModel::judgeBanghuiShangchengCouldLevelUp, false,
         0, "不能超过大厅等级"},
        {"temple's own column", 10001, 3, 1, 2, 199, &GonghuiModel::judgeGuangongmiaoCouldLevelUp, false,
         JudgeResult::CD_CailiaoNotEnough, "需200有199"},
        {"temple at the top above the hall", 10001, 3, 1, 4, 9999,
         &GonghuiModel::judgeGuangongmiaoCouldLevelUp, false, 0, "建筑已经升至最高等级"},
    };
    for (const Building& c : cases) {
        SCOPED_TRACE(c.what);
        msg::GonghuiS2C g = ledBy(c.leader);
        g.datingLevel = c.hall;
        g.shangchengLevel = c.shop;
        g.guanggongmiaoLevel = c.temple;
        g.jiangshedu = c.points;
        // The membership has bid 3 here, so the refusals come from the leader, the levels and the
        // points and not from lacking a guild.
        refill(g, applied("[]", 3));
        const JudgeResult r = (guild().*c.check)();
        EXPECT_EQ(r.success, c.success);
        EXPECT_EQ(r.code, c.code);
        // An allowed upgrade also has a text, unlike an allowed founding. It names the points
        // needed and the points at hand.
        EXPECT_EQ(r.desc.value_or(""), c.desc);
    }
}

TEST_F(GonghuiModelTest, DonationsAndTheirLog) {
    loadRows("language", {{{"id", "帮会捐献记录"}, {"value", "{0}捐{1}"}}});
    xmldata::XMLDataTableReader::install();
    // The type column decides which purse is checked. Each cost is set against the purse below:
    // 999 copper is one short of 1000, and 19 cash is one short of 20.
    loadRows("banghui_juanxian",
             {{{"id", "1"}, {"cost", "1000"}, {"type", "money"}, {"get_banghuijianshe", "10"}},
              {{"id", "2"}, {"cost", "20"}, {"type", "cash"}, {"get_banghuijianshe", "30"}},
              {{"id", "3"}, {"cost", "999999"}, {"type", "gold"}, {"get_banghuijianshe", "50"}}});
    msg::GonghuiS2C g;
    // Maps a donor's name to a pair: the id of the donation kind and a number that orders the log.
    // Kind 7 has no row in the table, and the last entry is not a pair.
    g.juanxianRecord = std::string(R"({"甲":[1,100],"<b>乙</b>":[2,300],"丙":[7,200],"丁":"stray"})");
    msg::BanghuiselfdataS2C self = applied("[]", 3);
    // The player's own mark of having donated. Any check for it has to accept 2 and not only 1.
    self.juanxian = 2;
    enter(g, self, 30, 999, 19);
    const auto& kinds = GonghuiModel::getJuanxianXMllist();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(kinds.size(), 3u);
    const JudgeResult money = GonghuiModel::couldJuanxian(*kinds[0]);
    EXPECT_EQ(money.desc, "error_铜钱不够");
    const JudgeResult cash = GonghuiModel::couldJuanxian(*kinds[1]);
    EXPECT_EQ(cash.code, JudgeResult::CD_CashNotEnough);
    // Short cash is told by the code alone here, whereas founding gives a text as well.
    EXPECT_FALSE(cash.desc);
    // A kind that is neither money nor cash isn't checked against the purse, so even a cost of
    // 999999 passes.
    EXPECT_TRUE(GonghuiModel::couldJuanxian(*kinds[2]).success);
    EXPECT_TRUE(guild().checkIfAreadyJuanxian());

    // Newest first, a kind without a row gives 0, a stray entry is left out,
    // and the names are escaped for the rich text that shows them.
    EXPECT_EQ(guild().getJiansheJilu(), "&lt;b&gt;乙&lt;/b&gt;捐30\n丙捐0\n甲捐10\n");
    msg::VossaS2CProto r;
    // A log that is valid JSON but an array instead of an object yields an empty text, not an
    // error.
    r.gonghui.emplace().juanxianRecord = std::string("[1,2]");
    reply(r);
    EXPECT_EQ(guild().getJiansheJilu(), "");
}

TEST_F(GonghuiModelTest, TheShopsQuotasAndTreasures) {
    const auto goods = [](const char* id, const char* priceType, const char* price, const char* limit,
                          const char* shopLevel) {
        return models::test::ModelFixture::TableRow{{"id", id},
                                                    {"price_type", priceType},
                                                    {"price", price},
                                                    {"limit", limit},
                                                    {"shangchen_lv", shopLevel}};
    };
    // The ordinary goods. Id 3 also exists among the treasures with other prices and limits, so
    // the two tables must never be mixed up.
    loadRows("banghui_shangcheng",
             {goods("1", "gongxian", "100", "2", "1"), goods("2", "money", "999999", "5", "1"),
              goods("3", "cash", "50", "1", "3")});
    loadRows("banghui_shangchengzhenpin",
             {goods("3", "cash", "10", "2", "1"), goods("7", "gongxian", "10", "1", "1"),
              goods("12", "gongxian", "100", "1", "1")});
    msg::GonghuiS2C g;
    g.shangchengLevel = 2;
    // Maps a treasure's id to the number already bought. Id 99 has no row in the treasure table
    // and must not be offered.
    g.zhenpingList = std::string(R"({"12":0,"3":3,"99":0,"7":1})");
    msg::BanghuiselfdataS2C self = applied("[]", 3);
    // One short of the 100 that goods 1 and treasure 12 cost.
    self.curGongxian = 99;
    self.banghuiDaoju = std::string(R"({"1":2})");
    enter(g, self, 30, 0, 0);

    std::vector<int> offered;
    for (const auto& row : guild().zhenpinItemList()) offered.push_back(row->id);
    // The offers don't follow the order of the keys in the wire text, which starts with 12.
    EXPECT_EQ(offered, (std::vector<int>{3, 7, 12}));
    const auto treasures = guild().zhenpinItemList();
    // The limit is 2 and 3 were bought, so the result is -1. It isn't cut off at zero, and callers
    // must test for zero or less.
    EXPECT_EQ(GonghuiModel::computeZhenpinCouldBuyNum(*treasures[0]), -1);
    EXPECT_EQ(GonghuiModel::couldDuihuanZhenpin(*treasures[0]).desc, "兑换次数超过上限");
    // Nothing of treasure 12 has been bought, so its quota of 1 is open and the price of 100
    // against 99 decides.
    EXPECT_EQ(GonghuiModel::couldDuihuanZhenpin(*treasures[2]).desc, "个人贡献不足");

    const auto daoju = guild().daojuItemList();
    // All three goods are listed, including the one that needs shop level 3 while the shop is at
    // 2. The level is tested only when buying.
    ASSERT_EQ(daoju.size(), 3u);
    EXPECT_EQ(GonghuiModel::computeDaojuCouldBuyNum(*daoju[0]), 0);
    // This item is also too dear by one point, yet the quota is what gets reported: it is checked
    // before the price.
    EXPECT_EQ(GonghuiModel::couldDuihuanDaoju(*daoju[0]).desc, "兑换次数超过上限");
    EXPECT_TRUE(GonghuiModel::couldDuihuanDaoju(*daoju[1]).success) << "copper is the server's to check";
    // The player has no cash either, but the shop level is the reason given.
    EXPECT_EQ(GonghuiModel::couldDuihuanDaoju(*daoju[2]).desc, "商城等级未达到要求");
}

TEST_F(GonghuiModelTest, TheTemplesWorshipAndItsWindow) {
    // 1970-01-02 in UTC, so hours and minutes of the day are the clock's.
    const auto at = [this](int h, int m, int s = 0) {
        clockAt(86400000.0 + ((h * 60 + m) * 60 + s) * 1000.0);
    };
    msg::GonghuiS2C g;
    // One of the guild's three worships is used, which leaves two, so the cases below depend on
    // the time alone.
    g.canbaiCout = 1;
    enter(g, applied("[]", 3));
    struct Case {
        int h, m, s;
        bool success;
        std::optional<std::string> desc;
    };
    // The window is compared by the minute, not the second. The closing minute belongs to it, so
    // 14:00:59 is still open and 14:01:00 is the first refusal.
    for (const Case& c : {Case{11, 59, 59, false, "尚未开始"}, Case{12, 0, 0, true, std::nullopt},
                          Case{14, 0, 59, true, std::nullopt}, Case{14, 1, 0, false, "已经结束"}}) {
        SCOPED_TRACE(c.h * 100 + c.m);
        at(c.h, c.m, c.s);
        const JudgeResult r = GonghuiModel::judgeCouldCanbai();
        EXPECT_EQ(r.success, c.success);
        EXPECT_EQ(r.desc, c.desc);
    }

    // No worships left (even below zero), then worshipped today first.
    at(13, 0);
    msg::VossaS2CProto r;
    r.gonghui.emplace().canbaiCout = 5;
    reply(r);
    // The limit of 3 minus 5 worships gives -2, and the check must treat this like zero.
    EXPECT_EQ(guild().computeCurrentCanbaiLeft(), -2);
    EXPECT_EQ(GonghuiModel::judgeCouldCanbai().desc, "参拜次数被抢光啦，下次早点来吧！");
    // The guild part is left out, so its count of 5 stays stored. None are left and the player has
    // worshipped too, and the personal reason wins.
    r.gonghui.reset();
    r.banghuiselfdata.emplace().canbaiCount = 1;
    reply(r);
    EXPECT_EQ(GonghuiModel::judgeCouldCanbai().desc, "今日已经参拜过了");

    // A window past midnight never opens; another form stays shut.
    for (const char* window : {"22:00~02:00", "noon"}) {
        SCOPED_TRACE(window);
        loadRows("const", {{{"id", "Canbai_time"}, {"value", "0"}, {"desc", window}}});
        // Hour 23 would lie inside a window that ran on into the next day, and it is refused as
        // well.
        for (int h : {1, 12, 23}) {
            at(h, 0);
            EXPECT_FALSE(guild().timeCouldCanbai().success) << h;
        }
    }
    loadRows("const", {});
    // A missing row is an error and throws, while a malformed window text only refuses. Loading an
    // empty table replaces the earlier rows, which is what makes the row missing.
    EXPECT_THROW(guild().timeCouldCanbai(), xmldata::MissingConstError);
}

TEST_F(GonghuiModelTest, EachResultCodeShowsItsTextAndTwoCloseTheHub) {
    xmldata::XMLDataTableReader::install();
    loadRows("language", {{{"id", "最多同时申请帮会数量"}, {"value", "最多{0}个"}},
                          {{"id", "帮会战报名需要帮会等级"}, {"value", "需{0}级"}}});
    std::vector<std::string> views;
    // The callbacks are given by position: the first closes the hub, the second shows the chat
    // ban. They only write to the vector, so the test can see which one was called.
    GonghuiModel::installViewOps(
        {[&views] { views.push_back("close hub"); }, [&views] { views.push_back("chat ban"); }});
    // Most texts are fixed. Codes 4003 and 4031 fill a language row with a constant, here 3
    // applications and level 5. Code 4007 is absent because it shows nothing, as the second loop
    // checks.
    const std::vector<std::pair<int, std::string>> texts = {
        {4001, "该帮会的申请人数已经超过上限"},
        {4002, "已经申请过此工会了"},
        {4003, "最多3个"},
        {4004, "帮会已经解散了"},
        {4005, "不具有权限"},
        {4006, "指定帮会不存在"},
        {4008, "帮会成员已满"},
        {4009, "申请人已经加入其他帮会了"},
        {4010, "申请人已经取消申请了"},
        {4011, "你已经在帮会中了"},
        {4012, "没有帮会"},
        {4013, "您已经被踢出帮会了"},
        {4014, "帮会密码错误"},
        {4015, "成员已经不在帮会中了"},
        {4016, "申请人不在申请列表"},
        {4017, "指定物品不存在"},
        {4018, "兑换次数超过上限"},
        {4019, "个人贡献不足"},
        {4020, "帮会建设度不足"},
        {4021, "不具有权限"},
        {4022, "建筑已经升至最高等级"},
        {4023, "商城等级不足"},
        {4024, "今日已经捐献过了"},
        {4025, "今日已经参拜过了"},
        {4026, "参拜次数被抢光啦，下次早点来吧！"},
        {4027, "参拜时间错误"},
        {4028, "不能踢出自己"},
        {4029, "不能超过大厅等级"},
        {4030, "已经存在相同名字的帮会"},
        {4031, "需5级"},
        {4032, "帮会已经报名帮会战"},
        {4033, "你所在帮会尚未报名帮会战"},
        {4034, "您还没有擂台排名，不能出战"},
        {4035, "个人帮会战排名不符合要求,不能领取"},
        {4036, "帮会战奖励已领取"},
        {4037, "不在帮会战报名时间段"},
        {4038, "红包不存在"},
        {4039, "下次早点来吧，红包已经被抢光了"},
        {4040, "该红包已经领取过了"},
        {4041, "不能领取自己发放的红包"},
        {4042, "您已经出战帮会战"},
        {4043, "不在领奖时间段内"},
    };
    for (const auto& [code, text] : texts) {
        SCOPED_TRACE(code);
        // Both records are emptied for each code, so the comparison below proves exactly one text
        // and no leftovers.
        flows->texts.clear();
        views.clear();
        GonghuiModel::dealWithErrorCode(code);
        EXPECT_EQ(flows->texts, std::vector<std::string>{text});
        const bool closes = code == GonghuiModel::BANGHUI_JIESAN || code == GonghuiModel::BE_QUITED;
        EXPECT_EQ(views, closes ? std::vector<std::string>{"close hub"} : std::vector<std::string>{});
    }
    // These codes show no text: the gap at 4007, the first value past the end at 4044, small
    // numbers and a negative one. An unknown code is ignored without an error.
    for (const int code : {GonghuiModel::CANNOT_CHAT, 4007, 1, 0, -3, 4044, 3}) {
        SCOPED_TRACE(code);
        flows->texts.clear();
        views.clear();
        GonghuiModel::dealWithErrorCode(code);
        EXPECT_TRUE(flows->texts.empty());
        // Only code 2 calls the chat ban view. Its neighbours 1 and 3 call nothing.
        EXPECT_EQ(views, code == 2 ? std::vector<std::string>{"chat ban"} : std::vector<std::string>{});
    }
}

}  // namespace
