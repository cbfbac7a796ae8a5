// The market scene's tabs and panels (the item and gift-pack shops with the
// VIP pack used at once, the group buy's countdown and fetch, the points
// shop) and the treasure chests' windows.
#include <gtest/gtest.h>

#include "core/TimerManager.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "models/BuyItemModel.h"
#include "models/JifenModel.h"
#include "models/TuangouModel.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ToggleController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/jishi/JishiPanels.h"
#include "view/jishi/Material_JishiScene.h"
#include "view/jishi/Wnd_JishiScene.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/meiren/MeirenFixture.h"

namespace {

using ui::WindowManager;
using view::Wnd_JishiScene;

// Clock base in milliseconds: an offer set 60'000 past it reads 00:01:00. Whole numbers of this
// size are exact in a double, so sums such as kNow + 3'725'000 lose nothing.
constexpr double kNow = 1.7e12;

// Builds one row of the item table as column and text pairs, numbers included, since parseTable is
// given text. Name and icon derive from the id, so 1001 gives "item1001", the text the label
// checks expect. In these tests buyable 1 puts a row on sale in the shops, while rows with 0 or 2
// stay out of the ordinary list.
std::vector<std::pair<std::string, std::string>> item(int id, const char* type, int buyable, int vip,
                                                      const char* priceType, int price,
                                                      const char* tag = "") {
    return {{"id", std::to_string(id)},
            {"name", "item" + std::to_string(id)},
            {"type", type},
            {"buyable", std::to_string(buyable)},
            {"vip_limit", std::to_string(vip)},
            {"price_type", priceType},
            {"price", std::to_string(price)},
            {"icon", "item_" + std::to_string(id)},
            {"star", "3"},
            {"tag", tag}};
}

// Adds to the base fixture the tables, models and mediators the market and chest windows need, and
// helpers that follow one pattern: enterAs sets the player, openMarket or a window is opened, a
// purchase is made, and reply answers the recorded request by its index. A test has to call
// enterAs before it opens anything, because that call also sets the clock and initialises the
// models.
class MarketTest : public MeirenTest {
protected:
    void SetUp() override {
        // The base goes first because the next line already uses the runtime it provides.
        MeirenTest::SetUp();
        global::GlobalRef::setStage(runtime->stage());
        core::TimerManager::init();
        // Rows are out of id order on purpose: 1011, 1013, 1012 shows whether a list keeps table
        // order, and 1103, 1101, 1102 whether it sorts.
        parseTable("item",
                   {item(1001, "daoju", 1, 0, "cash", 10), item(1004, "daoju", 1, 0, "money", 2000),
                    item(3001, "suipian", 1, 0, "cash", 20), item(1007, "daoju", 2, 0, "cash", 5),
                    item(1008, "daoju", 0, 0, "cash", 200, "box"), item(1011, "daoju", 1, 0, "cash", 100),
                    item(1010, "daoju", 0, 0, "money", 50, "box"), item(1013, "daoju", 1, 0, "cash", 9),
                    item(1009, "daoju", 0, 0, "cash", 120, "box"), item(1012, "daoju", 1, 0, "cash", 50),
                    item(1103, "libao", 1, 3, "cash", 300), item(1101, "libao", 1, 0, "cash", 88),
                    item(1102, "libao", 1, 1, "cash", 100), item(1104, "libao", 2, 0, "cash", 1),
                    item(1201, "libao", 0, 0, "cash", 0), item(1202, "libao", 0, 0, "cash", 0),
                    item(1106, "libao", 1, 0, "gold", 1)});
        // Three cases for a chest in the gift list: 1201 is open and has an item row, so it is
        // listed; 1202 has kaifang 0; 1299 is open but has no item row. Only 1201 appears in the
        // expected lists, at the price 88 given here and not the 0 of its item row.
        parseTable("huodong_shenmibaoxiang", {{{"id", "1201"}, {"kaifang", "1"}, {"baoxiang_price", "88"}},
                                              {{"id", "1202"}, {"kaifang", "0"}, {"baoxiang_price", "9"}},
                                              {{"id", "1299"}, {"kaifang", "1"}, {"baoxiang_price", "9"}}});
        parseTable("libao", {{{"id", "1102"}, {"bonus_money", "500"}, {"bouns_item_id", "0"}}});
        parseTable(
            "pet",
            {{{"id", "2"}, {"name", "白马"}, {"icon", "pet_2"}, {"star", "3"}, {"cash_price", "500"}}});
        // An offer's xid picks a row here, and item_type says which table item_id belongs to: row
        // 1 is item 1001, row 2 is pet 2. The price here is the group price; the list price comes
        // from the goods' own table.
        parseTable("tuangou", {{{"id", "1"},
                                {"item_type", "item"},
                                {"item_id", "1001"},
                                {"price_type", "cash"},
                                {"price", "30"}},
                               {{"id", "2"},
                                {"item_type", "pet"},
                                {"item_id", "2"},
                                {"price_type", "cash"},
                                {"price", "200"}}});
        // The prices sit around the player's default 100 points: the first good costs exactly
        // that, the second ten times as much.
        parseTable("huodong_jifenshangcheng", {{{"id", "1"},
                                                {"name", "pill"},
                                                {"item_type", "item"},
                                                {"item_id", "1001"},
                                                {"price_type", "jifen"},
                                                {"price", "100"}},
                                               {{"id", "2"},
                                                {"name", "card"},
                                                {"item_type", "card"},
                                                {"item_id", "301"},
                                                {"price_type", "jifen"},
                                                {"price", "1000"}}});
        // A grade's column decides whether a row is shown: -1 leaves it out, while 0 still keeps
        // it. Row 3 is therefore in grade 1 but not grade 2, and row 2 the other way round.
        parseTable("reward_box",
                   {{{"id", "3"}, {"type", "item"}, {"type_id", "1001"}, {"jin_box", "0"}, {"yin_box", "-1"}},
                    {{"id", "1"}, {"type", "pet"}, {"type_id", "2"}, {"jin_box", "1"}, {"yin_box", "2"}},
                    {{"id", "2"}, {"type", "other"}, {"type_id", "1"}, {"jin_box", "-1"}, {"yin_box", "0"}}});
        // Models and mediators are mapped before a test opens a window, as the tests and helpers
        // fetch them from the context by type.
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::BuyItemModel>();
        context.modelMap().map<models::TuangouModel>();
        context.modelMap().map<models::JifenModel>();
        auto& mediators = context.mediatorMap();
        mediators.map<view::CommonRewardWindow, view::MDI_CommonReward>();
        mediators.map<view::BaibaoxiangWindow, view::MDI_Baibaoxiang>();
        mediators.map<view::GoumaibaoxiangWindow, view::MDI_Goumaibaoxiang>();
        mediators.map<view::BaoxiangChakanWindow, view::MDI_BaoxiangChakan>();
    }
    void TearDown() override {
        // Windows and the market scene close while their mediators and models are still mapped;
        // the mappings go next, and the base teardown follows them.
        WindowManager::closeAllWindow();
        closeMarket();
        auto& context = lightmvc::Context::getInsance();
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // the lambdas would have four different types and the braced list could not be deduced.
        for (auto* unmap : {+[](lightmvc::IMediatorMap& m) { m.unmap<view::CommonRewardWindow>(); },
                            +[](lightmvc::IMediatorMap& m) { m.unmap<view::BaibaoxiangWindow>(); },
                            +[](lightmvc::IMediatorMap& m) { m.unmap<view::GoumaibaoxiangWindow>(); },
                            +[](lightmvc::IMediatorMap& m) { m.unmap<view::BaoxiangChakanWindow>(); }})
            unmap(context.mediatorMap());
        context.modelMap().unmap<models::JifenModel>();
        context.modelMap().unmap<models::TuangouModel>();
        context.modelMap().unmap<models::BuyItemModel>();
        context.modelMap().unmap<net::TimerModel>();
        MeirenTest::TearDown();
        // The timers outlive the base teardown, mirroring their start after the base setup.
        core::TimerManager::reset();
    }

    // Defaults for a player who can afford most goods: VIP 2 reaches pack 1102 (limit 1) but not
    // 1103 (limit 3). Tests name only the fields they change, and designated initialisers must
    // follow the order declared here.
    struct Player {
        std::int32_t vip = 2;
        std::int32_t cash = 1000;
        std::int32_t money = 1000;
        std::int32_t jifen = 100;
        std::vector<std::pair<int, int>> items{};
        std::optional<msg::TuangouS2C> offer{};
    };
    // The shell entered once; each later call merges the records anew.
    void enterAs(const Player& p) {
        if (!entered_) enter(standard());
        entered_ = true;
        msg::VossaS2CProto r;
        msg::UserS2C& u = r.user.emplace();
        u.vipLevel = p.vip;
        u.userCash = p.cash;
        u.userMoney = p.money;
        u.userJifen = p.jifen;
        // The items record is present even when the player holds nothing, so the bag is sent as an
        // empty list and not left out.
        auto& items = r.items.emplace();
        for (const auto& [xid, num] : p.items) items.push_back(msg::ItemS2C{.xid = xid, .num = num});
        // Without an offer the record stays absent, the state in which the group buy panel asks
        // the server for one.
        if (p.offer) r.tuangou = *p.offer;
        merge(r);
        // The clock is set and the two completion hooks are run by hand only after the merge, so
        // the records are in place by then. A repeated call also puts the clock back to kNow.
        clock().init(kNow);
        model<models::BuyItemModel>().onGameInitComplete();
        model<models::TuangouModel>().onGameInitComplete();
    }
    // Builds a group buy record. xid selects the table row, while id is the offer's own number,
    // which a purchase sends back. hasBuy 1 goes with an enabled buy button and 0 with a disabled
    // one.
    static msg::TuangouS2C offer(std::int32_t xid, double fresh, std::int32_t hasBuy, std::int32_t id = 7) {
        msg::TuangouS2C t;
        t.id = id;
        t.xid = xid;
        t.freshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(fresh));
        t.hasBuy = hasBuy;
        return t;
    }
    template <class M>
    static M& model() {
        // Dereferences the instance at once, so M has to be one of the models mapped at that
        // moment.
        return *lightmvc::Context::getInjectInstance<M>();
    }
    static net::TimerModel& clock() { return model<net::TimerModel>(); }
    // Opens the market and returns its scene. With no tab the window gets no argument and picks
    // its own first page; a given number is passed on unchecked, which lets a test ask for a page
    // that does not exist.
    std::shared_ptr<Wnd_JishiScene> openMarket(std::optional<int> tab = std::nullopt) {
        auto& scenes = ui::WindowManager_New::getInstance();
        if (tab)
            scenes.openWindow(ui::WindowManager_New::JishiSceneWindow, *tab);
        else
            scenes.openWindow(ui::WindowManager_New::JishiSceneWindow);
        // The scene gets one frame before it is looked up and its panel is read.
        frames(1);
        return std::dynamic_pointer_cast<Wnd_JishiScene>(
            scenes.getCurrentWindowOpened(ui::WindowManager_New::JishiSceneWindow));
    }
    // Does nothing when the scene is not open, so TearDown can call it after a test that has
    // already closed the market.
    void closeMarket() {
        auto& scenes = ui::WindowManager_New::getInstance();
        if (auto scene = scenes.getCurrentWindowOpened(ui::WindowManager_New::JishiSceneWindow)) {
            scene->closeWindow();
            frames(1);
        }
    }
    template <class P>
    static std::shared_ptr<P> panel(const Wnd_JishiScene& scene) {
        // Gives null when the current panel is of another type or there is none, so a truth check
        // on the result also proves which tab is shown.
        return std::dynamic_pointer_cast<P>(scene.currentPanel());
    }
    // The shown rows' names in list order.
    static std::vector<std::string> rowNames(const view::JishiListPanel& panel) {
        std::vector<std::string> names;
        const auto* rows = panel.list()->getDataArray();
        // A list without data gives no names, and an index whose row object does not exist is
        // skipped, so such a row shows up as a missing name in the comparison.
        for (std::size_t i = 0; rows && i < rows->size(); ++i)
            if (auto row = panel.list()->getRealyItemByIndex(static_cast<int>(i)))
                names.push_back(row->name());
        return names;
    }
    template <class W>
    static std::shared_ptr<W> opened() {
        return WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    // Presses the confirm button of the open alert. A failed ASSERT here returns from this helper
    // only; the calling test goes on with the failure recorded.
    void confirm() {
        auto alert = opened<ui::JinggaoWindow>();
        ASSERT_TRUE(alert);
        tap(*alert->_btn_queding->container());
        frames(1);
    }
    // Answers request i, counted from 0 in the order sent, with a result code. Only user, items,
    // tuangou and bonus are copied from extra; any other record put there is lost. The closing
    // frame lets the effects of the reply run before the test looks at them.
    void reply(std::size_t i, std::int32_t code, msg::VossaS2CProto extra = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        r.user = extra.user;
        r.items = extra.items;
        r.tuangou = extra.tuangou;
        r.bonus = extra.bonus;
        exchanges->reply(i, r);
        frames(1);
    }
    bool entered_ = false;
    // Tells whether something besides floating text is on the float layer. The text scene counts
    // as one child only while it is attached there: with it, one child means nothing flies and two
    // mean something does; without it, a single child is enough.
    static bool flying() {
        const auto& floats = ui::LayerController::instance().floatLayer();
        const int texts = floats->scene() && floats->scene()->parent() == floats.get() ? 1 : 0;
        return floats->numChildren() > texts;
    }
};

TEST_F(MarketTest, TabsBuildTheirPanelAnewAndKeepTheSelectedOne) {
    enterAs({});
    auto scene = openMarket();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->currentPage(), Wnd_JishiScene::DaojuLabel);
    auto first = panel<view::Panel_Daoju_JishiScene>(*scene);
    ASSERT_TRUE(first);
    auto art = std::static_pointer_cast<view::Material_JishiScene>(scene->material());
    EXPECT_EQ(scene->toggleController()->selected(), art->_btn_daoju);
    // Props and fragments on sale, in table order.
    EXPECT_EQ(rowNames(*first),
              (std::vector<std::string>{"item_jishi_1001", "item_jishi_1004", "item_jishi_3001",
                                        "item_jishi_1011", "item_jishi_1013", "item_jishi_1012"}));
    // A tap on the tab already selected must keep the same panel object.
    tap(*art->_btn_daoju->container());
    EXPECT_EQ(scene->currentPanel(), first);
    tap(*art->_btn_libao->container());
    tap(*art->_btn_daoju->container());
    // The test still holds the first panel, so its address cannot be reused and a differing
    // pointer does prove a new object. The single child checked next shows that the panels left
    // behind were taken off the scene.
    EXPECT_NE(scene->currentPanel(), first);
    EXPECT_EQ(art->_pos_tab_jishi->numChildren(), 1);

    closeMarket();
    // No tab has the number 9: the scene opens with page -1, no selected button and no panel, and
    // a tap on a real tab still works from there.
    scene = openMarket(9);
    ASSERT_TRUE(scene);
    art = std::static_pointer_cast<view::Material_JishiScene>(scene->material());
    EXPECT_EQ(scene->currentPage(), -1);
    EXPECT_FALSE(scene->toggleController()->selected());
    EXPECT_EQ(art->_pos_tab_jishi->numChildren(), 0);
    tap(*art->_btn_jifenshangcheng->container());
    EXPECT_TRUE(panel<view::Panel_Jifenshangcheng_JishiScene>(*scene));
}

TEST_F(MarketTest, GiftPacksListReachableVipPacksFirstThenTheRestByIdWithOpenChests) {
    struct Case {
        std::int32_t vip;
        std::vector<std::pair<int, int>> held;
        std::vector<std::string> rows;
    };
    // VIP packs within the player's level lead, the other packs follow by id, and the open chest
    // comes last. At VIP 2 pack 1103 (limit 3) falls back among the others, after 1101; at VIP 3
    // it moves up behind 1102. Pack 1104, buyable 2, is in none of the lists.
    const Case cases[] = {
        {2,
         {},
         {"item_jishi_1102", "item_jishi_1101", "item_jishi_1103", "item_jishi_1106", "item_jishi_1201"}},
        {3,
         {},
         {"item_jishi_1102", "item_jishi_1103", "item_jishi_1101", "item_jishi_1106", "item_jishi_1201"}},
        // A VIP pack the bag has a record of, whatever its count, is no longer sold.
        {3, {{1103, 0}}, {"item_jishi_1102", "item_jishi_1101", "item_jishi_1106", "item_jishi_1201"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        enterAs({.vip = c.vip, .items = c.held});
        auto scene = openMarket(Wnd_JishiScene::LibaoLabel);
        auto gifts = panel<view::Panel_Libao_JishiScene>(*scene);
        ASSERT_TRUE(gifts);
        EXPECT_EQ(rowNames(*gifts), c.rows);
        // Each case needs a scene opened after its own records were merged, so the old one is
        // closed here.
        closeMarket();
    }
    // Reads the model as the last case left it. The chest's price is the activity's 88, not the
    // item row's 0.
    const auto list = model<models::BuyItemModel>().getLibaoDataArray();
    EXPECT_EQ(list.back().xid, 1201);
    EXPECT_EQ(list.back().price, 88);
}

TEST_F(MarketTest, APurchaseChecksVipAndPriceThenConfirmsSendsAndFlies) {
    // Each balance falls short of one good: 1999 copper is one below the 2000 of item 1004, and 50
    // cash is below the 100 of item 1011 but covers the 10 of item 1001.
    enterAs({.vip = 0, .cash = 50, .money = 1999});
    auto scene = openMarket();
    auto shop = panel<view::Panel_Daoju_JishiScene>(*scene);
    const auto row = [&](const char* name) {
        return std::dynamic_pointer_cast<view::Item_Jishi_JishiScene>(shop->rowNamed(name));
    };
    // Copper short: its text, nothing sent.
    row("item_jishi_1004")->buy();
    EXPECT_EQ(flowTexts().back(), "铜币不足");
    // Cash short: the recharge prompt.
    row("item_jishi_1011")->buy();
    EXPECT_TRUE(opened<view::ChongzhiTishiWindow>());
    WindowManager::closeAllWindow();
    // Checked before the purchase that succeeds, so that request 0 below is surely the one for
    // item 1001.
    EXPECT_TRUE(sent().empty());

    row("item_jishi_1001")->buy();
    confirm();
    ASSERT_EQ(sent(), (std::vector<std::string>{"ItemBuyHandler"}));
    EXPECT_EQ(exchanges->request(0).items.front().xid, 1001);
    reply(0, 1);
    EXPECT_TRUE(flying());

    // A VIP pack above the player's level names the level it needs.
    tap(*std::static_pointer_cast<view::Material_JishiScene>(scene->material())->_btn_libao->container());
    auto gifts = panel<view::Panel_Libao_JishiScene>(*scene);
    // Pack 1102 costs 100 cash, which the player lacks too, yet the VIP text is what appears: the
    // level is tested before the price.
    std::dynamic_pointer_cast<view::Item_Jishi_JishiScene>(gifts->rowNamed("item_jishi_1102"))->buy();
    EXPECT_EQ(flowTexts().back(), "需要vip等级购买");
    // Another currency passes the client's check.
    std::dynamic_pointer_cast<view::Item_Jishi_JishiScene>(gifts->rowNamed("item_jishi_1106"))->buy();
    // Pack 1106 is priced in gold, a type Player has no balance for, and still reaches the
    // confirmation.
    EXPECT_TRUE(opened<ui::JinggaoWindow>());
}

TEST_F(MarketTest, ABoughtVipPackIsUsedAfterItsDelayAndShowsItsRewards) {
    // VIP 1 just meets the limit of pack 1102, and the default 1000 cash covers its price of 100.
    enterAs({.vip = 1});
    auto scene = openMarket(Wnd_JishiScene::LibaoLabel);
    auto gifts = panel<view::Panel_Libao_JishiScene>(*scene);
    std::dynamic_pointer_cast<view::Item_Jishi_JishiScene>(gifts->rowNamed("item_jishi_1102"))->buy();
    confirm();
    msg::VossaS2CProto bought;
    // The reply brings the pack into the bag, and a held VIP pack is no longer offered, hence the
    // missing row below.
    bought.items.emplace().push_back(msg::ItemS2C{.xid = 1102, .num = 1});
    reply(0, 1, bought);
    // The pack held leaves the list; its name floats.
    EXPECT_FALSE(gifts->rowNamed("item_jishi_1102"));
    EXPECT_EQ(flowTexts().back(), "成功购买");
    EXPECT_TRUE(gifts->usePending());
    // Still one request: the use is waiting and has not gone out together with the purchase.
    EXPECT_EQ(sent().size(), 1u);
    frames(10);
    ASSERT_EQ(sent(), (std::vector<std::string>{"ItemBuyHandler", "ItemUseHandelr"}));
    // This reply carries no bonus record, and the reward window opens all the same.
    reply(1, 1);
    EXPECT_TRUE(opened<view::CommonRewardWindow>());
}

TEST_F(MarketTest, ALeftPanelCancelsThePendingUse) {
    enterAs({.vip = 1});
    auto scene = openMarket(Wnd_JishiScene::LibaoLabel);
    std::dynamic_pointer_cast<view::Item_Jishi_JishiScene>(
        panel<view::Panel_Libao_JishiScene>(*scene)->rowNamed("item_jishi_1102"))
        ->buy();
    confirm();
    reply(0, 1);
    tap(*std::static_pointer_cast<view::Material_JishiScene>(scene->material())->_btn_daoju->container());
    // The same ten frames that send the use in the test above pass here with the panel gone, so a
    // request still waiting would show.
    frames(10);
    EXPECT_EQ(sent(), (std::vector<std::string>{"ItemBuyHandler"}));
}

TEST_F(MarketTest, GroupBuyAsksForAnOfferTheStoreHasNotHadYet) {
    enterAs({});
    auto scene = openMarket(Wnd_JishiScene::TuangouLabel);
    auto group = panel<view::Panel_Tuangou_JishiScene>(*scene);
    ASSERT_EQ(sent(), (std::vector<std::string>{"GetTuangouHandler"}));
    msg::VossaS2CProto first;
    // The offer's xid 1 leads to item 1001 for the name, and 60'000 ms ahead of the clock reads as
    // one minute.
    first.tuangou = offer(1, kNow + 60'000, 1);
    reply(0, 1, first);
    EXPECT_EQ(group->_fnt_name->text(), "item1001");
    EXPECT_EQ(group->_fnt_time->text(), "00:01:00");
}

TEST_F(MarketTest, GroupBuyCountsDownAndFetchesOncePastTheRefreshTime) {
    // 3'725'000 ms are 3725 seconds: one hour, two minutes and five seconds, shown as 01:02:05.
    enterAs({.offer = offer(2, kNow + 3'725'000, 0)});
    auto scene = openMarket(Wnd_JishiScene::TuangouLabel);
    auto group = panel<view::Panel_Tuangou_JishiScene>(*scene);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->_fnt_time->text(), "01:02:05");
    EXPECT_FALSE(group->_btn_lijiqianggou->isEnabled());
    // A mount's list price is its cash price.
    EXPECT_EQ(group->_fnt_cost_yuanjia->text(), "500");
    EXPECT_EQ(group->_fnt_cost_xianjia->text(), "200");
    // An offer is already in the store, so opening the panel fetches nothing.
    EXPECT_TRUE(sent().empty());

    // One second past the refresh time, the label stays at zero instead of going negative, and
    // five ticks send a single request.
    clock().init(kNow + 3'726'000);
    for (int s = 0; s < 5; ++s) group->tick();
    EXPECT_EQ(group->_fnt_time->text(), "00:00:00");
    ASSERT_EQ(sent(), (std::vector<std::string>{"GetTuangouHandler"}));
    // A reply that leaves the time past is asked again only a minute later.
    reply(0, 1);
    group->tick();
    EXPECT_EQ(sent().size(), 1u);
    // The wait has to run out on the clock, not in ticks: 61 seconds on, one tick sends the second
    // request.
    clock().init(kNow + 3'726'000 + 61'000);
    group->tick();
    EXPECT_EQ(sent().size(), 2u);
    msg::VossaS2CProto next;
    // The new offer refreshes at 7'200'000, well past the clock's 3'787'000, so the countdown runs
    // again. Its id 8 differs from its xid 1, which lets the purchase below show that the id is
    // what is sent.
    next.tuangou = offer(1, kNow + 7'200'000, 1, 8);
    reply(1, 1, next);
    EXPECT_TRUE(group->_btn_lijiqianggou->isEnabled());
    // For an item the list price is its own cash price, 10 for item 1001, even though the group
    // price in row 1 is 30.
    EXPECT_EQ(group->_fnt_cost_yuanjia->text(), "10");

    tap(*group->_btn_lijiqianggou->container());
    confirm();
    ASSERT_EQ(sent().back(), "BuyTuangouHandler");
    EXPECT_EQ(exchanges->request(2).tuangou->id.value(), 8);
    reply(2, 1);
    EXPECT_TRUE(flying());
}

TEST_F(MarketTest, PointsGoodsCheckCapacityFirstThenPointsAndFlyOnTheirOwnReply) {
    enterAs({.jifen = 100});
    auto scene = openMarket(Wnd_JishiScene::JifenLabel);
    auto points = panel<view::Panel_Jifenshangcheng_JishiScene>(*scene);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->_fnt_jifen->text(), "100");
    const auto row = [&](const char* name) {
        return std::dynamic_pointer_cast<view::Item_JifenshangchengPanel>(points->rowNamed(name));
    };
    // Points equal to the price pass.
    row("item_jifen_1")->buy();
    // Points goods send their request straight from buy, with no confirmation in between.
    ASSERT_EQ(sent(), (std::vector<std::string>{"JifenShangChengHandler"}));
    EXPECT_EQ(exchanges->request(0).jifenShangChengInfo->scId.value(), 1);
    // Only the result code 1 of the cached good flies.
    reply(0, 2);
    EXPECT_FALSE(flying());
    // Neither reply carries a user record, so the points still cover the price of 100 for this
    // second purchase.
    row("item_jifen_1")->buy();
    reply(1, 1);
    EXPECT_TRUE(flying());
    row("item_jifen_2")->buy();
    EXPECT_EQ(flowTexts().back(), "积分不足");
    EXPECT_EQ(sent().size(), 2u);

    // The points are as short as before, yet the same good now brings up a prompt and not the text
    // about points: the capacity test comes first. No request goes out either way.
    levelRows(2, 3);
    row("item_jifen_2")->buy();
    EXPECT_TRUE(opened<ui::JinggaoWindow>());
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(MarketTest, ChestsOpenOnlyWithChestAndKeyAndShowTheReward) {
    // The bag holds chest 1009 with its key 1012, and chest 1010 without its key; the first grade
    // has neither chest nor key.
    enterAs({.items = {{1009, 1}, {1012, 1}, {1010, 1}}});
    auto chests = WindowManager::getWindowByClass<view::BaibaoxiangWindow>();
    chests->open();
    frames(1);
    EXPECT_EQ(chests->_fnt_box_num[1]->text(), "1");
    EXPECT_EQ(chests->_fnt_yaoshi_num[0]->text(), "0");
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Baibaoxiang>();
    ASSERT_TRUE(mediator);
    // The mediator counts grades from 1, the label arrays from 0. Grade 1 lacks both chest and
    // key, and the message names the chest, so the chest is tested first.
    mediator->open(1);
    EXPECT_EQ(opened<ui::JinggaoWindow>()->descField()->text(), "宝箱数量不足，是否现在去购买");
    confirm();
    EXPECT_TRUE(opened<view::GoumaibaoxiangWindow>());
    WindowManager::closeWindowByClass<view::GoumaibaoxiangWindow>();
    // The chest of grade 3 is held, which leaves the key as the reason for the refusal.
    mediator->open(3);
    EXPECT_EQ(opened<ui::JinggaoWindow>()->descField()->text(), "钥匙数量不足，是否现在去购买");
    WindowManager::closeWindowByClass<ui::JinggaoWindow>();
    EXPECT_TRUE(sent().empty());

    mediator->open(2);
    ASSERT_EQ(sent(), (std::vector<std::string>{"OpenBonusHandler"}));
    EXPECT_EQ(exchanges->request(0).bonus->bonusXid.value(), 1009);
    msg::VossaS2CProto opened_;
    // The reply sets both counts to zero, and the label of the chest window, which stays open
    // under the reward, follows it.
    opened_.items.emplace() = {msg::ItemS2C{.xid = 1009, .num = 0}, msg::ItemS2C{.xid = 1012, .num = 0}};
    opened_.bonus.emplace().rewardType = "item";
    opened_.bonus->rewardXid = 1001;
    reply(0, 1, opened_);
    EXPECT_EQ(chests->_fnt_box_num[1]->text(), "0");
    EXPECT_TRUE(opened<view::CommonRewardWindow>());
    EXPECT_TRUE(opened<view::BaibaoxiangWindow>());
}

TEST_F(MarketTest, TheBuyWindowTestsCashForEveryGoodAndTheContentsListTheGradesRows) {
    // Copper is plentiful, so a refusal can only come from the 40 cash.
    enterAs({.cash = 40, .money = 100000});
    auto buy = WindowManager::getWindowByClass<view::GoumaibaoxiangWindow>();
    buy->open();
    frames(1);
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Goumaibaoxiang>();
    ASSERT_TRUE(mediator);
    // Slots count from 1 and the cost labels from 0, so _fnt_cost[4] belongs to the good bought
    // with buy(5).
    EXPECT_EQ(mediator->itemOfSlot(2), 1011);
    EXPECT_EQ(buy->_fnt_cost[4]->text(), "50");
    // The copper chest costs 50 copper, yet 40 cash is short.
    mediator->buy(5);
    auto* shortage = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->descField()->text(), "元宝数量不足，是否现在去充值");
    EXPECT_TRUE(sent().empty());
    shortage->close();
    frames(1);
    // Slot 6 costs no more than the 40 cash, so its request is sent at once, without a
    // confirmation.
    mediator->buy(6);
    ASSERT_EQ(sent(), (std::vector<std::string>{"ItemBuyHandler"}));
    reply(0, 1);
    EXPECT_EQ(flowTexts().back(), "购买成功");
    WindowManager::closeAllWindow();

    // Opens the contents window for one grade and returns its row names. boxId stays 1008 and only
    // supplies the title; the grade passed as id decides the rows. The window is closed again so
    // that the next call starts with a new opening.
    const auto names = [&](int grade) {
        auto contents = WindowManager::getWindowByClass<view::BaoxiangChakanWindow>(
            ui::WindowParams({{"boxId", std::int32_t{1008}}, {"id", grade}}));
        contents->open();
        frames(1);
        std::vector<std::string> out;
        const auto* rows = contents->_scroll->getDataArray();
        for (std::size_t i = 0; rows && i < rows->size(); ++i)
            out.push_back(contents->_scroll->getRealyItemByIndex(static_cast<int>(i))->name());
        EXPECT_EQ(contents->_fnt_name->text(), "item1008");
        WindowManager::closeAllWindow();
        return out;
    };
    // The table lists row 3 before row 1, so the window does not keep table order.
    EXPECT_EQ(names(1), (std::vector<std::string>{"reward_box_1", "reward_box_3"}));
    EXPECT_EQ(names(2), (std::vector<std::string>{"reward_box_1", "reward_box_2"}));
}

}  // namespace
