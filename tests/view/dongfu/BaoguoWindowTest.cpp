// The bag window: rows from the bag list, refilled on every item change
// keeping the scroll; a sale confirms the total and sends the whole stack;
// uses by the item's tag (pills and packs the whole count, a mystery pack
// one; scene jumps close the bag, other windows stack over it); reports for
// the three handlers while open, whoever sent them, read from the request's
// first item entry: the experience and the pack's rewards of every item
// used, mystery rewards in drawn order, nothing without an item row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/ItemData.h"
#include "models/ItemModel.h"
#include "models/ModelFixture.h"
#include "models/RewardsPackDataNew.h"
#include "net/C2SEmitter.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoguoItem.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/MDI_BaoguoWindow.h"
#include "view/dongfu/TiliWindow.h"
#include "view/lianhua/QiyuanWindows.h"
#include "view/meiren/GrowthWindows.h"
#include "view/zuoqi/ZuoqiWindows.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Scenes = ui::WindowManager_New;

// The using declarations open up the model fixture's row loader to the bag tests, which already
// derive from DongfuTest. The loader is called through the type name, without an object.
struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    using ModelFixture::TableRow;
    // GoogleTest declares TestBody() pure virtual, so without this empty body the struct would
    // stay abstract.
    void TestBody() override {}
};

// Builds one item row. The tests rely on the derived description, the name followed by "的说明", and
// on every sale being paid in money; an item given no price sells for 0.
Tables::TableRow itemRow(int id, const std::string& name, const std::string& type, const std::string& tag,
                         const std::string& effect = "", int sellPrice = 0) {
    return {{"id", std::to_string(id)},
            {"name", name},
            {"desc", name + "的说明"},
            {"type", type},
            {"tag", tag},
            {"effect", effect},
            {"icon", "item_1001"},
            {"star", "2"},
            {"sell_type", "money"},
            {"sell_price", std::to_string(sellPrice)}};
}

// Runs the bag on top of the home scene. A test stores a server reply to set what is held, then
// taps a row or calls the mediator's use() directly, and reads the outcome from the recorded
// requests, the open windows and the flow texts.
class BaoguoWindowTest : public DongfuTest {
protected:
    void SetUp() override {
        DongfuTest::SetUp();
        lightmvc::Context::getInsance().mediatorMap().map<view::BaoguoWindow, view::MDI_BaoguoWindow>();
        view::installQiyuanWindows();
        view::installZuoqiWindows();
        view::WindowLinks::add<view::TiliWindow>("TiliWindow");
        enterHome();
        // Counted after entering home, so the requests sent on the way in are left out; a size
        // still equal to base means the test has sent nothing.
        base = exchanges->size();
        // The type decides the group a row is listed in, and the tag decides what using the item
        // does. Only 1001, 4001 and 5101 have a sale price.
        Tables::loadRows(
            "item",
            {itemRow(1001, "经验丹", "daoju", "exp", R"({"exp":500})", 50),
             itemRow(1002, "体力药水", "daoju", "tili", R"({"tili":30})"),
             itemRow(1003, "军旗", "daoju", "qizhi", R"({"qizhi":5})"),
             itemRow(1004, "洗练石", "daoju", "xilian"), itemRow(1005, "进化丹", "daoju", "jinhua"),
             itemRow(1006, "祈愿石", "daoju", "qiyuan"), itemRow(1007, "红唇", "daoju", "hongchun"),
             itemRow(1008, "金宝箱", "daoju", "box"), itemRow(1011, "金钥匙", "daoju", "yaoshi"),
             itemRow(1101, "新手礼包", "libao", "libao"), itemRow(1201, "神秘礼包", "libao", "shenmilibao"),
             itemRow(3101, "兽魂丹", "cailiao", "shouhun"),
             itemRow(4001, "玄铁", "cailiao", "cailiao", "", 100),
             itemRow(4101, "装备图谱", "cailiao", "zhuangbeishu"),
             itemRow(5001, "丝绸", "daoju", "shouji_suipian"),
             itemRow(5101, "古玩", "daoju", "qiyu", "", 1000)});
        Tables::loadRows("libao", {{{"id", "1101"},
                                    {"name", "新手礼包"},
                                    {"bonus_money", "10000"},
                                    {"bouns_cash", "50"},
                                    {"bouns_item_id", "1001"},
                                    {"bouns_item_num", "5"},
                                    {"bouns_kapai_id", "301"},
                                    {"bouns_kapai_num", "1"},
                                    {"bouns_pet_id", "2"}}});
        // The three lists run in parallel, and a draw names a position counted from 0: position 0
        // is two of item 1005, 1 is one card 301, 2 is 100 cash (its id is 0) and 3 is one mount
        // 2.
        Tables::loadRows("huodong_shenmibaoxiang", {{{"id", "1201"},
                                                     {"drop_type_list", R"(["item","card","cash","pet"])"},
                                                     {"drop_id_list", "[1005,301,0,2]"},
                                                     {"drop_num_list", "[2,1,100,1]"}}});
        // The constants the shell loaded, and the wish window's level.
        std::vector<Tables::TableRow> constants;
        for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
            constants.push_back({{"id", c->id}, {"value", std::to_string(c->value)}});
        // Sets the level from which the wish window opens; the same 20 turns up in the refusal
        // text "祈愿20级开启".
        constants.push_back({{"id", "qiyuan_lv"}, {"value", "20"}});
        Tables::loadRows("const", constants);
        Tables::loadRows("pet", {{{"id", "1"}, {"name", "赤兔"}}});
        Tables::loadRows("pet_upgrade", {{{"id", "1"}}});
        // The numbered places are filled in order. For a sale of five 4001 at 100 each, {0} is the
        // name, {1} is 5, {2} is the total 500 and {3} is the word from the "money" row.
        Tables::loadRows("language", {{{"id", "出售道具"}, {"value", "出售{0}x{1}，获得{2}{3}？"}},
                                      {{"id", "出售成功"}, {"value", "出售成功，获得{0}{1}"}},
                                      {{"id", "经验丹使用"}, {"value", "获得经验{0}"}},
                                      {{"id", "money"}, {"value", "铜钱"}},
                                      {{"id", "祈愿功能等级提示"}, {"value", "祈愿{0}级开启"}}});
    }

    // The bag holds these counts (0 removes the item).
    void holds(const std::vector<std::pair<int, int>>& counts) {
        // Only the listed ids change and the others keep their counts: with eight items held,
        // sending just 1005 with 4 leaves eight rows.
        msg::VossaS2CProto reply;
        auto& items = reply.items.emplace();
        for (const auto& [xid, num] : counts) {
            msg::ItemS2C held;
            held.xid = xid;
            held.num = num;
            items.push_back(held);
        }
        storeReply(reply);
        frames(1);
    }
    std::shared_ptr<view::BaoguoWindow> openBag() {
        auto window = ui::WindowManager::getWindowByClass<view::BaoguoWindow>();
        window->open();
        frames(30);
        return window;
    }
    // Null once the bag is closed, so the tests also use it to check whether the bag is open.
    // row() goes through it unchecked and needs an open bag.
    static std::shared_ptr<view::BaoguoWindow> bag() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::BaoguoWindow>();
    }
    // The cast gives null when there is no bag row at that index; names() skips such a row and
    // then returns fewer than n names.
    static std::shared_ptr<view::BaoguoItem> row(int i) {
        return std::dynamic_pointer_cast<view::BaoguoItem>(bag()->scroller()->getRealyItemByIndex(i));
    }
    // The names of the rows shown from the top.
    static std::vector<std::string> names(int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i)
            if (auto r = row(i)) shown.push_back(r->nameText()->text());
        return shown;
    }
    static std::shared_ptr<models::ItemData> held(int xid) {
        return lightmvc::Context::getInjectInstance<models::ItemModel>()->getItemDataByXid(xid);
    }
    // Null without an alert and also for an alert of another class, so a test asserts it before
    // reading the text or tapping a button.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    }
    // The last request's handler and its first item entry.
    std::tuple<std::string, int, int> lastRequest() const {
        // No request at all gives an empty handler name, and a request without items gives its
        // handler with two zeros, so comparing the tuple fails cleanly instead of reading past the
        // end.
        if (exchanges->size() == 0) return {"", 0, 0};
        const auto request = exchanges->request(exchanges->size() - 1);
        if (request.items.empty()) return {request.req, 0, 0};
        return {request.req, request.items.front().xid, request.items.front().num};
    }
    // The reward rows of the open reward window; none without one.
    static models::RewardRows rewardRows() {
        auto reward = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
        if (!reward) return {};
        // The cast needs exactly this shared pointer type. A missing window, another payload and a
        // null bundle all come back as no rows, so an empty result does not tell them apart.
        const auto* bundle =
            std::any_cast<std::shared_ptr<models::RewardsPackDataNew>>(&reward->_params.value());
        return bundle && *bundle ? (*bundle)->createItemDatas() : models::RewardRows{};
    }
    // Answers the last request with success; `fill` adds parts.
    void succeed(const std::function<void(msg::VossaS2CProto&)>& fill = {}) {
        // The result code 1 stands for success, and only the newest request is answered, so call
        // this right after the request it is meant for.
        answer(exchanges->size() - 1, 1, fill);
    }

    // How many of the bag's three requests went out.
    std::size_t bagRequests() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < exchanges->size(); ++i) {
            const std::string req = exchanges->request(i).req;
            // Each comparison adds 0 or 1. The names must be spelled just as the requests carry
            // them, "ItemUseHandelr" included, or the count would stay at 0 and the checks for no
            // request would pass for nothing.
            n += req == "ItemSellHandler" || req == "ItemUseHandelr" || req == "OpenShenmiBonusHandler";
        }
        return n;
    }

    std::size_t base = 0;
};

TEST_F(BaoguoWindowTest, RowsFollowTheBagListAndRefillKeepingTheScroll) {
    holds({{1001, 3}, {1101, 2}, {4001, 5}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}});
    openBag();
    // Gift packs, props, materials; higher id first within a type.
    const std::vector<std::string> top = {"新手礼包 x2", "祈愿石 x1", "进化丹 x1", "洗练石 x1"};
    // The counts were stored in another order, so this order comes from the list itself: the pack
    // 1101 leads, then the props run down from 1006, and the material 4001 comes last.
    EXPECT_EQ(names(4), top);
    EXPECT_EQ(row(0)->descText()->text(), "新手礼包的说明");
    EXPECT_TRUE(row(0)->sellButton()->isEnabled());
    EXPECT_TRUE(row(0)->useButton()->isEnabled());
    // A row is not selectable: with enable() false, setSelected(true) leaves it unselected.
    EXPECT_FALSE(row(0)->enable());
    row(0)->setSelected(true);
    EXPECT_FALSE(row(0)->selected());

    // Moves the list off its start first; a refill that went back to the top would otherwise go
    // unnoticed.
    bag()->scroller()->setContainerDirection(-150);
    holds({{1005, 4}});
    EXPECT_EQ(bag()->scroller()->containerDirection(), -150);
    EXPECT_EQ(names(3)[2], "进化丹 x4");
    EXPECT_EQ(bag()->scroller()->gridView()->length(), 8);
}

TEST_F(BaoguoWindowTest, ASaleConfirmsTheTotalSendsTheWholeStackAndReportsIt) {
    holds({{4001, 5}});
    openBag();
    // The first round cancels the alert and must send nothing; the second confirms it and must
    // send all five at once.
    tap(*row(0)->sellButton()->container());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "出售玄铁x5，获得500铜钱？");
    tap(*alert()->cancelButton()->container());
    EXPECT_EQ(exchanges->size(), base);

    tap(*row(0)->sellButton()->container());
    tap(*alert()->_btn_queding->container());
    EXPECT_EQ(lastRequest(), std::make_tuple(std::string("ItemSellHandler"), 4001, 5));
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::ItemModel>()->cacheItem->xid, 4001);
    // The same reply takes the count to 0, yet the report still has to name the full price, 5 x
    // 100 = 500.
    succeed([](msg::VossaS2CProto& r) {
        msg::ItemS2C gone;
        gone.xid = 4001;
        gone.num = 0;
        r.items = std::vector<msg::ItemS2C>{gone};
    });
    EXPECT_EQ(lastFlow(), "出售成功，获得500铜钱");
    // The last stack sold: the window stays open with an empty list.
    ASSERT_TRUE(bag());
    EXPECT_EQ(bag()->scroller()->gridView()->length(), 0);
}

TEST_F(BaoguoWindowTest, PillsAndPacksSendTheWholeCountAndReportEveryOneUsed) {
    holds({{1001, 3}, {1101, 2}, {1201, 4}});
    openBag();
    struct Case {
        int xid;
        const char* handler;
        int sent;
    };
    // No answer is given in this loop, so the held counts stay as stored. The pill and the gift
    // pack go out with their whole counts, 3 and 2, while the mystery pack sends 1 of the 4 held.
    for (const Case& c : {Case{1001, "ItemUseHandelr", 3}, Case{1101, "ItemUseHandelr", 2},
                          Case{1201, "OpenShenmiBonusHandler", 1}}) {
        SCOPED_TRACE(c.xid);
        view::MDI_BaoguoWindow::use(held(c.xid));
        EXPECT_EQ(lastRequest(), std::make_tuple(std::string(c.handler), c.xid, c.sent));
    }

    // Three pills: the experience of three.
    net::C2SEmitter::useItem(1001, 3);
    // This request came from the emitter and not from the bag, and is reported all the same: 3
    // pills x 500 experience = 1500.
    succeed();
    EXPECT_EQ(lastFlow(), "获得经验1500");

    // Two packs: every kind twice over.
    net::C2SEmitter::useItem(1101, 2);
    succeed();
    const models::RewardRows rows = rewardRows();
    ASSERT_EQ(rows.size(), 5u);
    // Each amount is the pack's own times two, such as 10000 money to 20000 and 5 pills to 10.
    // Money comes before cash here, unlike in the one-click reward merge, and both carry the id 0.
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"money", 0, 20000}, {"cash", 0, 100}, {"item", 1001, 10}, {"card", 301, 2}, {"pet", 2, 2}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::make_tuple(rows[i].key, rows[i].xid, rows[i].num), expected[i]) << i;
}

TEST_F(BaoguoWindowTest, AMysteryPackShowsTheDrawnRewardsInTheirOrderOrNothing) {
    holds({{1201, 1}});
    openBag();
    struct Case {
        const char* drawn;
        std::vector<std::tuple<std::string, int, int>> rows;
    };
    // The draw "[2,0,2]" picks cash, item 1005 and cash again. The repeated cash stays as two rows
    // of 100 and is not summed, and text that is not JSON gives no rows.
    const Case cases[] = {
        {"[2,0,2]", {{"cash", 0, 100}, {"item", 1005, 2}, {"cash", 0, 100}}},
        {"", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        // Closes the window of the previous case, or rewardRows() could read its rows again and a
        // case that shows nothing would fail.
        ui::WindowManager::closeWindowByClass<view::CommonRewardWindow>();
        net::C2SEmitter::useShenmiLibao(1201, 1);
        succeed([&](msg::VossaS2CProto& r) {
            msg::ExtrdataS2C extra;
            extra.rndBaoxiangReward = c.drawn;
            r.extrdata = extra;
        });
        std::vector<std::tuple<std::string, int, int>> shown;
        for (const auto& reward : rewardRows()) shown.emplace_back(reward.key, reward.xid, reward.num);
        EXPECT_EQ(shown, c.rows);
    }
}

TEST_F(BaoguoWindowTest, ReportsComeOnlyWhileOpenAndOnlyForItemsWithARow) {
    holds({{1001, 3}, {1002, 2}});
    // Closed: nothing is reported.
    net::C2SEmitter::sellItem(1001, 2);
    succeed();
    EXPECT_EQ(lastFlow(), "");

    openBag();
    // Each entry is silent for its own reason: 9999 has no item row, a potion has no experience or
    // pack to report, and a buy is not one of the three handlers that the bag listens for.
    const struct {
        const char* name;
        std::function<void()> send;
    } silent[] = {
        {"an id without an item row", [] { net::C2SEmitter::sellItem(9999, 1); }},
        {"a stamina potion used elsewhere", [] { net::C2SEmitter::useItem(1002, 1); }},
        {"a buy", [] { net::C2SEmitter::buyItem(1001); }},
    };
    for (const auto& c : silent) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a text left by an earlier one cannot be taken for a report of
        // this one.
        flows->texts.clear();
        c.send();
        succeed();
        EXPECT_TRUE(flows->texts.empty());
        EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
    }
    // A refused sale reports nothing here.
    flows->texts.clear();
    net::C2SEmitter::sellItem(1001, 2);
    answer(exchanges->size() - 1, -5);
    // Other texts may appear on a refusal, so only the sale's success text is ruled out.
    for (const auto& text : flows->texts) EXPECT_EQ(text.find("出售成功"), std::string::npos);
}

TEST_F(BaoguoWindowTest, UsesByTagStackWindowsJumpScenesOrExplain) {
    holds({{1002, 1},
           {1003, 1},
           {1004, 1},
           {1005, 1},
           {1006, 1},
           {1007, 1},
           {1008, 1},
           {1011, 1},
           {3101, 1},
           {4001, 1},
           {4101, 1},
           {5001, 1},
           {5101, 1}});
    // The pointer argument only carries the window type, which decltype recovers; it is null and
    // never dereferenced. The result is a check to be run later, after the use.
    const auto isOpen = [](auto* w) {
        using W = std::remove_pointer_t<decltype(w)>;
        return [] { return ui::WindowManager::getCurrentOpenedWindowByClass<W>() != nullptr; };
    };
    struct Case {
        int xid;
        // Whether the bag stays open under what the use opened.
        bool bagStays;
        std::function<bool()> opened;
        const char* flow;
    };
    // Where a use is refused, the check is that the window stayed shut, or simply true when there
    // is no window to look for; the flow text then tells which refusal it was.
    const std::vector<Case> cases = {
        {1002, true, isOpen(static_cast<view::TiliWindow*>(nullptr)), ""},
        {1003, true, isOpen(static_cast<view::QizhiWindow*>(nullptr)), ""},
        {1008, true, isOpen(static_cast<view::BaibaoxiangWindow*>(nullptr)), ""},
        {1007, true, [] { return view::WindowLinks::isOpen("LiaotianWindow"); }, ""},
        {4001, false, [] { return view::WindowLinks::isOpen("DazaoWindow"); }, ""},
        {4101, false, [] { return view::WindowLinks::isOpen("DazaoWindow"); }, ""},
        {1005, false, [this] { return openScenes() == Scenes::MeirenSceneWindow; }, ""},
        {3101, true, [] { return !view::WindowLinks::isOpen("ZuoqiLevelUpWindow"); },
         "目前没有坐骑，无法使用"},
        {1006, true, [] { return !view::WindowLinks::isOpen("QiyuanWindow"); }, "祈愿20级开启"},
        {1004, true, [] { return true; }, "目前没有装备"},
        {5101, true, [] { return true; }, "该物品只能出售"},
        {1011, true, [] { return true; }, "道具不能使用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xid);
        // A case may have left for another scene, as 1005 does, so each one starts again from the
        // home scene with a newly opened bag.
        jump("Label_DongfuScene");
        openBag();
        flows->texts.clear();
        view::MDI_BaoguoWindow::use(held(c.xid));
        frames(1);
        // The count covers the whole test so far, so none of the cases up to here may have sold,
        // used or opened anything through a request.
        EXPECT_EQ(bagRequests(), 0u);
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(bag() != nullptr, c.bagStays);
        EXPECT_EQ(lastFlow(), c.flow);
        ui::WindowManager::closeAllWindow();
        frames(1);
    }

    // An item no longer held sends nothing.
    openBag();
    // The item is fetched before its count drops to 0, as by a caller still holding an old
    // pointer. use() must then send nothing and open no stamina window.
    auto gone = held(1002);
    holds({{1002, 0}});
    view::MDI_BaoguoWindow::use(gone);
    EXPECT_EQ(bagRequests(), 0u);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::TiliWindow>());
}

TEST_F(BaoguoWindowTest, AMountAndTheWishLevelOpenTheirWindows) {
    msg::VossaS2CProto reply;
    msg::PetS2C pet;
    // Points at the mount row 1 loaded in SetUp(). With a mount owned, item 3101 opens the
    // level-up window instead of giving the "no mount" text.
    pet.xid = 1;
    pet.id = 1;
    pet.level = 1;
    pet.modifyType = 0;
    reply.pets = std::vector<msg::PetS2C>{pet};
    storeReply(reply);
    msg::UserS2C player = shellPlayer();
    // Exactly the level set as qiyuan_lv, which shows that the limit itself is already enough to
    // open the wish window.
    player.userLevel = 20;
    playerReply(player);
    holds({{3101, 1}, {1006, 1}});
    openBag();
    view::MDI_BaoguoWindow::use(held(3101));
    frames(1);
    EXPECT_TRUE(view::WindowLinks::isOpen("ZuoqiLevelUpWindow"));
    EXPECT_FALSE(bag()) << "the jump home closed the bag";
    ui::WindowManager::closeAllWindow();
    // The mount case closed the bag, so it is opened again; the wish window then stacks over it
    // and the bag stays open.
    openBag();
    view::MDI_BaoguoWindow::use(held(1006));
    EXPECT_TRUE(view::WindowLinks::isOpen("QiyuanWindow"));
    EXPECT_TRUE(bag());
}

}  // namespace
