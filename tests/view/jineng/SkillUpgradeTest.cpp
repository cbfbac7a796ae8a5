// The skill upgrade: the redraw, the fodder choice over a copy of the set
// (its offer, order, limit and totals), the upgrade button's refusals and
// request, the reply's play (tween, texts, flashes, flights, the redraw at
// 2.1 s), a failed upgrade that ends the play at once, and closing mid-play.
#include <gtest/gtest.h>

#include "core/AnimateManager.h"
#include "gamevo/CardVO.h"
#include "gamevo/SkillVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/SkillModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/jineng/JinengFixture.h"
#include "view/jineng/MDI_SkillQianghua.h"
#include "view/jineng/SkillItems.h"
#include "view/jineng/SkillWindows.h"

namespace {

using ui::WindowManager;
using view::ChooseSkillTunshiWindow;
using view::MDI_ChooseSkillTunshi;
using view::MDI_SkillQianghua;
using view::SkillQianghuaWindow;

// Plays a skill upgrade through two windows and their mediators: the upgrade window holds the main
// skill and a set of fodder, and the choice window edits a copy of that set, which comes back on
// confirming. The request sends the main id and the fodder ids. The reply's record change starts a
// play during which the upgrade takes no input, and a redraw at its end clears the set. Code 1001
// lets the play run, 1002 cuts it off. The waits are in milliseconds and chosen to fall before or
// after the 2.1 s mark.
class SkillUpgradeTest : public JinengTest {
protected:
    std::shared_ptr<SkillQianghuaWindow> openUpgrade(std::int32_t id) {
        WindowManager::getWindowByClass<SkillQianghuaWindow>(ui::WindowParams::whole(id))->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<SkillQianghuaWindow>();
    }
    MDI_SkillQianghua& upgrade() const { return *lightmvc::Context::getInjectInstance<MDI_SkillQianghua>(); }
    MDI_ChooseSkillTunshi* chooser() const {
        return lightmvc::Context::getInjectInstance<MDI_ChooseSkillTunshi>();
    }
    std::shared_ptr<ChooseSkillTunshiWindow> choice() const {
        return WindowManager::getCurrentOpenedWindowByClass<ChooseSkillTunshiWindow>();
    }
    std::vector<int> ids(const models::SkillData::Set& set) const {
        std::vector<int> out;
        for (const auto& s : set) out.push_back(s->skillVo->id());
        return out;
    }
    std::shared_ptr<view::Item_SkillTunshi> row(int index) const {
        return std::dynamic_pointer_cast<view::Item_SkillTunshi>(
            choice()->_scroll->getRealyItemByIndex(index));
    }
    // Picks the offered skills at these indexes and confirms.
    void pick(SkillQianghuaWindow& window, std::vector<int> indexes) {
        // The choice starts from the window's present set, and a tap on a chosen row takes it out,
        // so the indexes add to an empty set but toggle a filled one.
        tap(*window._mc_tunshi[0]);
        // A fatal failure here returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(choice());
        for (const int i : indexes) tap(*row(i)->_btn_choose->container());
        tap(*choice()->_btn_queding->container());
    }
    std::size_t floating() const {
        const auto& layer = ui::LayerController::instance().floatLayer();
        return layer ? static_cast<std::size_t>(layer->numChildren()) : 0;
    }
};

TEST_F(SkillUpgradeTest, TweenLastsOneToTwoSecondsAtTenPointsASecond) {
    // Ten points a second, held between 1 and 2 s: 5 points would take 0.5 s and get 1, 15 get
    // 1.5, 100 would take 10 s and get 2. No gain or a loss gets the 1 s minimum.
    const std::pair<double, double> cases[] = {{5, 1}, {15, 1.5}, {100, 2}, {-30, 1}, {0, 1}};
    for (const auto& [gain, seconds] : cases)
        EXPECT_DOUBLE_EQ(MDI_SkillQianghua::tweenSeconds(50, 50 + gain), seconds) << gain;
}

TEST_F(SkillUpgradeTest, TheRedrawShowsTheSkillNowAndNextWithEmptyFrames) {
    enterSkills(skillEntry());
    auto window = openUpgrade(26);  // 冰箭 level 2, 40 of 200
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_fnt_name->text(), "冰箭");
    EXPECT_EQ(window->_fnt_lv->text(), "2级");
    EXPECT_EQ(window->_fnt_desc1->text(), "冰冻15回合");
    EXPECT_EQ(window->_fnt_desc2->text(), "冰冻20回合");
    EXPECT_EQ(window->_fnt_lvnum->text(), "2");
    EXPECT_EQ(window->_fnt_prg_exp->text(), "40/200");
    EXPECT_EQ(window->_fnt_exp->text(), "0");
    EXPECT_EQ(window->_fnt_cost->text(), "0");
    // An empty frame shows its add mark, holds no icon, and has its flash hidden and back on frame
    // 1.
    for (int i = 0; i < SkillQianghuaWindow::Frames; ++i) {
        EXPECT_FALSE(window->_mc_shanguang[i]->visible());
        EXPECT_EQ(window->_mc_shanguang[i]->currentFrame(), 1);
        EXPECT_TRUE(window->_mc_add[i]->visible());
        EXPECT_FALSE(window->_pos_cost[i]->child());
    }
    window->close();

    // At the top: the next effect is the top text, the bar full without text, and the button refuses.
    window = openUpgrade(27);
    EXPECT_EQ(window->_fnt_desc2->text(), "已升至最高等级");
    tap(*window->_btn_shengji->container());
    EXPECT_EQ(flowTexts().back(), "已经升至最高等级");
    EXPECT_TRUE(sent().empty());
}

TEST_F(SkillUpgradeTest, AChangeTheWindowDidNotCauseShowsTheMainSkillAsItIsNow) {
    enterSkills(skillEntry());
    auto window = openUpgrade(26);  // 冰箭 level 2
    const std::size_t texts = flowTexts().size();
    msg::VossaS2CProto elsewhere;
    elsewhere.skills.emplace(std::vector<msg::SkillS2C>{skillAt(26, 1002, 3, 0)});
    merge(elsewhere);
    frames(1);
    EXPECT_EQ(window->_fnt_lv->text(), "3级");
    EXPECT_EQ(window->_fnt_desc1->text(), "冰冻20回合");
    EXPECT_EQ(window->_fnt_desc2->text(), "已升至最高等级");
    EXPECT_EQ(window->_fnt_lvnum->text(), "3");
    EXPECT_TRUE(upgrade().takesInput()) << "no play for a change the window did not send";
    EXPECT_EQ(flowTexts().size(), texts);
    // The upgrade's own check reads the skill as it is now.
    tap(*window->_btn_shengji->container());
    EXPECT_EQ(flowTexts().back(), "已经升至最高等级");
    EXPECT_TRUE(sent().empty());
}

TEST_F(SkillUpgradeTest, TheChoiceOffersSpareSkillsButTheMainByKindAndLevelAndEditsACopy) {
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    tap(*window->_btn_shengji->container());
    EXPECT_EQ(flowTexts().back(), "请选择技能升级吞噬");
    ASSERT_TRUE(choice()) << "an empty set opens the choice";
    // 23 is the main skill, and 21 and 22 sit on cards, so those three are missing from the offer.
    EXPECT_EQ(ids(chooser()->offered()), (std::vector<int>{27, 26, 24, 25})) << "\"exp\" skills too";
    EXPECT_EQ(row(0)->_fnt_lv->text(), "3");
    // 300 is what 27 has taken in to reach level 3: 100 for level 1 and 200 for level 2. Half of
    // that plus 30 makes 180. For 26 the total is 100 + 40 = 140, giving 100.
    EXPECT_EQ(row(0)->_fnt_exp->text(), "180") << "int(300 x 0.5) + 30";
    EXPECT_EQ(row(1)->_fnt_exp->text(), "100") << "int(140 x 0.5) + 30";
    EXPECT_TRUE(row(0)->_fnt_tigongjingyan->visible());
    tap(*row(2)->_btn_choose->container());
    tap(*row(1)->_btn_choose->container());
    EXPECT_TRUE(row(2)->_btn_choose->isSelected());
    EXPECT_EQ(choice()->_fnt_exp->text(), "140");
    EXPECT_EQ(choice()->_fnt_cost->text(), "600") << "400 + 200, whatever the levels";
    // Closed without confirming: the upgrade window's set stays empty.
    tap(*choice()->_btn_close->container());
    EXPECT_TRUE(upgrade().fodder().empty());
    EXPECT_EQ(window->_fnt_exp->text(), "0");

    pick(*window, {2, 1, 3});
    EXPECT_FALSE(choice());
    EXPECT_EQ(ids(upgrade().fodder()), (std::vector<int>{24, 26, 25})) << "the order of choice";
    EXPECT_TRUE(window->_pos_cost[0]->child());
    EXPECT_FALSE(window->_mc_add[2]->visible());
    EXPECT_TRUE(window->_mc_add[3]->visible());
    EXPECT_EQ(window->_fnt_exp->text(), "180");
    EXPECT_EQ(window->_fnt_cost->text(), "1000");
    // Reopened, the choice starts from the set; taking one out does not touch the window's.
    tap(*window->_mc_tunshi[4]);
    EXPECT_EQ(ids(chooser()->chosen()), (std::vector<int>{24, 26, 25}));
    // Row 2 is 24, already chosen, so this tap removes it from the chooser's copy; confirming
    // would be needed to carry that over.
    tap(*row(2)->_btn_choose->container());
    EXPECT_EQ(ids(upgrade().fodder()), (std::vector<int>{24, 26, 25}));
}

TEST_F(SkillUpgradeTest, FiveAtMostTheRestDisabledUntilOneLeaves) {
    Entry e = skillEntry();
    for (int id = 30; id < 36; ++id) e.skills.push_back(skillAt(id, 1101, 1, 0));
    enterSkills(e);
    auto window = openUpgrade(23);
    tap(*window->_mc_tunshi[0]);
    // Four rows show at once; the fifth and sixth offered are chosen through the mediator.
    for (int i = 0; i < 3; ++i) tap(*row(i)->_btn_choose->container());
    // The offer starts 27, 26, 24, 25, so indexes 4 and 5 fall among the six added skills. With
    // rows 0 to 2 that makes five chosen, and row 3, skill 25, is an unchosen one still on view.
    for (const int i : {4, 5}) chooser()->onChooseFunc(chooser()->offered()[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(chooser()->couldSelect());
    EXPECT_FALSE(row(3)->_btn_choose->isEnabled());
    EXPECT_TRUE(row(0)->_btn_choose->isEnabled());
    // Calls the mediator past the disabled button: the limit is checked there too, with a text and
    // the set left at five.
    chooser()->onChooseFunc(row(3)->skill());
    EXPECT_EQ(flowTexts().back(), "已经达到最大升级数量");
    EXPECT_EQ(chooser()->chosen().size(), 5u);
    tap(*row(0)->_btn_choose->container());
    EXPECT_TRUE(row(3)->_btn_choose->isEnabled());
}

TEST_F(SkillUpgradeTest, TooLittleCopperSendsNothingEnoughSendsTheIdsInOrder) {
    // Set ahead of entering; 900 is 100 short of the 1000 the three skills cost. Later exactly
    // 1000 is enough, so the check for copper lets equality through.
    money = 900;
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    pick(*window, {2, 3, 1});  // 400 + 400 + 200
    tap(*window->_btn_shengji->container());
    EXPECT_EQ(flowTexts().back(), "铜币不足");
    EXPECT_TRUE(sent().empty());
    msg::VossaS2CProto r;
    msg::UserS2C u;
    u.userMoney = 1000;
    r.user = u;
    merge(r);
    tap(*window->_btn_shengji->container());
    ASSERT_EQ(sent(), (std::vector<std::string>{"SkillUpgradeHandler"}));
    EXPECT_EQ(sentSkillId(0), 23);
    EXPECT_EQ(sentIndexes(0), "[24,25,26]");
    // An error keeps the set and the input.
    answerSkills(0, -4, {});
    EXPECT_TRUE(upgrade().takesInput());
    EXPECT_EQ(upgrade().fodder().size(), 3u);
}

TEST_F(SkillUpgradeTest, ASuccessTweensThroughTheLevelsFlashesTheFramesAndRedrawsAfterTwoSeconds) {
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    pick(*window, {2, 3, 1});  // 40 + 40 + 100 = 180
    tap(*window->_btn_shengji->container());
    const auto before = floating();
    answerSkills(0, 1001,
                 {skillAt(24, 1101, 1, 0), skillAt(25, 1101, 1, 0), skillAt(26, 1002, 2, 40),
                  skillAt(23, 1003, 2, 80)},
                 4000);
    // Records with modifyType 0 stand for the change; the fodder stays in the set until the redraw.
    EXPECT_FALSE(upgrade().takesInput());
    EXPECT_EQ(flowTexts().back(), "疾风升至2级");
    // Flashes belong to filled frames: three fodder skills light frames 0 to 2 and leave 3 dark.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(window->_mc_shanguang[i]->visible()) << i;
    EXPECT_FALSE(window->_mc_shanguang[3]->visible());
    tap(*window->_btn_close->container());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<SkillQianghuaWindow>())
        << "no input while playing";

    // 180 points hit the 2 s cap of the tween, so 1.1 s is still on the way. Level 1 takes 100
    // points; a value between 100 and 180 is therefore inside level 2 but short of the end.
    wait(1100);
    EXPECT_EQ(window->_fnt_lvnum->text(), "2") << "the bar passed level 2 on its way";
    EXPECT_GT(upgrade().skillExp(), 100);
    EXPECT_LT(upgrade().skillExp(), 180);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(window->_mc_shanguang[i]->visible()) << i;
        EXPECT_FALSE(window->_pos_cost[i]->child()) << "its icon flew";
    }
    EXPECT_EQ(floating(), before + 3);

    // 1.8 s in total here, 2.2 s after the next wait, so the two checks lie on either side of the
    // redraw.
    wait(700);
    EXPECT_FALSE(upgrade().takesInput()) << "the redraw comes at 2.1 s";
    wait(400);
    EXPECT_DOUBLE_EQ(upgrade().skillExp(), 180);
    // Of the 180 points, 100 went into level 1, which leaves 80 towards the 200 of level 2.
    EXPECT_EQ(window->_fnt_prg_exp->text(), "80/200");
    EXPECT_TRUE(upgrade().takesInput());
    EXPECT_TRUE(upgrade().fodder().empty());
    EXPECT_EQ(window->_fnt_lv->text(), "2级");
    EXPECT_EQ(window->_fnt_exp->text(), "0");
}

TEST_F(SkillUpgradeTest, SameLevelTellsTheExperienceGained) {
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    pick(*window, {2});
    tap(*window->_btn_shengji->container());
    // 24 is worth 40 points, under the 100 of level 1, so the level stays and the text names the
    // gain in place of a new level.
    answerSkills(0, 1001, {skillAt(24, 1101, 1, 0), skillAt(23, 1003, 1, 40)});
    EXPECT_EQ(flowTexts().back(), "疾风增加40点经验");
}

TEST_F(SkillUpgradeTest, AMainSkillGoneAfterAChangeKeepsTheDisplayAndTheUpgradeDoesNothing) {
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    pick(*window, {2});
    tap(*window->_btn_shengji->container());
    msg::SkillS2C gone = skillAt(23, 1003, 1, 0);
    // The reply deletes the main skill itself. With no record to redraw from, the old name stays
    // on display, input is open at once, and a later tap on upgrade sends no second request.
    gone.modifyType = -1;
    answerSkills(0, 1001, {skillAt(24, 1101, 1, 0), gone});
    EXPECT_EQ(window->_fnt_name->text(), "疾风");
    EXPECT_TRUE(upgrade().takesInput());
    pick(*window, {1});
    tap(*window->_btn_shengji->container());
    EXPECT_EQ(sent().size(), 1u);
}

// Known fault mended: a failure that changed the records used to leave the
// change's play running over the redrawn window.
TEST_F(SkillUpgradeTest, AFailureEndsThePlayAtOnceAndKeepsASetPickedAfterIt) {
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    pick(*window, {2, 3});
    tap(*window->_btn_shengji->container());
    // This count and the next are taken with the request out and no play begun, so they are the
    // levels to return to once the play is cut off.
    const auto animations = core::AnimateManager::activeCount();
    const auto before = floating();
    msg::SkillS2C gone24 = skillAt(24, 1101, 1, 0);
    gone24.modifyType = -1;
    msg::SkillS2C gone25 = skillAt(25, 1101, 1, 0);
    gone25.modifyType = -1;
    answerSkills(0, 1002, {gone24, gone25});
    const auto texts = flowTexts();
    // The size is unsigned; with fewer than two entries the index size() - 2 below would wrap.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "疾风增加0点经验") << "the change's text first";
    EXPECT_EQ(texts.back(), "技能升级失败");
    EXPECT_TRUE(upgrade().takesInput());
    EXPECT_TRUE(upgrade().fodder().empty());
    EXPECT_DOUBLE_EQ(upgrade().skillExp(), 0);
    for (const auto& flash : window->_mc_shanguang) EXPECT_FALSE(flash->visible());
    EXPECT_EQ(core::AnimateManager::activeCount(), animations) << "both flashes gone";

    // A set picked now survives the time the cancelled redraw would have come.
    pick(*window, {1});
    // 2.5 s go past the 2.1 s mark of the failed play; a redraw still pending would clear the new
    // set and its icon.
    wait(2500);
    EXPECT_EQ(ids(upgrade().fodder()), (std::vector<int>{26}));
    EXPECT_TRUE(window->_pos_cost[0]->child());
    EXPECT_EQ(floating(), before) << "no icon flew";
}

TEST_F(SkillUpgradeTest, ClosingAfterThePlayStopsOnlyTheWindowsOwnAnimations) {
    enterSkills(skillEntry());
    auto window = openUpgrade(23);
    pick(*window, {2, 3});
    tap(*window->_btn_shengji->container());
    answerSkills(0, 1001, {skillAt(24, 1101, 1, 0), skillAt(25, 1101, 1, 0), skillAt(23, 1003, 1, 80)});
    wait(2200);
    // The first play was redrawn at 2.1 s; what still runs now is the level the count must fall
    // back to.
    const auto flying = core::AnimateManager::activeCount();
    // Mid-play once more, then closed by its button once input is back: nothing left running of its own.
    pick(*window, {0});
    tap(*window->_btn_shengji->container());
    answerSkills(1, 1001, {skillAt(27, 1001, 3, 0), skillAt(23, 1003, 3, 0)});
    EXPECT_GT(core::AnimateManager::activeCount(), flying);
    // Closed through the manager, because the window's button is ignored during the play just
    // started. Dropping the test's own pointer next lets the window be destroyed if nothing else
    // holds it.
    WindowManager::closeWindowByClass<SkillQianghuaWindow>();
    window.reset();
    EXPECT_LE(core::AnimateManager::activeCount(), flying);
    // Runs past the moment of the second redraw, with no expectation after it: a callback left
    // pending would fire here on a closed window.
    wait(3000);
}

}  // namespace
