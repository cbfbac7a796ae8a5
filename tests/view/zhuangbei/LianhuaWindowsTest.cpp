// The refining window and its choice: the empty start, the choice's working
// copy with its worn-pieces toggle, the limit of three, the request with the
// totals shown, the reward of a success and the kept selection of a refusal;
// and the re-roll window's door to it.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/EquipData.h"
#include "models/RewardsPackData.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/MDI_EquipLianhua.h"
#include "view/zhuangbei/ZhuangbeiFixture.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace {

using ui::WindowManager;
using view::EquipLianhuaChooseWindow;
using view::EquipLianhuaWindow;
using view::Item_EquipLianhuaChoose;
using view::MDI_EquipLianhua;
using view::MDI_EquipLianhuaChoose;

// Drives two windows with separate selections: the choice edits a working copy held by its own
// mediator, and only its confirm button passes that copy to the refining mediator.
class LianhuaWindowsTest : public ZhuangbeiTest {
protected:
    // Spare weapons 11 and 12 (4 stars, level 10: 100 x 1.25 = 125 copper and
    // 3 stones each), a spare 3-star weapon 13 at level 1, a worn dress 14
    // and a spare 5-star weapon 15.
    void enterSpare() {
        // The pieces are listed out of order so that the sorted choice cannot match by accident.
        // The fourth argument of piece() is the wearing card, so dress 14 is worn by card 1 and
        // the others are spare.
        enterWith(50000, 9,
                  {piece(13, 2001, 1), piece(11, 2007, 10), piece(14, 2002, 1, 1), piece(12, 2007, 10),
                   piece(15, 2004, 1)});
    }
    std::shared_ptr<EquipLianhuaWindow> open() {
        EquipLianhuaWindow::openNew();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<EquipLianhuaWindow>();
    }
    static std::shared_ptr<EquipLianhuaChooseWindow> choice() {
        return WindowManager::getCurrentOpenedWindowByClass<EquipLianhuaChooseWindow>();
    }
    // Dereferenced at once, so it may be called only while the mediator can be injected. chooser()
    // hands out the pointer instead and leaves that to its caller.
    static MDI_EquipLianhua& refining() { return *lightmvc::Context::getInjectInstance<MDI_EquipLianhua>(); }
    static MDI_EquipLianhuaChoose* chooser() {
        return lightmvc::Context::getInjectInstance<MDI_EquipLianhuaChoose>();
    }
    static std::shared_ptr<Item_EquipLianhuaChoose> row(std::int32_t id) {
        const auto& scroll = *choice()->_scroll;
        // Looks through the rows by piece id, since sorting and the worn toggle move the
        // positions. An entry without a row object is passed over. The callers use the result
        // unchecked, so the piece must be in the list.
        for (int i = 0; i < scroll.getItemLength(); ++i)
            if (auto item = std::dynamic_pointer_cast<Item_EquipLianhuaChoose>(scroll.getRealyItemByIndex(i));
                item && item->equipData()->id == id)
                return item;
        return nullptr;
    }
    static std::vector<std::int32_t> listed() {
        std::vector<std::int32_t> out;
        // Reads the data behind the list and not its rows, so pieces scrolled out of sight are
        // included. any_cast throws if an entry has another type.
        for (const auto& entry : *choice()->_scroll->getDataArray())
            out.push_back(std::any_cast<std::shared_ptr<models::EquipData>>(entry)->id);
        return out;
    }
    static std::vector<std::int32_t> ids(const models::EquipModel::EquipList& pieces) {
        std::vector<std::int32_t> out;
        for (const auto& p : pieces) out.push_back(p->id);
        return out;
    }
    static bool slotFilled(const EquipLianhuaWindow& w, int i) { return w._pos_tunshi[i]->numChildren() > 0; }
};

TEST_F(LianhuaWindowsTest, OpensEmptyAndAnEmptyRefineAsksForPieces) {
    enterSpare();
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_fnt_num_money->text(), "0");
    EXPECT_EQ(window->_fnt_num_xilianshi->text(), "0");
    // This field counts the stones the player owns, while the field checked before it shows what
    // the chosen pieces would yield.
    EXPECT_EQ(window->_fnt_num->text(), "7");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(slotFilled(*window, i));
        EXPECT_TRUE(window->_mc_add[i]->visible());
    }
    // With nothing chosen, the press says so and opens the choice itself, and no request goes out.
    tap(*window->_btn_lianhua);
    EXPECT_EQ(floats(), std::vector<std::string>{"请先选择要炼化的装备 "});
    EXPECT_TRUE(choice());
    EXPECT_TRUE(sent().empty());
}

TEST_F(LianhuaWindowsTest, TheChoiceListsEveryPieceTogglesTheWornAndLimitsToThree) {
    enterSpare();
    const auto window = open();
    tap(*window->_mc_equip[1]);
    ASSERT_TRUE(choice());
    EXPECT_TRUE(choice()->_btn_yizhuangbei->isSelected());
    // Piece 15 has five stars, 11 and 12 have four, 13 has three. The equal pair stands in id
    // order, and the worn 14 comes last whatever its stars.
    EXPECT_EQ(listed(), (std::vector<std::int32_t>{15, 11, 12, 13, 14})) << "spare first, higher star first";
    EXPECT_EQ(row(14)->face.owner->text(), "貂蝉装备中");
    EXPECT_EQ(row(11)->name(), "item_lianhua_11");

    // The worn piece stands last, below the list's window.
    choice()->_scroll->moveToIndex(4);
    frames(1);
    tap(*row(14)->_btn_choose);
    EXPECT_EQ(floats(), std::vector<std::string>{"装备正在使用中，不能炼化"});
    choice()->_scroll->moveToIndex(0);
    frames(1);
    EXPECT_TRUE(chooser()->selection().empty());

    tap(*choice()->_btn_yizhuangbei);
    EXPECT_FALSE(choice()->_btn_yizhuangbei->isSelected());
    EXPECT_EQ(listed(), (std::vector<std::int32_t>{15, 11, 12, 13}));

    // Each tap looks its row up again, so the loop does not depend on row objects surviving the
    // redraw after a choice.
    for (std::int32_t id : {11, 12, 13}) tap(*row(id)->_btn_choose);
    EXPECT_EQ(ids(chooser()->selection()), (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_TRUE(row(11)->_btn_choose->isSelected());
    EXPECT_TRUE(row(11)->_btn_choose->isEnabled());
    EXPECT_FALSE(row(15)->_btn_choose->isEnabled()) << "unchosen rows are disabled at three";
    tap(*row(15)->_btn_choose);
    EXPECT_EQ(chooser()->selection().size(), 3u);
    // Calls the handler directly, past the disabled button, to show that the chooser itself
    // refuses a fourth piece: it returns false and gives the text.
    EXPECT_FALSE(chooser()->onChooseFunc(row(15)->equipData(), true));
    EXPECT_EQ(floats().back(), "已经达到炼化装备数量");

    // A chosen row's press takes it out again.
    tap(*row(12)->_btn_choose);
    // Taking 12 out keeps the order of the rest and brings the count to two, so the unchosen rows
    // can be pressed again.
    EXPECT_EQ(ids(chooser()->selection()), (std::vector<std::int32_t>{11, 13}));
    EXPECT_TRUE(row(15)->_btn_choose->isEnabled());

    // Closing drops the working copy.
    tap(*choice()->_btn_close);
    EXPECT_FALSE(choice());
    EXPECT_TRUE(refining().selection().empty());
    EXPECT_EQ(window->_fnt_num_money->text(), "0");
}

TEST_F(LianhuaWindowsTest, ConfirmFillsTheSlotsInTheOrderChosenAndReopensWithTheSelection) {
    enterSpare();
    const auto window = open();
    tap(*window->_mc_equip[0]);
    // Chosen in the reverse of the list's order, so that the result shows whether the order of the
    // taps or that of the list is kept.
    for (std::int32_t id : {12, 11}) tap(*row(id)->_btn_choose);
    tap(*choice()->_btn_queding);
    EXPECT_FALSE(choice());
    EXPECT_EQ(ids(refining().selection()), (std::vector<std::int32_t>{12, 11}));
    EXPECT_TRUE(slotFilled(*window, 0));
    EXPECT_TRUE(slotFilled(*window, 1));
    EXPECT_FALSE(slotFilled(*window, 2));
    EXPECT_EQ(window->_fnt_num_money->text(), "250") << "2 x floor(100 x 1.25)";
    // Each of the two pieces gives 3 stones.
    EXPECT_EQ(window->_fnt_num_xilianshi->text(), "6");

    // Reopened: the confirmed pieces are chosen; one less gives the smaller totals.
    tap(*window->_mc_equip[2]);
    EXPECT_TRUE(row(12)->_btn_choose->isSelected());
    tap(*row(12)->_btn_choose);
    tap(*choice()->_btn_queding);
    // With 12 gone, 11 moves up from the second slot to the first, so slot 1 is empty and the
    // copper falls from 250 to 125.
    EXPECT_EQ(ids(refining().selection()), std::vector<std::int32_t>{11});
    EXPECT_EQ(window->_fnt_num_money->text(), "125");
    EXPECT_FALSE(slotFilled(*window, 1));
}

TEST_F(LianhuaWindowsTest, ARefineSendsThePiecesAndItsSuccessShowsTheTotalsAsTheyWereShown) {
    enterSpare();
    const auto window = open();
    tap(*window->_mc_equip[0]);
    for (std::int32_t id : {11, 12}) tap(*row(id)->_btn_choose);
    tap(*choice()->_btn_queding);
    tap(*window->_btn_lianhua);
    ASSERT_EQ(sent(), std::vector<std::string>{"EquipLianhuaHandler"});
    const auto request = exchanges->request(0);
    ASSERT_EQ(request.equip.size(), 2u);
    EXPECT_EQ(request.equip[0].id, 11);
    // Each entry names the piece by its own id and its table row by xid; 11 and 12 share row 2007,
    // so only the id tells them apart.
    EXPECT_EQ(request.equip[0].xid, 2007);
    EXPECT_EQ(request.equip[1].id, 12);

    // The reply melts both pieces and brings the stones.
    msg::VossaS2CProto parts;
    for (std::int32_t id : {11, 12}) {
        auto melted = piece(id, 2007, 10);
        melted.modifyType = -1;
        parts.equips.emplace().push_back(melted);
    }
    msg::ItemS2C stones;
    stones.xid = 1004;
    // The record holds the new total, not the gain: the 7 stones owned before plus the 6 from the
    // two pieces.
    stones.num = 13;
    parts.items.emplace().push_back(stones);
    reply(0, 1, parts);
    const auto reward = WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    ASSERT_TRUE(reward);
    // get() returns a pointer to the stored shared pointer, so both the entry and what it points
    // to are checked before use.
    const auto* pack = reward->_params.get<std::shared_ptr<models::RewardsPackData>>(ui::WindowParams::DATA);
    ASSERT_TRUE(pack && *pack);
    EXPECT_EQ((*pack)->bonus_money, 250);
    EXPECT_EQ((*pack)->bouns_item_id.pieces(), std::vector<std::string>{"1004"});
    // The window shows the 6 stones promised before the press, not the 13 of the reply. The
    // selection is empty by the end, so the totals have to be taken before it is cleared.
    EXPECT_EQ((*pack)->bouns_item_num.pieces(), std::vector<std::string>{"6"});
    EXPECT_TRUE(refining().selection().empty());
    EXPECT_EQ(window->_fnt_num_money->text(), "0");
    EXPECT_FALSE(slotFilled(*window, 0));
    EXPECT_EQ(window->_fnt_num->text(), "13");
    EXPECT_FALSE(window->closed());
}

TEST_F(LianhuaWindowsTest, ARefusalKeepsTheSelection) {
    enterSpare();
    const auto window = open();
    tap(*window->_mc_equip[0]);
    tap(*row(13)->_btn_choose);
    tap(*choice()->_btn_queding);
    tap(*window->_btn_lianhua);
    // A negative code must leave everything as it was, so the player can press again with the same
    // piece.
    reply(0, -12);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
    EXPECT_EQ(ids(refining().selection()), std::vector<std::int32_t>{13});
    EXPECT_EQ(window->_fnt_num_money->text(), "15") << "floor(10 x 1.5)";
}

TEST_F(LianhuaWindowsTest, TheReRollWindowClosesItselfAndOpensTheRefining) {
    enterSpare();
    view::EquipXilianWindow::openFor(equips().getEquipDataById(13));
    frames(1);
    const auto reroll = WindowManager::getCurrentOpenedWindowByClass<view::EquipXilianWindow>();
    ASSERT_TRUE(reroll);
    tap(*reroll->_btn_lianhua);
    EXPECT_TRUE(reroll->closed());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<EquipLianhuaWindow>());
    // Its close button only closes.
    view::EquipXilianWindow::openFor(equips().getEquipDataById(13));
    frames(1);
    const auto again = WindowManager::getCurrentOpenedWindowByClass<view::EquipXilianWindow>();
    tap(*again->_btn_close);
    EXPECT_TRUE(again->closed());
}

TEST_F(LianhuaWindowsTest, TheTotalsAreHeldToThirtyTwoBits) {
    enterSpare();
    auto piece11 = equips().getEquipDataById(11);
    // Works on a copy because the table row is shared: piece 12 has the same xid, and a change in
    // the row itself would reach it too.
    auto huge = std::make_shared<xmldata::Node_equip>(*piece11->equipXml);
    huge->xilianshi_price = 2000000000;
    piece11->equipXml = huge;
    // The same piece is passed twice and counted twice. 2 x 2000000000 is 4000000000, which a
    // plain 32-bit sum would wrap to -294967296; the total stops at 2147483647 instead. The copper
    // is untouched by the new stone price and stays at 2 x 125.
    const auto totals = MDI_EquipLianhua::totalsOf({piece11, piece11});
    EXPECT_EQ(totals.xilianshi, 2147483647);
    EXPECT_EQ(totals.money, 250);
}

}  // namespace
