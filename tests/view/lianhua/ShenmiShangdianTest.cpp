// The mystery shop: the guarded goods lists, the countdown and its fetch,
// the goods rows by kind, the buy's checks, confirmation and flight, the
// refresh, and the furnace's souls after the shop closes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/ShenmiShangdianModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/DisplayObjectContainer.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/ItemMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/lianhua/FurnaceFixture.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/lianhua/ShenmiShangdian.h"

namespace {

using models::ShenmiShangdianModel;
using ui::WindowManager;
using view::Item_ShenmiShangdian;
using view::MDI_ShenmiShangdian;
using view::ShenmiShangdianWindow;

// Server time in milliseconds when a ShopTest starts. Change times are offsets from it: Now - 1000
// passed a second ago, Now + 60000 leaves a minute.
constexpr double Now = 1.7e12;

// Tests here drive the clock through second(), the server's answers through reply() and the clicks
// through tap(). Rows are looked up in the open window, so a closed shop has none.
class ShopTest : public FurnaceTest {
protected:
    void SetUp() override {
        FurnaceTest::SetUp();
        clockAt(Now);
    }
    // The window is looked up again after one frame, so the result is the one that really opened,
    // or null if none did.
    std::shared_ptr<ShenmiShangdianWindow> open() {
        WindowManager::getWindowByClass<ShenmiShangdianWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ShenmiShangdianWindow>();
    }
    static MDI_ShenmiShangdian* mediator() {
        return lightmvc::Context::getInjectInstance<MDI_ShenmiShangdian>();
    }
    // The name is built from the goods id, so goods 6 is item_shenmi_6. Null means a closed
    // window, goods not listed, or a child of another type. The pointer owns nothing: look the row
    // up again after a reply has changed the list.
    Item_ShenmiShangdian* row(std::int32_t id) {
        const auto window = WindowManager::getCurrentOpenedWindowByClass<ShenmiShangdianWindow>();
        return window ? dynamic_cast<Item_ShenmiShangdian*>(
                            named(*window->_scroll, "item_shenmi_" + std::to_string(id)))
                      : nullptr;
    }
    // Searches depth first: a child's own name is compared before its descendants, and those
    // before the next sibling, so the first match wins. The root itself is not compared. The
    // result is valid only while the display list holds the child.
    static rt::DisplayObject* named(const rt::DisplayObjectContainer& root, const std::string& name) {
        for (int i = 0; i < root.numChildren(); ++i) {
            const auto child = root.getChildAt(i);
            if (child->name() == name) return child.get();
            if (const auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
                if (auto* found = named(*inner, name)) return found;
        }
        return nullptr;
    }
    // Gives an empty string when nothing has floated yet, since back() on an empty vector is
    // undefined.
    std::string last() const {
        const auto texts = flowTexts();
        return texts.empty() ? std::string() : texts.back();
    }
    static msg::VossaS2CProto shopPart(const msg::ShenmishangdianS2C& record) {
        msg::VossaS2CProto parts;
        parts.shenmishangdian = record;
        return parts;
    }
    // One server second later, as the clock ticks it.
    void second() {
        clock->update(1000);
        frames(1);
    }
};

// The mixed array keeps 1, -1 and 2147483647 in order. It drops the string, the fraction, null,
// the nested array, 4294967296 (2^32) and -2147483649, one below the smallest 32-bit value. The
// value counts, not its spelling: 1e0 and 6.0 pass as 1 and 6. An object or broken text gives an
// empty list, not an error.
TEST(ShenmiGoodsIds, OnlyIntegersWithin32BitsOfAJsonArrayCount) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    };
    for (const Case& c :
         {Case{"[3,1,2]", {3, 1, 2}}, Case{"[]", {}},
          Case{R"([1,"2",2.5,4294967296,-2147483649,null,[4],-1,2147483647])", {1, -1, 2147483647}},
          Case{"[1e0, 6.0]", {1, 6}}, Case{"{\"1\":1}", {}}, Case{"not json", {}}, Case{"", {}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShenmiShangdianModel::goodsIds(c.text), c.ids);
    }
}

// Milliseconds are cut down to whole seconds: 11047.8 s reads 03:04:07 and 999 ms reads zero, as
// do negative values and NaN. Hours do not wrap at a day: 360000000 ms are 100 hours and print
// three digits.
TEST(ShenmiCountdown, WholeSecondsNeverNegativeAndHeldForWireValues) {
    struct Case {
        double ms;
        const char* text;
    };
    for (const Case& c :
         {Case{(3 * 3600 + 4 * 60 + 7.8) * 1000, "03:04:07"}, Case{(3600 + 120 + 5.9) * 1000, "01:02:05"},
          Case{999, "00:00:00"}, Case{-5000, "00:00:00"}, Case{std::nan(""), "00:00:00"},
          Case{-std::numeric_limits<double>::infinity(), "00:00:00"}, Case{360000000, "100:00:00"}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(MDI_ShenmiShangdian::countdownText(c.ms), c.text);
    }
    // A value past any clock is held, not cast out of range.
    const std::string huge = MDI_ShenmiShangdian::countdownText(std::numeric_limits<double>::infinity());
    // Infinity and 1e300 must meet the same ceiling. Its value is left open here, except that it
    // is a whole number of hours.
    EXPECT_EQ(huge, MDI_ShenmiShangdian::countdownText(1e300));
    EXPECT_EQ(huge.substr(huge.size() - 6), ":00:00");
}

TEST_F(ShopTest, BeforeAnyRecordTheShopIsEmptyAndAsksNothing) {
    enterWith({});
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_fnt_time->text(), "00:00:00");
    EXPECT_EQ(window->_fnt_cash->text(), "20");
    EXPECT_EQ(window->_fnt_num->text(), "200");
    // A missing record shows the same 00:00:00 as a past change time, yet a tick must not fetch
    // for it.
    second();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(row(1));
}

TEST_F(ShopTest, APastChangeTimeFetchesOnceAtOpenAndClosesAnOpenAlert) {
    enterWith({.shop = shop(Now - 1000, "[1,3]")});
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params({"旧的确认"}))->open();
    const auto window = open();
    // The request goes out on opening, before second() has ticked once. The old goods stay listed
    // until the answer comes, as rows 1 and 3 show.
    ASSERT_EQ(sent(), std::vector<std::string>{"GetShopHandler"});
    EXPECT_EQ(window->_fnt_time->text(), "00:00:00");
    EXPECT_FALSE(alert());
    ASSERT_TRUE(row(1) && row(3));
    // Pending: later seconds send nothing more.
    second();
    second();
    EXPECT_EQ(sent().size(), 1U);
    EXPECT_TRUE(mediator()->fetchPending());
    reply(0, 1, shopPart(shop(Now + (3600 + 120 + 5.9) * 1000, "[2,6,99]")));
    EXPECT_FALSE(mediator()->fetchPending());
    // Goods without a row are left out.
    EXPECT_FALSE(row(1));
    EXPECT_TRUE(row(2) && row(6));
    EXPECT_FALSE(row(99));
    // Whole seconds of what remains, never rounded up.
    second();
    // Three ticks have passed since Now, two of them before the reply, so about 3722.9 of the
    // 3725.9 seconds remain. The last digit is left out so that the test does not hang on the
    // exact tick.
    EXPECT_EQ(window->_fnt_time->text().substr(0, 7), "01:02:0");
}

TEST_F(ShopTest, ARefusedFetchStaysPendingAndAFetchLeavingThePastAsksOnceAMinute) {
    enterWith({.shop = shop(Now - 1000, "[1]")});
    open();
    ASSERT_EQ(sent().size(), 1U);
    // A refusal does not end the pending state. The seventy ticks below go past the minute after
    // which an answered fetch repeats, so a count of one shows that the state still holds it back.
    reply(0, -12);
    for (int i = 0; i < 70; ++i) clock->update(1000);
    frames(1);
    EXPECT_EQ(sent().size(), 1U);
    WindowManager::closeWindowByClass<ShenmiShangdianWindow>();
    frames(1);
    // A new window asks again; an answer that leaves the same past time is asked again a minute later.
    clockAt(Now);
    open();
    ASSERT_EQ(sent().size(), 2U);
    reply(1, 1, shopPart(shop(Now - 1000, "[1]")));
    for (int i = 0; i < 59; ++i) second();
    EXPECT_EQ(sent().size(), 2U);
    // Fifty-nine seconds pass in silence; these two step over the sixtieth with one to spare. A
    // count of three means the repeat came exactly once.
    second();
    second();
    EXPECT_EQ(sent().size(), 3U);
}

TEST_F(ShopTest, RowsShowEachKindsIconPriceAndCurrency) {
    enterWith({.shop = shop(Now + 60000, "[1,2,3,6]")});
    open();
    auto* exp = row(1);
    ASSERT_TRUE(exp);
    EXPECT_EQ(exp->_fnt_name->text(), "经验丹");
    EXPECT_EQ(exp->_fnt_cost_cash->text(), "100");
    EXPECT_TRUE(dynamic_cast<view::ItemMc*>(exp->_pos_item->getChildAt(0).get()));
    EXPECT_TRUE(dynamic_cast<view::KapaiTouxiangMC*>(row(2)->_pos_item->getChildAt(0).get()));
    EXPECT_TRUE(dynamic_cast<view::KapaiTouxiangMC*>(row(2)->flyingImage().get()));
    EXPECT_TRUE(dynamic_cast<view::ItemMc*>(row(3)->flyingImage().get()));
    // The recharge pack shows and flies its picture.
    EXPECT_TRUE(row(6)->_pos_item->numChildren() > 0);
    EXPECT_TRUE(row(6)->flyingImage());
    EXPECT_TRUE(exp->_btn_goumai->isEnabled());
}

// Goods 6 costs 100 cash and goods 1 costs 100 souls. Holding exactly the price passes; one less
// is stopped, with the recharge prompt for cash but a floating text for souls. In the last two
// cases 500 souls rule out the price as the reason.
TEST_F(ShopTest, TheBuyChecksAndTheirAnswers) {
    struct Case {
        const char* what;
        std::int32_t goods;
        std::int32_t cash;
        std::int32_t hun;
        std::string bought;
        std::string alert;      // the dialog's text, or empty
        std::string text;       // the floating text, or empty
        bool recharge = false;  // the recharge prompt opens
    };
    enterWith({.level = 9});
    for (const Case& c : {
             Case{"cash equal to the price", 6, 100, 0, "[]", "是否花费100元宝购买累充礼包？", ""},
             Case{"one cash short", 6, 99, 0, "[]", "", "", true},
             Case{"souls equal", 1, 0, 100, "[]", "是否花费100魂购买经验丹？", ""},
             Case{"one soul short", 1, 0, 99, "[]", "", "魂不足"},
             Case{"bought already", 1, 0, 500, "[1]", "", "已经购买过，下次更新在购买"},
             Case{"a card at full capacity", 2, 0, 500, "[]", "持卡数已达上限", ""},
         }) {
        SCOPED_TRACE(c.what);
        // Level 9 holds 29 cards; the capacity case sets 6, the cards the player has.
        levelRows(2, c.goods == 2 ? 6 : 29);
        msg::VossaS2CProto parts = shopPart(shop(Now + 60000, "[1,2,6]", c.bought));
        msg::UserS2C wallet;
        wallet.userCash = c.cash;
        wallet.userHun = c.hun;
        parts.user = wallet;
        merge(parts);
        open();
        auto* goods = row(c.goods);
        ASSERT_TRUE(goods);
        // Floating texts pile up over the cases, so they are counted before the tap; a case
        // without a text must leave the count unchanged.
        const std::size_t texts = flowTexts().size();
        tap(*goods->_btn_goumai);
        if (c.alert.empty()) {
            EXPECT_FALSE(alert());
        } else {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->descField()->text(), c.alert);
        }
        if (c.text.empty()) {
            EXPECT_EQ(flowTexts().size(), texts);
        } else {
            EXPECT_EQ(last(), c.text);
        }
        const auto prompt = WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>();
        EXPECT_EQ(prompt != nullptr, c.recharge);
        if (prompt) prompt->close();
        // Even the passing cases send nothing: the buy button only asks, and the request waits for
        // the confirm button.
        EXPECT_TRUE(sent().empty());
        if (alert()) alert()->close();
        WindowManager::closeWindowByClass<ShenmiShangdianWindow>();
        frames(1);
    }
}

TEST_F(ShopTest, AConfirmedBuySendsTheGoodsAndItsReplyDisablesTheButtonAndFlies) {
    enterWith({.level = 9, .hun = 300, .shop = shop(Now + 60000, "[1,2]")});
    const auto window = open();
    tap(*row(1)->_btn_goumai);
    ASSERT_TRUE(alert());
    tap(*alert()->_btn_queding);
    ASSERT_EQ(sent(), std::vector<std::string>{"ShopBuyHandler"});
    EXPECT_EQ(exchanges->request(0).buySth->xid.value(), 1);
    // Counted just before the reply, since the reply's bought list is what starts the flight.
    const int flying = ui::LayerController::instance().floatLayer()->numChildren();
    msg::VossaS2CProto parts = shopPart(shop(Now + 60000, "[1,2]", "[1]"));
    msg::UserS2C wallet;
    wallet.userHun = 200;
    parts.user = wallet;
    reply(0, 1, parts);
    EXPECT_EQ(window->_fnt_num->text(), "200");
    ASSERT_TRUE(row(1));
    EXPECT_FALSE(row(1)->_btn_goumai->isEnabled());
    EXPECT_TRUE(row(2)->_btn_goumai->isEnabled());
    // Only the bought goods flies.
    EXPECT_EQ(ui::LayerController::instance().floatLayer()->numChildren(), flying + 1);
    // A click on the disabled button says why.
    tap(*row(1)->_btn_goumai);
    EXPECT_EQ(last(), "已经购买过，下次更新在购买");
    // The disabled button still receives taps, so the bought check has to stop the buy by itself;
    // the count stays at one.
    EXPECT_EQ(sent().size(), 1U);
    // After a change of the goods it can be bought again.
    tap(*window->_btn_shuaxin);
    ASSERT_EQ(sent().size(), 2U);
    // Goods 1 is listed again with an empty bought list. The button follows that list, not what
    // was bought before.
    reply(1, 1, shopPart(shop(Now + 60000, "[1]", "[]")));
    EXPECT_TRUE(row(1)->_btn_goumai->isEnabled());
}

TEST_F(ShopTest, TheRefreshSendsAtOnceWithEnoughCashElseOffersRecharge) {
    // Unlike a buy, a refresh asks for no confirmation. The 20 cash cover the first one; its reply
    // sets the cash to 0, so the second tap opens the recharge prompt and the request count stays
    // at one.
    enterWith({.cash = 20, .shop = shop(Now + 60000, "[1]")});
    open();
    tap(*WindowManager::getCurrentOpenedWindowByClass<ShenmiShangdianWindow>()->_btn_shuaxin);
    EXPECT_FALSE(alert());
    ASSERT_EQ(sent(), std::vector<std::string>{"RefreshShopHandler"});
    msg::VossaS2CProto parts = shopPart(shop(Now + 7200000, "[2]"));
    msg::UserS2C wallet;
    wallet.userCash = 0;
    parts.user = wallet;
    reply(0, 1, parts);
    EXPECT_EQ(last(), "刷新成功");
    EXPECT_TRUE(row(2));
    tap(*WindowManager::getCurrentOpenedWindowByClass<ShenmiShangdianWindow>()->_btn_shuaxin);
    EXPECT_FALSE(alert());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>());
    EXPECT_EQ(sent().size(), 1U);
}

}  // namespace
