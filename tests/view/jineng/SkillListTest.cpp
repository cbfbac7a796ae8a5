// The skill list: spare non-"exp" skills in the model's order, redrawn on
// every change; the sale's confirm, request and reply text; the upgrade door.
#include <gtest/gtest.h>

#include "gamevo/CardVO.h"
#include "gamevo/SkillVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/SkillModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/jineng/JinengFixture.h"
#include "view/jineng/SkillItems.h"
#include "view/jineng/SkillWindows.h"
#include "xmldata/XMLDataManager.h"

namespace {

using ui::WindowManager;
using view::SkillChakanWindow;

// Drives the spare-skill list as a player would: records are entered, the window opened, its
// buttons tapped, and the requests, pop-up texts and rows compared. The helpers read two sides of
// one scroll: its data gives the order, its drawn rows give texts and buttons. A sale runs from
// row to alert to request, and the list changes once the reply removes the record. Replies are
// matched to requests by index, counted from 0.
class SkillListTest : public JinengTest {
protected:
    std::shared_ptr<SkillChakanWindow> openList() {
        view::CommonControlFun::gotoSkillChakanWindow();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<SkillChakanWindow>();
    }
    // Ids come from the scroll's data and not from drawn rows. The cast needs the exact stored
    // type; anything else throws std::bad_any_cast.
    std::vector<int> listed(const SkillChakanWindow& window) const {
        std::vector<int> ids;
        const auto* rows = window._scroll->getDataArray();
        if (!rows) return ids;
        for (const auto& row : *rows)
            ids.push_back(std::any_cast<std::shared_ptr<models::SkillData>>(row)->skillVo->id());
        return ids;
    }
    // Null when the scroll has no row at the index or it is of another type. The tests dereference
    // it at once, so the index must be a drawn one.
    std::shared_ptr<view::Item_Chakan_SkillChakan> row(const SkillChakanWindow& window, int index) const {
        return std::dynamic_pointer_cast<view::Item_Chakan_SkillChakan>(
            window._scroll->getRealyItemByIndex(index));
    }
};

TEST_F(SkillListTest, SpareNonExpSkillsSoldAfterOkAndGoneWithTheReply) {
    Entry e = skillEntry();
    // Gives level 1 a second spare skill: 28 of kind 1001 beside 23 of kind 1003, so the tie
    // between equal levels is tested.
    e.skills.push_back(skillAt(28, 1001, 1, 0));
    enterSkills(e);
    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(listed(*list), (std::vector<int>{27, 26, 28, 23})) << "equal levels by kind, smaller first";
    const auto first = row(*list, 0);
    EXPECT_EQ(first->_fnt_name->text(), "火球");
    EXPECT_EQ(first->_fnt_lv->text(), "3级");
    EXPECT_EQ(first->_fnt_desc->text(), "伤害20点");
    EXPECT_EQ(first->_fnt_kapai->text(), "");

    tap(*row(*list, 3)->_btn_chushou->container());
    auto alert = WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->descField()->text(), "以250铜币出售疾风？");
    tap(*alert->cancelButton()->container());
    EXPECT_TRUE(sent().empty());
    tap(*row(*list, 3)->_btn_chushou->container());
    confirmAlert();
    ASSERT_EQ(sent(), (std::vector<std::string>{"SkillSellhandler"}));
    EXPECT_EQ(sentSkillId(0), 23);
    // A modifyType of -1 makes the merge remove the record; code 1 in the reply is the success
    // case.
    auto sold = skillAt(23, 1003, 1, 0);
    sold.modifyType = -1;
    answerSkills(0, 1, {sold}, 5250);
    EXPECT_EQ(flowTexts().back(), "售出疾风得250");
    EXPECT_EQ(listed(*list), (std::vector<int>{27, 26, 28}));

    // An error shows no success text and changes nothing.
    tap(*row(*list, 2)->_btn_chushou->container());
    confirmAlert();
    // The earlier sale's text is still the last one recorded, so a count taken before the reply is
    // what shows that nothing was added.
    const auto texts = flowTexts().size();
    answerSkills(1, -23, {});
    EXPECT_EQ(flowTexts().size(), texts);
    EXPECT_EQ(listed(*list), (std::vector<int>{27, 26, 28}));
}

TEST_F(SkillListTest, UpgradeOpensBelowTheTopAndClosingDropsTheListeners) {
    enterSkills(skillEntry());
    auto list = openList();
    tap(*row(*list, 0)->_btn_qianghua->container());  // 27 at the top
    EXPECT_EQ(flowTexts().back(), "已经升至最高等级");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::SkillQianghuaWindow>());
    tap(*row(*list, 1)->_btn_qianghua->container());
    auto upgrade = WindowManager::getCurrentOpenedWindowByClass<view::SkillQianghuaWindow>();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(*upgrade->_params.as<std::int32_t>(), 26);
    upgrade->close();
    tap(*list->_btn_close->container());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<SkillChakanWindow>());
    // A change after closing reaches no list.
    merge([] {
        // No expectation follows: a listener that outlived the window would run during this merge,
        // so the test passes by getting through it.
        msg::VossaS2CProto r;
        r.skills.emplace(std::vector{skillAt(29, 1001, 1, 0)});
        return r;
    }());
}

TEST_F(SkillListTest, APlayerWithNoSpareSkillGetsAnEmptyList) {
    Entry e = skillEntry();
    // One skill sits on card 1 and the other is of kind 1101, an "exp" kind, so both filters are
    // met and neither record is listed.
    e.skills = {skillAt(21, 1001, 1, 0, 1, 1), skillAt(24, 1101, 1, 0)};
    enterSkills(e);
    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(listed(*list).empty());
}

}  // namespace
