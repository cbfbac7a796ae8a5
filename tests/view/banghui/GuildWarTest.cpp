// The guild war's windows: the sign-up window's buttons, period, list and
// replies; the battle window's board and the match report; the reward
// window's claim and the reward it opens; the rules window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildHubMediators.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinMediators.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildWar.h"
#include "view/banghui/GuildWindows.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/XMLDataManager.h"

namespace {

using E = net::C2SEmitter;
using models::GonghuiModel;
using ui::WindowManager;
using namespace view;

// The player's own id. record() makes this player the leader unless a test passes another uid, and
// the claim reply uses it to mark whose reward was taken.
constexpr std::int32_t kMe = 10001;
// The player's guild. Its rows are named guild_31 in the sign-up list and score_31 on the board.
constexpr std::int32_t kBid = 31;
// The sign-up, battle and reward starts (seconds) and a time inside each phase (ms).
constexpr double kS = 1'700'000'000;
// Two days after the sign-up start: 1,700,000,000 + 172,800 = 1,700,172,800 seconds.
constexpr double kB = kS + 48 * 3600;
// Two hours after the battle start, so kB plus one hour falls in the middle of the battle phase.
constexpr double kR = kB + 2 * 3600;
// The server clock runs in milliseconds while the phase starts are in seconds, so the tests
// multiply a start by 1000 before adding this.
constexpr double kHourMs = 3'600'000;

// Fixture that puts the player in a guild at a chosen moment of the war, opens a window and plays
// the server by answering the newest request. The expected texts depend on the small tables loaded
// in SetUp, so a changed row there can break assertions far below.
class GuildWarTest : public MeirenTest {
protected:
    // The base fixture comes first; the models, mediators and tables must then be in place before
    // a test opens a window, since the windows take their data from them.
    void SetUp() override {
        MeirenTest::SetUp();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<GonghuiModel>();
        auto& mediators = context.mediatorMap();
        mediators.map<BanghuizhanBaomingWindow, MDI_BanghuizhanBaoming>();
        mediators.map<BanghuizhanZhandouWindow, MDI_BanghuizhanZhandou>();
        mediators.map<BanghuizhanLingjiangWindow, MDI_BanghuizhanLingjiang>();
        mediators.map<BanghuizhanZhanbaoWindow, MDI_BanghuizhanZhanbao>();
        mediators.map<BanghuizhanGuizeWindow, MDI_BanghuizhanGuize>();
        mediators.map<BanghuiChakanWindow, MDI_BanghuiChakan>();
        installBanghuiWindows();
        // The templates behind the expected texts. For instance "{0}胜{1}" turns the player's guild
        // and its opponent into the line the match report shows.
        parseTable("language", {{{"id", "时间段"}, {"value", "{0}~{1}"}},
                                {{"id", "帮会战战斗时间段"}, {"value", "战斗"}},
                                {{"id", "帮会战领奖时间段"}, {"value", "领奖"}},
                                {{"id", "帮会等级显示"}, {"value", "{0}级"}},
                                {{"id", "帮会战帮会战斗详情胜利"}, {"value", "{0}胜{1}"}},
                                {{"id", "名次奖励"}, {"value", "{0}:{1}"}},
                                {{"id", "帮会奖励"}, {"value", "[帮]{0}"}}});
        // A guild of level l holds 10 * l members, so the level 2 guilds built by signedUp() have
        // room for 20.
        std::vector<Row> levels;
        for (int l = 1; l <= 3; ++l)
            levels.push_back({{"id", std::to_string(l)}, {"banghui_renshu", std::to_string(10 * l)}});
        parseTable("banghui_jianzhulvup", levels);
        // A single emblem row, so the icon number 9 sent in one test finds nothing to draw.
        parseTable("banghui_icon", {{{"id", "1"}, {"type", "2"}, {"img_name", "banghui_icon_2"}}});
        // Two reward bands: the row with id 1 covers rank 1 and the row with id 3 covers ranks 2
        // to 3. Rank 4 therefore has no band. The rows differ on purpose in shape: the first omits
        // the cash and shengwang columns, the second has a zero cash amount and an item with count
        // 0.
        parseTable("banghuizhan_reward", {{{"id", "1"},
                                           {"desc", "第1"},
                                           {"reward_money", "900"},
                                           {"reward_item", "{}"},
                                           {"reward_card", "{}"}},
                                          {{"id", "3"},
                                           {"desc", "第2-3"},
                                           {"reward_money", "500"},
                                           {"reward_cash", "0"},
                                           {"reward_shengwang", "20"},
                                           {"reward_item", R"({"1001":2,"1005":0})"},
                                           {"reward_card", "{}"}}});
        // The constants already loaded are copied into the new rows before the table is parsed
        // again, so they stay available beside the one added here.
        std::vector<Row> constants;
        for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
            constants.push_back({{"id", c->id}, {"value", std::to_string(c->value)}, {"desc", c->desc}});
        constants.push_back({{"id", "banghuizhan_need_lv"}, {"value", "3"}});
        parseTable("const", constants);
        global::KWBaseData::userId = std::to_string(kMe);
    }
    // Undoes what SetUp put into static state, then unmaps the two models in the reverse order of
    // their mapping; the base teardown runs last because it belongs to the outer layer.
    void TearDown() override {
        WindowLinks::reset();
        global::KWBaseData::userId.reset();
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<GonghuiModel>();
        models.unmap<net::TimerModel>();
        MeirenTest::TearDown();
    }
    // Both accessors look the model up through the injector at each call, so they work only
    // between SetUp and TearDown.
    static GonghuiModel& guild() { return *lightmvc::Context::getInjectInstance<GonghuiModel>(); }
    static net::TimerModel& clock() { return *lightmvc::Context::getInjectInstance<net::TimerModel>(); }

    // The guild as the server would send it, with the three phase starts in seconds. By default
    // the player leads it and it has not signed up; pass another uid to make the player a plain
    // member, or 1 as the second argument for a guild already signed up.
    static msg::GonghuiS2C record(std::int32_t leader = kMe, std::int32_t signedUp = 0) {
        msg::GonghuiS2C g;
        g.bid = kBid;
        g.banghuiName = std::string("青龙会");
        g.banghuiLevel = 3;
        g.huizhangUid = leader;
        g.hasBaomingBanghuizhan = signedUp;
        g.banghuizhanBaomingTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kS));
        g.banghuizhanBattleTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kB));
        g.banghuizhanRewardTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kR));
        return g;
    }
    // In the guild at `now` (server ms).
    void enterGuild(double now, msg::GonghuiS2C g = record()) {
        // The clock is set before the guild data is merged and before a window opens, so
        // everything that looks at the phase sees `now`.
        enter(standard());
        guild().onGameInitComplete();
        clock().init(now);
        // Both parts are needed to stand in the guild: the guild's own record and the player's
        // data carrying the same bid.
        msg::VossaS2CProto r;
        r.gonghui = std::move(g);
        r.banghuiselfdata.emplace().bid = kBid;
        merge(r);
        // From the hub, which hides the bars over the windows' top.
        lightmvc::Context::getInsance().mediatorMap().map<BanghuiMainWindow, MDI_BanghuiMain>();
        WindowManager::getWindowByClass<BanghuiMainWindow>()->open();
        frames(1);
    }
    template <class W>
    std::shared_ptr<W> open() {
        // Opens the window, lets one frame pass and then looks it up among the opened ones. The
        // result is null if it did not open, which the tests assert before using it.
        WindowManager::getWindowByClass<W>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    // The newest request. At least one must have been sent, since the index is size() - 1.
    msg::VossaC2SProto last() const { return exchanges->request(exchanges->size() - 1); }
    // Answers the newest request under its own handler name and at the current server time, then
    // runs a frame so the windows react. Just the seven parts copied here reach the reply; a test
    // that sets another part in `parts` must have it added to this list.
    void replyWith(std::int32_t code, const msg::VossaS2CProto& parts = {}) {
        msg::VossaS2CProto r = nettest::replyOf(last().req, code, clock().serverTime());
        r.gonghui = parts.gonghui;
        r.banghuiselfdata = parts.banghuiselfdata;
        r.baomingbanghuis = parts.baomingbanghuis;
        r.banghuizhanjifens = parts.banghuizhanjifens;
        r.banghuizhandetails = parts.banghuizhandetails;
        r.gerenzhanjis = parts.gerenzhanjis;
        r.extrdata = parts.extrdata;
        exchanges->reply(exchanges->size() - 1, r);
        frames(1);
    }
    // Sign-up rows in the order given. Each has 4 members at level 2 and a name with markup in it,
    // so a test can tell whether the tags are shown literally.
    static msg::VossaS2CProto signedUp(std::vector<std::pair<std::int32_t, std::int32_t>> bidIcons) {
        msg::VossaS2CProto r;
        auto& list = r.baomingbanghuis.emplace();
        for (const auto& [bid, icon] : bidIcons)
            list.push_back({.bid = bid,
                            .personNum = 4,
                            .banghuiName = "<b>帮" + std::to_string(bid) + "</b>",
                            .banghuiLevel = 2,
                            .banghuiIcon = icon,
                            .huizhangName = std::string("主")});
        return r;
    }
    // Board rows in the order given, with a score of 100 - rank: rank 3 gets 97.
    static msg::VossaS2CProto board(std::vector<std::pair<std::int32_t, std::int32_t>> bidRanks) {
        msg::VossaS2CProto r;
        auto& list = r.banghuizhanjifens.emplace();
        for (const auto& [bid, rank] : bidRanks)
            list.push_back(
                {.rank = rank, .jifen = 100 - rank, .bid = bid, .banghuiName = "帮" + std::to_string(bid)});
        return r;
    }
    // The names of the list's rows in data order, which is how the tests check both content and
    // order. A list without a data array gives an empty result.
    static std::vector<std::string> names(const ui::ScrollController& list) {
        std::vector<std::string> out;
        const auto* rows = list.getDataArray();
        for (std::size_t i = 0; rows && i < rows->size(); ++i)
            out.push_back(list.getRealyItemByIndex(static_cast<int>(i))->name());
        return out;
    }
    // Returns the floating texts since the last call and clears them. Calling it without using the
    // result discards old texts, so that the next check sees just what the following step floats.
    std::vector<std::string> floated() {
        std::vector<std::string> texts = flowTexts();
        flows->texts.clear();
        return texts;
    }
};

TEST_F(GuildWarTest, TheSignUpWindowShowsTheButtonOfTheGuildsStateAndTheListOfItsReply) {
    // One hour into the sign-up phase, with the player leading a guild that has not signed up,
    // hence the sign-up button and not the join button.
    enterGuild(kS * 1000 + kHourMs);
    auto w = open<BanghuizhanBaomingWindow>();
    ASSERT_TRUE(w);
    EXPECT_EQ(last().req, "BanghuiBaomingListHandler");
    EXPECT_TRUE(w->_btn_banghuizhan_baoming->visible());
    EXPECT_FALSE(w->_btn_banghuizhan_chuzhan->visible());
    EXPECT_EQ(w->_fnt_baomingshijian->text(), guild().getBanghuizhanBaomingTimeDesc());
    EXPECT_NE(w->_fnt_baomingshijian->text(), "");

    // Another code fills nothing; code 1 the reply's order, rows plain and without apply or cancel.
    replyWith(0, signedUp({{12, 2}}));
    EXPECT_TRUE(names(*w->_scroll).empty());
    // replyWith() answers the newest request, so a fresh one is sent before each further list
    // reply.
    E::BaomingBanghuiList();
    replyWith(1, signedUp({{13, 9}, {11, 2}}));
    EXPECT_EQ(names(*w->_scroll), (std::vector<std::string>{"guild_13", "guild_11"}));
    auto row =
        std::dynamic_pointer_cast<Item_BanghuizhanBaomingWindow>(shownRow(w->_scroll.get(), "guild_13"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->_btn_shenqing->visible());
    EXPECT_FALSE(row->_btn_quxiao->visible());
    EXPECT_EQ(row->_fnt_name->text(), "<b>帮13</b>");
    // 4 members out of the level 2 row's 10 * 2 = 20.
    EXPECT_EQ(row->_fnt_renshuText->text(), "4/20");
    EXPECT_EQ(row->_pos_zhuangbei->numChildren(), 0) << "an emblem without a row shows none";

    // A reply flagging the list empty empties it; one without the part leaves it.
    msg::VossaS2CProto none;
    E::BaomingBanghuiList();
    replyWith(1, none);
    EXPECT_EQ(names(*w->_scroll).size(), 2u);
    // The flag distinguishes an empty list from a reply that does not mention the list; without it
    // the two rows above stayed.
    none.extrdata.emplace().baomingbanghuiNull = 1;
    E::BaomingBanghuiList();
    replyWith(1, none);
    EXPECT_TRUE(names(*w->_scroll).empty());

    // The view button opens the details of the row's guild.
    E::BaomingBanghuiList();
    replyWith(1, signedUp({{13, 9}}));
    // The list was emptied and refilled, so the row is looked up again instead of reusing the
    // earlier pointer.
    row = std::dynamic_pointer_cast<Item_BanghuizhanBaomingWindow>(shownRow(w->_scroll.get(), "guild_13"));
    ASSERT_TRUE(row);
    tap(*row->_btn_chakan);
    const auto details = WindowManager::getCurrentOpenedWindowByClass<BanghuiChakanWindow>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->bid(), 13);
}

TEST_F(GuildWarTest, SignUpAndJoinRunTheirChecksAndRefreshOnSuccess) {
    // Someone else leads the guild, which makes the player a plain member for the first tap.
    enterGuild(kS * 1000 + kHourMs, record(20013));
    auto w = open<BanghuizhanBaomingWindow>();
    floated();
    // The request count is compared after the tap: an unchanged count shows that the refusal comes
    // from the client's own check.
    const std::size_t before = exchanges->size();
    tap(*w->_btn_banghuizhan_baoming);
    EXPECT_EQ(floated(), (std::vector<std::string>{"不具有权限"})) << "a member sees the same button";
    EXPECT_EQ(exchanges->size(), before);

    // Making the player the leader while the window stays open is enough: the next tap on the same
    // button sends the request.
    msg::VossaS2CProto led;
    led.gonghui = record();
    merge(led);
    tap(*w->_btn_banghuizhan_baoming);
    ASSERT_EQ(last().req, "BanghuiBaomingHandler");
    // The success reply carries both the new list and the guild's record with its sign-up flag
    // set. The flag swaps the two buttons and the list refills the rows.
    msg::VossaS2CProto ok = signedUp({{11, 2}, {kBid, 2}});
    ok.gonghui = record(kMe, 1);
    replyWith(1, ok);
    EXPECT_EQ(floated(), (std::vector<std::string>{"帮会战报名成功"}));
    EXPECT_FALSE(w->_btn_banghuizhan_baoming->visible());
    EXPECT_TRUE(w->_btn_banghuizhan_chuzhan->visible());
    EXPECT_EQ(names(*w->_scroll), (std::vector<std::string>{"guild_11", "guild_31"}));

    tap(*w->_btn_banghuizhan_chuzhan);
    ASSERT_EQ(last().req, "BanghuiCanzhanHandler");
    // The server refuses here, so the player's data is unchanged and the next tap sends the
    // request again.
    replyWith(GonghuiModel::BANGHUI_CANZHAN_NOT_LEITAI_RANK);
    EXPECT_EQ(floated(), (std::vector<std::string>{"您还没有擂台排名，不能出战"}));
    tap(*w->_btn_banghuizhan_chuzhan);
    msg::VossaS2CProto joined;
    // Stores that the player has joined. The later tap is then refused from this value without a
    // request.
    joined.banghuiselfdata.emplace().hasChuzhan = 1;
    replyWith(1, joined);
    EXPECT_EQ(floated(), (std::vector<std::string>{"出战成功"}));
    EXPECT_TRUE(w->_btn_banghuizhan_chuzhan->visible()) << "the screen stays as it was";
    const std::size_t sent = exchanges->size();
    tap(*w->_btn_banghuizhan_chuzhan);
    EXPECT_EQ(floated(), (std::vector<std::string>{"您已经出战帮会战"}));
    EXPECT_EQ(exchanges->size(), sent);

    // Closed by its own button: later replies change nothing.
    tap(*w->_btn_close);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuizhanBaomingWindow>());
    // Sends the sign-up again past the closed window. The reply is the one that floated a success
    // text before, so silence now shows the window no longer listens.
    E::banghuizhanBanghuiBaoming();
    replyWith(1, ok);
    EXPECT_TRUE(floated().empty());
}

TEST_F(GuildWarTest, TheBattleWindowShowsTheBoardAsStoredAndOpensTheReport) {
    // Halfway through the two-hour battle phase, when the report button shows and the claim button
    // is hidden.
    enterGuild(kB * 1000 + kHourMs);
    auto w = open<BanghuizhanZhandouWindow>();
    ASSERT_TRUE(w);
    EXPECT_EQ(last().req, "BanghuiBattleListHandler");
    EXPECT_FALSE(w->_btn_banghuizhan_lingqujiangli->visible());
    EXPECT_TRUE(w->_btn_banghuizhan_zhanbao->visible());
    EXPECT_EQ(w->_fnt_zhandoushijian->text(), "战斗");
    EXPECT_EQ(w->_fnt_shijian->text(), guild().getBanghuizhanZhandouTimeDesc());
    // The ranks come as 3, 1, 2, so a list that sorted them would fail the next check.
    replyWith(1, board({{12, 3}, {kBid, 1}, {11, 2}}));
    EXPECT_EQ(names(*w->_scroll), (std::vector<std::string>{"score_12", "score_31", "score_11"}))
        << "as the reply ordered them";
    auto row = std::dynamic_pointer_cast<Item_BanghuizhanJifen>(shownRow(w->_scroll.get(), "score_12"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->_fnt_mingci->text(), "3");
    // 100 - 3, from board().
    EXPECT_EQ(row->_fnt_jifen->text(), "97");
    // The row's first child must be a container, as the cast to a reference throws otherwise. With
    // mouseChildren off, its inner parts do not receive the mouse themselves.
    EXPECT_FALSE(dynamic_cast<rt::DisplayObjectContainer&>(*row->getChildAt(0)).mouseChildren());

    // The claim button, even shown, sends nothing here.
    const std::size_t before = exchanges->size();
    // The two buttons are swapped by hand to reach one the battle phase hides, and swapped back
    // below because the report button is tapped next.
    w->_btn_banghuizhan_zhanbao->setVisible(false);
    w->_btn_banghuizhan_lingqujiangli->setVisible(true);
    tap(*w->_btn_banghuizhan_lingqujiangli);
    EXPECT_EQ(exchanges->size(), before);
    w->_btn_banghuizhan_lingqujiangli->setVisible(false);
    w->_btn_banghuizhan_zhanbao->setVisible(true);

    tap(*w->_btn_banghuizhan_zhanbao);
    auto report = WindowManager::getCurrentOpenedWindowByClass<BanghuizhanZhanbaoWindow>();
    ASSERT_TRUE(report);
    EXPECT_EQ(last().req, "BanghuiDetailListHandler");
    // One match with result 1, which fills the victory template: the player's guild is {0} and the
    // opponent, markup included, is {1}.
    msg::VossaS2CProto matches;
    matches.banghuizhandetails.emplace().push_back(
        {.tid = 1, .banghuiName = std::string("<i>暗</i>"), .order = 1, .result = 1});
    replyWith(GonghuiModel::BANGHUI_NOT_BAOMING, matches);
    EXPECT_EQ(report->_fnt_zhanbao->text(), "") << "another code keeps what it showed";
    // The same matches are sent again with code 1, so the code alone makes the difference.
    E::banghuiJifenDetail();
    replyWith(1, matches);
    EXPECT_EQ(report->_fnt_zhanbao->text(), "青龙会胜<i>暗</i>\n") << "the markup reads as typed";
    tap(*report->_btn_close);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuizhanZhanbaoWindow>());
}

TEST_F(GuildWarTest, TheRewardWindowClaimsAndOpensTheBandsRewardFromTheTable) {
    // An hour after the reward start; here the claim button takes the place of the report button.
    enterGuild(kR * 1000 + kHourMs);
    auto w = open<BanghuizhanLingjiangWindow>();
    ASSERT_TRUE(w);
    EXPECT_EQ(last().req, "BanghuiResultListHandler");
    EXPECT_TRUE(w->_btn_banghuizhan_lingqujiangli->visible());
    EXPECT_FALSE(w->_btn_banghuizhan_zhanbao->visible());
    EXPECT_EQ(w->_fnt_zhandoushijian->text(), "领奖");
    EXPECT_EQ(w->_fnt_shijian->text(), guild().getBanghuizhanLingjiangTimeDesc());
    // The player's guild is second, which falls in the band with id 3, described as ranks 2 to 3.
    replyWith(1, board({{11, 1}, {kBid, 2}}));

    tap(*w->_btn_banghuizhan_lingqujiangli);
    ASSERT_EQ(last().req, "BanghuiGetRewardHandler");
    msg::VossaS2CProto claimed;
    // The personal record marks this player's reward as taken; the second tap below is refused
    // because of it, without a request.
    claimed.gerenzhanjis.emplace().push_back({.uid = kMe, .lingjiangStatus = 1});
    replyWith(1, claimed);
    auto reward = WindowManager::getCurrentOpenedWindowByClass<CommonRewardWindow>();
    ASSERT_TRUE(reward) << "ranks 2 to 3: the second band";
    EXPECT_TRUE(w->_btn_banghuizhan_lingqujiangli->visible()) << "the button stays";
    reward->close();
    frames(1);
    floated();
    const std::size_t sent = exchanges->size();
    tap(*w->_btn_banghuizhan_lingqujiangli);
    EXPECT_EQ(floated(), (std::vector<std::string>{"帮会战奖励已领取"}));
    EXPECT_EQ(exchanges->size(), sent);
}

TEST_F(GuildWarTest, AClaimWithoutABandOpensNoRewardAndARefusalShowsItsCode) {
    enterGuild(kR * 1000 + kHourMs);
    auto w = open<BanghuizhanLingjiangWindow>();
    // Rank 4 lies beyond both bands of the table, so a successful claim has no reward to show.
    replyWith(1, board({{11, 1}, {kBid, 4}}));
    tap(*w->_btn_banghuizhan_lingqujiangli);
    floated();
    // Success without a personal record, unlike the claim in the test before.
    replyWith(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    EXPECT_TRUE(floated().empty()) << "the claim stands: no refusal's text";
    tap(*w->_btn_banghuizhan_lingqujiangli);
    replyWith(GonghuiModel::BANGHUI_BATTLE_REWARD_GETED);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    EXPECT_EQ(floated(), (std::vector<std::string>{"帮会战奖励已领取"}));

    // Outside the claim window nothing is sent.
    clock().init(kR * 1000 - 1);
    // The clock now stands one millisecond before the reward start, the latest moment that is
    // still too early. The equal count after the tap shows that no request went out.
    const std::size_t sent = exchanges->size();
    tap(*w->_btn_banghuizhan_lingqujiangli);
    EXPECT_EQ(floated(), (std::vector<std::string>{"不在领奖时间段内"}));
    EXPECT_EQ(exchanges->size(), sent);
    tap(*w->_btn_close);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuizhanLingjiangWindow>());
}

TEST_F(GuildWarTest, TheRulesWindowShowsTheRulesTextOnOpening) {
    // Exactly the sign-up start, with no offset added.
    enterGuild(kS * 1000);
    auto phase = open<BanghuizhanBaomingWindow>();
    replyWith(1);
    tap(*phase->_btn_banghuizhan_guize);
    auto rules = WindowManager::getCurrentOpenedWindowByClass<BanghuizhanGuizeWindow>();
    ASSERT_TRUE(rules);
    // Built from two templates: "{0}:{1}" puts the band's description 第1 before its reward, and
    // "[帮]{0}" wraps the result.
    EXPECT_NE(rules->_fnt_guize->text().find("[帮]第1:"), std::string::npos);
    tap(*rules->_btn_close);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuizhanGuizeWindow>());
}

}  // namespace
