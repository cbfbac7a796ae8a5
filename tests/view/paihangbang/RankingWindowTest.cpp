// The ranking window: the tab it opens on and the switches, the counter, the
// boards' rows (trophies, heads, buttons by today's record), the refusals in
// their order, the own row's hide and show, the copper reward after a
// successful worship, and what closing drops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/RankModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/paihangbang/RankingItems.h"
#include "view/paihangbang/RankingPanels.h"
#include "view/paihangbang/RankingWindow.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using WM = ui::WindowManager;
using view::MDI_Ranking;

void load(const std::string& table, std::vector<xmldata::test::Row> rows) {
    xmldata::XMLDataManager::parseXml(xmldata::test::FixtureTable(std::move(rows)), table);
}

// Builds a day's record. Each list is a JSON array, kept as text, of the user ids already
// worshipped or despised on one board, and "[]" means none. A hide value of 1 marks the player as
// hidden on the ranking.
msg::RankoptS2C record(std::string level = "[]", std::string tuhao = "[]", std::string bishi = "[]",
                       std::int32_t hide = 0) {
    msg::RankoptS2C o;
    o.levelChongbai = std::move(level);
    o.leitaiChongbai = "[]";
    o.tuhaoChongbai = std::move(tuhao);
    o.lianshenChongbai = "[]";
    o.tuhaoBishi = std::move(bishi);
    o.isHide = hide;
    return o;
}

// The level follows from the rank, 40 - rank, so rank 1 shows 39. The name holds markup that the
// row has to show as plain characters.
msg::DengjirankS2C levelEntry(std::int32_t uid, std::int32_t rank, std::string kapais = "{}") {
    msg::DengjirankS2C e;
    e.uid = uid;
    e.userName = "<b>玩家" + std::to_string(uid) + "</b>";
    e.userLevel = 40 - rank;
    e.kapais = std::move(kapais);
    e.rank = rank;
    e.chongbaiCount = 7;
    return e;
}

// The worship count 1, the despise count 2 and the vip level 3 all differ, so a value shown in the
// wrong place would be noticed.
msg::TuhaorankS2C tuhaoEntry(std::int32_t uid, std::int32_t rank) {
    msg::TuhaorankS2C e;
    e.uid = uid;
    e.userName = "土豪" + std::to_string(uid);
    e.userLevel = 30;
    e.kapais = "{}";
    e.rank = rank;
    e.chongbaiCount = 1;
    e.bishiCount = 2;
    e.vipLevel = 3;
    return e;
}

// Runs the window with its mediator and the rank model inside the main shell, while the fake
// exchanges collect the requests. Server data comes in either through answer(), as a reply, or
// through store(), straight into the game's data.
class RankingWindowTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        // Static state outlives a single test, so it is cleared before this one stores its own
        // address.
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        std::vector<xmldata::test::Row> cards;
        // Only these three cards have rows; a test that needs a card without one uses another id.
        for (const int id : {101, 102, 201})
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "卡" + std::to_string(id)},
                             {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "touxiangkuang_1"}});
        load("kapai", std::move(cards));
        load("language", {{{"id", "今日操作次数"}, {"value", "今日操作次数："}}});
        cap(10);
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::RankModel>();
        context.mediatorMap().map<view::RankingWindow, MDI_Ranking>();
        // The player's own id, kept as text. The recharge row whose uid is 10001 counts as the own
        // row and gets the hide and show buttons.
        global::KWBaseData::userId = "10001";
        enterGame();
        frames(5);
    }
    void TearDown() override {
        global::KWBaseData::userId.reset();
        // The model is looked up through the context, so this comes before the shell is taken
        // down. The null check covers a context that has no model.
        if (auto* model = lightmvc::Context::getInjectInstance<models::RankModel>()) model->destory();
        MainShellTest::TearDown();
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
    }
    // Sets the daily limit of ranking operations, stored as text like other constants. 0 means no
    // limit is configured, and the counter then stays empty.
    static void cap(int n) { setConstant("paihangbang_cishu", std::to_string(n)); }
    static models::RankModel& model() { return *lightmvc::Context::getInjectInstance<models::RankModel>(); }
    static MDI_Ranking* mediator() { return lightmvc::Context::getInjectInstance<MDI_Ranking>(); }
    // Puts data in as if it had arrived without any request, so the window can only learn of it
    // through its listeners.
    static void store(const msg::VossaS2CProto& r) { gamevo::GameVOManager::getInstance().setMessage(r); }
    static void storeRecord(msg::RankoptS2C o) {
        msg::VossaS2CProto r;
        r.rankopt = std::move(o);
        store(r);
    }
    std::shared_ptr<view::RankingWindow> open(ui::WindowParams params = {}) {
        auto window = WM::getWindowByClass<view::RankingWindow>(std::move(params));
        window->open();
        frames(2);
        return window;
    }
    // Names come in sending order, so back() is the latest request.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Answers the latest request with the code and the parts.
    void answer(msg::VossaS2CProto parts, std::int32_t code = 1) {
        // At least one request must have been sent, since size() - 1 has no valid result for an
        // empty list.
        const std::size_t i = exchanges->size() - 1;
        // Takes only the code, error and time fields from the standard reply to this request; the
        // data parts stay as the caller filled them.
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        parts.retCode = r.retCode;
        parts.rce = r.rce;
        parts.timeStamp = r.timeStamp;
        exchanges->reply(i, parts);
        frames(1);
    }
    // Looks the row up anew on each call, as a reply may have rebuilt the list. Gives null without
    // a mediator, panel or list, and also when the row is of another class.
    template <class Row>
    std::shared_ptr<Row> row(int index) const {
        const auto* m = mediator();
        if (!m || !m->panel() || !m->panel()->list()) return nullptr;
        return std::dynamic_pointer_cast<Row>(m->panel()->list()->getRealyItemByIndex(index));
    }
    // Null means that no reward window is open.
    std::shared_ptr<view::CommonRewardWindow> reward() const {
        return WM::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

// Opens the window with different parameters and checks the first tab and its one request, then
// switches tabs in an open window.
TEST_F(RankingWindowTest, OpensOnTheParametersBoardAndSwitchesTabsAskingAgain) {
    storeRecord(record("[1,2]", "[3]"));
    struct Case {
        ui::WindowParams params;
        int tab;
        const char* request;
    };
    // 4 and 3 choose a board of their own, while 2 and a missing parameter both lead to the level
    // board.
    const Case cases[] = {
        {{}, MDI_Ranking::Label_Dengji, "GetLevelHonorListHandler"},
        {ui::WindowParams::whole(4), MDI_Ranking::Label_Tuhao, "GetPayHonorListHandler"},
        {ui::WindowParams::whole(3), MDI_Ranking::Label_Liansheng, "GetLianshengHonorListHandler"},
        {ui::WindowParams::whole(2), MDI_Ranking::Label_Dengji, "GetLevelHonorListHandler"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const std::size_t before = exchanges->size();
        auto window = open(c.params);
        ASSERT_TRUE(mediator());
        EXPECT_EQ(mediator()->currentTab(), c.tab);
        // Opening sends exactly one request, for the chosen board only.
        ASSERT_EQ(exchanges->size(), before + 1);
        EXPECT_EQ(exchanges->request(before).req, c.request);
        EXPECT_EQ(window->_fnt_desc->text(), "今日操作次数：");
        // The counter covers the whole record, whatever tab is open: two ids in one list and one
        // in another make 3 of 10.
        EXPECT_EQ(window->_fnt_cishu->text(), "3/10");
        EXPECT_TRUE(window->uiStatus() && !window->uiStatus()->s && window->uiStatus()->t &&
                    !window->uiStatus()->u);
        const bool levelSelected = c.tab == MDI_Ranking::Label_Dengji;
        EXPECT_EQ(window->_btn_dengjibang->isSelected(), levelSelected);
        window->close();
        frames(1);
    }

    auto window = open();
    // Holding the panel keeps it alive after the switch, so its cleared material can still be
    // checked.
    const auto first = mediator()->panel();
    tap(*window->_btn_xiongbabang->container());
    EXPECT_EQ(mediator()->currentTab(), MDI_Ranking::Label_Xiongba);
    EXPECT_NE(mediator()->panel(), first);
    EXPECT_FALSE(first->material()) << "the dropped panel is cleared";
    EXPECT_EQ(sent().back(), "GetLeitaiHonorListHandler");
    const std::size_t before = exchanges->size();
    tap(*window->_btn_xiongbabang->container());
    EXPECT_EQ(exchanges->size(), before) << "the selected tab does nothing";
    // Going back to a board seen before asks the server again instead of using the earlier answer.
    tap(*window->_btn_dengjibang->container());
    EXPECT_EQ(sent().back(), "GetLevelHonorListHandler");
}

// Follows the counter from an empty record to a reply, then opens the window again without a
// limit.
TEST_F(RankingWindowTest, TheCounterFollowsTheRecordAndIsEmptyWithoutACap) {
    storeRecord(record());
    auto window = open();
    EXPECT_EQ(window->_fnt_cishu->text(), "0/10");
    msg::VossaS2CProto r;
    r.rankopt = record("[5]", "[5]", "[6]");
    answer(r);
    // Each list entry counts as one operation: id 5 stands in two lists and counts twice, and the
    // despised id 6 adds the third.
    EXPECT_EQ(window->_fnt_cishu->text(), "3/10");
    window->close();
    frames(1);
    // The limit changes while the window is closed, and the new opening shows no text at all
    // instead of a count over 0.
    cap(0);
    window = open();
    EXPECT_EQ(window->_fnt_cishu->text(), "");
}

// Fills the level board once, checks what the rows show, then changes the record under them to
// find the order of the refusals.
TEST_F(RankingWindowTest, LevelRowsShowTrophiesHeadsAndTheWorshipStateAndRefuseInOrder) {
    storeRecord(record("[11]"));
    auto window = open();
    msg::VossaS2CProto r;
    // The entries arrive as ranks 4, 1, 2, 3, so the row indexes used below also show that the
    // list is sorted by rank.
    r.dengjiranks = {levelEntry(14, 4), levelEntry(11, 1, R"({"1":101,"2":102,"3":201})"), levelEntry(12, 2),
                     levelEntry(13, 3, R"({"1":999,"2":101})")};
    answer(r);
    const auto first = row<view::Item_DengjiPanel>(0);
    const auto fourth = row<view::Item_DengjiPanel>(3);
    ASSERT_TRUE(first && fourth);
    EXPECT_EQ(first->userId(), 11);
    EXPECT_EQ(first->mingciText()->text(), "1");
    EXPECT_EQ(first->nameText()->text(), "<b>玩家11</b>");
    EXPECT_EQ(first->chongbaiText()->text(), "7");
    EXPECT_EQ(first->figureText()->text(), "39");
    EXPECT_TRUE(first->jiangbei()->child());
    // Rank 4 gets no trophy, while its row is otherwise filled like the others.
    EXPECT_FALSE(fourth->jiangbei()->child());
    // Three cards fill the first three of the five places; the last two stay empty.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<bool>(first->head(i)->child()), i < 3) << i;
    // A card without its row leaves its place empty; the next id takes the next place.
    const auto third = row<view::Item_DengjiPanel>(2);
    EXPECT_FALSE(third->head(0)->child());
    EXPECT_FALSE(first->chongbaiButton()->isEnabled());
    EXPECT_TRUE(fourth->chongbaiButton()->isEnabled());

    // Done today, then the cap, then the request; a disabled button answers too.
    const auto second = row<view::Item_DengjiPanel>(1);
    const std::size_t before = exchanges->size();
    tap(*first->chongbaiButton()->container());
    EXPECT_EQ(flows->texts.back(), "今日已经崇拜过了");
    // Ten ids reach the limit of 10. User 11 is among them and user 12 is not, so the two rows
    // have to give different reasons.
    storeRecord(record("[11,1,2,3,4,5,6,7,8,9]"));
    frames(1);
    tap(*second->chongbaiButton()->container());
    EXPECT_EQ(flows->texts.back(), "已达今日最大排行榜操作次数");
    // Both reasons hold for this row, and the text shows that being done today is checked before
    // the limit.
    tap(*first->chongbaiButton()->container());
    EXPECT_EQ(flows->texts.back(), "今日已经崇拜过了");
    EXPECT_EQ(exchanges->size(), before);
    // Back to one operation, so user 12 passes both checks and the next tap sends.
    storeRecord(record("[11]"));
    frames(1);
    tap(*second->chongbaiButton()->container());
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "ChongbaiLevelHonorHandler");
    // The request carries the uid of the tapped row, not its rank or index.
    EXPECT_EQ(exchanges->request(before).cb->userId.value(), 12);
}

// Worships the same row twice, first with a code that is not positive and then with one that is.
TEST_F(RankingWindowTest, APositiveWorshipReplyOpensTheConstantsCopperAndOthersNone) {
    storeRecord(record());
    auto window = open();
    msg::VossaS2CProto board;
    board.dengjiranks = {levelEntry(11, 1)};
    answer(board);
    const auto first = row<view::Item_DengjiPanel>(0);
    ASSERT_TRUE(first);
    tap(*first->chongbaiButton()->container());
    // Code 0 brings no reward and no new record, so the button stays enabled and the same row can
    // be tapped again.
    answer({}, 0);
    EXPECT_FALSE(reward());
    tap(*first->chongbaiButton()->container());
    msg::VossaS2CProto done;
    done.rankopt = record("[11]");
    // Code 2 shows that a positive code other than 1 counts as success too.
    answer(done, 2);
    ASSERT_TRUE(reward());
    const auto* pack =
        reward()->_params.get<std::shared_ptr<models::RewardsPackData>>(ui::WindowParams::DATA);
    // The first check is for the parameter being there, the second for the pack it holds.
    ASSERT_TRUE(pack && *pack);
    // The reply carries no amount, so the copper cannot have come from the server's answer.
    EXPECT_EQ((*pack)->bonus_money, 1000);
    // The row follows the record through the model's signal.
    EXPECT_FALSE(row<view::Item_DengjiPanel>(0)->chongbaiButton()->isEnabled());
    EXPECT_EQ(window->_fnt_cishu->text(), "1/10");
}

// Puts a foreign row and the own row side by side on the recharge board, then hides the player
// through a reply.
TEST_F(RankingWindowTest, RechargeRowsDespiseAndTheOwnRowsHideAndShow) {
    // Only the despise list names user 20, so that row's despise button is off while its worship
    // button stays on.
    storeRecord(record("[]", "[]", "[20]"));
    auto window = open(ui::WindowParams::whole(4));
    msg::VossaS2CProto r;
    r.tuhaoranks = {tuhaoEntry(20, 1), tuhaoEntry(10001, 2)};
    answer(r);
    const auto other = row<view::Item_TuhaoPanel>(0);
    const auto own = row<view::Item_TuhaoPanel>(1);
    ASSERT_TRUE(other && own);
    EXPECT_FALSE(other->yincangButton()->visible());
    EXPECT_FALSE(other->xianshiButton()->visible());
    EXPECT_TRUE(own->yincangButton()->visible());
    EXPECT_FALSE(own->xianshiButton()->visible());
    EXPECT_FALSE(other->bishiButton()->isEnabled());
    EXPECT_TRUE(other->chongbaiButton()->isEnabled());
    EXPECT_EQ(other->bishiText()->text(), "2");
    EXPECT_TRUE(other->vip()->child());

    const std::size_t before = exchanges->size();
    tap(*other->bishiButton()->container());
    EXPECT_EQ(flows->texts.back(), "今日已经鄙视过了");
    EXPECT_EQ(exchanges->size(), before);
    // The own row despises like any other: the server decides.
    tap(*own->bishiButton()->container());
    EXPECT_EQ(sent().back(), "BishiChongzhiHonorHandler");
    tap(*own->yincangButton()->container());
    EXPECT_EQ(sent().back(), "HideChongzhiHonorHandler");
    // Hiding concerns only the player, so unlike a worship request this one carries no target
    // part.
    EXPECT_FALSE(exchanges->request(exchanges->size() - 1).cb);
    msg::VossaS2CProto hidden;
    hidden.rankopt = record("[]", "[]", "[20]", 1);
    // answer() takes the latest request, which is the hide; the despise request sent before it
    // stays unanswered.
    answer(hidden);
    EXPECT_FALSE(reward()) << "a hide reply opens no reward";
    // The rows are fetched again, and the hide flag in the reply has swapped the two buttons on
    // the own row.
    EXPECT_FALSE(row<view::Item_TuhaoPanel>(1)->yincangButton()->visible());
    EXPECT_TRUE(row<view::Item_TuhaoPanel>(1)->xianshiButton()->visible());
    const std::size_t sentBefore = exchanges->size();
    // The hidden button still refuses when shown by hand (over the show button in its place).
    const auto ownNow = row<view::Item_TuhaoPanel>(1);
    ownNow->xianshiButton()->setVisible(false);
    ownNow->yincangButton()->setVisible(true);
    tap(*ownNow->yincangButton()->container());
    EXPECT_EQ(flows->texts.back(), "排行榜已经隐藏自己了");
    // The refusal rests on the record's hide flag and not on which button is visible, so nothing
    // is sent.
    EXPECT_EQ(exchanges->size(), sentBefore);
}

// Closes the window through its own button, then stores data that an open window would react to.
TEST_F(RankingWindowTest, ClosingDropsTheListenersTheTabsAndThePanel) {
    storeRecord(record());
    auto window = open();
    // Keeps the panel alive beyond the closing, so that what it dropped can be looked at.
    const auto panel = mediator()->panel();
    tap(*window->_btn_close->container());
    frames(1);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::RankingWindow>());
    EXPECT_FALSE(panel->material());
    const std::size_t before = exchanges->size();
    // A new record and a new level board arrive after the closing. Neither may cause a request or
    // give the dropped panel a list again.
    storeRecord(record("[1]"));
    msg::VossaS2CProto r;
    r.dengjiranks = {levelEntry(1, 1)};
    store(r);
    frames(1);
    EXPECT_EQ(exchanges->size(), before);
    EXPECT_FALSE(panel->list());
}

}  // namespace
