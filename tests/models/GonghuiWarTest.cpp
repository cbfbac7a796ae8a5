// The guild war's rules of the guild model: the windows on the clock with
// seconds from the wire, the three checks in their order, the reward bands,
// the rules text and the match report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ModelFixture.h"
#include "global/KWBaseData.h"
#include "global/TableReader.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/RewardsPackDataNew.h"
#include "models/UserModel.h"
#include "runtime/LocalTime.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/tables/GuildTables.h"

namespace {

using models::GonghuiModel;
using models::JudgeResult;

// The three start times are in seconds, as the wire sends them, whereas kHour and the test clock
// are in milliseconds. Multiply a start by 1000 before adding hours to it.
constexpr double kS = 1'000'000;  // seconds
constexpr double kB = 1'200'000;
constexpr double kR = 1'300'000;
constexpr double kHour = 3'600'000;

// Fixture for the guild war. The own player is 10001 in guild 31, and enter sends the guild record
// with the three start times. The constants and language rows are set once here, so a test that
// loads either table again replaces all of its rows.
class GonghuiWarTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        rt::LocalTime::setTimeZone("UTC");
        global::KWBaseData::userId = "10001";
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.map<models::UserModel>();
        models.map<GonghuiModel>();
        // Both lengths are in hours, the one with days in its name included: 48 for signing up and
        // 22 for claiming. No row gives the length of the battle, so that one runs on its default.
        loadRows("const", {{{"id", "banghuizhan_need_lv"}, {"value", "3"}},
                           {{"id", "banghuizhan_baoming_days"}, {"value", "48"}},
                           {{"id", "banghuizhan_reward_time"}, {"value", "22"}}});
        xmldata::XMLDataTableReader::install();
        // The texts are cut down to their placeholders, so the expected strings show which value
        // went into which slot.
        loadRows("language", {{{"id", "帮会战报名需要帮会等级"}, {"value", "需{0}级"}},
                              {{"id", "时间段"}, {"value", "{0}~{1}"}},
                              {{"id", "某月某日"}, {"value", "{0}/{1}"}},
                              {{"id", "名次奖励"}, {"value", "{0}:{1}"}},
                              {{"id", "铜钱BUFF加成"}, {"value", "加成{0}"}},
                              {{"id", "帮会奖励"}, {"value", "[帮]{0}"}},
                              {{"id", "个人奖励"}, {"value", "[人]{0}"}},
                              {{"id", "money"}, {"value", "铜钱"}},
                              {{"id", "cash"}, {"value", "元宝"}},
                              {{"id", "shengwang"}, {"value", "声望"}},
                              {{"id", "帮会战帮会战斗详情未开始"}, {"value", "{0}-{1}未"}},
                              {{"id", "帮会战帮会战斗详情胜利"}, {"value", "{0}-{1}胜"}},
                              {{"id", "帮会战帮会战斗详情失败"}, {"value", "{0}-{1}败"}}});
    }
    void TearDown() override {
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<GonghuiModel>();
        models.unmap<models::UserModel>();
        global::TableReader::install(nullptr);
        global::KWBaseData::userId.reset();
        ModelFixture::TearDown();
    }
    static GonghuiModel& guild() { return *lightmvc::Context::getInjectInstance<GonghuiModel>(); }

    // The defaults describe a leader whose guild has just the level needed and has neither signed
    // up nor joined. A case names only what differs from that.
    struct Guild {
        std::int32_t leader = 10001;
        std::int32_t level = 3;
        std::int32_t signedUp = 0;
        std::int32_t joined = 0;
    };
    static void enter(const Guild& g) {
        msg::VossaS2CProto r;
        msg::GonghuiS2C& record = r.gonghui.emplace();
        // The same guild id stands in the record and in the membership below. The score board test
        // uses it to find the own row.
        record.bid = 31;
        // The ampersand is there for the match report, where the name has to come out escaped.
        record.banghuiName = std::string("青&龙");
        record.huizhangUid = g.leader;
        record.banghuiLevel = g.level;
        record.hasBaomingBanghuizhan = g.signedUp;
        record.banghuizhanBaomingTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kS));
        record.banghuizhanBattleTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kB));
        record.banghuizhanRewardTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kR));
        msg::BanghuiselfdataS2C& self = r.banghuiselfdata.emplace();
        self.bid = 31;
        self.hasChuzhan = g.joined;
        initReply(r);
    }
    static void bands(std::vector<models::test::ModelFixture::TableRow> rows) {
        loadRows("banghuizhan_reward", std::move(rows));
    }
    // Builds one reward band. The id is the last rank the band covers, so "3" after "1" stands for
    // ranks 2 and 3. The cash reward is always 0, which lets the tests see that empty parts are
    // left out.
    static models::test::ModelFixture::TableRow band(const char* id, const char* money = "0",
                                                     const char* prestige = "0", const char* items = "{}",
                                                     const char* cards = "{}", const char* buff = "0") {
        return {{"id", id},
                {"desc", std::string("第") + id},
                {"reward_money", money},
                {"reward_cash", "0"},
                {"reward_shengwang", prestige},
                {"reward_item", items},
                {"reward_card", cards},
                {"banghuizhan_buff_percent", buff}};
    }
    // Turns a missing band into an empty optional, so hits and misses can be compared in one list.
    static std::optional<std::int32_t> bandOf(std::int32_t rank) {
        const auto row = GonghuiModel::getNodeBanghuizhanRewardByRank(rank);
        return row ? std::optional<std::int32_t>(row->id) : std::nullopt;
    }
};

TEST_F(GonghuiWarTest, TheWindowsTakeSecondsAndIncludeBothEnds) {
    enter({});
    struct Case {
        double now;
        bool signUp;
        bool claim;
    };
    // Each window is probed one millisecond outside and exactly on both ends. Signing up starts at
    // 1,000,000,000 ms and lasts 48 hours, so 1,172,800,000 is still in and 1,172,800,001 is out.
    // The claim window runs to 1,379,200,000 in the same way.
    for (const Case& c :
         {Case{kS * 1000 - 1, false, false}, Case{kS * 1000, true, false},
          Case{kS * 1000 + 48 * kHour, true, false}, Case{kS * 1000 + 48 * kHour + 1, false, false},
          Case{kR * 1000 - 1, false, false}, Case{kR * 1000, false, true},
          Case{kR * 1000 + 22 * kHour, false, true}, Case{kR * 1000 + 22 * kHour + 1, false, false}}) {
        SCOPED_TRACE(c.now);
        clockAt(c.now);
        EXPECT_EQ(guild().checkIfIsInBaomingTime(), c.signUp);
        // Joining shares the window for signing up and doesn't wait for the battle's start time.
        EXPECT_EQ(guild().checkIfIsInChuzhanTime(), c.signUp);
        EXPECT_EQ(guild().checkIfIsInLingjiangTime(), c.claim);
    }
    // The period texts: start and end as month, day and time of day.
    EXPECT_EQ(guild().getBanghuizhanBaomingTimeDesc(), "01/12 13:46~01/14 13:46");
    // The start of 1,300,000 seconds is 01:06:40 on 16 January 1970. The seconds are dropped, and
    // 22 hours later gives 23:06 on the same day.
    EXPECT_EQ(guild().getBanghuizhanLingjiangTimeDesc(), "01/16 01:06~01/16 23:06");
    // The constants' defaults: 24 hours.
    loadRows("const", {{{"id", "banghuizhan_need_lv"}, {"value", "3"}}});
    // With their rows gone the lengths fall back to 24, unlike a missing worship time, which
    // throws.
    EXPECT_EQ(guild().BaomingLastTime(), 24);
    EXPECT_EQ(guild().BanghuizhanLastTime(), 24);
    EXPECT_EQ(guild().BanghuizhanLingjiangLastTime(), 24);
    // This moment was open while the length was 48 hours. The lengths are read from the table at
    // each call and not kept from the first load.
    clockAt(kS * 1000 + 24 * kHour + 1);
    EXPECT_FALSE(guild().checkIfIsInBaomingTime());
    EXPECT_EQ(guild().getBanghuizhanZhandouTimeDesc(), "01/14 21:20~01/15 21:20");
}

TEST_F(GonghuiWarTest, EachCheckRefusesInItsOrder) {
    const double inSignUp = kS * 1000 + kHour;
    // Lies after the end of signing up, so it also serves as the time outside that window.
    const double inClaim = kR * 1000 + kHour;
    struct Case {
        const char* what;
        Guild g;
        double now;
        // The text expected from each check. An empty optional means the check must succeed.
        std::optional<std::string> signUp;
        std::optional<std::string> join;
    };
    // Being signed up already is reported before a missing right and before a closed window, as
    // the last row and the row "signed up, outside" show. For joining, a guild that hasn't signed
    // up is named before the time. Joining doesn't need the leader: member 20013 may do it.
    const std::vector<Case> cases{
        {"signed up and in",
         {.signedUp = 1, .joined = 1},
         inSignUp,
         "帮会已经报名帮会战",
         "您已经出战帮会战"},
        {"a member, not signed up", {.leader = 20013}, inSignUp, "不具有权限", "你所在帮会尚未报名帮会战"},
        {"level low", {.level = 2}, inSignUp, "需3级", "你所在帮会尚未报名帮会战"},
        {"outside", {}, inClaim, "不在帮会战报名时间段", "你所在帮会尚未报名帮会战"},
        {"signed up, outside", {.signedUp = 1}, inClaim, "帮会已经报名帮会战", "不在出战时间段内"},
        {"open", {}, inSignUp, std::nullopt, "你所在帮会尚未报名帮会战"},
        {"signed up, open", {.leader = 20013, .signedUp = 1}, inSignUp, "帮会已经报名帮会战", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sends the whole guild again for each case, so no flag is left over from the one before.
        enter(c.g);
        clockAt(c.now);
        const JudgeResult signUp = guild().checkCouldBaomingBanghuizhan();
        EXPECT_EQ(signUp.success, !c.signUp);
        EXPECT_EQ(signUp.desc, c.signUp);
        const JudgeResult join = guild().checkCouldChuzhan_Banghuizhan();
        EXPECT_EQ(join.success, !c.join);
        EXPECT_EQ(join.desc, c.join);
    }
}

TEST_F(GonghuiWarTest, TheClaimRefusesAClaimedRecordThenOutsideItsWindow) {
    enter({});
    // Sends a list with a single war record, which takes the place of the one stored before.
    const auto records = [](std::int32_t uid, std::int32_t status) {
        msg::VossaS2CProto r;
        r.gerenzhanjis.emplace().push_back({.uid = uid, .lingjiangStatus = status});
        reply(r);
    };
    clockAt(kR * 1000 + kHour);
    EXPECT_TRUE(guild().checkCouldLingjiang_Banghuizhan().success) << "no record: the server decides";
    records(10001, 0);
    EXPECT_TRUE(guild().checkCouldLingjiang_Banghuizhan().success);
    // The records cover the whole guild, so the check has to pick the one with the own id and
    // ignore claims by others.
    records(20013, 1);
    EXPECT_TRUE(guild().checkCouldLingjiang_Banghuizhan().success) << "another member's claim";
    records(10001, 1);
    EXPECT_EQ(guild().checkCouldLingjiang_Banghuizhan().desc, "帮会战奖励已领取");
    // Now both reasons apply, as the claim window opens only one millisecond later.
    clockAt(kR * 1000 - 1);
    EXPECT_EQ(guild().checkCouldLingjiang_Banghuizhan().desc, "帮会战奖励已领取") << "the record first";
    // With the claim taken back, the same moment gives the other text. This confirms that the
    // previous refusal came from the record.
    records(10001, 0);
    EXPECT_EQ(guild().checkCouldLingjiang_Banghuizhan().desc, "不在领奖时间段内");
}

TEST_F(GonghuiWarTest, RanksMatchTheFirstBandInTableOrderThatReachesThem) {
    // Each band reaches up to its id: rank 2 goes to band 3, rank 4 to band 10, and rank 11 is
    // beyond the last one and gets none.
    bands({band("1"), band("3"), band("10")});
    std::vector<std::optional<std::int32_t>> got;
    for (const std::int32_t rank : {1, 2, 3, 4, 10, 11}) got.push_back(bandOf(rank));
    EXPECT_EQ(got, (std::vector<std::optional<std::int32_t>>{1, 3, 3, 10, 10, std::nullopt}));
    // The search stops at the first band whose id is not below the rank. With 10 in front, band 1
    // can never be reached, so the table has to be kept in ascending order.
    bands({band("10"), band("1")});
    EXPECT_EQ(bandOf(1), 10) << "table order, not id order";

    // The own guild's band: none off the board, its rank's on it.
    enter({});
    bands({band("1"), band("3"), band("10")});
    EXPECT_FALSE(guild().getBanghuizhanPaiming());
    EXPECT_FALSE(guild().getMyRewardXml()) << "no score record is no rank, never rank 0";
    msg::VossaS2CProto r;
    // The own guild 31 is the second entry, so the rank must come from the entry with the matching
    // id and not from the first.
    auto& board = r.banghuizhanjifens.emplace();
    board.push_back({.rank = 1, .bid = 11});
    board.push_back({.rank = 2, .bid = 31});
    reply(r);
    EXPECT_EQ(guild().getBanghuizhanPaiming(), 2);
    EXPECT_EQ(guild().getMyRewardXml()->id, 3);
    // A guild can be on the board and still get nothing: rank 11 lies past the last band. Callers
    // must test the row before they read it.
    r.banghuizhanjifens->back().rank = 11;
    reply(r);
    EXPECT_FALSE(guild().getMyRewardXml());
}

TEST_F(GonghuiWarTest, TheClaimedRewardTakesTheBandsPositiveParts) {
    // Covers the parts that must be dropped: cash of 0, item 1005 with a count of 0 and the entry
    // with a negative id.
    bands({band("3", "500", "20", R"({"1001":2,"1005":0,"-4":1})", R"({"201":1})")});
    // Rank 2 falls into band 3. The dereference relies on that, since a rank beyond the table
    // gives no row.
    const auto pack = GonghuiModel::warRewardPack(*GonghuiModel::getNodeBanghuizhanRewardByRank(2));
    std::vector<std::tuple<std::string, int, int>> rows;
    // Money and prestige have no item id and carry 0 in its place. The expected order is money,
    // prestige, items, cards.
    for (const auto& r : pack->createItemDatas()) rows.emplace_back(r.key, r.xid, r.num);
    EXPECT_EQ(rows, (std::vector<std::tuple<std::string, int, int>>{
                        {"money", 0, 500}, {"shengwang", 0, 20}, {"item", 1001, 2}, {"card", 201, 1}}));
}

TEST_F(GonghuiWarTest, TheRulesTextListsEachBandsBuffAndRewards) {
    loadRows("item", {{{"id", "1005"}, {"name", "丹"}}});
    loadRows("kapai", {{{"id", "201"}, {"name", "将"}}});
    // Band 3 stands first on purpose, so the texts must follow the table and not sort by rank.
    // Item 999 has no row in the item table.
    bands({band("3", "1000", "50", "{}", "{}", "0.15"),
           band("1", "500", "20", R"({"1005":2,"999":1})", R"({"201":1})", "0.299")});
    // The share is cut to whole percent and not rounded: 0.299 becomes 29.
    EXPECT_EQ(GonghuiModel::getBanghuiBuffDesc(), "第3:加成15%\n第1:加成29%\n");
    EXPECT_EQ(GonghuiModel::getGerenJiangliDesc(),
              "第3:铜钱x1000，声望x50\n第1:铜钱x500，声望x20，丹x2，将x1\n")
        << "the unknown item left out, no comma at the end";
    // The three headings have no language row in this fixture and are expected just as written
    // here. The two lists are reused from their own methods, so this check covers only how the
    // parts are joined.
    EXPECT_EQ(GonghuiModel::getBanghuizhanGuize(), "帮会周期\n战斗规则\n战斗奖励\n[帮]" +
                                                       GonghuiModel::getBanghuiBuffDesc() + "[人]" +
                                                       GonghuiModel::getGerenJiangliDesc());
}

TEST_F(GonghuiWarTest, TheReportSortsByOrderAndEscapesTheNames) {
    enter({});
    msg::VossaS2CProto r;
    // The matches arrive out of order. Sorted as text, "10" would come before "2", so guild 甲
    // would be listed too early. Two matches share order 2 and have to keep the order in which
    // they were sent.
    auto& matches = r.banghuizhandetails.emplace();
    matches.push_back({.tid = 1, .banghuiName = std::string("甲"), .order = 10, .result = 2});
    matches.push_back({.tid = 2, .banghuiName = std::string("<b>乙</b>"), .order = 2, .result = 1});
    matches.push_back({.tid = 3, .banghuiName = std::string("丙"), .order = 1, .result = 0});
    matches.push_back({.tid = 4, .banghuiName = std::string("丁"), .order = 2, .result = 3});
    reply(r);
    // Result 0 is a match not yet fought, 1 a win and 2 a loss for the own guild, which is always
    // named first. Result 3 fits none of these and still takes up its line. Both names are
    // escaped, the own one included.
    EXPECT_EQ(guild().getZhanbaoDetailDesc(),
              "青&amp;龙-丙未\n青&amp;龙-&lt;b&gt;乙&lt;/b&gt;胜\n\n青&amp;龙-甲败\n")
        << "orders as numbers; equal orders in store order; an unknown result an empty line";
}

}  // namespace
