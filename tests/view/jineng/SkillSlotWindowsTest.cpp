// A card slot's skill windows: the slot window's face and its two doors, the
// choice list with its toggle, the confirm before a skill leaves a card, the
// same-kind refusal, the placement sent, the removal and the replies.
#include <gtest/gtest.h>

#include "gamevo/CardVO.h"
#include "gamevo/SkillVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/SkillModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/jineng/JinengFixture.h"
#include "view/jineng/MDI_SkillGenghuan.h"
#include "view/jineng/SkillItems.h"
#include "view/jineng/SkillWindows.h"

namespace {

using ui::WindowManager;
using view::SkillGenghuanChooseWindow;
using view::SkillGenghuanWindow;
using view::SkillQianghuaWindow;

// Follows a skill on and off a card's slot through two windows: the slot window, opened with a
// skill id, and the choice list, which takes its card and slot from values cached in the models. A
// choice meets two checks before a request goes out: a second skill of one kind is refused, and a
// skill already on a card needs an OK. The request carries the card's whole placement, and the
// cards' slot fields follow from the skill records in the reply. Success closes the list; an error
// leaves it open.
class SkillSlotWindowsTest : public JinengTest {
protected:
    models::SkillModel& skills() const { return *lightmvc::Context::getInjectInstance<models::SkillModel>(); }
    // The choice for card `card`'s slot `pos`, as the line-up panel opens it.
    std::shared_ptr<SkillGenghuanChooseWindow> openChoice(double card, std::int32_t pos) {
        // The window is opened by name without parameters, so both caches must be set first. To
        // work on another slot the tests close the list and come here again.
        cards().cacheCardData = cardById(card);
        skills().cachePosId = pos;
        view::WindowLinks::open("SkillGenghuanChooseWindow");
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanChooseWindow>();
    }
    std::vector<int> listed(const SkillGenghuanChooseWindow& window) const {
        std::vector<int> ids;
        const auto* rows = window._scroll->getDataArray();
        if (!rows) return ids;
        for (const auto& row : *rows)
            ids.push_back(std::any_cast<std::shared_ptr<models::SkillData>>(row)->skillVo->id());
        return ids;
    }
    std::shared_ptr<view::ItemSkillTunshiFace> row(const SkillGenghuanChooseWindow& window, int index) const {
        return std::dynamic_pointer_cast<view::ItemSkillTunshiFace>(
            window._scroll->getRealyItemByIndex(index));
    }
};

TEST_F(SkillSlotWindowsTest, TheSlotWindowShowsItsSkillAndLeadsToTheChoiceOrTheUpgrade) {
    enterSkills(skillEntry());
    view::WindowLinks::open("SkillGenghuanWindow", ui::WindowParams::whole(21));
    frames(1);
    auto slot = WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanWindow>();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->_fnt_name->text(), "火球");
    EXPECT_EQ(slot->_fnt_lv_desc->text(), "1级");
    EXPECT_EQ(slot->_fnt_desc->text(), "伤害10点");
    EXPECT_TRUE(slot->_pos_skill->child());
    // The slot window makes way for the upgrade and hands on its skill id, 21, as the parameter.
    tap(*slot->_btn_shengji->container());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanWindow>());
    auto upgrade = WindowManager::getCurrentOpenedWindowByClass<SkillQianghuaWindow>();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(*upgrade->_params.as<std::int32_t>(), 21);
    upgrade->close();

    // At the top level the upgrade stays shut; the change opens the choice.
    view::WindowLinks::open("SkillGenghuanWindow", ui::WindowParams::whole(27));
    frames(1);
    slot = WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanWindow>();
    tap(*slot->_btn_shengji->container());
    EXPECT_EQ(flowTexts().back(), "已经升至最高等级");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillQianghuaWindow>());
    tap(*slot->_btn_genghuan->container());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanWindow>());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanChooseWindow>());
}

TEST_F(SkillSlotWindowsTest, AnUnknownSkillLeavesTheSlotWindowEmptyAndItsUpgradeDoesNothing) {
    enterSkills(skillEntry());
    // No record has id 99. The fields stay blank and the icon place has no child, yet the window
    // opens and remains open after the tap.
    view::WindowLinks::open("SkillGenghuanWindow", ui::WindowParams::whole(99));
    frames(1);
    auto slot = WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanWindow>();
    EXPECT_EQ(slot->_fnt_name->text(), "");
    EXPECT_EQ(slot->_fnt_desc->text(), "");
    EXPECT_FALSE(slot->_pos_skill->child());
    const auto texts = flowTexts().size();
    tap(*slot->_btn_shengji->container());
    EXPECT_EQ(flowTexts().size(), texts);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanWindow>());
}

TEST_F(SkillSlotWindowsTest, TheChoiceListsNonExpSkillsAndTheToggleHidesTheArmedOnes) {
    enterSkills(skillEntry());
    auto choice = openChoice(1, 2);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->_btn_xianshi->isSelected());
    // Skills on cards lead, even at level 1: 21 and 22 come before 27 at level 3. The spare ones
    // follow by falling level, 3, 2, 1. 24 and 25 are of the "exp" kind and left out.
    EXPECT_EQ(listed(*choice), (std::vector<int>{21, 22, 27, 26, 23}));
    auto armed = row(*choice, 1);
    EXPECT_EQ(armed->_fnt_zhuangbeizhong->text(), "小乔装备中");
    EXPECT_EQ(armed->_fnt_lv->text(), "1级");
    // The fodder choice of the upgrade shows these two fields; in a list for arming they are
    // hidden.
    EXPECT_FALSE(armed->_fnt_exp->visible());
    EXPECT_FALSE(armed->_fnt_tigongjingyan->visible());
    EXPECT_EQ(row(*choice, 2)->_fnt_zhuangbeizhong->text(), "");
    // The guide's row: the first, its button named for the step.
    auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_SkillGenghuanChoose>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->firstSkillGenghuanItem()->_btn_choose->name(), "btn_choose");

    tap(*choice->_btn_xianshi->container());
    EXPECT_FALSE(choice->_btn_xianshi->isSelected());
    EXPECT_EQ(listed(*choice), (std::vector<int>{27, 26, 23}));
    // Later changes of the records do not redraw it.
    merge([] {
        msg::VossaS2CProto r;
        r.skills.emplace(std::vector{skillAt(28, 1003, 1, 0)});
        return r;
    }());
    EXPECT_EQ(listed(*choice), (std::vector<int>{27, 26, 23}));
    // Selecting the toggle again rebuilds the list from the records as they are now: the five from
    // the start plus 28 make six.
    tap(*choice->_btn_xianshi->container());
    EXPECT_EQ(listed(*choice).size(), 6u);
}

TEST_F(SkillSlotWindowsTest, ArmingSendsTheCardsOpenSlotsWithTheChosenSkillInTheCachedOne) {
    enterSkills(skillEntry());
    auto choice = openChoice(1, 2);
    tap(*choice->_btn_xianshi->container());          // spare skills only: 27, 26, 23
    tap(*row(*choice, 2)->_btn_choose->container());  // 23: no question
    ASSERT_EQ(sent(), (std::vector<std::string>{"SkillArmHandler"}));
    // Keys are skill ids, values slot numbers. 21 keeps slot 1 and is sent along with 23 for slot
    // 2, so the message states the card's full placement, not just the change.
    EXPECT_EQ(sentPlacement(0), R"({"21":"1","23":"2"})");
    EXPECT_EQ(exchanges->request(0).cards.front().id.toNumber(), 1);
    // The record names card 1 and slot 2 in its last two arguments; the card's own skillId2 below
    // follows from it.
    answerSkills(0, 1, {skillAt(23, 1003, 1, 0, 1, 2)});
    EXPECT_EQ(flowTexts().back(), "装配成功");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanChooseWindow>());
    EXPECT_EQ(cardById(1)->cardVo->skillId2(), 23);
}

TEST_F(SkillSlotWindowsTest, ASkillOnACardIsTakenOnlyAfterOkAndNeverTwiceOfAKind) {
    enterSkills(skillEntry());
    auto choice = openChoice(1, 1);
    // 22 sits on card 2: asked, cancelled, asked again and confirmed.
    tap(*row(*choice, 1)->_btn_choose->container());
    auto alert = WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->descField()->text(), "小乔正在装备中，是否更换");
    tap(*alert->cancelButton()->container());
    EXPECT_TRUE(sent().empty());
    tap(*row(*choice, 1)->_btn_choose->container());
    confirmAlert();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sentPlacement(0), R"({"22":"1"})") << "the old skill of the slot is no longer held";
    // Both sides of the swap are in the reply: 21 without a card, 22 now on card 1. No record for
    // card 2 is given here, yet its slot must fall back to -1, the value of an empty slot.
    answerSkills(0, 1, {skillAt(21, 1001, 1, 0), skillAt(22, 1002, 1, 0, 1, 1)});
    EXPECT_EQ(cardById(2)->cardVo->skillId1(), -1) << "the other card's slot empties";

    // The same card's skill in the slot itself: asked, then sent unchanged.
    choice = openChoice(1, 1);
    // After the swap 22 is the one skill left on a card, so it heads the list at index 0.
    tap(*row(*choice, 0)->_btn_choose->container());
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>()->descField()->text(),
              "貂蝉正在装备中，是否更换");
    confirmAlert();
    EXPECT_EQ(sentPlacement(1), R"({"22":"1"})");

    // Slot 2 of card 1: 26 is of 22's kind, which sits in slot 1.
    answerSkills(1, -12, {});
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanChooseWindow>())
        << "an error keeps the window";
    choice->close();
    choice = openChoice(1, 2);
    const auto ids = listed(*choice);
    // Looked up and not written as a number, since placing a skill moves it to the front. With 22
    // on a card the order starts 22, 27, 26, which makes the index 2.
    const auto index = static_cast<int>(std::find(ids.begin(), ids.end(), 26) - ids.begin());
    tap(*row(*choice, index)->_btn_choose->container());
    EXPECT_EQ(flowTexts().back(), "同种技能只能装备一个");
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(SkillSlotWindowsTest, ACardWithOneOpenSlotSendsOneEntryWhatEverItsOtherFieldsHold) {
    enterSkills(skillEntry());
    cardById(2)->cardVo->setSkillId3(26);  // a field of a locked slot
    auto choice = openChoice(2, 1);
    tap(*choice->_btn_xianshi->container());
    // The spare skills are still 27, 26, 23, so the field set above does not count 26 as placed.
    // 23 replaces 22 in the one open slot, and slot 3's value stays out of the message.
    tap(*row(*choice, 2)->_btn_choose->container());
    EXPECT_EQ(sentPlacement(0), R"({"23":"1"})");
}

TEST_F(SkillSlotWindowsTest, RemovingAnEmptySlotOnlyClosesAFilledOneSendsItsSkill) {
    enterSkills(skillEntry());
    auto choice = openChoice(1, 3);
    // Slot 3 of card 1 holds nothing, so there is no skill id to send and the window just closes.
    tap(*choice->_btn_xiexia->container());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanChooseWindow>());
    EXPECT_TRUE(sent().empty());

    choice = openChoice(1, 1);
    tap(*choice->_btn_xiexia->container());
    ASSERT_EQ(sent(), (std::vector<std::string>{"SkillRemoveHandler"}));
    EXPECT_EQ(exchanges->request(0).cards.front().removeSkillId.value(), 21);
    // 21 comes back without card or slot, which is what empties skillId1 to -1.
    answerSkills(0, 1, {skillAt(21, 1001, 1, 0)});
    EXPECT_EQ(flowTexts().back(), "卸下成功");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillGenghuanChooseWindow>());
    EXPECT_EQ(cardById(1)->cardVo->skillId1(), -1);
}

}  // namespace
