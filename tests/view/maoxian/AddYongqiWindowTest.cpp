// The courage popup: its texts from the player's record and rules, the
// countdown each second, and the purchase by the player model's check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "global/FlowTextService.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaC2SProto.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/Renderer.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "util/GameSession.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using view::AddYongqiWindow;

// The game clock's start in milliseconds: the timer model is started from it, and each test gives
// its refill time as this plus an offset. The value is a whole number that a double holds exactly,
// so the casts to an unsigned integer lose nothing.
constexpr double kNow = 1.75e12;

class AddYongqiWindowTest : public MainShellTest {
protected:
    // Builds what the window reads before opening it: the constants table, the session's stage and
    // tick, then the clock, then the player, and the window last. The player is taken by value, so
    // a test must fill in its record before the call; later changes to its own copy reach nobody.
    void enter(msg::UserS2C player) {
        xmldata::XmlTableSource backend("<root><node id=\"add_yongqi\" value=\"10\" desc=\"\"/></root>");
        xmldata::XMLDataManager::parseXml(backend, "const_backend");
        util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
        util::GameSession::instance().startTick();
        lightmvc::Context::getInsance().modelMap().map<net::TimerModel>();
        lightmvc::Context::getInjectInstance<net::TimerModel>()->init(kNow);
        enterGame(player);
        window = ui::WindowManager::getWindowByClass<AddYongqiWindow>();
        window->open();
    }
    models::UserModel& user() const { return *lightmvc::Context::getInjectInstance<models::UserModel>(); }
    // The window is released before the shell goes down. The fixture's members outlive TearDown,
    // so without the reset the window would still be held while the base class takes its
    // surroundings apart.
    void TearDown() override {
        window.reset();
        MainShellTest::TearDown();
    }
    std::shared_ptr<AddYongqiWindow> window;
};

// The price rises by 20 with each purchase already made: none gives 20, one gives 40, two give 60.
// The friend text is ten less the number of ids in the list, so "[3,4]" leaves 8/10, until the VIP
// level lifts the limit.
TEST_F(AddYongqiWindowTest, ShowsPriceCountsLeftAndTheCountdown) {
    struct Case {
        const char* name;
        std::int32_t bought;
        const char* friends;
        std::int32_t vip;
        double refreshIn;  // ms from now; 0: no refill pending
        std::string price, friendText, time;
    };
    // Below an hour the time reads minutes and seconds: 125000 ms are 125 s, shown as 02:05. From
    // an hour on it reads hours and minutes: 7261 s are 2 h 1 min 1 s, shown as 02:01 with the
    // last second dropped.
    const std::vector<Case> cases = {
        {"first purchase, no refill", 0, "[]", 1, 0, "20", "10/10", "00:00"},
        {"third purchase, minutes", 2, "[3,4]", 1, 125000, "60", "8/10", "02:05"},
        {"hours", 1, "[3]", 1, 2 * 3600000.0 + 61000, "40", "9/10", "02:01"},
        {"unlimited friends", 0, "[3]", 6, 59000, "20", "无限制", "00:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh shell. The framework has already run SetUp once and will run
        // TearDown after the body, so tearing down first and setting up second keeps the pairs
        // balanced.
        TearDown();
        SetUp();
        msg::UserS2C player = shellPlayer();
        player.yongqiGoumaiCount = c.bought;
        player.yongqiSendFriends = c.friends;
        player.vipLevel = c.vip;
        // Zero stands for no refill pending, so it is sent as it is and not added to the clock.
        player.yongqiRefreshTime =
            proto::UInt64::fromValue(c.refreshIn > 0 ? static_cast<std::uint64_t>(kNow + c.refreshIn) : 0);
        enter(player);
        EXPECT_EQ(window->buyButton()->firstLabel()->text(), c.price);
        // The cap comes from the player model, so the expected text follows the model's rule: with
        // two bought it reads cap - 2 over cap.
        const std::int32_t cap = user().buyMax();
        EXPECT_EQ(window->buyText()->text(), std::to_string(cap - c.bought) + "/" + std::to_string(cap));
        EXPECT_EQ(window->friendText()->text(), c.friendText);
        EXPECT_EQ(window->timeText()->text(), c.time);
    }
}

TEST_F(AddYongqiWindowTest, CountdownTicksEachSecondAndHoldsWhenDue) {
    msg::UserS2C player = shellPlayer();
    player.yongqiRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + 3000));
    enter(player);
    EXPECT_EQ(window->timeText()->text(), "00:03");
    // At thirty frames a second, 31 frames are one second and a frame to spare, enough for exactly
    // one tick.
    frames(31);
    EXPECT_EQ(window->timeText()->text(), "00:02");
    // Four more seconds carry the clock past the refill time, which was three seconds ahead at the
    // start.
    frames(31 * 4);
    // Past the refill time the last countdown stays.
    EXPECT_EQ(window->timeText()->text(), "00:00");
}

TEST_F(AddYongqiWindowTest, BuyFollowsTheCheck) {
    struct Case {
        const char* name;
        std::int32_t bought;
        std::int32_t courage;
        std::int32_t cash;
        bool alert;
        bool recharge;
        const char* flow;
    };
    // Each refusal changes one value of the passing row, so only that check can cause it. The
    // first purchase costs 20, which makes 19 in cash one short.
    const std::vector<Case> cases = {
        {"passes: confirmation", 0, 10, 678, true, false, nullptr},
        {"cap reached", 99, 10, 678, false, false, "今日勇气购买已经达到上限"},
        {"courage full", 0, 20, 678, false, false, "勇气达到上限"},
        {"cash short", 0, 10, 19, false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        msg::UserS2C player = shellPlayer();
        player.yongqiGoumaiCount = c.bought;
        player.currentYongqi = c.courage;
        player.userCash = c.cash;
        enter(player);
        tap(*window->buyButton()->container());
        // Both windows are checked in each row, so a refusal that only shows a text must open
        // neither.
        EXPECT_EQ(static_cast<bool>(ui::WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>()),
                  c.alert);
        EXPECT_EQ(
            static_cast<bool>(ui::WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>()),
            c.recharge);
        if (c.flow) {
            ASSERT_FALSE(flows->texts.empty());
            EXPECT_EQ(flows->texts.back(), c.flow);
        }
    }
}

TEST_F(AddYongqiWindowTest, PurchaseReplyShowsTheSuccessTextAndRefreshes) {
    enter(shellPlayer());
    msg::VossaS2CProto reply;
    reply.rce = "BuYongqiHandler";
    reply.retCode = 1;
    reply.timeStart = proto::UInt64::fromValue(1600000000000);
    reply.timeStamp = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow));
    // The reply's player sets only the purchase count. One purchase made moves the price on the
    // button from 20 to 40, which shows that the open window redraws itself from the reply.
    msg::UserS2C& changed = reply.user.emplace();
    changed.yongqiGoumaiCount = 1;
    msg::VossaC2SProto request;
    request.req = "BuYongqiHandler";
    net::S2CHanlder::instance().processMessage(reply, request);
    ASSERT_FALSE(flows->texts.empty());
    EXPECT_EQ(flows->texts.back(), "勇气购买成功");
    EXPECT_EQ(window->buyButton()->firstLabel()->text(), "40");
}

TEST_F(AddYongqiWindowTest, LooksAsDrawn) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    msg::UserS2C player = shellPlayer();
    player.yongqiGoumaiCount = 1;
    player.yongqiSendFriends = "[3]";
    player.yongqiRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + 125000));
    enter(player);
    // Three frames are a tenth of a second, too short for the countdown's next tick to alter the
    // picture.
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "courage_window");
}

}  // namespace
