// The maid window: filled on opening and on each update of her record; the
// VIP text only above 0; the cooldown texts hidden while negative; the skip
// dialog's OK checks again and sends only while still cooling (the recharge
// prompt when short); the petals once, the heart reset after 1.5 s and
// cancelled by the close. Her level-up window: filled once, the copper way
// refused below the row's level, the cash way sent, closed on success.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DongfuFixture.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/ModelFixture.h"
#include "models/NvpuModel.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/dongfu/MDI_NvpuWindow.h"
#include "view/dongfu/NvpuWindow.h"

namespace {

// Used only for its static loadRows, which the using-declaration makes callable from the tests
// below. No object of it is created.
struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    void TestBody() override {}
};

// Drives the maid window and her level-up window against stored records and answered requests. A
// test calls enter() first, then open(), and may call maid() again at any point to act as a later
// server update.
class NvpuWindowTest : public DongfuTest {
protected:
    void SetUp() override {
        DongfuTest::SetUp();
        auto& mediators = lightmvc::Context::getInsance().mediatorMap();
        mediators.map<view::NvpuWindow, view::MDI_NvpuWindow>();
        mediators.map<view::NvpushengjiWindow, view::MDI_NvpushengjiWindow>();
        // The {0} in each text is filled with a number at run time: the last row with 10 gives
        // "需要10级", which the level-up test expects.
        Tables::loadRows("language", {{{"id", "缠绵冷却中"}, {"value", "花费{0}元宝跳过冷却？"}},
                                      {{"id", "获得铜币"}, {"value", "获得铜币{0}"}},
                                      {{"id", "恢复体力"}, {"value", "恢复体力{0}"}},
                                      {{"id", "女仆升级等级不足"}, {"value", "需要{0}级"}}});
    }
    // Enters the home with the maid's record; `cooldownMs` from now.
    void enter(int chanmianCount, double cooldownMs, int cash = 678, int vip = 1) {
        // The model is mapped before the home is entered, and the record is stored before
        // onGameInitComplete() runs, so the model already has her data at that point.
        lightmvc::Context::getInsance().modelMap().map<models::NvpuModel>();
        msg::UserS2C player = shellPlayer();
        player.userCash = cash;
        player.vipLevel = vip;
        enterHome(player);
        maid(chanmianCount, cooldownMs);
        model()->onGameInitComplete();
    }
    void maid(int chanmianCount, double cooldownMs, int level = 1) {
        msg::VossaS2CProto reply;
        msg::NvpuS2C record;
        record.level = level;
        record.chanmianCount = chanmianCount;
        record.songhuaCount = 0;
        // The end of the cooldown counts from the fixed kNow, not from a clock moved later. A
        // value of -1 puts it just in the past, so no cooldown shows, while 0 means exactly now
        // and still shows as "00:00".
        record.refreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + cooldownMs));
        record.songhuaCostCash = 10;
        reply.nvpu = record;
        storeReply(reply);
    }
    static models::NvpuModel* model() { return lightmvc::Context::getInjectInstance<models::NvpuModel>(); }
    std::shared_ptr<view::NvpuWindow> open() {
        auto window = ui::WindowManager::getWindowByClass<view::NvpuWindow>();
        window->open();
        frames(30);
        return window;
    }
    // Null both when no alert is up and when the current one is of another class, so a plain truth
    // check covers both.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    }
    std::size_t maidRequests() const {
        std::size_t n = 0;
        // rfind with position 0 matches only at the start of the name, so "NvpuSonghuaHandler"
        // adds 1 and "GetServerNoticeHandler" adds 0.
        for (const auto& name : sent()) n += name.rfind("Nvpu", 0) == 0;
        return n;
    }
    bool lastPaidCash() const {
        // Needs at least one request sent, since size() - 1 would wrap around on an empty list. A
        // request without the maid part or without costCash counts as not paid.
        const auto request = exchanges->request(exchanges->size() - 1);
        return request.nvpu && request.nvpu->costCash.has() && request.nvpu->costCash.value() == 1;
    }
    template <class W>
    static bool isOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<W>() != nullptr;
    }
};

TEST_F(NvpuWindowTest, FillsFromHerRecordAndRowsAndFollowsTheRecord) {
    enter(2, -1);
    auto w = open();
    EXPECT_EQ(w->_fnt_level->text(), "女仆1级");
    EXPECT_EQ(w->_fnt_cost_cash->text(), "10");
    EXPECT_EQ(w->_fnt_shouhuo_money->text(), "75");
    // The counter shows favours used, not favours left: a chanmianCount of 2 reads "2/3".
    EXPECT_EQ(w->_fnt_cishu->text(), "2/3");
    EXPECT_EQ(w->_fnt_huifutili->text(), "5");
    EXPECT_FALSE(w->_fnt_VIP->visible()) << "VIP 1 reaches no tier";
    EXPECT_FALSE(w->_fnt_chanmian->visible());
    EXPECT_FALSE(w->_fnt_lengque->visible());
    EXPECT_EQ(w->_mc_huaban->currentFrame(), 1);
    EXPECT_FALSE(w->_mc_huaban->isPlaying());

    // A later reply: the favour used, a cooldown of exactly now, then 61 s.
    maid(3, 0);
    EXPECT_EQ(w->_fnt_cishu->text(), "3/3");
    EXPECT_TRUE(w->_fnt_lengque->visible());
    EXPECT_EQ(w->_fnt_lengque->text(), "00:00");
    maid(3, 61000);
    EXPECT_EQ(w->_fnt_lengque->text(), "01:01");
    // Moving the clock 2 s past kNow leaves 61 - 2 = 59 s. The text changes only once the timer
    // has run, hence the second that follows.
    clock->init(kNow + 2000);
    seconds(1);
    EXPECT_EQ(w->_fnt_lengque->text(), "00:59");
}

TEST_F(NvpuWindowTest, TheVipBonusShowsOnlyAboveZero) {
    // VIP 2 is a tier with a bonus, unlike the VIP 1 that enter() uses by default.
    enter(0, -1, 678, 2);
    auto w = open();
    EXPECT_TRUE(w->_fnt_VIP->visible());
    EXPECT_EQ(w->_fnt_VIP->text(), "+37") << "75 x 0.5, truncated";
}

TEST_F(NvpuWindowTest, TheSkipDialogChecksAgainAtItsOk) {
    // Each case shows the same dialog first. What differs is the cash held and the cooldown left
    // when OK is tapped.
    struct Case {
        const char* name;
        int cash;
        // Before the OK: the cooldown's end moves to this many ms from now.
        double cooldownAtOk;
        bool sent;
        bool recharge;
    };
    const Case cases[] = {
        {"still cooling with cash enough", 678, 1000000, true, false},
        {"still cooling, cash short", 5, 1000000, false, true},
        {"the cooldown ended meanwhile", 678, -1, false, false},
    };
    // The home is entered once. Inside the loop only the player and the record are replaced,
    // through replies.
    enter(0, 1000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msg::UserS2C player = shellPlayer();
        player.userCash = c.cash;
        playerReply(player);
        maid(0, 1000000);
        open();
        // Taken after the window has opened, so only requests caused by the two taps count.
        const std::size_t before = maidRequests();
        auto w = ui::WindowManager::getCurrentOpenedWindowByClass<view::NvpuWindow>();
        tap(*w->_btn_chanmian->container());
        EXPECT_EQ(lastFlow(), "缠绵冷却时间未到");
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->descField()->text(), "花费17元宝跳过冷却？")
            << "1000 s at 60 s a cash, rounded up";
        // Changes the record while the dialog is already up, so a decision made when it opened
        // would be out of date. With -1 the cooldown is over, and OK neither sends nor prompts for
        // a recharge.
        maid(0, c.cooldownAtOk);
        tap(*alert()->_btn_queding->container());
        // The price is 17, so 678 cash sends the request, while 5 cash sends nothing and brings
        // the recharge prompt.
        EXPECT_EQ(maidRequests(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_TRUE(lastPaidCash());
        }
        EXPECT_EQ(isOpen<view::ChongzhiTishiWindow>(), c.recharge);
        // Clears the maid window and a possible recharge prompt, so the next case's isOpen and
        // alert checks start clean.
        ui::WindowManager::closeAllWindow();
        frames(1);
    }
    // Favours used up: only the text, no dialog.
    maid(3, 1000000);
    auto w = open();
    tap(*w->_btn_chanmian->container());
    EXPECT_EQ(lastFlow(), "缠绵次数已满");
    EXPECT_FALSE(alert());
}

TEST_F(NvpuWindowTest, SuccessesPlayThePetalsAndTheHeart) {
    enter(0, -1);
    auto w = open();
    tap(*w->_btn_songhua->container());
    ASSERT_EQ(sent().back(), "NvpuSonghuaHandler");
    // Nothing is cooling and no flowers have been sent yet, so this request goes out without the
    // cash flag.
    EXPECT_FALSE(lastPaidCash());
    answer(exchanges->size() - 1, 1);
    EXPECT_EQ(lastFlow(), "获得铜币75");
    EXPECT_TRUE(w->_mc_huaban->isPlaying());
    // The three extra frames go past the clip's end. A looping clip would be back near its start,
    // so resting on the last frame shows that it plays once.
    frames(w->_mc_huaban->totalFrames() + 3);
    EXPECT_EQ(w->_mc_huaban->currentFrame(), w->_mc_huaban->totalFrames());
    EXPECT_FALSE(w->_mc_huaban->isPlaying());

    tap(*w->_btn_chanmian->container());
    ASSERT_EQ(sent().back(), "NvpuChanmianHandler");
    answer(exchanges->size() - 1, 1);
    EXPECT_EQ(lastFlow(), "恢复体力5");
    EXPECT_EQ(w->_mc_taoxin->currentFrame(), 2);
    // 1400 ms stays short of the 1.5 s reset, so the heart still shows. The next 200 ms bring the
    // total to at least 1600 and the reset runs.
    runtime->advance(1400);
    frames(1);
    EXPECT_EQ(w->_mc_taoxin->currentFrame(), 2);
    runtime->advance(200);
    frames(1);
    EXPECT_EQ(w->_mc_taoxin->currentFrame(), 1);

    // Closed while the heart shows: the reset is dropped with the mediator.
    tap(*w->_btn_chanmian->container());
    answer(exchanges->size() - 1, 1);
    // The clip is held by its own pointer so that its frame can be read after the window has
    // closed.
    auto heart = w->_mc_taoxin;
    tap(*w->_btn_close->container());
    // Well past 1.5 s, so a reset that was still pending would have put the clip back on frame 1.
    runtime->advance(2000);
    frames(1);
    EXPECT_EQ(heart->currentFrame(), 2);
}

TEST_F(NvpuWindowTest, TheLevelUpWindowFillsOnceAndSendsEitherWay) {
    enter(0, -1);  // player level 9, her row asks level 10 for copper
    auto w = open();
    tap(*w->_btn_shengji->container());
    auto up = ui::WindowManager::getCurrentOpenedWindowByClass<view::NvpushengjiWindow>();
    ASSERT_TRUE(up);
    frames(30);
    EXPECT_EQ(up->_fnt_lv->text(), "女仆1级");
    EXPECT_EQ(up->_fnt_lv_up->text(), "女仆2级");
    EXPECT_EQ(up->_fnt_money_2->text(), "2000");
    EXPECT_EQ(up->_fnt_chanmian_2->text(), "4");
    EXPECT_EQ(up->_fnt_cost->text(), "10000");
    EXPECT_EQ(up->_fnt_cost_cash->text(), "100");

    // The copper way is refused before sending: the player's 9 is below the row's 10, so the count
    // must stay the same.
    const std::size_t before = maidRequests();
    tap(*up->_btn_shengji->container());
    EXPECT_EQ(lastFlow(), "需要10级");
    EXPECT_EQ(maidRequests(), before);
    // The cash way goes through for the same level 9 player, so the level holds back only the
    // copper way.
    tap(*up->_btn_shengji_cash->container());
    ASSERT_EQ(maidRequests(), before + 1);
    EXPECT_TRUE(lastPaidCash());
    // The reply carries her new record. Success closes the level-up window alone, and the maid
    // window beneath stays open and redraws from that record.
    answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& r) {
        msg::NvpuS2C record;
        record.level = 2;
        r.nvpu = record;
    });
    EXPECT_EQ(lastFlow(), "女仆升级成功");
    EXPECT_FALSE(isOpen<view::NvpushengjiWindow>());
    ASSERT_TRUE(isOpen<view::NvpuWindow>());
    EXPECT_EQ(w->_fnt_level->text(), "女仆2级");

    // At her highest level the button explains and opens nothing.
    tap(*w->_btn_shengji->container());
    EXPECT_EQ(lastFlow(), "女仆已达最大等级");
    EXPECT_FALSE(isOpen<view::NvpushengjiWindow>());
}

}  // namespace
