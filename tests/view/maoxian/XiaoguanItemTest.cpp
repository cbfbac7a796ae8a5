// The small stage row: the button its stage's state shows, and what a press
// does by the stage and the player's courage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "models/MaoxianModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/maoxian/XiaoguanItem.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using view::XiaoguanItem;

// Feeds the row one stage record whose table values are fixed here (three steps, a cost of 10
// courage), so an expectation can depend only on the boss flag, the open flag, the step count and
// the player's courage. The first test reads what loadData shows; the second calls the static
// challenge and reads its effects from the model and the window manager.
class XiaoguanItemTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        xmldata::XmlTableSource source(
            "<root><node id=\"101\" tag=\"1\" step=\"3\" cost_yongqi=\"10\" reward_base_exp=\"10\" "
            "reward_base_money=\"100\"/></root>");
        // The table name must match the getter used in stage(), which looks up id 101 in it.
        // Without this row stage() has no record to start from.
        xmldata::XMLDataManager::parseXml(source, "copy_maoxian");
        lightmvc::Context::getInsance().modelMap().map<models::MaoxianModel>();
    }
    // The record supplies the fixed values and the three arguments overwrite the state, so a
    // combination can be built without playing up to it.
    static std::shared_ptr<models::MaoxianXiaoguanData> stage(bool boss, bool open, std::int32_t account) {
        auto s = std::make_shared<models::MaoxianXiaoguanData>();
        s->initWithCopyMaoxian(xmldata::XMLDataManager::getCopy_maoxianById(101));
        s->isGuandi = boss;
        s->isActivate = open;
        s->account = account;
        return s;
    }
    static bool shown(const std::shared_ptr<ui::Button>& button) { return button->container()->visible(); }
};

TEST_F(XiaoguanItemTest, ShowsTheButtonOfTheStagesState) {
    enterGame();
    struct Case {
        const char* name;
        bool boss, open;
        std::int32_t account;
        const char* shownButton;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"beaten or open boss", true, true, 0, "tiaozhan", true},
        {"closed boss", true, false, 0, "tiaozhan", false},
        {"current stage", false, true, 2, "shilian", true},
        {"completed stage", false, false, 3, "wancheng", true},
        {"stage ahead", false, false, 0, "shilian", false},
    };
    // One row serves the whole table, so loadData must also undo the previous case: shilian is
    // enabled for the current stage and has to come back disabled for the stage ahead.
    auto row = std::make_shared<XiaoguanItem>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row->loadData(stage(c.boss, c.open, c.account));
        const std::string name = c.shownButton;
        EXPECT_EQ(shown(row->shilianButton()), name == "shilian");
        EXPECT_EQ(shown(row->wanchengButton()), name == "wancheng");
        EXPECT_EQ(shown(row->tiaozhanButton()), name == "tiaozhan");
        const auto& button = name == "shilian"    ? row->shilianButton()
                             : name == "wancheng" ? row->wanchengButton()
                                                  : row->tiaozhanButton();
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(row->guandiMark()->visible(), c.boss);
        EXPECT_EQ(row->putongMark()->visible(), !c.boss);
        // The 3 is the record's step value and the left side is the account, so the current stage
        // reads "2/3".
        EXPECT_EQ(row->stepsText()->text(), std::to_string(c.account) + "/3");
    }
    row->destory();
}

TEST_F(XiaoguanItemTest, PressChallengesOnlyAnOpenStageWithEnoughCourage) {
    struct Case {
        const char* name;
        bool boss, open;
        std::int32_t courage;
        bool courageWindow;
        std::int32_t xiaoguan, guandi;
    };
    // The closed stage has 20 courage, so its refusal cannot come from the cost and no window may
    // open. With a cost of 10, 9 opens the courage window and 10 already passes.
    const std::vector<Case> cases = {
        {"closed stage", false, false, 20, false, 0, 0},
        {"courage short", false, true, 9, true, 0, 0},
        {"courage equal to the cost", false, true, 10, false, 101, 0},
        {"boss", true, true, 20, false, 0, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the game for each case, so a window or a cached id from the case before cannot
        // satisfy this one. The pair keeps the framework's own SetUp and TearDown balanced.
        TearDown();
        SetUp();
        msg::UserS2C player = shellPlayer();
        player.currentYongqi = c.courage;
        enterGame(player);
        auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
        // Starts as true so that the clearing by an ordinary challenge can be seen; the two
        // refused cases must leave it alone.
        adventure->lastTiaozhanIsMaxGuangka = true;
        XiaoguanItem::challenge(*stage(c.boss, c.open, 0));
        EXPECT_EQ(
            static_cast<bool>(ui::WindowManager::getCurrentOpenedWindowByClass<view::AddYongqiWindow>()),
            c.courageWindow);
        EXPECT_EQ(adventure->cacheXiaoguanId, c.xiaoguan);
        EXPECT_EQ(adventure->cacheChallengeGuadiId, c.guandi);
        // An ordinary challenge clears the reselect mark; a boss outside the
        // furthest middle stage (there is none here) sets it.
        EXPECT_EQ(adventure->lastTiaozhanIsMaxGuangka, c.xiaoguan == 0);
    }
}

}  // namespace
