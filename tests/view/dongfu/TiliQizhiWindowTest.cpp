// The stamina and war-flag windows: one row per item in the slots, one of
// buy and use visible by the bag count; a buy compares the price with cash
// whatever its price type; the daily cap refuses before any dialog; a use
// disables its button, caches the id and sends a count of 1; only the used
// row floats its text; a refused use stays disabled until the next bag
// change; the counter empty at a cap of 0; the countdown 00:00 at a time of
// 0 and unchanged while negative.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/ItemModel.h"
#include "models/ModelFixture.h"
#include "models/UserModel.h"
#include "net/TimerModel.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/dongfu/Item_Tili.h"
#include "view/dongfu/MDI_Tili.h"
#include "view/dongfu/TiliWindow.h"
#include "xmldata/XMLDataManager.h"

namespace {

// Makes the model fixture's table loader usable from a class that derives from another fixture.
// Its members are reached through the type name, without an object.
struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    using ModelFixture::TableRow;
    void TestBody() override {}
};

class TiliQizhiWindowTest : public DongfuTest {
protected:
    // The language rows give the dialogs and floating texts fixed wording. In the buy text {0} is
    // the price, {1} the currency's name and {2} the item, and the last two rows supply the
    // currency names.
    void SetUp() override {
        DongfuTest::SetUp();
        auto& mediators = lightmvc::Context::getInsance().mediatorMap();
        mediators.map<view::TiliWindow, view::MDI_Tili>();
        mediators.map<view::QizhiWindow, view::MDI_Qizhi>();
        Tables::loadRows("language", {{{"id", "购买道具"}, {"value", "花费{0}{1}购买{2}？"}},
                                      {{"id", "使用体力"}, {"value", "使用{0}：{1}"}},
                                      {{"id", "体力恢复"}, {"value", "体力恢复{0}"}},
                                      {{"id", "获得旗帜"}, {"value", "获得旗帜{0}"}},
                                      {{"id", "cash"}, {"value", "元宝"}},
                                      {{"id", "money"}, {"value", "铜钱"}}});
    }
    // tiliItemNum is the number of potions already used today. With the cap of 5 a value of 0
    // shows "5/5" and a value of 5 shows "0/5". The refresh time is in milliseconds and must not
    // be negative, since converting a negative double to an unsigned integer is undefined.
    void enter(int cash, int tiliItemNum, double flagRefreshTime = 0) {
        msg::UserS2C player = shellPlayer();  // VIP 1: a cap of 3 + 2
        player.userCash = cash;
        player.tiliItemNum = tiliItemNum;
        player.flagRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(flagRefreshTime));
        enterHome(player);
    }
    // Stores a server reply with the item's new total, not a difference. The extra frame lets open
    // rows take up the change.
    void holds(int xid, int num) {
        msg::VossaS2CProto reply;
        msg::ItemS2C held;
        held.xid = xid;
        held.num = num;
        reply.items = std::vector<msg::ItemS2C>{held};
        storeReply(reply);
        frames(1);
    }
    // The window type and its mediator type are both named by the caller and must be a pair mapped
    // in SetUp. The mediator is fetched after the window has had its frames, when its rows exist.
    template <class W, class M>
    M* open() {
        ui::WindowManager::getWindowByClass<W>()->open();
        frames(30);
        return lightmvc::Context::getInjectInstance<M>();
    }
    // Null when no alert is open or when the open one is of another type.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    }
    // Needs an open alert, because the pointer is used unchecked.
    void ok() { tap(*alert()->_btn_queding->container()); }
    // A search for "Item" that may match at position 0 alone is a prefix test. It leaves out the
    // other requests of the session, so a test can compare the exact list of item requests.
    std::vector<std::string> itemRequests() const {
        std::vector<std::string> names;
        for (const auto& name : sent())
            if (name.rfind("Item", 0) == 0) names.push_back(name);
        return names;
    }
};

// The bag holds two of 1001 and none of 1003, so the first row offers use and the second buy.
TEST_F(TiliQizhiWindowTest, RowsShowBuyOrUseByTheCountAndFillOnlyTheirSlots) {
    enter(678, 0);
    holds(1001, 2);
    auto* tili = open<view::TiliWindow, view::MDI_Tili>();
    ASSERT_TRUE(tili);
    ASSERT_EQ(tili->rows().size(), 2u) << "two potions of the table for three slots";
    const auto& held = *tili->rows()[0];
    const auto& none = *tili->rows()[1];
    EXPECT_EQ(held.nameText()->text(), "小体力");
    EXPECT_EQ(held.numText()->text(), "2");
    EXPECT_TRUE(held.useButton()->visible());
    EXPECT_FALSE(held.buyButton()->visible());
    EXPECT_EQ(none.numText()->text(), "0");
    EXPECT_TRUE(none.buyButton()->visible());
    EXPECT_FALSE(none.useButton()->visible());
    EXPECT_EQ(tili->view->_fnt_cishu_num->text(), "5/5");
    // The row objects taken above are still the ones on show: a bag change updates them in place,
    // and no new opening is needed.
    holds(1003, 1);
    EXPECT_TRUE(none.useButton()->visible()) << "a bag change refreshes the row";
    // The stamina window is closed before the flag window is opened.
    tap(*tili->view->_btn_close->container());

    auto* qizhi = open<view::QizhiWindow, view::MDI_Qizhi>();
    ASSERT_EQ(qizhi->rows().size(), 1u);
    EXPECT_EQ(qizhi->rows()[0]->nameText()->text(), "军旗");
}

// Cash equals the price exactly, 20 to 20, so the comparison must let equality pass.
TEST_F(TiliQizhiWindowTest, CashEqualToThePriceConfirmsTheBuyWhateverThePriceType) {
    Tables::loadRows("item", {{{"id", "1001"},
                               {"name", "小体力"},
                               {"tag", "tili"},
                               {"price", "20"},
                               {"price_type", "money"},
                               {"effect", R"({"tili":20})"}}});
    // The stamina table names which items get a row, so with this single entry rows()[0] is item
    // 1001.
    Tables::loadRows("tili", {{{"id", "1"}, {"item", "1001"}}});
    enter(20, 0);
    auto* tili = open<view::TiliWindow, view::MDI_Tili>();
    tap(*tili->rows()[0]->buyButton()->container());
    ASSERT_TRUE(alert());
    // The price type picks the currency's name in the question, here the one for "money", while
    // the amount is checked against cash.
    EXPECT_EQ(alert()->descField()->text(), "花费20铜钱购买小体力？");
    ok();
    EXPECT_EQ(itemRequests(), std::vector<std::string>{"ItemBuyHandler"});
    EXPECT_EQ(exchanges->request(exchanges->size() - 1).items.front().num, 1);
}

// One below the price: 19 cash against 20. The alert that appears speaks of cash instead of asking
// for the buy, and no item request is sent.
TEST_F(TiliQizhiWindowTest, ShortCashOpensTheRechargeAlert) {
    enter(19, 0);
    // These rows replace the item's data after entering but before the window opens, which is
    // early enough because the rows are built on opening.
    Tables::loadRows("item", {{{"id", "1001"}, {"name", "小体力"}, {"tag", "tili"}, {"price", "20"}}});
    Tables::loadRows("tili", {{{"id", "1"}, {"item", "1001"}}});
    auto* tili = open<view::TiliWindow, view::MDI_Tili>();
    tap(*tili->rows()[0]->buyButton()->container());
    ASSERT_TRUE(alert());
    EXPECT_NE(alert()->descField()->text().find("元宝"), std::string::npos);
    EXPECT_TRUE(itemRequests().empty());
}

// One potion is already used today, below the cap, so the use gets as far as its dialog. Two rows
// are open to show that the reply concerns one of them.
TEST_F(TiliQizhiWindowTest, AUseCachesSendsOneAndOnlyItsRowReports) {
    enter(678, 1);
    holds(1001, 2);
    holds(1003, 1);
    auto* tili = open<view::TiliWindow, view::MDI_Tili>();
    auto& used = *tili->rows()[0];
    tap(*used.useButton()->container());
    ASSERT_TRUE(alert());
    ok();
    // The button goes off as soon as the request is sent, before an answer, so a second tap cannot
    // send the same use again.
    EXPECT_FALSE(used.useButton()->isEnabled());
    // The cached id is what ties a later reply to the row that asked for it.
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::ItemModel>()->cacheUseTiliItemId, 1001);
    const auto request = exchanges->request(exchanges->size() - 1);
    ASSERT_EQ(request.req, "ItemUseHandelr");
    EXPECT_EQ(request.items.front().num, 1);

    // Refused: the button stays disabled until the bag changes.
    answer(exchanges->size() - 1, -72);
    EXPECT_FALSE(used.useButton()->isEnabled());
    // The count is the same 2 as before, yet the button comes back. It is the bag's change notice
    // that enables it, not a different number.
    holds(1001, 2);
    EXPECT_TRUE(used.useButton()->isEnabled());

    tap(*used.useButton()->container());
    ok();
    // Drops earlier texts so that the list below holds what this one reply floated.
    flows->texts.clear();
    answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& r) {
        msg::ItemS2C left;
        left.xid = 1001;
        left.num = 1;
        r.items = std::vector<msg::ItemS2C>{left};
    });
    // The exact list matters: with two rows listening, a row that did not check the cached id
    // would add a second text.
    EXPECT_EQ(flows->texts, std::vector<std::string>{"体力恢复20"});
    EXPECT_EQ(used.numText()->text(), "1");
    EXPECT_TRUE(used.useButton()->isEnabled());
}

// All five uses are spent. Two potions are in the bag, so the refusal comes from the daily cap and
// not from an empty stock.
TEST_F(TiliQizhiWindowTest, TheDailyCapRefusesBeforeAnyDialog) {
    enter(678, 5);
    holds(1001, 2);
    auto* tili = open<view::TiliWindow, view::MDI_Tili>();
    EXPECT_EQ(tili->view->_fnt_cishu_num->text(), "0/5");
    tap(*tili->rows()[0]->useButton()->container());
    EXPECT_EQ(lastFlow(), "体力药剂次数上限");
    EXPECT_FALSE(alert());
}

TEST_F(TiliQizhiWindowTest, ACapOfZeroLeavesTheCounterEmpty) {
    std::vector<Tables::TableRow> constants;
    // Copies the constants as they are except for the limit, which becomes 0. The empty "vip"
    // table below removes the extra uses as well, so the cap adds up to 0.
    for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
        constants.push_back(
            {{"id", c->id}, {"value", c->id == "tili_item_limit" ? "0" : std::to_string(c->value)}});
    Tables::loadRows("const", constants);
    Tables::loadRows("vip", {});
    enter(678, 0);
    auto* tili = open<view::TiliWindow, view::MDI_Tili>();
    EXPECT_EQ(tili->view->_fnt_cishu_num->text(), "");
}

// The cases build on one another in one open window: the last one expects the text the second one
// left behind.
TEST_F(TiliQizhiWindowTest, TheCountdownShowsTheTimeLeftAndHoldsWhenPassed) {
    struct Case {
        double refresh;
        const char* shown;
    };
    enter(678, 0, 0);
    auto* qizhi = open<view::QizhiWindow, view::MDI_Qizhi>();
    EXPECT_EQ(qizhi->view->_fnt_time->text(), "00:00");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds and show as hours and minutes, "01:02". 125
    // seconds are 2 minutes and 5 seconds and show as minutes and seconds, "02:05". A time 5
    // seconds in the past leaves that text standing.
    for (const Case& c :
         {Case{kNow + 3725000, "01:02"}, Case{kNow + 125000, "02:05"}, Case{kNow - 5000, "02:05"}}) {
        SCOPED_TRACE(c.shown);
        msg::UserS2C flags = shellPlayer();
        flags.flagRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(c.refresh));
        playerReply(flags);
        // The text is redrawn by the timer's tick, so a second has to pass after the new refresh
        // time arrives.
        seconds(1);
        EXPECT_EQ(qizhi->view->_fnt_time->text(), c.shown);
    }
}

}  // namespace
