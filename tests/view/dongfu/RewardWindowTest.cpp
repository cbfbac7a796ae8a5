// The login-day and level-up reward window: the login tab first with its
// banner decided once per opening and the list under it, a row's claim and
// the contents window of each reply's own request, the one-key buttons with
// their refusal, their copy and the one-click window on code 1 only, the
// cells of a row and of the contents window, and no window after closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/ModelFixture.h"
#include "models/RewardModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "view/common/MDI_YijianReward.h"
#include "view/common/YijianRewardWindow.h"
#include "view/dongfu/LibaoWindow.h"
#include "view/dongfu/MDI_RewardWindow.h"
#include "view/dongfu/RewardWindow.h"
#include "xmldata/XMLDataManager.h"

namespace {

// Exposes the model fixture's loadRows and TableRow under public names, so a test class that
// already derives from DongfuTest can fill tables without inheriting a second fixture. loadRows is
// called through the type name, so the tests here create no Tables object.
struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    using ModelFixture::TableRow;
    void TestBody() override {}
};

using view::RewardWindow;

class RewardWindowTest : public DongfuTest {
protected:
    // The base SetUp has to come first: the constants copied further down are read from the tables
    // it has loaded. The rows are in place before a test enters the home screen or opens a window.
    void SetUp() override {
        DongfuTest::SetUp();
        auto& mediators = lightmvc::Context::getInsance().mediatorMap();
        // Opening a window by its class gives it no behaviour by itself; these pairs name the
        // mediator that serves each of the three windows the tests open.
        mediators.map<view::RewardWindow, view::MDI_RewardWindow>();
        mediators.map<view::LibaoWindow, view::MDI_LibaoWindow>();
        mediators.map<view::YijianRewardWindow, view::MDI_YijianReward>();
        std::vector<Tables::TableRow> days;
        // Each day pays its number times 1000 in money, so a contents window shows which day it
        // came from: day 2 gives 2000 and day 3 gives 3000.
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 30, 100})
            days.push_back({{"id", std::to_string(id)},
                            {"name", "第" + std::to_string(id) + "天"},
                            {"bonus_money", std::to_string(id * 1000)}});
        Tables::loadRows("denglu", days);
        // The shell player is level 9, so of these three levels 5 is reached while 10 and 15 are
        // not.
        Tables::loadRows("shengji", {{{"id", "5"}, {"bonus_money", "500"}},
                                     {{"id", "10"}, {"bouns_cash", "10"}},
                                     {{"id", "15"}, {"bouns_cash", "15"}}});
        // The constants the shell loaded, and the lists' limit and banner day.
        std::vector<Tables::TableRow> constants;
        // The present constants are copied into rows before loadRows runs, so the list handed over
        // holds them as well as the two added below.
        for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
            constants.push_back({{"id", c->id}, {"value", std::to_string(c->value)}});
        constants.push_back({{"id", "yijianlingqu_num"}, {"value", "5"}});
        constants.push_back({{"id", "qitian_reward"}, {"value", "7"}});
        Tables::loadRows("const", constants);
    }
    // Enters the home screen first and stores the two reward lists afterwards with a reply of
    // their own. The login day comes from the player record, the claimable ids from the lists, and
    // the pages need both to build their rows.
    void enter(int loginDays, const char* login, const char* levelup = "[]") {
        msg::UserS2C player = shellPlayer();  // level 9
        player.loginDays = loginDays;
        enterHome(player);
        lists(login, levelup);
    }
    // The lists travel as text such as "[2,7,8]" and "[]" stands for an empty one. Both are set on
    // every call, so leaving out the level-up argument empties that list.
    void lists(const char* login, const char* levelup = "[]") {
        msg::VossaS2CProto r;
        msg::RewardsS2C rewards;
        rewards.loginRewards = login;
        rewards.levelupRewards = levelup;
        r.rewards = rewards;
        storeReply(r);
    }
    // Asks for the window, lets 30 frames pass and then looks it up among the opened ones. The
    // result is therefore null if the window did not open, which is why tests assert on it.
    std::shared_ptr<RewardWindow> open() {
        ui::WindowManager::getWindowByClass<RewardWindow>()->open();
        frames(30);
        return ui::WindowManager::getCurrentOpenedWindowByClass<RewardWindow>();
    }
    static models::RewardModel& model() {
        return *lightmvc::Context::getInjectInstance<models::RewardModel>();
    }
    // Keeps the page's own order, so a comparison with the result checks the order of the rows as
    // well as which ones are there.
    static std::vector<int> ids(const view::RewardListScene& page) {
        std::vector<int> out;
        for (const auto& b : page.list()) out.push_back(b.id);
        return out;
    }
    // The loop has no bound of its own. It ends at the row whose bundle has the id, or at the
    // first index that yields no RewardItem_New, and then returns null. A row without a bundle is
    // passed over. Callers that dereference the result directly must ask for an id that is listed.
    static std::shared_ptr<view::RewardItem_New> row(const view::RewardListScene& page, int id) {
        for (int i = 0;; ++i) {
            auto item =
                std::dynamic_pointer_cast<view::RewardItem_New>(page.scroller()->getRealyItemByIndex(i));
            if (!item || (item->bundle() && item->bundle()->id == id)) return item;
        }
    }
    // Answers the request's reply with the lists the server has afterwards.
    void answerWith(std::size_t i, std::int32_t code, const char* login, const char* levelup = "[]") {
        // The filler lambda takes the list texts by reference, which is fine for string arguments
        // that live through this call.
        answer(i, code, [&](msg::VossaS2CProto& r) {
            msg::RewardsS2C rewards;
            rewards.loginRewards = login;
            rewards.levelupRewards = levelup;
            r.rewards = rewards;
        });
        // Gives a window opened by the reply time to appear before the caller looks for it.
        frames(30);
    }
    // Flattens each reward to "key:xid:num" so whole lists compare in one assertion with readable
    // failures. Money has no item id, so 2000 of it becomes "money:0:2000".
    static std::vector<std::string> keys(const models::RewardRows& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r.key + ":" + std::to_string(r.xid) + ":" + std::to_string(r.num));
        return out;
    }
};

// The player is on login day 7, the day "qitian_reward" names, and day 7 is still unclaimed. That
// is the case in which the banner shows.
TEST_F(RewardWindowTest, LoginTabComesFirstAndTheBannerIsDecidedOncePerOpening) {
    enter(7, "[2,7,8]");
    auto window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->uiStatus()->s && window->uiStatus()->u && !window->uiStatus()->t);
    EXPECT_EQ(window->tabController->focused(), window->_btn_denglu);
    const auto& page = *window->dengluScene;
    // Days 1 and 3 to 6 are behind the player and not in the server's list, so they have no row,
    // while 30 and 100 are still ahead and stay.
    EXPECT_EQ(ids(page), (std::vector<int>{2, 7, 8, 30, 100}));
    EXPECT_TRUE(page._btn_yijian->isEnabled());
    // With day 7 listed the banner stays and the list starts under it.
    ASSERT_TRUE(page.banner());
    EXPECT_DOUBLE_EQ(page.scroller()->y(), page.banner()->y() + page.banner()->height());
    // Claiming day 7 takes it off the list but not the banner.
    tap(*row(page, 7)->_btn_lingqu->container());
    // The newest exchange is the claim just tapped. Its reply carries the list without day 7,
    // which would no longer justify a banner if the page decided again here.
    answerWith(exchanges->size() - 1, 1, "[2,8]");
    // Code 1 also opened the contents window, so it is put away before the reward window's own
    // close button is tapped.
    ui::WindowManager::closeWindowByClass<view::LibaoWindow>();
    EXPECT_EQ(ids(page), (std::vector<int>{2, 8, 30, 100}));
    EXPECT_TRUE(page.banner());
    tap(*window->_btn_close->container());

    // The next opening decides anew: no day 7, no banner, the list at its place.
    window = open();
    // The model still holds "[2,8]" from the claim's reply, so this opening starts without day 7.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->dengluScene->banner());
    EXPECT_DOUBLE_EQ(window->dengluScene->scroller()->y(), 0);
}

// Two claims are under way at once here, and each reply must show its own day's contents even
// though the model has a single cache for the bundle.
TEST_F(RewardWindowTest, EachSingleClaimReplyShowsTheBundleOfItsOwnRequest) {
    enter(3, "[2,3]");
    auto window = open();
    const auto& page = *window->dengluScene;
    // Day 4 lies ahead: its button is disabled and sends nothing.
    const auto ahead = row(page, 4);
    ASSERT_TRUE(ahead);
    EXPECT_FALSE(ahead->_btn_lingqu->isEnabled());
    // The count before the taps doubles as an index: the first claim will be exchange "before" and
    // the second "before + 1".
    const std::size_t before = exchanges->size();
    tap(*ahead->_btn_lingqu->container());
    EXPECT_EQ(exchanges->size(), before);

    // Both rows are tapped before either request is answered, so the second tap overwrites the
    // cached bundle while day 2 is still waiting for its reply.
    tap(*row(page, 2)->_btn_lingqu->container());
    tap(*row(page, 3)->_btn_lingqu->container());
    ASSERT_EQ(exchanges->size(), before + 2);
    const auto first = exchanges->request(before);
    EXPECT_EQ(first.req, "DengluLibaoHandler");
    EXPECT_EQ(first.libao->dengluId.value(), 2);
    EXPECT_EQ(model().cachePackdata->id, 3) << "the row writes the cache before it sends";

    // Answers day 2 while the cache holds day 3. A window filled from the cache would show 3000 in
    // place of the expected 2000.
    answerWith(before, 1, "[3]");
    auto contents = ui::WindowManager::getCurrentOpenedWindowByClass<view::LibaoWindow>();
    ASSERT_TRUE(contents);
    EXPECT_EQ(keys(contents->shown()), std::vector<std::string>{"money:0:2000"});
    // Day 8 is in the table but gets no row: five days from 3 to 7 are listed, the number set in
    // "yijianlingqu_num", followed by 30 and 100.
    EXPECT_EQ(ids(page), (std::vector<int>{3, 4, 5, 6, 7, 30, 100}));
    // The confirm button closes the contents window here, and the close button does the same for
    // the second one below.
    tap(*contents->_btn_queding->container());
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::LibaoWindow>());

    answerWith(before + 1, 1, "[]");
    contents = ui::WindowManager::getCurrentOpenedWindowByClass<view::LibaoWindow>();
    ASSERT_TRUE(contents);
    EXPECT_EQ(keys(contents->shown()), std::vector<std::string>{"money:0:3000"});
    tap(*contents->_btn_close->container());
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::LibaoWindow>());
}

// The login list is empty, so the first half tests the refusal on the login tab. The level-up list
// then gives the second tab something to claim.
TEST_F(RewardWindowTest, OneKeyRefusesWithoutAClaimableBundleAndOpensItsWindowOnCodeOneOnly) {
    enter(1, "[]", "[5,10]");
    auto window = open();
    const std::size_t before = exchanges->size();
    ASSERT_FALSE(window->dengluScene->_btn_yijian->isEnabled());
    // Unlike a row's disabled button, the disabled one-key button still answers a tap: it floats a
    // text with the reason, and no request goes out.
    tap(*window->dengluScene->_btn_yijian->container());
    EXPECT_EQ(lastFlow(), "没有奖励可以领取");
    EXPECT_EQ(exchanges->size(), before);

    // The level-up page is read after its tab has been tapped and had frames to build its list.
    tap(*window->_btn_shengji->container());
    frames(30);
    const auto& page = *window->shengjiScene;
    EXPECT_EQ(ids(page), (std::vector<int>{5, 10, 15}));
    ASSERT_TRUE(page._btn_yijian->isEnabled());
    tap(*page._btn_yijian->container());
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(exchanges->request(before).req, "OnekeyShengjiLibaoHandler");
    // The tap copies three bundles into the model, as many as the page has rows, although level 5
    // is the one the player has reached.
    EXPECT_EQ(model().cacheRewardArrays.size(), 3u);
    // A refusal opens nothing and keeps the copy.
    answerWith(before, -12, "[]", "[5,10]");
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::YijianRewardWindow>());
    EXPECT_EQ(model().cacheRewardArrays.size(), 3u);

    // After the refusal the button can be used again, and this tap sends a second request at the
    // next index.
    tap(*page._btn_yijian->container());
    answerWith(before + 1, 1, "[]", "[]");
    const auto all = ui::WindowManager::getCurrentOpenedWindowByClass<view::YijianRewardWindow>();
    ASSERT_TRUE(all);
    // The typed lookup gives null if the window was opened with some other kind of parameter, so
    // the pointer is asserted before its size is read.
    const auto* bundles = all->_params.as<view::YijianRewardWindow::Bundles>();
    ASSERT_TRUE(bundles);
    EXPECT_EQ(bundles->size(), 3u);
    // The copy lasts from the tap to a successful reply. By now the bundles are in the window's
    // own parameters and the model's copy is empty.
    EXPECT_TRUE(model().cacheRewardArrays.empty());
    // Level 9: 10 and 15 lie ahead.
    EXPECT_EQ(ids(page), (std::vector<int>{10, 15}));
    EXPECT_FALSE(page._btn_yijian->isEnabled());
}

// One pack is shown in two places: first in a stand-alone row, then in the contents window. The
// same skill and equipment ids are set both times, so their absence from the second list is the
// window's doing.
TEST_F(RewardWindowTest, ARowShowsSkillAndEquipmentTheContentsWindowDoesNot) {
    enter(1, "[]");
    models::RewardsPackData pack;
    pack.bonus_money = 100;
    // The id and count texts are paired by position: 1001 goes with 2 and 1002 with 0. The second
    // pair yields no entry, so the card follows directly after item 1001.
    pack.bouns_item_id = "1001,1002";
    pack.bouns_item_num = "2,0";  // an item of count 0 cedes its cell
    pack.bouns_kapai_id = 301;
    pack.bouns_skill_id = 5;
    pack.bouns_equip_id = 7;
    view::RewardItem_New item;
    // The bundle is passed as a std::any holding a RewardsPackData by value, so later changes to
    // the local pack do not reach the row.
    item.loadData(std::any(pack));
    EXPECT_EQ(keys(item.shown()), (std::vector<std::string>{"money:0:100", "item:1001:2", "card:301:0",
                                                            "skill:5:0", "equip:7:0"}));
    EXPECT_FALSE(item._btn_lingqu->isEnabled());
    // Fewer rewards empty the cells left over.
    models::RewardsPackData small;
    // A single reward after five: the first cell is filled again and the second, which held item
    // 1001, must lose its child.
    small.bouns_cash = 5;
    item.loadData(std::any(small));
    EXPECT_TRUE(item._pos[0]->child());
    EXPECT_FALSE(item._pos[1]->child());
    // The row was made on the stack and belongs to no list, so the test ends it itself.
    item.destory();

    pack.bouns_pet_id = 2;
    pack.desc = "礼包说明";
    // The contents window is opened without parameters and takes its bundle from this cache, so
    // the cache must be written before the window opens.
    model().cachePackdata = pack;
    ui::WindowManager::getWindowByClass<view::LibaoWindow>()->open();
    frames(5);
    const auto contents = ui::WindowManager::getCurrentOpenedWindowByClass<view::LibaoWindow>();
    ASSERT_TRUE(contents);
    EXPECT_EQ(keys(contents->shown()),
              (std::vector<std::string>{"money:0:100", "item:1001:2", "card:301:0", "pet:2:0"}));
    // The bundle carries its description; the window does not show it.
    std::vector<const rt::DisplayObject*> open{contents.get()};
    // Walks the whole display tree below the window with an explicit stack. The raw pointers stay
    // valid because "contents" holds the window and nothing changes the tree during the walk.
    while (!open.empty()) {
        const rt::DisplayObject* at = open.back();
        open.pop_back();
        // Texts show as plain fields or as drawn font fields.
        if (const auto* field = dynamic_cast<const rt::TextField*>(at)) {
            EXPECT_EQ(field->text().find("礼包说明"), std::string::npos) << field->name();
        }
        if (const auto* font = dynamic_cast<const ui::FontField*>(at)) {
            EXPECT_EQ(font->text().find("礼包说明"), std::string::npos) << font->name();
        }
        // A separate check rather than an else branch, so an object that matched as a text above
        // still has its children visited if it is a container.
        if (const auto* parent = dynamic_cast<const rt::DisplayObjectContainer*>(at))
            for (int i = 0; i < parent->numChildren(); ++i) open.push_back(parent->getChildAt(i).get());
    }
}

// The claim is sent and answered with code 1, which opens the contents window in the tests above.
// Here the window is closed in between, and the reply must find nothing left to react to.
TEST_F(RewardWindowTest, AReplyAfterTheWindowClosedOpensNothing) {
    enter(3, "[2,3]");
    auto window = open();
    const std::size_t before = exchanges->size();
    tap(*row(*window->dengluScene, 2)->_btn_lingqu->container());
    tap(*window->_btn_close->container());
    answerWith(before, 1, "[3]");
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::LibaoWindow>());
}

}  // namespace
