// The small models the home scene reads: the reward count, the daily chests,
// the boss window, the mine level and the plunder's return, the mail count,
// and the notice queue with its poll and the new-chat mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/CoreSwitchEvent.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/TableReader.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "models/BattleModel.h"
#include "models/BossModel.h"
#include "models/BroadMessageModel.h"
#include "models/ChatModel.h"
#include "models/DailyquestModel.h"
#include "models/JinkuangModel.h"
#include "models/MailModel.h"
#include "models/RewardModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "runtime/Runtime.h"
#include "util/SwitchManager.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using models::BroadMessageModel;

// Shared ground for the tests of the home scene's models. It resets the process-wide singletons
// before and after each test, so no switch, address or mapped model leaks into the next one, and
// it catches outgoing requests in fake exchanges instead of sending them.
class HomeModelsTest : public models::test::ModelFixture {
protected:
    // The runtime is created first and the singletons are cleared before the base fixture starts
    // using them. The fake exchanges come after the reset of the network layer, and the table rows
    // after the base SetUp.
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
        util::SwitchManager::reset();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // xid in a notice picks one of these rows. param tells how each argument is filled in: for
        // row 1 the first is taken as it is and the second is a card id, so 101 becomes the name
        // from the card table. Rows 6 and 7 are the fixed notices.
        loadRows(
            "xitonggonggao",
            {
                {{"id", "1"}, {"type", "1"}, {"param", R"(["fix","card"])"}, {"desc", "恭喜#V1#抽到#V2#"}},
                {{"id", "3"}, {"type", "10"}, {"param", "[]"}, {"desc", "维护#V1#"}},
                {{"id", "6"}, {"type", "2"}, {"param", "[]"}, {"desc", "更新福利"}},
                {{"id", "7"}, {"type", "2"}, {"param", "[]"}, {"desc", "文明游戏"}},
            });
        loadRows("kapai", {{{"id", "101"}, {"name", "貂蝉"}}});
    }
    // The network layer is reset while the fake exchanges still exist, and the runtime goes last
    // because it was made first.
    void TearDown() override {
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        util::SwitchManager::reset();
        global::UrlConfig::reset();
        lightmvc::Context::reset();
        runtime.reset();
    }
    // Gives the request names in the order they were sent, so a test can check both the count and
    // the order.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // id is the notice's own number, by which repeats are recognised, while xid picks the table
    // row. args is a JSON array as text.
    static msg::TongzhiS2C notice(int id, int xid, std::string args) {
        msg::TongzhiS2C m;
        m.id = id;
        m.xid = xid;
        m.args = std::move(args);
        return m;
    }
    static void notices(std::vector<msg::TongzhiS2C> list) {
        msg::VossaS2CProto r;
        r.tongzhis = std::move(list);
        reply(r);
    }
    // Reads the queue it is handed and does not ask the model again, so a caller who wants the
    // latest notices has to call broadDataArray first.
    static std::vector<std::string> texts(BroadMessageModel::Queue& queue) {
        std::vector<std::string> out;
        for (const auto& n : queue) out.push_back(n->message);
        return out;
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

// With 3 login days, ids 2 and 3 of [2,3,4,30] are due; at level 6, ids 5 and 6 of [5,6,7] are
// due, which makes 4.
TEST_F(HomeModelsTest, RewardCountCountsIdsDueByDaysAndLevelAndFollowsTheRecord) {
    msg::UserS2C u;
    u.userLevel = 6;
    u.loginDays = 3;
    msg::RewardsS2C rewards;
    rewards.loginRewards = "[2,3,4,30]";
    rewards.levelupRewards = "[5,6,7]";
    msg::VossaS2CProto init;
    init.user = u;
    init.rewards = rewards;
    // The model is created before the initial reply so that it receives it. The listener is added
    // afterwards, so the count of changes starts at 0.
    models::RewardModel model;
    initReply(init);
    int changes = 0;
    model.modelUpdata_SN.add([&] { ++changes; });
    EXPECT_EQ(model.harverstCount(), 4);

    // A level gain alone keeps the count; a new record counts again and signals.
    msg::VossaS2CProto levelUp;
    // Level 7 would make the third level reward due, yet the count stays at 4 because this reply
    // carries no reward record.
    u.userLevel = 7;
    levelUp.user = u;
    reply(levelUp);
    EXPECT_EQ(model.harverstCount(), 4);
    msg::VossaS2CProto claimed;
    // An unreadable login list counts as nothing. The level list is now counted at level 7, so 5,
    // 6 and 7 are all due and the total is 0 + 3 = 3.
    rewards.loginRewards = "not json";
    claimed.rewards = rewards;
    reply(claimed);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.harverstCount(), 3);
    model.destory();
}

TEST_F(HomeModelsTest, DailyChestIsDueWhenTheScoreReachesItAndItIsUnclaimed) {
    // Finishing task 2 once gives 20 points, and finishing task 1 twice adds 30. The chests stand
    // at 20 and 50, so each score meets a target exactly and shows that the limit itself counts.
    loadRows("daily_task", {{{"id", "1"}, {"target_num", "2"}, {"score", "30"}},
                            {{"id", "2"}, {"target_num", "1"}, {"score", "20"}}});
    loadRows("daily_task_reward",
             {{{"id", "1"}, {"target_score", "20"}}, {{"id", "2"}, {"target_score", "50"}}});
    struct Case {
        const char* detail;
        const char* claimed;
        bool due;
    };
    // detail maps task ids to progress and claimed lists chest ids. {"1":2,"2":1} scores 30 + 20 =
    // 50, so with chest 1 claimed the second is still due. Unreadable progress scores 0, which is
    // below both targets.
    const Case cases[] = {
        {"{}", "[]", false},
        {R"({"2":1})", "[]", true},
        {R"({"2":1})", "[1]", false},
        {R"({"1":2,"2":1})", "[1]", true},
        {R"({"1":2,"2":1})", "[1,2]", false},
        {"oops", "[]", false},
    };
    // One model serves all cases, so each reply must replace the record left by the case before
    // it.
    models::DailyquestModel model;
    for (const Case& c : cases) {
        msg::DailyquestS2C part;
        part.renwuDetail = c.detail;
        part.baoxiangLingqu = c.claimed;
        msg::VossaS2CProto r;
        r.dailyquest = part;
        reply(r);
        EXPECT_EQ(model.hasReward(), c.due) << c.detail << " " << c.claimed;
    }
}

// Complements the test above. There an unreadable progress text left no chest due because a score
// of 0 missed the target of 20; here 0 meets a target of 0, so the outcome depends on the claims
// alone.
TEST_F(HomeModelsTest, DailyChestIsClaimedOnlyByItsNumberInAReadableRecord) {
    // A chest due at any score shows what the record claims.
    loadRows("daily_task", {{{"id", "1"}, {"target_num", "1"}, {"score", "10"}}});
    loadRows("daily_task_reward", {{{"id", "1"}, {"target_score", "0"}}});
    struct Case {
        const char* detail;
        const char* claimed;
        bool due;
    };
    const Case cases[] = {
        {"{}", "[1]", false},  {"{}", R"(["1"])", true},  // a text is not the chest's number
        {"oops", "[1]", true},                            // unreadable progress: nothing counts as claimed
        {"[]", "[1]", false},  // readable progress that is no object still lets the claims count
        {"{}", "oops", true},
    };
    models::DailyquestModel model;
    for (const Case& c : cases) {
        msg::DailyquestS2C part;
        part.renwuDetail = c.detail;
        part.baoxiangLingqu = c.claimed;
        msg::VossaS2CProto r;
        r.dailyquest = part;
        reply(r);
        EXPECT_EQ(model.hasReward(), c.due) << c.detail << " " << c.claimed;
    }
}

TEST_F(HomeModelsTest, SuitableBossIsTheFirstOpenRowBothEndsIncluded) {
    // The two windows overlap from 12:15 to 12:30. At 12:20 both are open and the first row wins;
    // one second after 12:30 only the second is left.
    loadRows("boss", {{{"id", "1"}, {"start_time", "12:00:00"}, {"end_time", "12:30:00"}},
                      {{"id", "2"}, {"start_time", "12:15:00"}, {"end_time", "13:00:00"}}});
    models::BossModel model;
    // Midnight by the local clock on a fixed day. The case times are added to it, so the test does
    // not depend on the machine's time zone.
    const std::int64_t day = rt::LocalTime::timeOfDayOn(1700000000000, 0, 0, 0);
    struct Case {
        int h, m, s, xid;
    };
    for (const Case c : {Case{11, 59, 59, -1}, Case{12, 0, 0, 1}, Case{12, 20, 0, 1}, Case{12, 30, 1, 2},
                         Case{13, 0, 0, 2}, Case{13, 0, 1, -1}}) {
        // Turns the time of day into milliseconds: 12:20:00 is (12 * 60 + 20) * 60 = 44400
        // seconds, or 44400000 ms after midnight.
        clockAt(static_cast<double>(day + ((c.h * 60 + c.m) * 60 + c.s) * 1000));
        EXPECT_EQ(model.getSuitableBossXid(), c.xid) << c.h << ":" << c.m << ":" << c.s;
    }
}

// The same two models are asked before and after the data arrives, so neither may hold on to the 0
// it gave first.
TEST_F(HomeModelsTest, MineLevelAndMailCountReadZeroWhenAbsent) {
    models::JinkuangModel mines;
    models::MailModel mail;
    EXPECT_EQ(mines.JinkuangNeedLevel(), 0);
    EXPECT_EQ(mail.checkIfHasNewMail(), 0);
    loadRows("const", {{{"id", "jinkuang_lv"}, {"value", "15"}}});
    msg::ExtrdataS2C extras;
    extras.mailCount = 3;
    msg::VossaS2CProto r;
    r.extrdata = extras;
    reply(r);
    EXPECT_EQ(mines.JinkuangNeedLevel(), 15);
    EXPECT_EQ(mail.checkIfHasNewMail(), 3);
}

TEST_F(HomeModelsTest, PlunderGainIsTakenFromEveryReplyAndShownByItsSignAfterTheBattle) {
    // The flow texts come from the language table, so a table reader has to be installed before a
    // result is shown.
    xmldata::XMLDataTableReader::install();
    // The text for a win brings its own plus sign and the one for a loss has none. The number goes
    // in without its sign, so -30 reads +30 after a win and 30 after a loss.
    loadRows("language", {{{"id", "掠夺成功"}, {"value", "掠夺成功+{0}"}},
                          {{"id", "掠夺失败"}, {"value", "掠夺失败{0}"}}});
    auto flows = std::make_shared<global::FlowTextRecorder>();
    global::FlowTextService::install(flows);
    std::vector<int> rewards;
    models::JinkuangModel::Display display;
    display.showMoneyReward = [&](int money) { rewards.push_back(money); };
    models::JinkuangModel::installDisplay(std::move(display));
    std::vector<std::string> battles;
    lightmvc::Context::getInsance().coreDispatcher().addEventListener(
        core::CoreSwitchEvent::SwitchToBattle,
        [&](rt::Event& e) { battles.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType); });
    // The winner arrives in a battle record, so the battle model must be mapped before the replies
    // come in.
    lightmvc::Context::getInsance().modelMap().map<models::BattleModel>();
    global::KWBaseData::userId = "10001";
    models::JinkuangModel mines;
    initReply(msg::VossaS2CProto{});
    // Passes a reply through the message handler together with a request of the same name, so it
    // counts as the answer to a plunder request. gain is the money and fight says whether a battle
    // follows.
    const auto plunder = [](std::int32_t gain, std::int32_t fight) {
        msg::ExtrdataS2C extras;
        extras.xitongkuangMoney = gain;
        extras.jingkuangFight = fight;
        msg::VossaS2CProto r = nettest::replyOf(models::JinkuangModel::REQ_LveduoKuangHandler, 1);
        r.extrdata = extras;
        msg::VossaC2SProto request;
        request.req = r.rce;
        net::S2CHanlder::instance().processMessage(r, request);
    };

    // A plunder without a battle still reports its gain.
    plunder(25, 0);
    // The gain is stored as soon as the reply is processed, with no call to lveduoResult, and
    // without a fight there is no switch to the battle.
    EXPECT_EQ(mines.lveduoMoney, 25);
    EXPECT_TRUE(battles.empty());

    struct Case {
        std::int32_t gain;
        bool won;
        std::vector<int> rewards;
        std::vector<std::string> texts;
    };
    // A gain above 0 goes to the reward display and shows no text. Zero or less shows a text
    // instead, and the winner decides which one.
    const Case cases[] = {
        {40, true, {40}, {}},          {-30, true, {}, {"掠夺成功+30"}}, {0, true, {}, {"掠夺成功+0"}},
        {0, false, {}, {"掠夺失败0"}}, {-30, false, {}, {"掠夺失败30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gain) + (c.won ? " won" : " lost"));
        rewards.clear();
        flows->texts.clear();
        battles.clear();
        plunder(c.gain, 1);
        EXPECT_EQ(battles, std::vector<std::string>{core::CoreSwitchEvent::JinkuangLveduo});
        // The player counts as the winner when winUserid equals the user id set above, which is
        // kept as text there and as a number here.
        msg::BattleS2C header;
        header.winUserid = c.won ? 10001 : 20002;
        msg::VossaS2CProto result;
        result.battle = header;
        reply(result);
        // Called after the battle reply because the choice of text needs the winner from it.
        mines.lveduoResult();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(flows->texts, c.texts);
    }
    mines.destory();
    // The display's callback refers to a local vector of this test, so it must be taken out before
    // the test ends. The other global services are removed for the same reason: they outlive the
    // fixture.
    models::JinkuangModel::installDisplay({});
    global::FlowTextService::install(nullptr);
    global::KWBaseData::reset();
    global::TableReader::install(nullptr);
}

TEST_F(HomeModelsTest, NoticeQueueSkipsRecentIdsSortsByTypeTextAndEscapesValues) {
    BroadMessageModel model;
    initReply(msg::VossaS2CProto{});
    int changes = 0;
    model.modelUpdata_SN.add([&] { ++changes; });
    BroadMessageModel::Queue& queue = model.broadDataArray();
    EXPECT_TRUE(queue.empty());

    // Four notices arrive in one reply and cause one signal. Row 99 does not exist, so three
    // remain, sorted by the types "1", "10" and "2".
    notices({notice(4, 7, "[]"), notice(1, 1, R"(["<b>阿&紫</b>",101])"), notice(2, 3, R"(["今晚"])"),
             notice(3, 99, "[]")});
    EXPECT_EQ(changes, 1);
    // The queue is updated in place, so a reference taken earlier stays usable.
    EXPECT_EQ(&model.broadDataArray(), &queue);
    // Types compare as text (10 before 2); a notice of a row the table
    // lacks is left out.
    EXPECT_EQ(texts(queue),
              (std::vector<std::string>{"恭喜&lt;b&gt;阿&amp;紫&lt;/b&gt;抽到貂蝉", "维护今晚", "文明游戏"}));

    // The same notices again are queued once; id -10000 every time.
    queue.clear();
    // The queue is brought up to date when it is read.
    notices({notice(1, 1, R"(["甲",101])"), notice(-10000, 3, R"(["常驻"])")});
    // This read falls between the two replies, so the first has been taken in when the second
    // arrives.
    model.broadDataArray();
    notices({notice(1, 1, R"(["甲",101])"), notice(-10000, 3, R"(["常驻"])")});
    // Notice 1 is missing although its argument changed and the queue was emptied: the id alone
    // decides, and clearing the queue does not forget it.
    EXPECT_EQ(texts(model.broadDataArray()), (std::vector<std::string>{"维护常驻", "维护常驻"}));
}

TEST_F(HomeModelsTest, NoticeIdsFallOutAfterTenAndComeBack) {
    BroadMessageModel model;
    initReply(msg::VossaS2CProto{});
    // Eleven ids go through while ten are remembered, so 2 to 11 remain and id 1 has dropped out.
    // Sent again, 1 is queued as new and 11 is skipped, which leaves one entry.
    for (int id = 1; id <= 11; ++id) notices({notice(id, 3, "[]")});
    model.broadDataArray().clear();
    notices({notice(1, 3, "[]"), notice(11, 3, "[]")});
    EXPECT_EQ(model.broadDataArray().size(), 1u);
}

TEST_F(HomeModelsTest, FixedNoticesFillOnlyAnEmptyQueueAndTheWelfareRowFollowsItsSwitch) {
    for (const bool welfare : {false, true}) {
        // The switch is global, so it is set before the model is built and restored by the reset
        // in TearDown.
        util::SwitchManager::getInstance().Switch_Fuliyuanbao = welfare;
        BroadMessageModel model;
        int changes = 0;
        model.modelUpdata_SN.add([&] { ++changes; });
        model.setFadeData();
        EXPECT_EQ(changes, 1);
        // Rows 6 and 7 have the same type, so they keep their order; without the switch row 6 is
        // left out.
        const std::vector<std::string> fixed =
            welfare ? std::vector<std::string>{"更新福利", "文明游戏"} : std::vector<std::string>{"文明游戏"};
        EXPECT_EQ(texts(model.broadDataArray()), fixed);
        // The second call finds the queue filled and adds nothing. The size has to be checked for
        // this, because the repeatable id would not stop a second copy.
        model.setFadeData();
        EXPECT_EQ(model.broadDataArray().size(), fixed.size());
        EXPECT_EQ(model.broadDataArray().front()->id, BroadMessageModel::CanRepeatId);
    }
}

TEST_F(HomeModelsTest, PollSendsAtOnceAndEvery120SecondsUntilStoppedAndSetsTheChatMark) {
    // The poll sets its mark on the injected chat model, so that model must be mapped before the
    // reply arrives.
    lightmvc::Context::getInsance().modelMap().map<models::ChatModel>();
    auto* chat = lightmvc::Context::getInjectInstance<models::ChatModel>();
    BroadMessageModel model;
    initReply(msg::VossaS2CProto{});
    clockAt(1700000000000);
    model.startTimeTick();
    EXPECT_EQ(sent(), std::vector<std::string>{"GetServerNoticeHandler"});
    // The seconds are dispatched by hand and the clock value itself stays put, so the interval is
    // counted in ticks: 119 send nothing and the next one sends the second request.
    for (int s = 0; s < 119; ++s) clock->secondTimer_SN.dispatch();
    EXPECT_EQ(exchanges->size(), 1u);
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(exchanges->size(), 2u);

    msg::ExtrdataS2C extras;
    extras.hasNewChat = 1;
    msg::VossaS2CProto r = nettest::replyOf("GetServerNoticeHandler", 1);
    r.extrdata = extras;
    exchanges->reply(0, r);
    // Gives the reply a frame to be delivered before the mark is read.
    runtime->runFrames(1);
    EXPECT_TRUE(chat->hasNewChat);
    // A message under another handler's name leaves a mark that is already set.
    net::S2CHanlder::instance().Opt_Message_SN.dispatch("OtherHandler", 1);
    EXPECT_TRUE(chat->hasNewChat);

    model.stopTimeTick();
    // 240 ticks would be enough for two more polls, so an unchanged count shows that the timer has
    // really stopped.
    for (int s = 0; s < 240; ++s) clock->secondTimer_SN.dispatch();
    EXPECT_EQ(exchanges->size(), 2u);
    model.destory();
}

}  // namespace
