// The small feature models the shared operations read: the merchant's one
// event-list request and his opening hours, the draw record's arrival, the
// chest a reply adds, the guild war's phase and result texts, and the friend
// count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/CopyboxVO.h"
#include "global/FlowTextService.h"
#include "global/TableReader.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/CopyBoxModel.h"
#include "models/FriendModel.h"
#include "models/GonghuiModel.h"
#include "models/ShoujiModel.h"
#include "models/XuanxiuModel_V2.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/Runtime.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using models::test::ModelFixture;
using net::C2SEmitter;

// The base clock in milliseconds, also stamped on the replies that answer builds. Tests that need
// another moment move the clock afterwards.
constexpr double kNow = 1.75e12;

// Start and end are milliseconds, on the same scale as the clock. The flag is left unset, so tests
// that use this entry rest on its id and times alone.
msg::HuodongswitchS2C eventSwitch(std::int32_t id, double start, double end) {
    msg::HuodongswitchS2C s;
    s.id = id;
    s.startTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(start));
    s.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(end));
    return s;
}

// Builds a chest change: modifyType 1 adds the chest and -1 deletes it.
msg::CopyboxS2C chest(std::int32_t id, std::int32_t modifyType) {
    msg::CopyboxS2C c;
    c.id = id;
    c.modifyType = modifyType;
    return c;
}

// Lets models send requests without a network. A test calls the model, looks at the recorded
// requests through sent, and replies to one by its index with answer.
class FeatureModelsTest : public ModelFixture {
protected:
    // The singletons outlive a test, so they are reset before use; otherwise a request or address
    // from the test before could leak in. The server address is stored before a model can send
    // anything.
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        net::Communication::reset();
        C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        clockAt(kNow);
    }
    // Runs roughly backwards: Communication is reset while the fake exchanges still exist, and the
    // runtime goes last, after everything set up on top of it.
    void TearDown() override {
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        lightmvc::Context::reset();
        runtime.reset();
    }
    // Lists the request names in the order they were sent. The position of a name is the index
    // that answer and request expect.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Builds the reply from the name of request i and copies just the event list and the draw
    // record from extra. Other parts set in extra are dropped, so a test that needs one must have
    // it copied here too.
    void answer(std::size_t i, std::int32_t code, msg::VossaS2CProto extra = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
        r.huodongswitchs = extra.huodongswitchs;
        r.newxuanxiu = extra.newxuanxiu;
        exchanges->reply(i, r);
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

TEST_F(FeatureModelsTest, TheMerchantAsksForTheEventListOnceEvenAfterAFailedReply) {
    models::ShoujiModel merchant;
    initReply({});
    int answers = 0;
    merchant.initComplete_SN.add([&] { ++answers; });

    merchant.initSeller();
    // Passing true does not send a second request while the first is waiting for its reply. The
    // same call after the failed reply sends nothing either, which is why the count stays at 1.
    merchant.initSeller(true);
    EXPECT_EQ(sent(), std::vector<std::string>{"GetHuodongListHandler"});
    EXPECT_EQ(merchant.requestInfoStatus(), models::ShoujiModel::Status_Waiting);
    answer(0, -1);
    EXPECT_FALSE(merchant.hasInit());
    EXPECT_EQ(answers, 0);
    merchant.initSeller(true);
    EXPECT_EQ(exchanges->size(), 1u);
    merchant.destory();
}

TEST_F(FeatureModelsTest, TheMerchantIsInTownFromTheEventsStartToItsEndBothIncluded) {
    models::ShoujiModel merchant;
    initReply({});
    int answers = 0;
    merchant.initComplete_SN.add([&] { ++answers; });
    EXPECT_FALSE(merchant.sellerIsActive());  // no switch record yet

    merchant.initSeller();
    msg::VossaS2CProto list;
    // Event 3 is open at kNow and event 10 from 1000 to 2000. Since the merchant follows the
    // second window when the clock moves, he is tied to event 10 and not to the first entry.
    list.huodongswitchs =
        std::vector<msg::HuodongswitchS2C>{eventSwitch(3, kNow, kNow), eventSwitch(10, 1000, 2000)};
    answer(0, 1, list);
    EXPECT_TRUE(merchant.hasInit());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(merchant.requestInfoStatus(), models::ShoujiModel::Status_Arrived);

    struct Case {
        double now;
        bool active;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}, Case{2000, true}, Case{2001, false}}) {
        SCOPED_TRACE(c.now);
        clockAt(c.now);
        EXPECT_EQ(merchant.sellerIsActive(), c.active);
    }
    // With the record in the store nothing is asked again.
    merchant.initSeller(true);
    EXPECT_EQ(exchanges->size(), 1u);
    merchant.destory();
}

TEST_F(FeatureModelsTest, TheDrawRecordCountsOnceItCarriesTheOpenAuditionCards) {
    models::XuanxiuModel_V2 draw;
    initReply({});
    int answers = 0;
    draw.initComplete_SN.add([&] { ++answers; });
    EXPECT_FALSE(draw.hasInitVO());

    draw.init();
    ASSERT_EQ(sent(), std::vector<std::string>{"XuanxiuInitHandler_V2"});
    msg::NewxuanxiuS2C record;
    record.jingxuanCount = 2;
    msg::VossaS2CProto withoutCards;
    withoutCards.newxuanxiu = record;
    // A successful reply with a record but no open-audition cards still fires the signal, yet
    // hasInitVO stays false. The next init therefore sends a second request, answered at index 1.
    answer(0, 1, withoutCards);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(draw.hasInitVO());

    draw.init();
    record.haixuanCards = std::string("[101,102]");
    msg::VossaS2CProto withCards;
    withCards.newxuanxiu = record;
    answer(1, 1, withCards);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(draw.hasInitVO());
    draw.destory();
}

TEST_F(FeatureModelsTest, OnlyTheFirstChestOfAReplyDecidesWhetherOneIsOffered) {
    // The view data needs each chest's row and its reward item's row.
    loadRows("copy_box", {{{"id", "7"}, {"tag", "reward"}, {"reward_item", "5002"}},
                          {{"id", "8"}, {"tag", "buy"}, {"reward_item", "5002"}},
                          {{"id", "9"}, {"tag", "reward"}, {"reward_item", "5003"}}});
    models::CopyBoxModel chests;
    initReply({});
    int changes = 0;
    chests.voArrayChange.add([&] { ++changes; });

    msg::VossaS2CProto added;
    // Chest 7 is tagged as a reward and chest 8 is for sale. The first one decides, so 7 is
    // offered; the change signal fires once for the reply, not once per chest.
    added.copyboxs = std::vector<msg::CopyboxS2C>{chest(7, 1), chest(8, 1)};
    reply(added);
    EXPECT_TRUE(chests.couldShowCopyBox);
    EXPECT_EQ(chests.showCopyBoxId, 7);
    EXPECT_EQ(changes, 1);

    // Cleared by hand so that the next reply has to set it again. That reply starts with the
    // deletion of 7, so chest 9 behind it is not offered although it is a reward chest.
    chests.couldShowCopyBox = false;
    msg::VossaS2CProto mixed;
    mixed.copyboxs = std::vector<msg::CopyboxS2C>{chest(7, -1), chest(9, 1)};
    reply(mixed);
    EXPECT_FALSE(chests.couldShowCopyBox);
    EXPECT_EQ(changes, 2);
    // The deleted chest is left out of the view data.
    EXPECT_EQ(chests.getCopyBoxDataById(7), nullptr);
    ASSERT_NE(chests.getCopyBoxDataById(8), nullptr);
    EXPECT_EQ(chests.getCopyBoxDataById(8)->copyBoxVo->id(), 8);

    chests.destory();
    EXPECT_FALSE(chests.couldShowCopyBox);
}

TEST_F(FeatureModelsTest, TheGuildWarsPhaseFollowsTheRecordsThreeTimes) {
    models::GonghuiModel guild;
    msg::GonghuiS2C record;
    // The record's times are in seconds while the clock runs in milliseconds, so 1000 here is the
    // clock's 1'000'000. Comparing them without scaling would put every phase wrong.
    record.banghuizhanBaomingTime = proto::UInt64::fromValue(1000);  // seconds
    record.banghuizhanBattleTime = proto::UInt64::fromValue(2000);
    record.banghuizhanRewardTime = proto::UInt64::fromValue(3000);
    msg::BanghuiselfdataS2C self;
    self.bid = 42;
    msg::VossaS2CProto init;
    init.gonghui = record;
    init.banghuiselfdata = self;
    initReply(init);

    struct Case {
        double nowMs;
        const std::string& phase;
    };
    // The cases sit on the edges. The first phase includes both its ends (1000 and 2000 s), the
    // second starts a millisecond later and includes 3000 s, and everything before or after them
    // is Lingjiang_Phase.
    const Case cases[] = {
        {999'999, models::GonghuiModel::Lingjiang_Phase}, {1'000'000, models::GonghuiModel::Baoming_Phase},
        {2'000'000, models::GonghuiModel::Baoming_Phase}, {2'000'001, models::GonghuiModel::Bisai_Phase},
        {3'000'000, models::GonghuiModel::Bisai_Phase},   {3'000'001, models::GonghuiModel::Lingjiang_Phase}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nowMs);
        clockAt(c.nowMs);
        EXPECT_EQ(guild.checkBanghuizhanPhase(), c.phase);
    }
    EXPECT_EQ(guild.myBid(), 42);
}

TEST_F(FeatureModelsTest, GuildRefusalsThatNameALimitShowItsValue) {
    xmldata::XMLDataTableReader::install();
    // The texts hold {0}, which is filled from the const table: code 4003 must show 3 and code
    // 4031 must show 5. The other rows of the cases name no limit or expect no text at all.
    loadRows("language", {{{"id", "最多同时申请帮会数量"}, {"value", "最多同时申请{0}个帮会"}},
                          {{"id", "帮会战报名需要帮会等级"}, {"value", "帮会战报名需要帮会等级{0}"}}});
    loadRows("const", {{{"id", "MaxShenqingGonghuiNum"}, {"value", "3"}},
                       {{"id", "banghuizhan_need_lv"}, {"value", "5"}}});
    auto flows = std::make_shared<global::FlowTextRecorder>();
    global::FlowTextService::install(flows);
    struct Case {
        std::int32_t code;
        std::vector<std::string> texts;
    };
    const Case cases[] = {{4003, {"最多同时申请3个帮会"}},
                          {4031, {"帮会战报名需要帮会等级5"}},
                          {4002, {"已经申请过此工会了"}},
                          {4007, {}},
                          {1, {}},
                          {-3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        flows->texts.clear();
        models::GonghuiModel::dealWithErrorCode(c.code);
        EXPECT_EQ(flows->texts, c.texts);
    }
    // The installed services are shared by the whole process. Without these two lines a later test
    // would write into this recorder or read through this table reader.
    global::FlowTextService::install(nullptr);
    global::TableReader::install(nullptr);
}

TEST_F(FeatureModelsTest, FriendsAreCountedWithoutTheDeletedAndAskedForByName) {
    models::FriendModel friends;
    msg::VossaS2CProto list;
    // The three friends get uids 100 to 102, and the middle one is marked deleted with -1, so two
    // are left to count.
    list.friends = std::vector<msg::FriendS2C>(3);
    for (int i = 0; i < 3; ++i) {
        (*list.friends)[i].uid = 100 + i;
        (*list.friends)[i].modifyType = i == 1 ? -1 : 0;
    }
    initReply(list);
    EXPECT_EQ(friends.CurrentHaoyouNum(), 2);

    friends.addFriend("李白");
    ASSERT_EQ(sent(), std::vector<std::string>{"AddFriendHandler"});
    EXPECT_EQ(*exchanges->request(0).friend_->name, "李白");
}

}  // namespace
