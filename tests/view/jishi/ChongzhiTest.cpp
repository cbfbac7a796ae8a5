// The recharge windows: the tiers' bonus texts, the panels and the cash tree
// of the recharge window with its redraw on a record fill and the tier's
// hand-over; the VIP levels' header, reward check and claim; the gift packs'
// list, claim and headline; the obtained-items hint's cells.
#include <gtest/gtest.h>

#include "core/QorEvent.h"
#include "core/TimerManager.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "models/RewardModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/SwitchManager.h"
#include "view/common/FeatureLinks.h"
#include "view/common/JiangliMc.h"
#include "view/common/WindowLinks.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "view/jishi/MDI_ChongzhiJiangli.h"
#include "view/jishi/MDI_NewChongzhi.h"
#include "view/jishi/MDI_Vip.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/jishi/ShopWindows.h"
#include "view/jishi/VipWindow.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"

namespace {

using ui::WindowManager;

// Both values are in milliseconds; kDay is 86,400,000, so spans can be added to kNow directly.
constexpr double kNow = 1.7e12;
constexpr double kDay = 24.0 * 3600 * 1000;

// Lets one test live through several player records. enterAs merges a record into the running
// game, open and tapButton work the windows, and reply answers a request by its index. Payments
// and floating texts are recorded rather than acted on, so tests compare widgets and lists.
class ChongzhiTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        global::GlobalRef::setStage(runtime->stage());
        core::TimerManager::init();
        std::vector<Row> tiers;
        // Values follow from the id: tier 3 costs 30, is called tier3 and adds 15. Tier 8 shares
        // its place with the cash tree.
        for (int k = 1; k <= 8; ++k)
            tiers.push_back({{"id", std::to_string(k)},
                             {"rmb", std::to_string(k * 10)},
                             {"name", "tier" + std::to_string(k)},
                             {"icon", "chongzhi_" + std::to_string(k)},
                             {"add_extra", std::to_string(k * 5)}});
        parseTable("chongzhi", tiers);
        // The first recharge's bundle: money and a card, an item id of 0 that stands for no item,
        // and no pet attribute at all. The gift cells are checked against exactly these gaps.
        parseTable(
            "libao",
            {{{"id", "9"}, {"bonus_money", "1000"}, {"bouns_item_id", "0"}, {"bouns_kapai_id", "101"}}});
        // Level 3 is the last row, so a player there has no next level to count towards. Level 2
        // pairs a real item with a second id of 0, which must not turn into a reward.
        parseTable("vip",
                   {{{"id", "1"}, {"cash_limit", "100"}, {"reward_money", "50"}, {"reward_item1", "0"}},
                    {{"id", "2"},
                     {"cash_limit", "500"},
                     {"icon", "vip2"},
                     {"desc1", "line one"},
                     {"reward_money", "100"},
                     {"reward_item1", "1002"},
                     {"reward_item_num1", "2"},
                     {"reward_item2", "0"}},
                    {{"id", "3"}, {"cash_limit", "1000"}, {"reward_money", "300"}}});
        // Row 1 supplies the headline and is not listed as a pack. Packs 2 to 5 each carry a
        // different kind of bonus, and only pack 4 has a card, which decides whether its row shows
        // a portrait.
        parseTable("chongzhilibao",
                   {{{"id", "1"}, {"name", "head"}, {"desc", "head desc"}, {"image", "p1"}},
                    {{"id", "2"}, {"name", "pack2"}, {"bonus_money", "20"}, {"image", "p2"}},
                    {{"id", "3"}, {"name", "pack3"}, {"bouns_cash", "30"}, {"image", "p3"}},
                    {{"id", "4"}, {"name", "pack4"}, {"bouns_kapai_id", "101"}},
                    {{"id", "5"}, {"name", "pack5"}, {"bouns_pet_id", "1"}, {"desc", "five"}}});
        // Short templates keep the expected strings readable: a shortfall of 400 to level 3
        // becomes "more 400 to 3".
        parseTable("language", {{{"id", "充值限购次数"}, {"value", "limit {0}"}},
                                {{"id", "充值赠送元宝数"}, {"value", "extra {0}"}},
                                {{"id", "元宝树剩余时间提示"}, {"value", "{0} days"}},
                                {{"id", "vip再冲提示"}, {"value", "more {0} to {1}"}},
                                {{"id", "vip每日奖励"}, {"value", "vip {0} reward"}},
                                {{"id", "时间天"}, {"value", "{0}d"}}});
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::UserTreeModel>();
        context.modelMap().map<models::RewardModel>();
        auto& mediators = context.mediatorMap();
        mediators.map<view::NewChongzhiWindow, view::MDI_NewChongzhi>();
        mediators.map<view::ChongzhiJiangliWindow, view::MDI_ChongzhiJiangli>();
        view::installJishiWindows();
        // Records the tier id in place of a payment. The callback captures this fixture, and the
        // FeatureLinks reset in TearDown lets go of it.
        view::FeatureLinks::instance().payChongzhi = [this](int tier) { paid.push_back(tier); };
        auto& switches = util::SwitchManager::getInstance();
        // These switches are turned on for every test; a test that needs one off flips it itself.
        // Switch_Yuanbaoshu is left at its default, under which the cash tree shows.
        switches.Switch_Shouchong = switches.Switch_VipLiwu = true;
        switches.Switch_VIP_Tequan = switches.Switch_VIP_Lingjiang = true;
    }
    void TearDown() override {
        // Windows close first, while the models their mediators use are still mapped. The
        // unmapping then runs in the reverse order of SetUp, and the timers go last, after the
        // base fixture has finished with them.
        WindowManager::closeAllWindow();
        view::WindowLinks::reset();
        view::FeatureLinks::reset();
        util::SwitchManager::reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().unmap<models::RewardModel>();
        context.modelMap().unmap<models::UserTreeModel>();
        context.modelMap().unmap<net::TimerModel>();
        MeirenTest::TearDown();
        core::TimerManager::reset();
    }

    // The defaults describe a VIP 2 player with 600 experience who has neither recharged nor
    // claimed and has no running tree. counts and packs are JSON text as the server record holds
    // them: purchases keyed by tier id, and a list of claimable pack ids. treeLeft is a span in
    // milliseconds from kNow.
    struct Player {
        std::int32_t vipLevel = 2;
        std::int32_t vipExp = 600;
        std::int32_t shouchong = 0;
        std::int32_t flagVipReward = 0;
        std::string counts = "{}";
        double treeLeft = 0;
        std::string packs = "[]";
    };
    // The shell entered once; each later call gives the records anew.
    void enterAs(const Player& p) {
        // The shell can be entered once per test, so later calls skip this and only merge. That is
        // what allows a loop over cases inside a single test.
        if (!entered_) enter(standard());
        entered_ = true;
        merge(records(p));
        // Puts the clock back to kNow for each case, undoing an earlier case that moved it on. The
        // models are told to initialise only after the merge, so that they start from the new
        // records.
        clock().init(kNow);
        model<models::UserTreeModel>().onGameInitComplete();
        model<models::RewardModel>().onGameInitComplete();
    }
    static msg::VossaS2CProto records(const Player& p) {
        msg::VossaS2CProto r;
        msg::UserS2C& u = r.user.emplace();
        u.userCash = 777;
        u.vipLevel = p.vipLevel;
        u.vipExp = p.vipExp;
        u.shouchongFlag = p.shouchong;
        u.flagVipReward = p.flagVipReward;
        u.chongzhiItemCount = p.counts;
        // The record holds the moment the tree ends, not the time left: half a day becomes kNow +
        // 43,200,000. Without a running tree it is 0.
        r.usertree.emplace().vipTreeTime =
            proto::UInt64::fromValue(p.treeLeft > 0 ? static_cast<std::uint64_t>(kNow + p.treeLeft) : 0);
        r.rewards.emplace().chongzhiRewards = p.packs;
        return r;
    }
    template <class M>
    static M& model() {
        return *lightmvc::Context::getInjectInstance<M>();
    }
    static net::TimerModel& clock() { return model<net::TimerModel>(); }
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params = {}) {
        // The window comes from the manager, so asking again for a class that is already open can
        // give back the same object. The one frame lets the opening take effect before a test
        // looks at widgets.
        auto window = WindowManager::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    template <class W>
    static std::shared_ptr<W> opened() {
        // Null when no window of the class is open, which tests use to prove a close.
        return WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    // Sends the bare click and nothing before it. That suits the rows, whose press effect is
    // tested apart; buttons get the whole touch from tapButton.
    static void click(rt::DisplayObject& target) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true);
        target.dispatchEvent(e);
    }
    // Held through the tap: a tap may close the window that owns the button.
    static void tapButton(std::shared_ptr<ui::Button> button) {
        const auto target = button->container();
        rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true);
        target->dispatchEvent(down);
        rt::MouseEvent up(rt::MouseEvent::MOUSE_UP, true);
        target->dispatchEvent(up);
        click(*target);
    }
    // Advances in steps of 40 ms with a frame after each, so tweens see many small steps rather
    // than one jump. The time is rounded up to whole steps: run(500) takes 13 of them, 520 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 40) {
            runtime->advance(40);
            frames(1);
        }
    }
    // Answers request i with success, stamped kNow whatever the clock says by then. Only user,
    // usertree and rewards are taken over from extra; other fields set there are dropped.
    void reply(std::size_t i, msg::VossaS2CProto extra = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, 1, kNow);
        if (extra.user) r.user = extra.user;
        if (extra.usertree) r.usertree = extra.usertree;
        if (extra.rewards) r.rewards = extra.rewards;
        exchanges->reply(i, r);
        frames(1);
    }

    // Tier ids in the order they were handed to payment.
    std::vector<int> paid;
    bool entered_ = false;
};

// ---- the recharge window

TEST_F(ChongzhiTest, TierBonusTextsFollowTheCountsAndTheTreeReplacesTierEight) {
    struct Case {
        std::string counts;
        std::vector<bool> bonusShown;  // tiers 1 to 7
    };
    // One purchase of tier 3 uses up its limit of 1, so index 2 alone loses its two bonus texts.
    // Counts that are not JSON, or are empty, are read as no purchases, and all seven tiers keep
    // theirs.
    for (const Case& c : {Case{R"({"3":1})", {true, true, false, true, true, true, true}},
                          Case{"not json", {true, true, true, true, true, true, true}},
                          Case{"", {true, true, true, true, true, true, true}}}) {
        SCOPED_TRACE(c.counts);
        Player p;
        p.counts = c.counts;
        enterAs(p);
        auto window = open<view::NewChongzhiWindow>();
        for (int k = 1; k <= 7; ++k) {
            const auto& tier = *window->_tiers[k - 1];
            EXPECT_EQ(tier.fnt_cash()->text(), "￥" + std::to_string(k * 10));
            EXPECT_EQ(tier.fnt_name()->text(), "tier" + std::to_string(k));
            EXPECT_EQ(tier.desc_zengsong()->visible(), c.bonusShown[k - 1]) << k;
            EXPECT_EQ(tier.desc_xiangou()->visible(), c.bonusShown[k - 1]) << k;
            // The texts are filled in even where they are hidden, so they are checked for tier 3
            // as well.
            EXPECT_EQ(tier.desc_zengsong()->text(), "extra " + std::to_string(k * 5));
            EXPECT_EQ(tier.desc_xiangou()->text(), "limit 1");
        }
        EXPECT_FALSE(window->_tiers[7]->visible());
        EXPECT_TRUE(window->_tree->visible());
        window->close();
        frames(1);
    }
    // With the tree switched off, a newly opened window gives the place back to tier 8.
    util::SwitchManager::getInstance().Switch_Yuanbaoshu = false;
    auto window = open<view::NewChongzhiWindow>();
    EXPECT_TRUE(window->_tiers[7]->visible());
    EXPECT_FALSE(window->_tree->visible());
}

// The window stays open throughout: merging a record is enough to redraw it, with no request and
// no reopening.
TEST_F(ChongzhiTest, AReplyEndingTheFirstRechargeSwapsThePanelForTheBannerAndRedrawsTheRows) {
    enterAs({});
    auto window = open<view::NewChongzhiWindow>();
    EXPECT_TRUE(window->_mc_shouchong->visible());
    EXPECT_FALSE(window->_mc_chongzhi->visible());
    EXPECT_EQ(window->_fnt_cash_num->text(), "777");
    // Money, no item (id 0: left empty), the card, no mount.
    EXPECT_NE(window->_pos_jiangli[0]->child(), nullptr);
    EXPECT_EQ(window->_pos_jiangli[1]->child(), nullptr);
    EXPECT_NE(window->_pos_jiangli[2]->child(), nullptr);
    EXPECT_EQ(window->_pos_jiangli[3]->child(), nullptr);
    // Kept so it can be compared by identity after the redraw; a second fill would put a different
    // object in the cell.
    const auto giftCell = window->_pos_jiangli[0]->child();

    Player after;
    after.shouchong = 1;
    // Tier 2 is used up now, which is index 1 in the checks below.
    after.counts = R"({"2":1})";
    msg::VossaS2CProto r = records(after);
    // records gives 777 each time, so the cash has to differ here to show that the number was
    // redrawn.
    r.user->userCash = 1000;
    merge(r);
    EXPECT_FALSE(window->_mc_shouchong->visible());
    EXPECT_TRUE(window->_mc_chongzhi->visible());
    EXPECT_EQ(window->_fnt_cash_num->text(), "1000");
    EXPECT_FALSE(window->_tiers[1]->desc_zengsong()->visible());
    EXPECT_EQ(window->_pos_jiangli[0]->child(), giftCell) << "the gift cells are filled once";

    // The switch takes effect at the next fill, hence the merge. The first recharge stays done, so
    // the panel does not return and the banner goes as well.
    util::SwitchManager::getInstance().Switch_VipLiwu = false;
    merge(records(after));
    EXPECT_FALSE(window->_mc_chongzhi->visible());
}

TEST_F(ChongzhiTest, ATierTapHandsItsIdAndTheRunningTreeRefusesWithAFloatingText) {
    Player p;
    // Half a day is rounded down, so the countdown reads "0 days" although the tree is still
    // running.
    p.treeLeft = 0.5 * kDay;
    enterAs(p);
    auto window = open<view::NewChongzhiWindow>();
    const auto& tree = *window->_tree;
    EXPECT_EQ(tree.background()->currentFrame(), 2);
    EXPECT_TRUE(tree.fnt_daojishi()->visible());
    EXPECT_EQ(tree.fnt_daojishi()->text(), "0 days");
    EXPECT_FALSE(tree.fnt_cash()->visible());

    // Index 2 is tier 3. The tap on the running tree that follows adds nothing to paid and only
    // raises the text.
    click(*window->_tiers[2]->wrapper());
    click(*tree.wrapper());
    EXPECT_EQ(paid, std::vector<int>{3});
    EXPECT_EQ(flowTexts().back(), view::MDI_NewChongzhi::TreeRunningText);

    // The tree's end passes: the next fill shows the offer, and a tap buys it.
    clock().init(kNow + kDay);
    // The record is unchanged: its end, half a day after kNow, now lies half a day in the past.
    // Moving the clock alone is not relied on to redraw the tree.
    merge(records(p));
    EXPECT_EQ(tree.background()->currentFrame(), 1);
    EXPECT_FALSE(tree.fnt_daojishi()->visible());
    EXPECT_TRUE(tree.fnt_jinhua()->visible());
    click(*tree.wrapper());
    // The tree is bought as tier 8, the tier whose place it takes.
    EXPECT_EQ(paid, (std::vector<int>{3, 8}));
}

// The press is sent to the clip but the scaling happens on the wrapper around it. Each run(200)
// gives the tween time to reach its end value before the scale is compared.
TEST_F(ChongzhiTest, APressScalesTheRowAboutItsCentreAndAnyTouchEndBringsItBack) {
    enterAs({});
    auto window = open<view::NewChongzhiWindow>();
    const auto& row = *window->_tiers[0];
    const double x = row.wrapper()->x();
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true);
    row.clip()->dispatchEvent(down);
    run(200);
    EXPECT_DOUBLE_EQ(row.wrapper()->scaleX(), view::ChongzhiRowBase::PressScale);
    EXPECT_DOUBLE_EQ(row.wrapper()->x(), x) << "the wrapper's origin is the clip's centre";
    rt::MouseEvent up(rt::MouseEvent::MOUSE_UP, true);
    // The release goes to the stage, not the row, since a finger may lift anywhere; the row must
    // still return to full size.
    runtime->stage().dispatchEvent(up);
    run(200);
    EXPECT_DOUBLE_EQ(row.wrapper()->scaleX(), 1);
    // Closed mid-press: the row's tween and listeners go with it.
    row.clip()->dispatchEvent(down);
    window->close();
    run(200);
    // A release after the close, like the 200 ms before it, would reach a listener or tween left
    // behind by the closed row.
    runtime->stage().dispatchEvent(up);
    EXPECT_EQ(opened<view::NewChongzhiWindow>(), nullptr);
}

// ---- the VIP levels

TEST_F(ChongzhiTest, TheHeaderCountsUpToTheExperienceAndNamesTheShortfall) {
    struct Case {
        std::int32_t level, exp;
        int devider;
        std::string desc;
    };
    // At level 2 the goal is level 3's limit of 1000, so 600 experience leaves 400 to go. At
    // exactly 1000 nothing is missing and the text is empty. Level 3 has no next row, which shows
    // as a divider of 0.
    for (const Case& c :
         {Case{2, 600, 1000, "more 400 to 3"}, Case{2, 1000, 1000, ""}, Case{3, 5000, 0, ""}}) {
        SCOPED_TRACE(c.level * 10000 + c.exp);
        Player p;
        p.vipLevel = c.level;
        p.vipExp = c.exp;
        enterAs(p);
        auto window = open<view::VipWindow>();
        EXPECT_EQ(window->_prg_vip_lv->devider(), c.devider);
        EXPECT_EQ(window->_fnt_desc->text(), c.desc);
        // The count is sampled on its way: below a quarter of the goal value after the opening
        // frame, somewhere between the ends after 520 ms more, and exact after another 800. A bar
        // set at once would fail the first check, and one that never finishes the last.
        if (c.devider > 0) {
            // From 0: one frame in, the count has barely begun.
            EXPECT_LT(window->_prg_vip_lv->progress(), c.exp / 4);
            run(500);
            const int mid = window->_prg_vip_lv->progress();
            EXPECT_GT(mid, 0);
            EXPECT_LT(mid, c.exp);
            run(800);
            EXPECT_EQ(window->_prg_vip_lv->progress(), c.exp);
        } else {
            EXPECT_EQ(window->_fnt_prg_vip_lv->text(), "");
        }
        window->close();
        frames(1);
    }
}

TEST_F(ChongzhiTest, AClaimRunsTheCheckFirstThenSendsAndItsReplyOpensTheHint) {
    // VIP 0: the rewards of level 1, a disabled button that still checks.
    Player none;
    none.vipLevel = 0;
    enterAs(none);
    auto window = open<view::VipWindow>();
    // Disabled here concerns the look only: the tap still reaches the check, which answers with
    // the reason.
    EXPECT_FALSE(window->_btn_lingqu->isEnabled());
    EXPECT_NE(window->_pos_jiangli[0]->child(), nullptr);
    EXPECT_EQ(window->_pos_jiangli[1]->child(), nullptr);
    tapButton(window->_btn_lingqu);
    EXPECT_EQ(flowTexts().back(), "非vip无法领取");
    // Nothing may have been sent at all, so the emptiness test has to come before back().
    EXPECT_TRUE(sent().empty() || sent().back() != "GetVipRewardHandler");
    window->close();
    frames(1);

    enterAs({});
    window = open<view::VipWindow>();
    ASSERT_TRUE(window->_btn_lingqu->isEnabled());
    // Doubles as the index of the claim about to be sent, which reply uses further down.
    const std::size_t before = sent().size();
    tapButton(window->_btn_lingqu);
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().back(), "GetVipRewardHandler");
    Player taken;
    // The reply's record already marks the reward as taken, and that is what disables the button.
    // Only the user part is passed on, so tree and packs stay as they were.
    taken.flagVipReward = 1;
    msg::VossaS2CProto r;
    r.user = records(taken).user;
    reply(before, r);
    EXPECT_FALSE(window->_btn_lingqu->isEnabled());
    const auto hint = opened<view::HuodeTisiWindow>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->_fnt_desc->text(), "vip 2 reward");
    // Money and the one item whose id and count are above 0.
    EXPECT_EQ(hint->shown(), (models::RewardRows{{"money", 0, 100}, {"item", 1002, 2}}));
    // The button is disabled again, yet the check runs and now gives a different reason from the
    // one for VIP 0.
    tapButton(window->_btn_lingqu);
    EXPECT_EQ(flowTexts().back(), "vip奖励已经领取");
}

TEST_F(ChongzhiTest, TheRowsRechargeAndThePlanButtonCloseTheVipWindow) {
    enterAs({});
    std::vector<std::string> opens;
    // Stands in for a window that is not under test: opening it is noted in the list, and it
    // always reports itself as not open.
    view::WindowLinks::add("GrowthPlanWindow",
                           {[&](ui::WindowParams) { opens.push_back("plan"); }, [] { return false; }, [] {}});
    // Left open beneath the VIP window, so that the row's recharge button finds it already there.
    auto recharge = open<view::NewChongzhiWindow>();
    tapButton(recharge->_btn_vip);
    frames(1);
    auto vip = opened<view::VipWindow>();
    ASSERT_NE(vip, nullptr);
    // Rows count from 0, so index 1 is level 2, with its limit of 500 and its first description
    // line.
    auto row = std::dynamic_pointer_cast<view::VipItem>(vip->_scroll->getRealyItemByIndex(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_fnt_desc[0]->text(), "line one");
    EXPECT_EQ(row->_fnt_num->text(), "500");
    tapButton(row->_btn_chongzhi);
    frames(1);
    EXPECT_EQ(opened<view::VipWindow>(), nullptr);
    EXPECT_EQ(opened<view::NewChongzhiWindow>(), recharge) << "no second recharge window";

    vip = open<view::VipWindow>();
    tapButton(vip->_btn_jihua);
    frames(1);
    EXPECT_EQ(opens, std::vector<std::string>{"plan"});
    EXPECT_EQ(opened<view::VipWindow>(), nullptr);
}

// ---- the gift packs and the hint

TEST_F(ChongzhiTest, PacksListFromTheSecondRowEnabledByTheRecordAndAClaimShowsItsOwnBundle) {
    Player p;
    // Pack 1 is the headline and has no row, so among the listed packs only 3 and 5 can be
    // claimed.
    p.packs = "[1,3,5]";
    enterAs(p);
    std::vector<std::string> contents;
    view::WindowLinks::add("LibaoWindow", {[&](ui::WindowParams) {
                                               // The window takes its contents from the model's
                                               // cache, so the cache is read at the moment of
                                               // opening. Noting the name then shows which bundle
                                               // the player would have seen.
                                               const auto& cached =
                                                   model<models::RewardModel>().cachePackdata;
                                               contents.push_back(cached ? cached->name : "none");
                                           },
                                           [] { return false; }, [] {}});
    auto window = open<view::ChongzhiJiangliWindow>();
    EXPECT_EQ(window->_fnt_name->text(), "head");
    std::vector<std::pair<int, bool>> rows;
    std::shared_ptr<view::ChongzhiJiangliItem> three;
    // Four rows for packs 2 to 5: index 0 is pack 2. Pack 3's row is kept for the claim below.
    for (int i = 0; i < 4; ++i) {
        auto item =
            std::dynamic_pointer_cast<view::ChongzhiJiangliItem>(window->_scroll->getRealyItemByIndex(i));
        ASSERT_NE(item, nullptr);
        const auto& entry = std::any_cast<const models::ChongzhiLibaoEntry&>(item->data());
        rows.emplace_back(entry.node->id, item->_btn_lingqu->isEnabled());
        if (entry.node->id == 3) three = item;
        EXPECT_EQ(item->portrait() != nullptr, entry.node->id == 4);
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {4, false}, {5, true}}));

    // The claim's index among the sent requests, needed to answer this very one.
    const std::size_t before = sent().size();
    tapButton(three->_btn_lingqu);
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().back(), "ChongzhiLibaoHandler");
    EXPECT_EQ(exchanges->request(before).libao->chongzhiId.value(), 3);
    // Another claim's bundle stored meanwhile: the reply shows its own request's.
    model<models::RewardModel>().cachePackdata =
        models::RewardModel::createCacheFromChongzhiLibao(*xmldata::XMLDataManager::getChongzhilibaoById(5));
    msg::VossaS2CProto r;
    // Pack 3 has left the list of claimable packs, so its row has to turn disabled.
    r.rewards.emplace().chongzhiRewards = "[5]";
    reply(before, r);
    EXPECT_EQ(contents, std::vector<std::string>{"pack3"});
    // Fetched again rather than reusing three, because the refill may have put another item in
    // that row.
    auto first =
        std::dynamic_pointer_cast<view::ChongzhiJiangliItem>(window->_scroll->getRealyItemByIndex(1));
    EXPECT_FALSE(first->_btn_lingqu->isEnabled()) << "the list refilled from the reply's record";
}

TEST_F(ChongzhiTest, TheHeadlineCountsTheCashTreeDownEachSecond) {
    struct Case {
        double left;
        std::string first, second;
    };
    // From a day upwards only whole days show: 26 hours give "1d", and a second less changes
    // nothing. Below a day the clock form is used, so 90 minutes start at 01:30:00 and the next
    // second reads 01:29:59.
    for (const Case& c : {Case{26 * 3600e3, "1d", "1d"}, Case{90 * 60e3, "01:30:00", "01:29:59"}}) {
        Player p;
        p.treeLeft = c.left;
        enterAs(p);
        auto window = open<view::ChongzhiJiangliWindow>();
        EXPECT_TRUE(window->_mc_shengyushijian->visible());
        EXPECT_FALSE(window->_btn_chongzhi->visible());
        EXPECT_EQ(window->_fnt_time->text(), c.first);
        // Time is moved and the second's signal sent by hand. No frame runs in between, so the
        // text must be updated within the dispatch itself.
        clock().init(kNow + 1000);
        clock().secondTimer_SN.dispatch();
        EXPECT_EQ(window->_fnt_time->text(), c.second);
        window->close();
        frames(1);
    }
    // With no tree running, the recharge button takes the headline's place.
    enterAs({});
    auto window = open<view::ChongzhiJiangliWindow>();
    EXPECT_FALSE(window->_mc_shengyushijian->visible());
    EXPECT_TRUE(window->_btn_chongzhi->visible());
}

TEST_F(ChongzhiTest, TheHintFillsItsCellsInOrderAndEmptiesTheRest) {
    enterAs({});
    using Object = ui::WindowParams::Object;
    struct Case {
        Object payload;
        models::RewardRows shown;
    };
    // The text of a hint opened without a payload serves as the baseline for the cases below. That
    // hint is closed again so each case opens its own.
    const std::string artText = [&] {
        auto hint = open<view::HuodeTisiWindow>();
        const std::string text = hint->_fnt_desc->text();
        hint->close();
        frames(1);
        return text;
    }();
    // Ids and counts are paired by position. Id 0 is dropped despite its count of 5, and so is
    // item 102, whose count "x" is no number. The last case offers seven rewards for five cells:
    // money, cash and three items fill them in that order, and the card and pet find no room.
    for (const Case& c :
         {Case{{{"bouns_item_id", std::string("101,0")}, {"bouns_item_num", std::string("2,5")}},
               {{"item", 101, 2}}},
          Case{{{"bonus_money", 10},
                {"bouns_item_id", std::string("101,102")},
                {"bouns_item_num", std::string("1,x")}},
               {{"money", 0, 10}, {"item", 101, 1}}},
          Case{{{"bonus_money", 1},
                {"bouns_cash", 2},
                {"bouns_item_id", std::string("7,8,9")},
                {"bouns_item_num", std::string("1,1,1")},
                {"bouns_kapai_id", 101},
                {"bouns_pet_id", 1}},
               {{"money", 0, 1}, {"cash", 0, 2}, {"item", 7, 1}, {"item", 8, 1}, {"item", 9, 1}}}}) {
        auto hint = open<view::HuodeTisiWindow>(ui::WindowParams(c.payload));
        EXPECT_EQ(hint->shown(), c.shown);
        // Covers the cells past the shown rewards too; with one reward, cells 1 to 4 must be
        // empty.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(hint->_pos_jiangli[i]->child() != nullptr, i < c.shown.size()) << i;
        EXPECT_EQ(hint->_fnt_desc->text(), artText) << "no desc: the art's own text";
        // Confirming closes the hint, which also leaves the next case with a fresh start.
        tapButton(hint->_btn_queding);
        frames(1);
        EXPECT_EQ(opened<view::HuodeTisiWindow>(), nullptr);
    }
}

}  // namespace
