// The gold mines' windows: the area list, the field and its cells, the free
// and the held mine with their checks and replies, the log, and the
// listeners each window drops when it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/JinkuanglogVO.h"
#include "lightmvc/Context.h"
#include "messages/FriendMessages.h"
#include "models/JinkuangModel.h"
#include "net/C2SEmitter.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/TouxiangButton.h"
#include "view/jinkuang/JinkuangMediators.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "view/jinkuang/MinesFixture.h"
#include "xmldata/XMLDataManager.h"

namespace {

using WM = ui::WindowManager;
using Model = models::JinkuangModel;

// Walks the gold mines from the area list to a field of 25 cells to the window of one mine, with
// the log beside them. Windows are opened, buttons pressed, and the last request answered with a
// code and a filled message; then texts, open windows and requests are compared. Details of a mine
// go into the shared store before its window opens, since the window draws from there. The player
// is 10001, and 20001 to 20003 are others; mineDetail takes the mine, its holder and the holder of
// its main, with 0 for nobody.
template <class W>
std::shared_ptr<W> opened() {
    return WM::getCurrentOpenedWindowByClass<W>();
}

// Dispatches the click event straight on the button's container, with the view's name in it. No
// pointer position is involved, so the tests check visible() themselves where that matters.
void press(ui::Button& button) {
    core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string(button.view()->name()), true, true);
    button.container()->dispatchEvent(click);
}

// Null both when no alert is up and when the current one is of another class. The pointer owns
// nothing: fetch it again after an alert closes.
ui::JinggaoWindow* alert() {
    return dynamic_cast<ui::JinggaoWindow*>(WM::currentAlert);
}

void store(const std::function<void(msg::VossaS2CProto&)>& fill) {
    msg::VossaS2CProto r;
    fill(r);
    gamevo::GameVOManager::getInstance().setMessage(r);
}

class MineWindowsTest : public MinesTest {
protected:
    // Cells are numbered from 1, as the mines are. Null for a place without a cell; the field
    // window itself must be open, since it is dereferenced unchecked.
    std::shared_ptr<view::Item_JinkuangWindow> cell(int i) {
        return std::dynamic_pointer_cast<view::Item_JinkuangWindow>(
            opened<view::JinkuangWindow>()->place(i)->child());
    }
    // The field of area 2, answered with the holders.
    std::shared_ptr<view::JinkuangWindow> openField(std::vector<msg::XitongkuangS2C> holders) {
        WM::getWindowByClass<view::JinkuangWindow>(ui::WindowParams::whole(Model::getJinkuangrukouList()[1]))
            ->open();
        frames(2);
        answerLast(1, [&](msg::VossaS2CProto& r) {
            // An empty field is announced by the flag xitongkuangNull; a plain empty list is not
            // sent in its place.
            if (holders.empty())
                r.extrdata.emplace().xitongkuangNull = 1;
            else
                r.xitongkuangs = holders;
        });
        return opened<view::JinkuangWindow>();
    }
    // The detail of the mine merged, as the tap's reply gives it, then its window opened.
    template <class W>
    std::shared_ptr<W> openMine(const msg::XitongkuangpersonS2C& detail, std::int32_t code = 1) {
        // Store first, then open: the window draws from the stored detail. The code travels as its
        // parameter and can change what its buttons do, as 3003 does for an assistant.
        store([&](msg::VossaS2CProto& r) { r.xitongkuangperson = detail; });
        WM::getWindowByClass<W>(ui::WindowParams::whole(code))->open();
        frames(2);
        return opened<W>();
    }
};

TEST_F(MineWindowsTest, TheAreaListAsksFirstThenListsEveryAreaAndGatesTheTap) {
    enter();
    WM::getWindowByClass<view::JinkuangRukouWindow>()->open();
    frames(2);
    auto list = opened<view::JinkuangRukouWindow>();
    ASSERT_TRUE(list);
    // Until the reply arrives the list has no status and no rows, and the mediator has no item to
    // offer for entering.
    EXPECT_FALSE(list->uiStatus());
    EXPECT_EQ(sent(), std::vector<std::string>{"GetUserKuangHandler"});
    EXPECT_FALSE(list->scroller()->getRealyItemByIndex(0));
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_JinkuangRukou>();
    ASSERT_TRUE(mediator);
    EXPECT_FALSE(mediator->getCouldJinruItem());
    answerLast(1, [](msg::VossaS2CProto& r) { r.jinkuang.emplace().lastLeitaiRank = 120; });
    frames(2);
    EXPECT_EQ(list->rankText()->text(), "第120名");
    // At rank 120 area 1 refuses, so the item that can be entered is area 2.
    const auto open = mediator->getCouldJinruItem();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->area()->id, 2);
    EXPECT_EQ(open->nameText()->text(), "乙区");
    EXPECT_EQ(mediator->getJinkuangGuizeBtn(), list->guizeButton());

    auto closed =
        std::dynamic_pointer_cast<view::Item_JinkuangRukou>(list->scroller()->getRealyItemByIndex(0));
    ASSERT_TRUE(closed);
    // The guide is told of the tap although the rank then refuses it, and the list stays open.
    tap(*closed);
    EXPECT_EQ(guideClicks, std::vector<std::string>{"itemrukou"});
    EXPECT_EQ(lastFlow(), "擂台排名不符合条件");
    EXPECT_TRUE(opened<view::JinkuangRukouWindow>());

    press(*list->guizeButton());
    frames(2);
    auto rules = opened<view::JinkuangGuizeWindow>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->infoText()->text(), "金矿规则详细说明");
    press(*rules->closeButton());
    frames(2);
    EXPECT_EQ(guideClicks, (std::vector<std::string>{"itemrukou", "btn_chakanguize", "btn_close"}));

    tap(*open);
    frames(2);
    EXPECT_FALSE(opened<view::JinkuangRukouWindow>());
    auto field = opened<view::JinkuangWindow>();
    ASSERT_TRUE(field);
    EXPECT_EQ(model->cacheRukouData, Model::getJinkuangrukouList()[1]);
    EXPECT_EQ(sent().back(), "GetServerKuangInfoHandler");
    EXPECT_EQ(exchanges->request(exchanges->size() - 1).serverKuang->type.value(), 2);
}

TEST_F(MineWindowsTest, WithoutARankTheTextSaysSoAndEveryAreaOpens) {
    enter();
    WM::getWindowByClass<view::JinkuangRukouWindow>()->open();
    frames(2);
    // Rank 0 means no rank and skips the gate: area 1, closed at rank 120 in the test above, opens
    // here.
    answerLast(1, [](msg::VossaS2CProto& r) { r.jinkuang.emplace().lastLeitaiRank = 0; });
    auto list = opened<view::JinkuangRukouWindow>();
    EXPECT_EQ(list->rankText()->text(), "没有擂台排名");
    auto first =
        std::dynamic_pointer_cast<view::Item_JinkuangRukou>(list->scroller()->getRealyItemByIndex(0));
    ASSERT_TRUE(first);
    tap(*first);
    frames(2);
    ASSERT_TRUE(opened<view::JinkuangWindow>());
    EXPECT_EQ(opened<view::JinkuangWindow>()->titleText()->text(), "甲区");
}

TEST_F(MineWindowsTest, TheFieldShowsTwentyFiveCellsWithHoldersMarksAndBadges) {
    enter();
    // One name carries markup to show that the cell prints it as plain characters. 10001 is the
    // player, so cell 5 gets the own mark and cell 1 does not.
    auto field = openField({mineHolder(1, "<b>别人</b>", 20001), mineHolder(5, "我", 10001)});
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->uiStatus());
    EXPECT_FALSE(field->uiStatus()->s || field->uiStatus()->t || field->uiStatus()->u);
    for (int i = 1; i <= view::JinkuangWindow::MaxNum; ++i) ASSERT_TRUE(cell(i)) << i;
    EXPECT_EQ(cell(25)->cell().xml->id, 25);  // mines 26 and 27 of the area have no cell
    EXPECT_EQ(cell(1)->nameText()->text(), "<b>别人</b>");
    EXPECT_FALSE(cell(1)->ownMark()->visible());
    EXPECT_EQ(cell(5)->nameText()->text(), "我");
    EXPECT_TRUE(cell(5)->ownMark()->visible());
    EXPECT_EQ(cell(2)->nameText()->text(), "无人占领");
    EXPECT_FALSE(cell(2)->ownMark()->visible());
    // The badge belongs to a mine with a VIP condition, such as 4, which asks for VIP 3.
    EXPECT_TRUE(cell(4)->vipBadge()->visible());
    EXPECT_FALSE(cell(5)->vipBadge()->visible());

    // A flagged-empty list after a redrawing reply: every cell free.
    press(*field->logButton());
    frames(2);
    WM::closeWindowByClass<view::JinkuangLogWindow>();
    // The newest request is the one answered, so a fresh one is sent whose reply redraws the
    // cells. Its flag must wipe the holders of mines 1 and 5 that came with the first reply.
    net::C2SEmitter::occupyKuang(6, 2);
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangNull = 1; });
    EXPECT_EQ(cell(1)->nameText()->text(), "无人占领");
    EXPECT_FALSE(cell(5)->ownMark()->visible());

    // A tap asks for the mine's detail; its reply opens the window of the code.
    tap(*cell(7));
    EXPECT_EQ(sent().back(), "GetTargetKuangInfoHandler");
    EXPECT_EQ(sentMine(exchanges->size() - 1), 7);
    // The code of the reply picks the window: KUANG_NO_PEPOLE leads to the one for a mine without
    // a holder.
    answerLast(Model::KUANG_NO_PEPOLE,
               [](msg::VossaS2CProto& r) { r.xitongkuangperson = mineDetail(7, 0, 0); });
    frames(2);
    EXPECT_TRUE(opened<view::JinkuangNoOccupiedWindow>());
}

TEST_F(MineWindowsTest, AFieldWithFewerMinesLeavesTheOtherPlacesEmpty) {
    enter();
    WM::getWindowByClass<view::JinkuangWindow>(ui::WindowParams::whole(Model::getJinkuangrukouList()[0]))
        ->open();
    frames(2);
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangNull = 1; });
    auto field = opened<view::JinkuangWindow>();
    // Mine 1 gets a cell; places 2 and 25 have no mine in area 1 and so no child.
    ASSERT_TRUE(cell(1));
    EXPECT_FALSE(field->place(2)->child());
    EXPECT_FALSE(field->place(25)->child());
}

TEST_F(MineWindowsTest, OccupyTestsTheVipLevelBeforeAndAfterTheDialogAttachOnlyAfter) {
    // VIP 2 is below the 3 that mines 3 and 4 ask for. Holding mine 9 makes the dialog about an
    // owned mine come up.
    enter(2);
    openField({mineHolder(9, "我", 10001)});
    ASSERT_TRUE(model->checkIfIhaveKuang());
    // Mine 4 asks for VIP 3: refused at once, no dialog.
    auto vipMine = openMine<view::JinkuangNoOccupiedWindow>(mineDetail(4, 0, 0), Model::KUANG_NO_PEPOLE);
    ASSERT_TRUE(vipMine);
    EXPECT_TRUE(vipMine->_btn_zhanling->visible());
    EXPECT_FALSE(vipMine->_btn_fushu->visible());
    EXPECT_FALSE(vipMine->_mc_user->visible());
    EXPECT_TRUE(vipMine->_mc_vip->visible());
    EXPECT_EQ(vipMine->_fnt_vip_limit->text(), "3");
    const std::size_t before = exchanges->size();
    press(*vipMine->_btn_zhanling);
    EXPECT_EQ(lastFlow(), "需要VIP3");
    EXPECT_FALSE(alert());
    press(*vipMine->_btn_close);
    frames(2);

    // Mine 6 asks nothing: the dialog first; the VIP level is tested again on OK.
    auto single = openMine<view::JinkuangNoOccupiedWindow>(mineDetail(6, 0, 0), Model::KUANG_NO_PEPOLE);
    EXPECT_FALSE(single->_mc_vip->visible());
    press(*single->_btn_zhanling);
    ASSERT_TRUE(alert());
    EXPECT_EQ(exchanges->size(), before);
    press(*alert()->_btn_queding);
    frames(2);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "OccupyKuangHandler");
    // A jingkuangFight of 0 in the reply is the case with the success text and a closed window.
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().jingkuangFight = 0; });
    frames(2);
    EXPECT_EQ(lastFlow(), "成功占领金矿");
    EXPECT_FALSE(opened<view::JinkuangNoOccupiedWindow>());

    // Assistant 3 asks for VIP 3: its attach shows the dialog, then the refusal.
    auto assistant =
        openMine<view::JinkuangNoOccupiedWindow>(mineDetail(3, 0, 20002), Model::KUANG_NO_PEPOLE);
    EXPECT_TRUE(assistant->_btn_fushu->visible());
    EXPECT_FALSE(assistant->_btn_zhanling->visible());
    EXPECT_TRUE(assistant->_mc_user->visible());
    EXPECT_EQ(assistant->_fnt_user_name->text(), "<i>大哥</i>");
    press(*assistant->_btn_fushu);
    ASSERT_TRUE(alert());
    // Texts are cleared so that the refusal found next must come from the OK. The last request is
    // still the earlier occupation: the attach itself was not sent.
    flows->texts.clear();
    press(*alert()->_btn_queding);
    frames(2);
    EXPECT_EQ(lastFlow(), "需要VIP3");
    EXPECT_EQ(sent().back(), "OccupyKuangHandler");
}

TEST_F(MineWindowsTest, TheAttachRepliesCloseOrKeepTheWindowAndAFriendHidesTheButton) {
    enter(1);
    // With no mine held there is no dialog, so the attach goes out on the press.
    openField({});
    struct Case {
        std::int32_t code;
        const char* text;
        bool stays;
    };
    // Success and 3007 close the window, the other four codes keep it. It is closed by hand after
    // each round so that the next one opens afresh.
    for (const Case c :
         {Case{1, "附属成功", false}, Case{3007, "不能附属自己", false},
          Case{3006, "主矿没人，不能附属", true}, Case{3008, "矿主不是你的好友，不能附属", true},
          Case{3009, "你不是矿主的好友，不能附属", true}, Case{3010, "附属已经有人了,不能附属", true}}) {
        SCOPED_TRACE(c.code);
        auto window =
            openMine<view::JinkuangNoOccupiedWindow>(mineDetail(2, 0, 20002), Model::KUANG_NO_PEPOLE);
        ASSERT_TRUE(window);
        press(*window->_btn_fushu);
        EXPECT_EQ(sent().back(), "FushuKuangHandler");
        answerLast(c.code);
        frames(2);
        EXPECT_EQ(lastFlow(), c.text);
        EXPECT_EQ(static_cast<bool>(opened<view::JinkuangNoOccupiedWindow>()), c.stays);
        WM::closeWindowByClass<view::JinkuangNoOccupiedWindow>();
        frames(2);
    }

    // A stranger's main: the add-friend button; once befriended, it hides.
    auto window = openMine<view::JinkuangNoOccupiedWindow>(mineDetail(2, 0, 20002), Model::KUANG_NO_PEPOLE);
    EXPECT_TRUE(window->_btn_haoyou->visible());
    press(*window->_btn_haoyou);
    EXPECT_EQ(sent().back(), "AddFriendHandler");
    answerLast(1, [](msg::VossaS2CProto& r) {
        msg::FriendS2C f;
        // The friend's uid matches the main's holder, 20002; that match is what lets the open
        // window hide its button after the reply.
        f.uid = 20002;
        f.userName = "<i>大哥</i>";
        f.modifyType = 0;
        r.friends = std::vector<msg::FriendS2C>{f};
    });
    EXPECT_EQ(lastFlow(), "添加好友成功");
    EXPECT_FALSE(window->_btn_haoyou->visible());
    WM::closeWindowByClass<view::JinkuangNoOccupiedWindow>();
    frames(2);
    // The player's own main: no button; no holder: the panel and the button hidden.
    auto own = openMine<view::JinkuangNoOccupiedWindow>(mineDetail(2, 0, 10001), Model::KUANG_NO_PEPOLE);
    EXPECT_FALSE(own->_btn_haoyou->visible());
    WM::closeWindowByClass<view::JinkuangNoOccupiedWindow>();
    frames(2);
    auto nobody = openMine<view::JinkuangNoOccupiedWindow>(mineDetail(2, 0, 0), Model::KUANG_NO_PEPOLE);
    EXPECT_FALSE(nobody->_mc_user->visible());
    EXPECT_FALSE(nobody->_btn_haoyou->visible());
    EXPECT_EQ(nobody->_fnt_user_name->text(), "无人占领");
}

TEST_F(MineWindowsTest, TheOwnMineCountsTimeAndMoneyEachSecondThenAHarvestPaysAndCloses) {
    enter();
    openField({mineHolder(1, "我", 10001)});
    // The last argument maps positions to card numbers. Position 2 is written before position 1,
    // and the heads still go to places 0 and 1.
    auto window = openMine<view::ZhanlingWindow>(mineDetail(1, 10001, 0, R"({"2":102,"1":101})"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->_mc_shouhuo->visible());
    EXPECT_FALSE(window->_mc_luvduo->visible());
    EXPECT_EQ(window->_fnt_time->text(), "01:00:00");
    EXPECT_EQ(window->_fnt_shouhuo->text(), "200");
    clock->init(kMinesNow + 1000);
    // The clock is moved 1000 ms on and its second signal fired by hand. The time gains a second,
    // while the money still reads 200.
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(window->_fnt_time->text(), "01:00:01");
    EXPECT_EQ(window->_fnt_shouhuo->text(), "200");
    // Two cards, by position: two heads, three empty places.
    EXPECT_TRUE(std::dynamic_pointer_cast<view::TouxiangButton>(window->_pos_touxiang[0]->child()));
    EXPECT_TRUE(window->_pos_touxiang[1]->child());
    EXPECT_FALSE(window->_pos_touxiang[2]->child());

    press(*window->_btn_shouhuo);
    EXPECT_EQ(sent().back(), "GainKuangHandler");
    // A harvest of 0 counts as answered: its text shows and the window closes, but no reward
    // window opens. The retreat below, with 300, opens one.
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangMoney = 0; });
    frames(2);
    EXPECT_EQ(lastFlow(), "收获0");
    EXPECT_FALSE(opened<view::ZhanlingWindow>());
    EXPECT_FALSE(opened<view::CommonRewardWindow>());

    openMine<view::ZhanlingWindow>(mineDetail(1, 10001, 0));
    press(*opened<view::ZhanlingWindow>()->_btn_chetui);
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangMoney = 300; });
    frames(2);
    EXPECT_TRUE(opened<view::CommonRewardWindow>());
    EXPECT_FALSE(opened<view::ZhanlingWindow>());
    WM::closeWindowByClass<view::CommonRewardWindow>();

    openMine<view::ZhanlingWindow>(mineDetail(1, 10001, 0));
    press(*opened<view::ZhanlingWindow>()->_btn_chetui);
    // The mine was lost meanwhile: the player is told so and the window closes, as there is
    // nothing to give up.
    answerLast(Model::NOT_YOUR_KUANG);
    frames(2);
    EXPECT_EQ(lastFlow(), "已经不是你的矿了，不用撤退");
    EXPECT_FALSE(opened<view::ZhanlingWindow>());
}

TEST_F(MineWindowsTest, AnothersMineShowsFiveHeadsAndGuardsPlunderAndExpel) {
    enter();
    openField({mineHolder(9, "我", 10001), mineHolder(1, "别人", 20001)});
    // Seven cards are placed but the window has five heads, and all five are filled.
    auto window = openMine<view::ZhanlingWindow>(
        mineDetail(1, 20001, 0, R"({"7":107,"1":101,"3":103,"2":102,"5":105,"4":104,"6":106})"));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->_mc_shouhuo->visible());
    EXPECT_TRUE(window->_mc_luvduo->visible());
    EXPECT_EQ(window->_fnt_lveduo->text(), "3");  // 7 produced, a share of 0.5
    for (int i = 0; i < view::ZhanlingWindow::HeadNum; ++i)
        EXPECT_TRUE(window->_pos_touxiang[i]->child()) << i;

    // The cooldown first: its text, no dialog, nothing sent.
    store([](msg::VossaS2CProto& r) {
        // 59000 ms ahead of the clock reads as 00:59. The press is stopped by this check before
        // the dialog about an owned mine.
        r.jinkuang.emplace().optLengqueTime =
            proto::UInt64::fromValue(static_cast<std::uint64_t>(kMinesNow) + 59000);
    });
    const std::size_t before = exchanges->size();
    press(*window->_btn_lveduo);
    EXPECT_EQ(lastFlow(), "冷却中00:59");
    EXPECT_FALSE(alert());
    // Back to 0, which means no cooldown, or the check would stop the plunder below as well.
    store([](msg::VossaS2CProto& r) { r.jinkuang.emplace().optLengqueTime = proto::UInt64::fromValue(0); });

    // Holding a mine: the "already own" dialog, then the plunder.
    press(*window->_btn_qugan);
    ASSERT_TRUE(alert());
    press(*alert()->_btn_queding);
    frames(2);
    ASSERT_EQ(exchanges->size(), before + 1);
    // Both presses go through a dialog while mine 9 is held, but the expel is sent as an
    // occupation and the plunder as its own request.
    EXPECT_EQ(sent().back(), "OccupyKuangHandler");
    press(*window->_btn_lveduo);
    press(*alert()->_btn_queding);
    frames(2);
    EXPECT_EQ(sent().back(), "LveduoKuangHandler");
    // The server can still refuse after the OK; this code shows its text and leaves the window
    // open.
    answerLast(Model::LVEDUO_MASTER_FIRST);
    EXPECT_EQ(lastFlow(), "不能进行掠夺，请先掠夺大哥。");
    EXPECT_TRUE(opened<view::ZhanlingWindow>());
    WM::closeWindowByClass<view::ZhanlingWindow>();
    WM::closeWindowByClass<view::JinkuangWindow>();
    frames(2);

    // Reopened with no holders, so the player owns no mine and the owned-mine dialog cannot come
    // before the checks tested next.
    openField({});
    // An assistant under another's main (opened with 3003): the refusal, nothing sent.
    auto behind = openMine<view::ZhanlingWindow>(mineDetail(2, 20003, 20001), Model::FIGHT_MASTER_FIRST);
    const std::size_t held = exchanges->size();
    press(*behind->_btn_lveduo);
    EXPECT_EQ(lastFlow(), "不能进行掠夺，请先掠夺大哥。");
    press(*behind->_btn_qugan);
    EXPECT_EQ(lastFlow(), "不能进行驱赶，请先驱赶大哥。");
    EXPECT_EQ(exchanges->size(), held);
    WM::closeWindowByClass<view::ZhanlingWindow>();
    frames(2);
    // An assistant of the player's own main: the warning, whose OK sends.
    auto mine = openMine<view::ZhanlingWindow>(mineDetail(2, 20003, 10001));
    // The main's holder is the player, 10001, and the code is the default 1, so the press is not
    // refused but leads to a warning.
    press(*mine->_btn_lveduo);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "您确定要这么做吗？以后没有人敢附属你了");
    press(*alert()->_btn_queding);
    frames(2);
    EXPECT_EQ(sent().back(), "LveduoKuangHandler");
}

TEST_F(MineWindowsTest, TheLogListsHighestFirstAndACollectionPaysAboveZero) {
    enter();
    const auto entry = [](std::int32_t id, std::int32_t type, std::int32_t money) {
        msg::JinkuanglogS2C e;
        e.id = id;
        e.time = proto::UInt64::fromValue(static_cast<std::uint64_t>(kMinesNow));
        // The name holds markup and a placeholder on purpose: the row must show both as written,
        // escaped, and not fill {2} from its own values.
        e.userName = "<b>{2}</b>";
        e.type = type;
        e.money = money;
        e.lostMoney = 4;
        return e;
    };
    WM::getWindowByClass<view::JinkuangLogWindow>()->open();
    frames(2);
    EXPECT_EQ(sent().back(), "GetUserInfoKuangHandler");
    auto log = opened<view::JinkuangLogWindow>();
    EXPECT_EQ(log->scroller()->getItemLength(), 0);
    answerLast(1, [&](msg::VossaS2CProto& r) {
        // Ids arrive as 3, 12, 7 and are listed as 12, 7, 3.
        r.jinkuanglogs = std::vector<msg::JinkuanglogS2C>{entry(3, 3, 0), entry(12, 1, 50), entry(7, 3, 9)};
    });
    frames(2);
    ASSERT_EQ(log->scroller()->getItemLength(), 3);
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(
            std::dynamic_pointer_cast<view::Item_JinkuangLog>(log->scroller()->getRealyItemByIndex(i))
                ->entry()
                ->id());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{12, 7, 3}));
    auto row = [&](int i) {
        return std::dynamic_pointer_cast<view::Item_JinkuangLog>(log->scroller()->getRealyItemByIndex(i));
    };
    EXPECT_NE(row(0)->descText()->htmlText().find("&lt;b&gt;{2}&lt;/b&gt;|4|50"), std::string::npos);
    EXPECT_TRUE(row(0)->collectButton()->visible());
    // Entry 3 has money 0, so there is nothing to collect and no button.
    EXPECT_FALSE(row(2)->collectButton()->visible());

    press(*row(1)->collectButton());
    EXPECT_EQ(exchanges->request(exchanges->size() - 1).userKuang->infoId.value(), 7);
    // Row 1 is worth 9 but the reply pays 0; the reply decides, so no reward window opens.
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangMoney = 0; });
    frames(2);
    EXPECT_FALSE(opened<view::CommonRewardWindow>());
    press(*row(0)->collectButton());
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangMoney = 50; });
    frames(2);
    EXPECT_TRUE(opened<view::CommonRewardWindow>());
    WM::closeWindowByClass<view::CommonRewardWindow>();

    // Closed, it hears nothing more.
    press(*log->closeButton());
    frames(2);
    // Sent past the window, with the same reply that opened the reward window before. The closed
    // log must no longer react to it.
    net::C2SEmitter::lingquJinkuangLog(12);
    answerLast(1, [](msg::VossaS2CProto& r) { r.extrdata.emplace().xitongkuangMoney = 50; });
    frames(2);
    EXPECT_FALSE(opened<view::CommonRewardWindow>());
}

}  // namespace
