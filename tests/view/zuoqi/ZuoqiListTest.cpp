// The mount list and the mount choice: rows in store order with the
// in-stable marker, the release with its refusal, its refund and its reply,
// the list's level-up, and the choice's swap question, same-kind refusal,
// placement text, take-out and replies.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/LanweiData.h"
#include "models/UserModel.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/zuoqi/ZuoqiFixture.h"
#include "view/zuoqi/ZuoqiItems.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"

namespace {

using ui::WindowManager;
using view::Item_Zuoqi_ZuoqiChakan;
using view::Item_ZuoqiChoose;
using view::ZuoqiChakanWindow;
using view::ZuoqiChooseWindow;

// Rows are fetched from the scroll by index at the moment of use, because a merge can refill the
// list and a row kept from before may then show old data.
class ZuoqiListTest : public ZuoqiTest {
protected:
    std::shared_ptr<ZuoqiChakanWindow> openList() {
        WindowManager::getWindowByClass<ZuoqiChakanWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ZuoqiChakanWindow>();
    }
    // Sets up the choice the way the stable does, with the slot cached in the model, and also
    // passes it as the window's parameter. Both hold the same slot object, so the two sources
    // cannot disagree in these tests.
    std::shared_ptr<ZuoqiChooseWindow> openChoice(std::int32_t slotId) {
        const auto slot = user().getLanweiDataByPosId(slotId);
        zuoqi().cacheLanwei = slot;
        WindowManager::getWindowByClass<ZuoqiChooseWindow>(ui::WindowParams::whole(slot))->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ZuoqiChooseWindow>();
    }
    // The cast gives null when there is no item of this class at the index, and the tests use the
    // result directly, so i has to lie within getItemLength.
    static std::shared_ptr<Item_Zuoqi_ZuoqiChakan> listRow(const ZuoqiChakanWindow& w, int i) {
        return std::dynamic_pointer_cast<Item_Zuoqi_ZuoqiChakan>(w._scroll->getRealyItemByIndex(i));
    }
    static std::shared_ptr<Item_ZuoqiChoose> choiceRow(const ZuoqiChooseWindow& w, int i) {
        return std::dynamic_pointer_cast<Item_ZuoqiChoose>(w._scroll->getRealyItemByIndex(i));
    }
};

TEST_F(ZuoqiListTest, RowsKeepTheStoreOrderAndMarkTheSlottedMounts) {
    enterWith();
    const auto list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->_scroll->getItemLength(), 3);
    const auto first = listRow(*list, 0);
    EXPECT_EQ(first->_fnt_name->text(), "赤兔");
    EXPECT_EQ(first->_fnt_lv->text(), "2级");
    EXPECT_EQ(first->_fnt_shuxing->text(), "金、火属性卡牌攻击提高6%");
    EXPECT_EQ(first->_fnt_zhaungbeizhong->text(), "兽栏装备中");
    // A spare mount has an empty marker text, which also clears what a reused row might have shown
    // before.
    EXPECT_EQ(listRow(*list, 1)->_fnt_zhaungbeizhong->text(), "");
    EXPECT_EQ(listRow(*list, 2)->_fnt_name->text(), "绝影");

    // A level-up reply does not move a row; a release's deletion takes it out.
    mergePets({pet(1, 1, 3, 1)});
    frames(1);
    EXPECT_EQ(listRow(*list, 0)->_fnt_lv->text(), "3级");
    auto gone = pet(2, 2, 1);
    // A modifyType of -1 turns the merged record into a deletion of the mount with that id. The
    // rows behind it move up, so 绝影 goes from index 2 to 1.
    gone.modifyType = -1;
    mergePets({gone});
    frames(1);
    ASSERT_EQ(list->_scroll->getItemLength(), 2);
    EXPECT_EQ(listRow(*list, 1)->_fnt_name->text(), "绝影");
}

TEST_F(ZuoqiListTest, ReleaseRefusesASlottedMountAndAsksWithTheRefundOtherwise) {
    enterWith();
    const auto list = openList();
    tap(*listRow(*list, 0)->_btn_fangsheng);
    // The slot check comes before the question, so a mount in the stable gets a floating text and
    // no dialog.
    EXPECT_EQ(floats(), std::vector<std::string>{"正在栏位中，不能出售"});
    EXPECT_FALSE(alert());

    // 绝影 at level 3: 2 + 2 x (1 + 2).
    tap(*listRow(*list, 2)->_btn_fangsheng);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "确定放生绝影？可获得8个兽魂丹");
    // Cancelling leaves nothing behind: the same row can be tapped again, and it asks anew.
    tap(*alert()->cancelButton());
    frames(1);
    EXPECT_TRUE(sent().empty());
    tap(*listRow(*list, 2)->_btn_fangsheng);
    tap(*alert()->_btn_queding);
    frames(1);
    ASSERT_EQ(sent(), std::vector<std::string>{"PetFangShengHandler"});
    EXPECT_EQ(exchanges->request(0).pet->petId.value(), 3);
    // The reply carries no refund amount, so the number worked out for the question is kept in the
    // model when the request goes out, and the success text reads it from there.
    EXPECT_EQ(zuoqi().cacheRewardShouhundan, 8);

    msg::VossaS2CProto parts;
    auto gone = pet(3, 4, 3);
    gone.modifyType = -1;
    parts.pets = std::vector<msg::PetS2C>{gone};
    reply(0, 1, parts);
    EXPECT_EQ(floats().back(), "放生成功，获得8个兽魂丹");
    EXPECT_EQ(list->_scroll->getItemLength(), 2);

    // A refused release shows no release text.
    tap(*listRow(*list, 1)->_btn_fangsheng);
    tap(*alert()->_btn_queding);
    frames(1);
    reply(1, -12);
    // 白马 is left at index 1. At level 1 no pills have gone into it, so its refund would be the
    // plain 3 of its table row, and that text must not appear after a negative code.
    EXPECT_NE(floats().back(), "放生成功，获得3个兽魂丹");
}

TEST_F(ZuoqiListTest, TheListsLevelUpKeepsTheListOpenAndRefusesTheTop) {
    enterWith({pet(1, 1, 10, 1), pet(2, 2, 1)});
    const auto list = openList();
    tap(*listRow(*list, 0)->_btn_shengjie);
    EXPECT_EQ(floats(), std::vector<std::string>{"已经升至最高等级"});
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::ZuoqiLevelUpWindow>());
    tap(*listRow(*list, 1)->_btn_shengjie);
    const auto levelUp = WindowManager::getCurrentOpenedWindowByClass<view::ZuoqiLevelUpWindow>();
    ASSERT_TRUE(levelUp);
    EXPECT_EQ(levelUp->petId(), 2);
    // The stable closes itself on the same action, whereas the list stays open under the level-up
    // window.
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<ZuoqiChakanWindow>());
}

TEST_F(ZuoqiListTest, TheChoiceListsEveryMountOnceAndPlacesTheChosenOne) {
    enterWith();
    const auto choice = openChoice(2);
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->_scroll->getItemLength(), 3);
    // A spare mount goes in at once: {"<mount>":"<slot>"}.
    tap(*choiceRow(*choice, 1)->_btn_choose);
    // The list of sent requests keeps growing through the test, so the later size checks count
    // this one too: 1 after the cancel, 2 after the OK.
    ASSERT_EQ(sent(), std::vector<std::string>{"PetBuzhenHandler"});
    EXPECT_EQ(exchanges->request(0).pet->buzhenIndexes.value(), R"({"2":"2"})");
    // A slotted one asks first; cancel sends nothing, OK places it.
    tap(*choiceRow(*choice, 0)->_btn_choose);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "正在兽栏中，是否更换");
    tap(*alert()->cancelButton());
    frames(1);
    EXPECT_EQ(sent().size(), 1u);
    tap(*choiceRow(*choice, 0)->_btn_choose);
    tap(*alert()->_btn_queding);
    frames(1);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(exchanges->request(1).pet->buzhenIndexes.value(), R"({"1":"2"})")
        << "no kind test for a slotted mount";

    // A model change does not refill the choice; its reply floats and closes it.
    mergePets({pet(4, 2, 1)});
    // The fourth mount is in the model now, but the window keeps the three rows it was opened
    // with, so the indexes used above stay valid while a request is under way.
    frames(1);
    EXPECT_EQ(choice->_scroll->getItemLength(), 3);
    // Answers the first request while the second is still open: one successful placement is enough
    // to close the window.
    reply(0, 1);
    EXPECT_EQ(floats().back(), "装备坐骑成功");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ZuoqiChooseWindow>());
}

TEST_F(ZuoqiListTest, ASpareMountOfAStabledKindIsRefused) {
    // 赤兔 1 stands in slot 1; a second 赤兔 (4) spare, chosen for slot 1 itself.
    enterWith({pet(1, 1, 2, 1), pet(4, 1, 1)});
    const auto choice = openChoice(1);
    tap(*choiceRow(*choice, 1)->_btn_choose);
    // The kind is compared with that of the mounts in the stable, and the slot being filled is not
    // left out. Mount 4 is refused even though it would take the place of the very mount it
    // clashes with.
    EXPECT_EQ(floats(), std::vector<std::string>{"同种坐骑只能装备一个"});
    EXPECT_TRUE(sent().empty());
    // A refused placement leaves the window open.
    tap(*choiceRow(*choice, 0)->_btn_choose);
    tap(*alert()->_btn_queding);
    frames(1);
    // The refused tap sent nothing, so the confirmed placement is request 0. A negative code keeps
    // the window open for another choice.
    reply(0, -33);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<ZuoqiChooseWindow>());
}

TEST_F(ZuoqiListTest, TakeOutSendsTheSlotsMountOrClosesAnEmptySlot) {
    enterWith();
    auto choice = openChoice(2);
    // Slot 2 holds no mount, so there is nothing to ask the server for and the window closes at
    // once.
    tap(*choice->_btn_xiexia);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ZuoqiChooseWindow>());

    choice = openChoice(1);
    tap(*choice->_btn_xiexia);
    ASSERT_EQ(sent(), std::vector<std::string>{"PetRemoveHandler"});
    // The request names the mount standing in the slot, not the slot itself, though the window was
    // opened for slot 1.
    EXPECT_EQ(exchanges->request(0).pet->petId.value(), 1);
    msg::VossaS2CProto parts;
    parts.pets = std::vector<msg::PetS2C>{pet(1, 1, 2, 0)};
    reply(0, 1, parts);
    EXPECT_EQ(floats().back(), "卸下坐骑成功");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ZuoqiChooseWindow>());
    // The reply changed just the mount, setting its posId to 0. The slot's petId has to follow
    // from that merge, or the stable would go on showing a mount that is no longer there.
    EXPECT_EQ(user().getLanweiDataByPosId(1)->petId, 0);
}

}  // namespace
