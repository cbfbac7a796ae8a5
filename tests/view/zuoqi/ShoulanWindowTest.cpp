// The stable: its page order, the arrows, dots and page text, the
// description and bonus rows of the slot on show, the slot rows' three
// looks with the breathing picture, and the rows' unlock, fit, swap and
// level-up with their refusals and replies.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/LanweiData.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/JinggaoWindow.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/zuoqi/ZuoqiFixture.h"
#include "view/zuoqi/ZuoqiItems.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"

namespace {

using ui::WindowManager;
using view::Item_Shoulan_ShoulanWindow;
using view::MDI_Shoulan;
using view::ShoulanWindow;

// Every test enters the player through enterWith before opening anything. Results are then read
// from two sides, the fields of the open window and the mediator held by the Context, so both have
// to belong to the same session.
class ShoulanWindowTest : public ZuoqiTest {
protected:
    // Opens the window, lets two frames pass and looks it up again as the currently opened one.
    // The result therefore tests as false when the opening did not take, which is why a caller may
    // assert on it.
    std::shared_ptr<ShoulanWindow> open() {
        WindowManager::getWindowByClass<ShoulanWindow>()->open();
        frames(2);
        return WindowManager::getCurrentOpenedWindowByClass<ShoulanWindow>();
    }
    static MDI_Shoulan* mediator() { return lightmvc::Context::getInjectInstance<MDI_Shoulan>(); }
    // The index is the page counted from 0 in sorted order, not the slot id. With slots 1 and 2
    // open, page 2 holds slot 3; with no slot open, the same page holds slot 1.
    static std::shared_ptr<Item_Shoulan_ShoulanWindow> row(std::size_t page) {
        return mediator()->rows().at(page);
    }
    // Sorts the model's slots through the mediator's static function, so the order can be checked
    // without opening a window.
    std::vector<std::int32_t> pageOrder() const {
        std::vector<std::int32_t> ids;
        for (const auto& slot : MDI_Shoulan::sortedSlots(user().lanweiDataArray())) ids.push_back(slot->id);
        return ids;
    }
    // Pages right to the page of that index (the rows off the page take no touch).
    void pageTo(const ShoulanWindow& window, int page) {
        // One tap turns one page, and the 60 frames let the turn finish before the next tap or
        // before a row is touched. It goes right only and does nothing when the window is already
        // at or past the page. The page has to exist, as the loop ends only on reaching it: with
        // four slots the highest is 3.
        while (window._pages->_target_index < page) {
            tap(*window._btn_right);
            frames(60);
        }
    }
    // Gives the name of the picture placed there. An empty place and a child that is no
    // ImageBitmap both give the empty string, so a wrong kind of child fails the comparison
    // instead of crashing.
    static std::string imageIn(const ui::Position& place) {
        if (const auto image = std::dynamic_pointer_cast<ui::ImageBitmap>(place.child()))
            return image->name();
        return {};
    }
};

TEST_F(ShoulanWindowTest, SlotsRunUnlockedThenCashPricedThenLevelOnlyEachById) {
    struct Case {
        const char* open;
        std::vector<std::int32_t> order;
    };
    // The order in the record does not count: "[4,2]" puts 2 before 4. After the open slots come
    // the locked ones with a price, 3 (100) and 4 (300), then those priced 0, 1 and 2. So "[3]"
    // gives 3 as open, 4 as priced, then 1 and 2.
    for (const Case& c : std::vector<Case>{
             {"[]", {3, 4, 1, 2}}, {"[1,2]", {1, 2, 3, 4}}, {"[4,2]", {2, 4, 3, 1}}, {"[3]", {3, 4, 1, 2}}}) {
        enterWith({}, 30, 150, c.open);
        EXPECT_EQ(pageOrder(), c.order) << c.open;
        // A new session for the next case, since enterWith is meant for a player who has not
        // entered yet. Ending on SetUp also leaves a live fixture for the TearDown that gtest runs
        // after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(ShoulanWindowTest, TheFirstPageDescribesTheLowestUnlockedSlotAndTheArrowsFollowThePage) {
    enterWith(standardPets(), 30, 150, "[2,1]");
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(mediator()->currentShoulanId(), 1);
    EXPECT_EQ(window->_fnt_num->text(), "1/4");
    // 赤兔 at level 2: 0.05 + 0.01 on its two elements.
    EXPECT_EQ(window->_fnt_desc->text(), "金、火属性卡牌攻击提高6%");
    // 赤兔 has the elements [1,4], so two bonus rows are filled, in the order of that list, and the
    // third stays hidden. The rows count from 1, whereas the page marks below count from 0.
    for (int i : {1, 2}) {
        EXPECT_TRUE(window->getItemJiachengById(i)->visible()) << i;
        EXPECT_EQ(window->getJiachengById(i)->text(), "+6%");
        EXPECT_EQ(imageIn(*window->getShuxingPosById(i)), "image_shuxing_atk");
    }
    EXPECT_EQ(imageIn(*window->getWuxingPosById(1)), "wuxing_1");
    EXPECT_EQ(imageIn(*window->getWuxingPosById(2)), "wuxing_4");
    EXPECT_FALSE(window->getItemJiachengById(3)->visible());
    EXPECT_FALSE(window->_btn_left->container()->visible());
    EXPECT_TRUE(window->_btn_right->container()->visible());
    // Frame 2 is the look of the mark for the page on show and frame 1 that of the others, so a
    // page turn has to change two marks.
    EXPECT_EQ(window->_marks->marks()[0]->currentFrame(), 2);

    // The empty slot 2, then the locked ones; the last page hides the right arrow.
    tap(*window->_btn_right);
    frames(60);
    EXPECT_EQ(mediator()->currentShoulanId(), 2);
    EXPECT_EQ(window->_fnt_desc->text(), "目前没有装备坐骑,暂无效果");
    for (int i : {1, 2, 3}) EXPECT_FALSE(window->getItemJiachengById(i)->visible()) << i;
    EXPECT_TRUE(window->_btn_left->container()->visible());
    EXPECT_TRUE(window->_btn_right->container()->visible());
    EXPECT_EQ(window->_marks->marks()[1]->currentFrame(), 2);
    EXPECT_EQ(window->_marks->marks()[0]->currentFrame(), 1);
    tap(*window->_btn_right);
    frames(60);
    tap(*window->_btn_right);
    frames(60);
    EXPECT_EQ(mediator()->currentShoulanId(), 4);
    EXPECT_EQ(window->_fnt_desc->text(), "栏位尚未解锁,暂无效果");
    EXPECT_EQ(window->_fnt_num->text(), "4/4");
    EXPECT_FALSE(window->_btn_right->container()->visible());
    EXPECT_TRUE(window->_btn_left->container()->visible());
    window->close();
    frames(1);
}

TEST_F(ShoulanWindowTest, ABonusRowPerElementUpToThreeAndARoundedRate) {
    // 白马 at level 1 in slot 1 shows +8% of hp on its three rows; 的卢's five elements show three.
    enterWith({pet(2, 2, 1, 1), pet(5, 3, 1, 2)}, 30, 150, "[1,2]");
    auto window = open();
    for (int i : {1, 2, 3}) {
        EXPECT_TRUE(window->getItemJiachengById(i)->visible()) << i;
        EXPECT_EQ(window->getJiachengById(i)->text(), "+8%");
        EXPECT_EQ(imageIn(*window->getShuxingPosById(i)), "image_shuxing_hp");
    }
    EXPECT_EQ(imageIn(*window->getWuxingPosById(3)), "wuxing_5");
    tap(*window->_btn_right);
    frames(60);
    for (int i : {1, 2, 3}) EXPECT_TRUE(window->getItemJiachengById(i)->visible()) << i;
    EXPECT_EQ(imageIn(*window->getWuxingPosById(3)), "wuxing_3");
    window->close();
    frames(1);
    // 0.07 times 100 comes out slightly above 7 in doubles, so rounding up would show +8%. 0.045,
    // which is 绝影's rate at level 2 (0.04 + 0.005), makes 4.5, and cutting the fraction would show
    // +4%.
    EXPECT_EQ(view::ZuoqiJiachengRows::rateText(0.07), "+7%");
    EXPECT_EQ(view::ZuoqiJiachengRows::rateText(0.045), "+5%") << "halves go up";
}

TEST_F(ShoulanWindowTest, EachSlotShowsOneLookAndAFilledOneBreathes) {
    enterWith(standardPets(), 30, 150, "[1,2]");
    const auto window = open();
    // The three looks are three clips of the same row, and exactly one may be visible. Rows of
    // pages not on show are filled on opening too, so rows 1 and 2 can be read below without
    // turning the page.
    const auto filled = row(0);
    EXPECT_TRUE(filled->_mc_pet->visible());
    EXPECT_FALSE(filled->_mc_dianjizhuangpei->visible());
    EXPECT_FALSE(filled->_mc_lock->visible());
    EXPECT_EQ(filled->_fnt_name->text(), "赤兔");
    EXPECT_EQ(filled->_fnt_lv->text(), "2级");
    const auto& holder = filled->picture.holder();
    ASSERT_TRUE(filled->picture.breathing());
    // The breathing may already have begun during the frames of opening, so the start is bounded
    // by MaxSize and not compared for equality. After 30 more frames the picture has to be smaller
    // still; the 1e-9 lets it sit exactly on MinSize despite rounding.
    const double start = holder->scaleX();
    EXPECT_LE(start, view::ZuoqiPicture::MaxSize);
    frames(30);
    EXPECT_LT(holder->scaleX(), start);
    EXPECT_GT(holder->scaleX(), view::ZuoqiPicture::MinSize - 1e-9);

    const auto empty = row(1);
    EXPECT_TRUE(empty->_mc_dianjizhuangpei->visible());
    EXPECT_FALSE(empty->_mc_pet->visible());
    EXPECT_FALSE(empty->_mc_lock->visible());
    const auto cashSlot = row(2);
    EXPECT_TRUE(cashSlot->_mc_lock->visible());
    EXPECT_EQ(cashSlot->_fnt_jiesuo->text(), "使用元宝解锁");
    EXPECT_TRUE(cashSlot->_btn_jiesuo->container()->visible());
    window->close();
    frames(1);

    // A level-only locked slot shows its level and no button.
    TearDown();
    SetUp();
    enterWith(standardPets(), 30, 150, "[]");
    open();
    const auto levelOnly = row(2);
    // With nothing open the order is 3, 4, 1, 2, so page 2 is slot 1, which costs no cash and asks
    // for level 5. The player is at level 30 and the slot is still drawn locked: the record of
    // open slots decides, not the level reached.
    ASSERT_EQ(levelOnly->slot()->id, 1);
    EXPECT_EQ(levelOnly->_fnt_jiesuo->text(), "需要达到5级解锁");
    EXPECT_FALSE(levelOnly->_btn_jiesuo->container()->visible());
}

TEST_F(ShoulanWindowTest, UnlockChecksTheLevelThenTheCashThenAsksWithThePrice) {
    struct Case {
        const char* what;
        std::int32_t level, cash;
        std::vector<std::string> floats;
        const char* alert;
    };
    // Page 2 is slot 3, which asks for level 25 and 100 cash. The numbers sit at the limits: level
    // 24 is one short, 99 cash is one short, and 100 is just enough. A low level gives a floating
    // text, short cash a recharge prompt, and a null alert means that no dialog may appear.
    for (const Case& c :
         std::vector<Case>{{"below the level with cash enough", 24, 500, {"用户等级不足"}, nullptr},
                           {"cash short", 30, 99, {}, "元宝数量不足，是否现在去充值"},
                           {"both enough", 30, 100, {}, "确定花费100元宝解锁栏位？"}}) {
        enterWith(standardPets(), c.level, c.cash, "[1,2]");
        pageTo(*open(), 2);
        tap(*row(2)->_btn_jiesuo);
        EXPECT_EQ(floats(), c.floats) << c.what;
        if (c.alert) {
            ASSERT_TRUE(alert()) << c.what;
            EXPECT_EQ(alert()->descField()->text(), c.alert) << c.what;
        } else {
            EXPECT_FALSE(alert()) << c.what;
        }
        // A dialog on show is still only a question, so the request list stays empty until its OK
        // button is tapped.
        EXPECT_TRUE(sent().empty()) << c.what;
        TearDown();
        SetUp();
    }
}

TEST_F(ShoulanWindowTest, AConfirmedUnlockSendsTheSlotAndItsReplyRedrawsAtTheSamePage) {
    enterWith(standardPets(), 30, 150, "[1,2]");
    const auto window = open();
    pageTo(*window, 2);
    ASSERT_EQ(mediator()->currentShoulanId(), 3);
    tap(*row(2)->_btn_jiesuo);
    ASSERT_TRUE(alert());
    tap(*alert()->_btn_queding);
    frames(1);
    ASSERT_EQ(sent(), std::vector<std::string>{"UnlockPetHandler"});
    ASSERT_TRUE(exchanges->request(0).pet);
    EXPECT_EQ(exchanges->request(0).pet->posId.value(), 3);

    msg::VossaS2CProto parts;
    msg::UserS2C record;
    // The reply carries the new totals, not the change: slot 3 joins the open ones and 150 cash
    // less the price of 100 leaves 50. The order stays 1, 2, 3, 4 after the unlock, so page 2 is
    // still slot 3, now empty instead of locked.
    record.jieshuoLanwei = "[1,2,3]";
    record.userCash = 50;
    parts.user = record;
    reply(0, 1, parts);
    EXPECT_EQ(floats(), std::vector<std::string>{"兽栏解锁成功"});
    EXPECT_EQ(window->_pages->_target_index, 2) << "the page stays";
    EXPECT_TRUE(row(2)->_mc_dianjizhuangpei->visible());
    EXPECT_EQ(window->_fnt_desc->text(), "目前没有装备坐骑,暂无效果");
}

TEST_F(ShoulanWindowTest, FitAndSwapOpenTheChoiceWithTheSlotCached) {
    // Without any mount the tap on an empty slot ends in a floating text, and the choice window
    // must not open with nothing to list.
    enterWith({}, 30, 150, "[1,2]");
    pageTo(*open(), 1);
    tap(*row(1)->_mc_dianjizhuangpei);
    EXPECT_EQ(floats(), std::vector<std::string>{"目前没有坐骑可以装配"});
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::ZuoqiChooseWindow>());
    TearDown();
    SetUp();

    enterWith(standardPets(), 30, 150, "[1,2]");
    const auto stable = open();
    pageTo(*stable, 1);
    tap(*row(1)->_mc_dianjizhuangpei);
    const auto choice = WindowManager::getCurrentOpenedWindowByClass<view::ZuoqiChooseWindow>();
    ASSERT_TRUE(choice);
    // The stable hands the slot to the choice through cacheLanwei in the model, so it has to be
    // set by the time the choice is open. An old value left there would place the mount in the
    // wrong slot, hence the second check with slot 1 after the swap.
    ASSERT_TRUE(zuoqi().cacheLanwei);
    EXPECT_EQ(zuoqi().cacheLanwei->id, 2);
    choice->close();
    frames(1);
    // The left arrow is tapped directly because pageTo turns right only.
    tap(*stable->_btn_left);
    frames(60);
    tap(*row(0)->_btn_tihuan);
    ASSERT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::ZuoqiChooseWindow>());
    EXPECT_EQ(zuoqi().cacheLanwei->id, 1);
}

TEST_F(ShoulanWindowTest, LevelUpOpensTheMountsLevelUpAndClosesTheStableUnlessAtTheTop) {
    // Mount 1 stands at level 10, the last row of pet_upgrade, and mount 2 at level 3. The refusal
    // for the first must leave the stable open, since the second half of the test goes on in the
    // same window.
    enterWith({pet(1, 1, 10, 1), pet(2, 2, 3, 2)}, 30, 150, "[1,2]");
    open();
    tap(*row(0)->_btn_shengjie);
    EXPECT_EQ(floats(), std::vector<std::string>{"已经升至最高等级"});
    const auto stable = WindowManager::getCurrentOpenedWindowByClass<ShoulanWindow>();
    ASSERT_TRUE(stable);
    pageTo(*stable, 1);
    tap(*row(1)->_btn_shengjie);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ShoulanWindow>());
    const auto levelUp = WindowManager::getCurrentOpenedWindowByClass<view::ZuoqiLevelUpWindow>();
    ASSERT_TRUE(levelUp);
    EXPECT_EQ(levelUp->petId(), 2);
}

TEST_F(ShoulanWindowTest, AMountChangeRefillsTheRowsAndClosingStopsTheBreathing) {
    enterWith(standardPets(), 30, 150, "[1,2]");
    const auto window = open();
    // 白马 into slot 2: the row fills without a new page.
    mergePets({pet(2, 2, 1, 2)});
    frames(1);
    EXPECT_TRUE(row(1)->_mc_pet->visible());
    EXPECT_EQ(row(1)->_fnt_name->text(), "白马");
    // A weak pointer keeps the test from holding the tween alive. After closing, a destroyed tween
    // and one that is killed but still referenced somewhere both count as stopped.
    const std::weak_ptr<rt::Tween> breathing = row(1)->picture.breathing();
    ASSERT_FALSE(breathing.expired());
    window->close();
    frames(1);
    EXPECT_TRUE(breathing.expired() || breathing.lock()->isKilled());
}

}  // namespace
