// The stage victory and defeat windows and the chapter chest's two windows:
// the values and drops they show, what their taps and buttons do, the chest
// offer after a victory, the claim, the purchase and its checks, the won
// item's sale, use and keep, and the replies that close them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Music.h"
#include "core/QorEvent.h"
#include "gamevo/CopyVO.h"
#include "gamevo/CopyboxVO.h"
#include "gamevo/GameVOManager.h"
#include "global/FlowTextService.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/CardModel.h"
#include "models/CopyBoxModel.h"
#include "models/CopyData.h"
#include "models/ItemModel.h"
#include "models/MapModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/JiangliMc.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/qiyu/MDI_Qiyu.h"
#include "view/qiyu/MDI_QiyuChushou.h"
#include "view/qiyu/MDI_Shengli.h"
#include "view/qiyu/MDI_Shibai.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "view/qiyu/QiyuResultLinks.h"
#include "view/qiyu/QiyuWindow.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"
#include "xmldata/tables/CardTables.h"

namespace {

using view::QiyuChushouWindow;
using view::QiyuResultLinks;
using view::QiyuWindow;
using view::ShengliWindow;
using view::ShibaiWindow;

// Wraps the rows in a root element and loads them as the named table. The assertion returns only
// from this helper, so text that does not parse is reported as a failure and leaves the table
// unloaded while the caller goes on.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// The captions of the visible reward icons under a container, in tree order.
std::vector<std::string> captions(const rt::DisplayObjectContainer& root) {
    std::vector<std::string> out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
        for (const auto& child : c.children()) {
            if (auto cell = std::dynamic_pointer_cast<view::JiangliMc>(child)) {
                // A reward icon is a leaf here: its own children are not walked, and a hidden one
                // adds nothing. Other containers are walked whether or not they are visible
                // themselves.
                if (cell->visible()) out.push_back(cell->caption()->text());
            } else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
                walk(*inner);
            }
        }
    };
    walk(root);
    return out;
}

// Runs the windows inside the main shell with a small set of table rows, faked requests and
// recorded links. Tests feed state in through server replies, open a window, tap or press, and
// then compare the request names, the floating texts and the calls list.
class StageResultsTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        core::Music::installSoundTable([] {
            return std::vector<core::SoundRow>{
                {"open", "open.mp3"}, {"close", "close.mp3"}, {"win", "win.mp3"}, {"lose", "lose.mp3"}};
        });
        core::Music::LoadSoundXmlMaterial();
        // Item 1002 has an effect that is not JSON, for the use that must float nothing. Item 1005
        // has another tag and a sale price of 300. Items 3001 and 4003 are reached only through
        // the collectible table below.
        table(
            "item",
            R"(<node id="1001" name="经验丹" tag="exp" effect='{"exp":50}' icon="i1" star="1"/>)"
            R"(<node id="1002" name="坏经验丹" tag="exp" effect="{exp" icon="i1" star="1"/>)"
            R"(<node id="1005" name="进化丹" tag="jinhua" sell_price="300" sell_type="money" icon="i2" star="2"/>)"
            R"(<node id="3001" name="收集品甲"/><node id="4003" name="陨铁"/>)");
        table("kapai", R"(<node id="301" name="大乔"/>)");
        // The rewards 251 and 99 are odd on purpose: half of each has a fraction, so the defeat
        // test can see how it is cut. Stages 3009 and 3010 have no drops and serve the test of the
        // tenth stage.
        table(
            "copy",
            R"(<node id="1005" name="五" reward_exp="251" reward_money="99" drop_card="301" drop_cash="5" drop_item="1005"/>)"
            R"(<node id="3009" name="九" reward_exp="10" reward_money="10"/>)"
            R"(<node id="3010" name="十" reward_exp="10" reward_money="10"/>)");
        // A fight's collectible list holds ids of this table, not item ids: 1 leads to item 3001
        // and 2 to item 4003. An id such as 77 has no row here.
        table("huodong_shouji_duihuan",
              R"(<node id="1" shouji_id="3001" active="1"/><node id="2" shouji_id="4003" active="1"/>)");
        // Chest 1 is free and gives no cash, chest 2 costs 500 money and chest 3 costs 20 cash.
        // Chest 4 names item 9999, which the item table above does not have, so it stands for a
        // chest that cannot be shown.
        table(
            "copy_box",
            R"(<node id="1" tag="reward" reward_item="1001" reward_item_num="2" reward_cash="0" reward_money="1000" image="box_reward" image_name="路边的宝箱" language="你在路边发现了一个宝箱。"/>)"
            R"(<node id="2" tag="buy" reward_item="1005" reward_item_num="1" price_type="money" price="500" image="box_merchant" image_name="行商" language="行商"/>)"
            R"(<node id="3" tag="buy" reward_item="1001" reward_item_num="1" price_type="cash" price="20" image="box_merchant" image_name="铁匠" language="铁匠"/>)"
            R"(<node id="4" tag="reward" reward_item="9999" reward_item_num="1"/>)");
        // The network and address state is static and outlasts a test, so it is cleared before the
        // address is stored, the fake exchanges are made and the game is entered.
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        enterGame();
        auto& context = lightmvc::Context::getInsance();
        // The models are mapped before anything asks the context for them; the two calls to
        // onGameInitComplete below already rely on it.
        context.modelMap().map<models::MapModel>();
        context.modelMap().map<models::CopyBoxModel>();
        context.modelMap().map<models::CardModel>();
        context.modelMap().map<models::ItemModel>();
        lightmvc::Context::getInjectInstance<models::CopyBoxModel>()->onGameInitComplete();
        lightmvc::Context::getInjectInstance<models::ItemModel>()->onGameInitComplete();
        view::installQiyuWindows();
        // A window's taps and replies are handled by its mediator, so these pairs have to be
        // mapped before a test opens one of the windows.
        context.mediatorMap().map<ShengliWindow, view::MDI_Shengli>();
        context.mediatorMap().map<ShibaiWindow, view::MDI_Shibai>();
        context.mediatorMap().map<QiyuWindow, view::MDI_Qiyu>();
        context.mediatorMap().map<QiyuChushouWindow, view::MDI_QiyuChushou>();
        context.mediatorMap().map<view::CommonRewardWindow, view::MDI_CommonReward>();
        QiyuResultLinks::reset();
        QiyuResultLinks& links = QiyuResultLinks::instance();
        // Reads the flag at each call, so a test can change shareAllowed between two windows. The
        // lambdas capture the fixture, which is why TearDown resets the links.
        links.couldShare = [this] { return shareAllowed; };
        links.shareCopyFightSuc = [this] { calls.push_back("share"); };
        links.openBianqiang = [this] { calls.push_back("bianqiang"); };
        view::FeatureLinks::instance().openLevelUpWindow = [this] { calls.push_back("levelup"); };
        view::FeatureLinks::instance().levelUpWindowOpen = [] { return false; };
        // The prefix keeps tutorial clicks apart from the link names that share the same list, as
        // in "tutorial btn_goumai" beside "levelup".
        global::PlayerGuideManager::installClickDispatcher(
            [this](const std::string& name) { calls.push_back("tutorial " + name); });
    }
    void TearDown() override {
        // Windows go first, while the links, the dispatcher and the exchanges that their closing
        // might reach still exist.
        ui::WindowManager::closeAllWindow();
        QiyuResultLinks::reset();
        global::PlayerGuideManager::installClickDispatcher(nullptr);
        // The guide is a singleton and some tests switch this to false; left that way, the next
        // test would start with a running tutorial.
        global::PlayerGuideManager::getInstance()._tutorialComplete = true;
        exchanges.reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
    }

    static models::MapModel& map() { return *lightmvc::Context::getInjectInstance<models::MapModel>(); }
    static models::CopyBoxModel& chests() {
        return *lightmvc::Context::getInjectInstance<models::CopyBoxModel>();
    }
    // The stage's record with the drops of its latest fight, and its row.
    static std::shared_ptr<models::CopyData> stage(int xid, int card = 0, int cash = 0, int item = 0,
                                                   std::optional<std::string> collected = std::nullopt) {
        // The drops are flags, where 1 means that the stage row's drop was won. The amounts and
        // ids come from the row, so cash = 1 on stage 1005 shows as 5.
        msg::CopyS2C record;
        record.xid = xid;
        record.status = 1;
        record.count = 1;
        record.modifyType = 0;
        record.dropCard = card;
        record.dropCash = cash;
        record.dropItem = item;
        // A fight reply carries all the drop fields: an omitted one would keep the last fight's.
        record.dropCollectItems = collected.value_or("[]");
        msg::VossaS2CProto reply;
        reply.copys = std::vector<msg::CopyS2C>{record};
        gamevo::GameVOManager::getInstance().setMessage(reply);
        auto data = std::make_shared<models::CopyData>();
        // Looked up after setMessage, so the window gets the manager's record for the stage and
        // not the message built here.
        data->copyVo = gamevo::GameVOManager::getInstance().getCopyVOByxid(xid);
        data->copyXml = xmldata::XMLDataManager::getCopyById(xid);
        return data;
    }
    // A reply touching the chest records, in this order.
    static void chestReply(const std::vector<std::pair<int, int>>& idAndModify) {
        // All pairs travel in one reply, so their order is the order in which the chests arrive;
        // the chest offer depends on it.
        msg::VossaS2CProto reply;
        std::vector<msg::CopyboxS2C> boxes;
        for (const auto& [id, modify] : idAndModify) {
            msg::CopyboxS2C box;
            box.id = id;
            box.modifyType = modify;
            boxes.push_back(box);
        }
        reply.copyboxs = boxes;
        gamevo::GameVOManager::getInstance().setMessage(reply);
    }
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params) {
        // The single frame lets the window take its place on the stage before a test reads or taps
        // it. The returned pointer keeps the object alive after it closes, so closed() can still
        // be asked.
        auto window = ui::WindowManager::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    // Modify type 0 makes the chest held without making it a new one to offer; the tests of the
    // offer send 1. Use it with chests 1 to 3, since chest 4 never enters the model.
    std::shared_ptr<QiyuWindow> openChest(int id) {
        chestReply({{id, 0}});
        return open<QiyuWindow>(ui::WindowParams::whole(chests().getCopyBoxDataById(id)));
    }
    std::shared_ptr<QiyuChushouWindow> openItem(int id) {
        return open<QiyuChushouWindow>(ui::WindowParams::whole(xmldata::XMLDataManager::getItemById(id)));
    }
    // A tap on the window's panel away from its buttons.
    void tapAt(const rt::DisplayObject& art, double x, double y) {
        // The coordinates are in the art's own space and are turned into stage coordinates, so a
        // tap hits the same spot of the panel wherever the window is placed. A frame runs between
        // down and up, and another lets the result settle.
        const rt::Point p = art.localToGlobal({x, y});
        runtime->pointerDown(p.x, p.y);
        frames(1);
        runtime->pointerUp(p.x, p.y);
        frames(1);
    }
    // Sends the click event straight to the button's container, with no pointer and no hit test,
    // so position and overlap play no part. Tests that care where a tap lands use tap or tapAt
    // instead. The event carries the view's name, as the handlers may tell buttons apart by it.
    static void press(ui::Button& button) {
        core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string(button.view()->name()), true, true);
        button.container()->dispatchEvent(click);
    }
    // Null when no alert is up or when the current one is of another class. The pointer does not
    // own the window, so fetch it again after each step and do not keep it.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    }
    // The marker turns a missing alert into a readable mismatch in the comparison instead of a
    // null access.
    static std::string alertText() { return alert() ? alert()->descField()->text() : std::string("<none>"); }
    // Request names in the order they were sent, counted from the creation of the current fake
    // exchanges.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Sends the player's record with the level raised by one, which leaves a level-up owed. The
    // next exit that checks for it records "levelup" in calls. The level must be set in the
    // shell's record, or value() throws.
    void levelUp() {
        msg::UserS2C player = shellPlayer();
        player.userLevel = player.userLevel.value() + 1;
        playerReply(player);
    }
    // Goes through a player reply, so a window that is already open hears of the change as well.
    void money(int copper, int cash) {
        msg::UserS2C player = shellPlayer();
        player.userMoney = copper;
        player.userCash = cash;
        playerReply(player);
    }
    // The bag holds one of the item.
    static void bagHolds(int xid) {
        // Selling and using need this record: without it the reply to a sale does nothing.
        msg::ItemS2C held;
        held.xid = xid;
        held.num = 1;
        msg::VossaS2CProto reply;
        reply.items = std::vector<msg::ItemS2C>{held};
        gamevo::GameVOManager::getInstance().setMessage(reply);
    }
    template <class W>
    static bool isOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<W>() != nullptr;
    }

    // Owned here so that a test can replace it halfway and count requests from zero again.
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    bool shareAllowed = false;
    // Names of the links and tutorial clicks in the order they happened. Many tests compare the
    // whole list, so an unexpected extra call fails them too.
    std::vector<std::string> calls;
};

TEST_F(StageResultsTest, TheVictoryShowsTheFullRewardAndTheDropsInTheirOrder) {
    // The amount is the row's drop_cash of 5; the currency's name is looked up so that the test
    // does not depend on its wording.
    const std::string cash = global::Util::getLanguage("cash") + " x5";
    struct Case {
        std::string name;
        int card, cashDrop, item;
        std::optional<std::string> collected;
        std::vector<std::string> rows;
    };
    // The expected order is card, cash, item, then collectibles in list order. In "[1, 77, 2]" the
    // 77 is skipped and the entry after it still shows. Flags of 2 and 3 give no row, since a flag
    // is not a count.
    const std::vector<Case> cases = {
        {"all drops, two collectibles and an id without a row",
         1,
         1,
         1,
         "[1, 77, 2]",
         {"大乔", cash, "进化丹 x1", "收集品甲 x1", "陨铁 x1"}},
        {"nothing dropped", 0, 0, 0, std::nullopt, {}},
        {"a flag counts only at 1", 2, 0, 3, std::nullopt, {}},
        {"a text that is no list adds nothing", 0, 1, 0, "{\"a\":1}", {cash}},
        {"a text that is no JSON adds nothing", 1, 0, 0, "[1,", {"大乔"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = open<ShengliWindow>(
            ui::WindowParams::whole(stage(1005, c.card, c.cashDrop, c.item, c.collected)));
        // The victory shows the row's numbers whole; the defeat window shows the same row cut to
        // 125 and 49.
        EXPECT_EQ(window->expText()->text(), "251");
        EXPECT_EQ(window->moneyText()->text(), "99");
        EXPECT_TRUE(window->rewardStrip()->visible());
        EXPECT_EQ(captions(*window->scroller()), c.rows);
        EXPECT_TRUE(window->victoryClip()->isPlaying());
        window->close();
    }
    // Checked after all the cases, so the two broken collectible texts must not have raised a
    // floating message either.
    EXPECT_TRUE(flows->texts.empty());
}

TEST_F(StageResultsTest, TheShareButtonFollowsTheCheckAndItsPressKeepsTheWindow) {
    auto hidden = open<ShengliWindow>(ui::WindowParams::whole(stage(1005)));
    EXPECT_FALSE(hidden->shareButton()->visible());
    hidden->close();
    shareAllowed = true;
    auto window = open<ShengliWindow>(ui::WindowParams::whole(stage(1005)));
    ASSERT_TRUE(window->shareButton()->visible());
    // A real pointer tap, not press: it has to reach the button without also counting as the tap
    // on the panel that closes the window.
    tap(*window->shareButton()->container());
    EXPECT_EQ(calls, std::vector<std::string>{"share"});
    EXPECT_FALSE(window->closed());
}

TEST_F(StageResultsTest, AFirstClearOfATenthStageMarksTheMapClearedPrompt) {
    struct Case {
        int xid, oldStatus;
        bool marked;
    };
    // The mark needs both an old status of 0 and the tenth stage: 3010 with old status 1 was
    // cleared before, and 3009 is no tenth stage.
    for (const Case& c : std::vector<Case>{{3010, 0, true}, {3010, 1, false}, {3009, 0, false}}) {
        // Puts both values into one number for the failure message: stage 3010 with old status 1
        // reads 30101.
        SCOPED_TRACE(c.xid * 10 + c.oldStatus);
        // Reset in each round, or the true left by the first case would fail the two that expect
        // false.
        map().isNeedShowTongguanTishi = false;
        // Set by hand because the record from stage() already says status 1; the status before the
        // fight is what tells a first clear.
        map().oldCopyStatus = c.oldStatus;
        auto window = open<ShengliWindow>(ui::WindowParams::whole(stage(c.xid)));
        tapAt(*window->art(), 80, 260);
        EXPECT_TRUE(window->closed());
        EXPECT_EQ(map().isNeedShowTongguanTishi, c.marked);
    }
}

TEST_F(StageResultsTest, TheVictorysTapOffersTheNewChestOnceElseTheLevelUp) {
    // A level-up is owed from the start, which shows that the chest offer comes before it and
    // leaves it owed for later.
    levelUp();
    // A reply adding two chests: only the first is offered.
    chestReply({{2, 1}, {1, 1}});
    auto window = open<ShengliWindow>(ui::WindowParams::whole(stage(1005)));
    tapAt(*window->art(), 80, 260);
    EXPECT_TRUE(window->closed());
    auto chest = ui::WindowManager::getCurrentOpenedWindowByClass<QiyuWindow>();
    ASSERT_TRUE(chest);
    // Chest 2 came first in the reply, so the order of arrival decides and not the lower id.
    EXPECT_EQ(chest->boxData()->copyBoxVo->id(), 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(chests().copyBoxDataArray().size(), 2u);
    // Closing the window directly is not its cancel button: it adds no call, so the list below
    // holds exactly one "levelup", from the second victory.
    chest->close();

    // The offer was used: the next victory shows the level-up window.
    auto again = open<ShengliWindow>(ui::WindowParams::whole(stage(1005)));
    tapAt(*again->art(), 80, 260);
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
    EXPECT_FALSE(isOpen<QiyuWindow>());
}

TEST_F(StageResultsTest, TheVictoryTellsTheTutorialOnlyWhileItRunsAndThenShowsTheDroppedCard) {
    // Registers the card window under its name, so that the victory's link to it opens a real
    // window that the test can find.
    view::WindowLinks::add<view::HuodeKapaiWindow>("HuodeKapaiWindow");
    struct Case {
        bool complete;
        int card;
        bool obtained;
    };
    // The four pairs of tutorial state and card flag. The card window shows in just one of them,
    // with the tutorial running and a card dropped; after the tutorial the drop shows only in the
    // reward strip.
    for (const Case& c :
         {Case{false, 0, false}, Case{false, 1, true}, Case{true, 0, false}, Case{true, 1, false}}) {
        calls.clear();
        global::PlayerGuideManager::getInstance()._tutorialComplete = c.complete;
        auto window = open<ShengliWindow>(ui::WindowParams::whole(stage(1005, c.card)));
        tapAt(*window->art(), 80, 260);
        // Counts one entry instead of comparing the list, so other calls made by the same tap do
        // not matter here.
        const auto told = std::count(calls.begin(), calls.end(), "tutorial closeShengliWindow");
        EXPECT_EQ(told, c.complete ? 0 : 1) << c.complete << " " << c.card;
        const auto shown = ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>();
        ASSERT_EQ(shown != nullptr, c.obtained) << c.complete << " " << c.card;
        if (!shown) continue;
        const auto* row = shown->_params.as<std::shared_ptr<const xmldata::Node_kapai>>();
        // The first half checks that the parameters hold this very type, the second that the row
        // they hold is not null.
        ASSERT_TRUE(row && *row);
        EXPECT_EQ((*row)->id, 301);
        // Closed before the next round, which would otherwise find this window still open and take
        // it for its own.
        shown->close();
    }
}

TEST_F(StageResultsTest, TheDefeatCutsByTheModulusAndShowsTheHintUpToLevel120) {
    auto window = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
    // A modulus of 0.5: 125.5 and 49.5 cut toward zero.
    EXPECT_EQ(window->expText()->text(), "125");
    EXPECT_EQ(window->moneyText()->text(), "49");
    EXPECT_EQ(window->_btn_bianqiang->name(), "btn_bianqian");
    window->close();
    // Level 120 is the last with the hint and 121 the first without it, so the pair pins the limit
    // from both sides. The level is read for each window, after its reply.
    for (const auto& [level, hint] : std::vector<std::pair<int, bool>>{{120, true}, {121, false}}) {
        msg::UserS2C player = shellPlayer();
        player.userLevel = level;
        playerReply(player);
        auto shown = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
        EXPECT_EQ(shown->hintClip()->visible(), hint) << level;
        shown->close();
    }
}

TEST_F(StageResultsTest, TheDefeatsTapShowsTheLevelUpAndGetStrongerDoesNot) {
    levelUp();
    auto window = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
    // Leaves through the button. The list then holds "bianqiang" alone, so the level-up owed since
    // the start is still waiting for the second window's tap.
    tap(*window->_btn_bianqiang->container());
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(calls, std::vector<std::string>{"bianqiang"});

    calls.clear();
    auto again = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
    tapAt(*again->art(), 80, 260);
    EXPECT_TRUE(again->closed());
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
}

TEST_F(StageResultsTest, BothWindowsSoundWhileOpenAndHideTheBars) {
    auto win = open<ShengliWindow>(ui::WindowParams::whole(stage(1005)));
    auto lose = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
    const auto played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "win"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "lose"), played.end());
    EXPECT_FALSE(win->uiStatus()->s || win->uiStatus()->t || win->uiStatus()->u);
    EXPECT_FALSE(lose->uiStatus()->s || lose->uiStatus()->t || lose->uiStatus()->u);
}

TEST_F(StageResultsTest, TheChestWindowShowsItsChestAndThePlayersMoney) {
    // Set before the window opens, to test the first drawing; the later change to 99 tests the
    // redraw of an open window.
    money(1234, 56);
    auto window = openChest(1);
    EXPECT_EQ(window->_fnt_language->text(), "你在路边发现了一个宝箱。");
    EXPECT_EQ(window->_fnt_image_name->text(), "路边的宝箱");
    EXPECT_EQ(window->_fnt_cash->text(), "56");
    EXPECT_EQ(window->_fnt_money->text(), "1234");
    EXPECT_FALSE(window->_fnt_chika_num->text().empty());
    // Item and money, no cash: places 1 and 2, place 3 empty.
    EXPECT_EQ(captions(*window->rewardPlace(1)), std::vector<std::string>{"经验丹 x2"});
    EXPECT_EQ(captions(*window->rewardPlace(2)),
              std::vector<std::string>{global::Util::getLanguage("money") + " x1000"});
    EXPECT_TRUE(captions(*window->rewardPlace(3)).empty());
    EXPECT_TRUE(window->_btn_lingqu->visible());
    EXPECT_FALSE(window->_mc_qiyu->visible());
    // A later change of the player's record redraws the money.
    money(99, 1);
    EXPECT_EQ(window->_fnt_money->text(), "99");
    // The transition fades in, then out.
    frames(5);
    EXPECT_GT(window->_mc_guochang->alpha(), 0.0);
    frames(30);
    EXPECT_EQ(window->_mc_guochang->alpha(), 0.0);
    window->close();

    // The same window class serves both kinds: the chest's tag decides whether the claim button or
    // the purchase panel shows.
    auto buy = openChest(2);
    EXPECT_FALSE(buy->_btn_lingqu->visible());
    EXPECT_TRUE(buy->_mc_qiyu->visible());
    EXPECT_EQ(buy->_fnt_cost->text(), "500");
}

TEST_F(StageResultsTest, AChestWithoutItsRowsIsLeftOutAndItsOfferOpensNothing) {
    // Two ways to lack rows: chest 4 has its own row but its reward item has none, and chest 5 has
    // no row at all. Only chest 4 comes as a new one, so it alone could give rise to an offer.
    chestReply({{4, 1}, {5, 0}});
    EXPECT_TRUE(chests().copyBoxDataArray().empty());
    auto window = open<ShengliWindow>(ui::WindowParams::whole(stage(1005)));
    tapAt(*window->art(), 80, 260);
    EXPECT_FALSE(isOpen<QiyuWindow>());
    // The offer answered true: no level-up window either.
    EXPECT_TRUE(calls.empty());
}

TEST_F(StageResultsTest, AFreeChestIsClaimedAtOnceAndItsRewardWindowFollowsTheReply) {
    auto window = openChest(1);
    press(*window->_btn_lingqu);
    // Sent by the press itself, with no confirmation, as nothing is paid. The window waits for the
    // reply before it closes.
    ASSERT_EQ(sent(), std::vector<std::string>{"DrawCopyBoxHandler"});
    EXPECT_EQ(exchanges->request(0).copyBox->boxId, 1);
    net::S2CHanlder::instance().message_SN.dispatch("DrawCopyBoxHandler");
    EXPECT_TRUE(window->closed());
    EXPECT_TRUE(isOpen<view::CommonRewardWindow>());
}

TEST_F(StageResultsTest, AFailedClaimOfAFreeChestLeavesTheWindowAsItsCancelWould) {
    levelUp();
    auto window = openChest(1);
    press(*window->_btn_lingqu);
    // Failures come through a signal of their own, with the request's name and an error code,
    // while successes come through message_SN with the name alone.
    net::S2CHanlder::instance().Opt_Message_SN.dispatch("DrawCopyBoxHandler", -5);
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
    // The chest stays held, to claim again from the map's row.
    EXPECT_TRUE(chests().getCopyBoxDataById(1));

    // A chest for sale keeps its window: it has its cancel.
    auto buy = openChest(2);
    net::S2CHanlder::instance().Opt_Message_SN.dispatch("DrawCopyBoxHandler", -5);
    EXPECT_FALSE(buy->closed());
}

TEST_F(StageResultsTest, BuyingChecksTheCurrencyThenConfirms) {
    struct Case {
        std::string name;
        int chest, copper, cash;
        std::string flow;
        bool confirm, rechargeQuestion;
    };
    // Each currency is tried one below its price and exactly at it: 499 and 500 for chest 2, 19
    // and 20 for chest 3. The exact price is enough. Too little money only floats a text, while
    // too little cash asks about a recharge. The other currency never helps: 100000 copper does
    // not pay for chest 3.
    const std::vector<Case> cases = {
        {"money short by one", 2, 499, 0, "铜币不足", false, false},
        {"money enough", 2, 500, 0, "", true, false},
        {"cash short", 3, 100000, 19, "", false, true},
        {"cash enough", 3, 0, 20, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flows->texts.clear();
        calls.clear();
        money(c.copper, c.cash);
        auto window = openChest(c.chest);
        press(*window->_btn_goumai);
        EXPECT_EQ(calls, std::vector<std::string>{});  // the tutorial is complete
        EXPECT_EQ(flows->texts,
                  c.flow.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.flow});
        if (c.confirm) {
            const auto& row = *xmldata::XMLDataManager::getCopy_boxById(c.chest);
            const auto& item = *xmldata::XMLDataManager::getItemById(row.reward_item);
            // The expected text is built from the chest's and the item's rows, so a changed price
            // in the table does not break it.
            EXPECT_EQ(alertText(),
                      global::Util::getLanguage("购买副本宝箱", row.price,
                                                global::Util::getLanguage(row.price_type), item.name));
        } else if (c.rechargeQuestion) {
            EXPECT_EQ(alertText(), global::Util::getLanguage("元宝数量不足，是否现在去充值"));
        } else {
            EXPECT_EQ(alert(), nullptr);
        }
        // Holds for every case, since even an affordable purchase sends nothing until the alert's
        // confirm button is pressed.
        EXPECT_TRUE(sent().empty());
        if (c.confirm) {
            press(*alert()->_btn_queding);
            ASSERT_EQ(sent(), std::vector<std::string>{"DrawCopyBoxHandler"});
            EXPECT_EQ(exchanges->request(0).copyBox->boxId, c.chest);
        }
        ui::WindowManager::closeAllWindow();
        // The old fake is destroyed before the new one is made; assigning alone would build the
        // second while the first is still in place. After this the next round's requests count
        // from index 0.
        exchanges.reset();
        net::Communication::reset();
        exchanges = std::make_unique<nettest::FakeExchanges>();
    }
}

TEST_F(StageResultsTest, ABoughtChestOpensTheItemWindowAndTheCancelShowsTheLevelUp) {
    money(1000, 0);
    global::PlayerGuideManager::getInstance()._tutorialComplete = false;
    auto window = openChest(2);
    press(*window->_btn_goumai);
    EXPECT_EQ(calls, std::vector<std::string>{"tutorial btn_goumai"});
    // The alert was never confirmed: the window reacts to the reply itself, whatever led to it.
    net::S2CHanlder::instance().message_SN.dispatch("DrawCopyBoxHandler");
    EXPECT_TRUE(window->closed());
    auto item = ui::WindowManager::getCurrentOpenedWindowByClass<QiyuChushouWindow>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemXml()->id, 1005);
    item->close();

    calls.clear();
    levelUp();
    auto cancelled = openChest(2);
    press(*cancelled->_btn_quxiao);
    EXPECT_TRUE(cancelled->closed());
    // The tutorial is still running here, so the exact list also shows that the cancel button
    // tells it nothing.
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
}

TEST_F(StageResultsTest, TheItemWindowSellsOtherItemsAndUsesExperienceItems) {
    // The item's tag decides: the "exp" item can be used and not sold, the other sold and not
    // used. Keep and close are there beside the sale.
    auto other = openItem(1005);
    EXPECT_EQ(other->_fnt_name->text(), "进化丹");
    EXPECT_TRUE(other->_btn_lijichushou->visible());
    EXPECT_FALSE(other->_btn_lijishiyong->visible());
    EXPECT_TRUE(other->_btn_shoujinbaoguo->visible());
    EXPECT_TRUE(other->_btn_close->visible());
    other->close();
    auto exp = openItem(1001);
    EXPECT_FALSE(exp->_btn_lijichushou->visible());
    EXPECT_TRUE(exp->_btn_lijishiyong->visible());
}

TEST_F(StageResultsTest, SellingConfirmsThenSendsAndItsReplyFloatsAndCloses) {
    levelUp();
    bagHolds(1005);
    global::PlayerGuideManager::getInstance()._tutorialComplete = false;
    auto window = openItem(1005);
    press(*window->_btn_lijichushou);
    EXPECT_EQ(calls, std::vector<std::string>{"tutorial btn_chushou"});
    // The values are the item's name, the count 1, the price 300 from its row, and the currency's
    // name.
    EXPECT_EQ(alertText(),
              global::Util::getLanguage("出售道具", "进化丹", 1, 300, global::Util::getLanguage("money")));
    EXPECT_TRUE(sent().empty());
    press(*alert()->_btn_queding);
    ASSERT_EQ(sent(), std::vector<std::string>{"ItemSellHandler"});
    auto* bag = lightmvc::Context::getInjectInstance<models::ItemModel>();
    // Sending the sale stores the bag record here, and the reply, which carries only its name,
    // needs it to know what was sold.
    ASSERT_TRUE(bag->cacheItem);
    EXPECT_EQ(bag->cacheItem->xid, 1005);
    // Drops the tutorial click, so the list after the reply holds only what the closing did.
    calls.clear();
    net::S2CHanlder::instance().message_SN.dispatch("ItemSellHandler");
    EXPECT_EQ(flows->texts, std::vector<std::string>{global::Util::getLanguage(
                                "出售成功", 300, global::Util::getLanguage("money"))});
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
}

TEST_F(StageResultsTest, UsingSendsAndItsReplyFloatsTheExperienceWhenTheEffectHasIt) {
    struct Case {
        int item;
        std::vector<std::string> flow;
    };
    // The effect of 1001 gives 50 and floats it. That of 1002 cannot be read, so nothing floats,
    // but the window still closes and the level-up check still runs.
    for (const Case& c :
         std::vector<Case>{{1001, {global::Util::getLanguage("经验丹使用", 50)}}, {1002, {}}}) {
        SCOPED_TRACE(c.item);
        flows->texts.clear();
        calls.clear();
        levelUp();
        bagHolds(c.item);
        auto window = openItem(c.item);
        press(*window->_btn_lijishiyong);
        // The last entry, because the exchanges are kept over both rounds. The spelling of the
        // name is part of the match between request and reply, so it cannot be changed in one
        // place alone.
        EXPECT_EQ(sent().back(), "ItemUseHandelr");
        net::S2CHanlder::instance().message_SN.dispatch("ItemUseHandelr");
        EXPECT_EQ(flows->texts, c.flow);
        EXPECT_TRUE(window->closed());
        EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
    }
}

TEST_F(StageResultsTest, AReplyWithoutABagRecordLeavesTheWindowSilent) {
    auto window = openItem(1005);
    press(*window->_btn_lijichushou);
    press(*alert()->_btn_queding);
    // No bagHolds came before, so there was no record to store. The reply below then finds nothing
    // to report and leaves the window open.
    EXPECT_FALSE(lightmvc::Context::getInjectInstance<models::ItemModel>()->cacheItem);
    net::S2CHanlder::instance().message_SN.dispatch("ItemSellHandler");
    EXPECT_FALSE(window->closed());
    EXPECT_TRUE(flows->texts.empty());
}

TEST_F(StageResultsTest, KeepAndCloseSendNothingAndEndWithTheLevelUpCheck) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        calls.clear();
        // Both ways out use up the owed level-up, so each round has to owe one again.
        levelUp();
        auto window = openItem(1005);
        press(keep ? *window->_btn_shoujinbaoguo : *window->_btn_close);
        EXPECT_TRUE(window->closed());
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
    }
}

TEST_F(StageResultsTest, TheDefeatsCardUpgradeOfferIsCancelledByAnEarlyClose) {
    // With nothing owed the offer opens no alert; an early close leaves no
    // pending call behind to run on a destroyed mediator.
    auto window = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
    tapAt(*window->art(), 80, 260);
    EXPECT_TRUE(window->closed());
    // Moves time on after the close, so that a delayed call left behind would run now, inside the
    // test, and not go unnoticed.
    runtime->advance(200);
    frames(3);
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(StageResultsTest, TheWindowsLookAsDrawn) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    // With all flags at 1 and one collectible, the picture holds each kind of reward row.
    auto win = open<ShengliWindow>(ui::WindowParams::whole(stage(1005, 1, 1, 1, "[1]")));
    // A fixed number of frames before each picture, because the windows are animated and another
    // count could catch them at another moment.
    frames(30);
    EXPECT_MATCHES_GOLDEN(*renderer, "stage_victory");
    // Each window is closed before the next opens, so that it cannot show in the following
    // picture; TearDown closes the last one.
    win->close();
    auto lose = open<ShibaiWindow>(ui::WindowParams::whole(stage(1005)));
    frames(30);
    EXPECT_MATCHES_GOLDEN(*renderer, "stage_defeat");
    lose->close();
    // Fixed balances, as the chest window draws the player's money and cash into the picture.
    money(1234, 56);
    auto buy = openChest(2);
    frames(30);
    EXPECT_MATCHES_GOLDEN(*renderer, "chest_for_sale");
    buy->close();
    auto free = openChest(1);
    frames(30);
    EXPECT_MATCHES_GOLDEN(*renderer, "chest_free");
    free->close();
    auto item = openItem(1005);
    frames(30);
    EXPECT_MATCHES_GOLDEN(*renderer, "chest_item");
}

}  // namespace
