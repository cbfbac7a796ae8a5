// The common and one-click reward windows through their mediators: slots or
// list, bundles in their slot order, the close callback, the level guide's
// click, the map-cleared alert after the window goes.
#include <gtest/gtest.h>

#include <memory>

#include "ViewFixture.h"
#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/MapModel.h"
#include "models/RewardsPackData.h"
#include "models/RewardsPackDataNew.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/GrideViewMax.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/MDI_YijianReward.h"
#include "view/common/Registration.h"
#include "view/common/YijianRewardWindow.h"

namespace {

using models::RewardRow;
using models::RewardRows;
using view::CommonRewardWindow;

// The click carries the name of the button's view and is dispatched on the button's container, so
// the window's own listeners handle it as they would a player's press.
void press(ui::Button& button) {
    core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string(button.view()->name()), true, true);
    button.container()->dispatchEvent(click);
}

class RewardWindowsTest : public ViewTest {
protected:
    // The base fixture comes first, then the window stack, then the mediators, so each test can
    // open windows at once.
    void SetUp() override {
        ViewTest::SetUp();
        buildStack();
        view::mapCommonMediators(lightmvc::Context::getInsance().mediatorMap());
    }

    // Returns the window after one frame, so the tests read slots and list once the opening is
    // finished.
    std::shared_ptr<CommonRewardWindow> openReward(ui::WindowParams params) {
        auto window = ui::WindowManager::getWindowByClass<CommonRewardWindow>(std::move(params));
        window->open();
        frames(1);
        return window;
    }

    // The rows shown in the slots, up to the first empty one.
    static models::RewardRows slotRows(const CommonRewardWindow& window) {
        models::RewardRows rows;
        for (int i = 1; i <= CommonRewardWindow::SlotCount; ++i) {
            // Slots are numbered from 1. A slot without a JiangliMc ends the walk, so a row behind
            // a gap would be missing from the result.
            auto* icon = dynamic_cast<view::JiangliMc*>(window.slot(i)->child().get());
            if (!icon) break;
            rows.push_back(std::any_cast<models::RewardRow>(icon->data()));
        }
        return rows;
    }
    // Looks at every slot and doesn't stop at a gap, unlike slotRows, so 0 really means that no
    // slot is filled.
    static int filledSlots(const CommonRewardWindow& window) {
        int n = 0;
        for (int i = 1; i <= CommonRewardWindow::SlotCount; ++i) n += window.slot(i)->child() != nullptr;
        return n;
    }
    // A list without a grid view, a grid view without data and an empty array all count as 0 rows.
    static std::size_t listRows(const ui::ScrollControllerMax& list) {
        return list.gridView() && list.gridView()->dataArray() ? list.gridView()->dataArray()->size() : 0;
    }

    // Keeps only the clicks reported under the guide's name for this button; other stage clicks
    // don't affect the count.
    std::vector<std::string> guideClicks() const {
        std::vector<std::string> out;
        for (const auto& name : stageClicks)
            if (name == "btn_rewardQueding") out.push_back(name);
        return out;
    }
};

// The amounts rise from 10, so rowsOf(3) gives 10, 11 and 12. Each row is different, and a wrong
// order shows up in a comparison.
models::RewardRows rowsOf(int n) {
    models::RewardRows rows;
    for (int i = 0; i < n; ++i) rows.push_back({"money", 0, 10 + i});
    return rows;
}

TEST_F(RewardWindowsTest, FiveRowsFillTheSlotsAndMoreGoIntoTheList) {
    // Five is the last count that goes into the slots. With six rows, below, the slots stay empty
    // and the list takes them all; the rows are never split between the two.
    auto five = openReward(ui::WindowParams::whole(rowsOf(5)));
    EXPECT_EQ(slotRows(*five), rowsOf(5));
    EXPECT_EQ(listRows(*five->scroller()), 0u);
    five->close();

    auto three = openReward(ui::WindowParams({{"data", rowsOf(3)}}));
    EXPECT_EQ(filledSlots(*three), 3);
    three->close();

    auto six = openReward(ui::WindowParams::whole(rowsOf(6)));
    EXPECT_EQ(filledSlots(*six), 0);
    EXPECT_EQ(listRows(*six->scroller()), 6u);
    six->close();

    // A flattened bundle, and a ready-made list shown as it is (a count of 0 too).
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    pack->bonus_money = 100;
    // The map is read from JSON text of id to count, so {"1001": 2} becomes the row item 1001 with
    // count 2.
    pack->bouns_itmes = models::RewardKindMap::json(R"({"1001": 2})");
    auto flat = openReward(ui::WindowParams::whole(pack));
    // Money comes ahead of the items in the flattened rows.
    EXPECT_EQ(slotRows(*flat), (models::RewardRows{{"money", 0, 100}, {"item", 1001, 2}}));
    flat->close();
    // A ready-made list wins over the single fields: the 100 money and item 1001 are still set on
    // the pack but no longer appear.
    pack->itemObjArray = models::RewardRows{{"item", 1002, 0}};
    auto ready = openReward(ui::WindowParams({{"data", pack}}));
    EXPECT_EQ(slotRows(*ready), (models::RewardRows{{"item", 1002, 0}}));
    ready->close();
}

TEST_F(RewardWindowsTest, ABundleFillsItsSlotOrderAndGetsItsMissingItemFieldsSet) {
    auto bundle = std::make_shared<models::RewardsPackData>();
    // The card is set before the cash, yet the cash is shown first: the order comes from the
    // bundle's slots, not from the assignments.
    bundle->bouns_kapai_id = 101;
    bundle->bouns_cash = 5;
    auto window = openReward(ui::WindowParams::whole(bundle));
    EXPECT_EQ(slotRows(*window), (models::RewardRows{{"cash", 0, 5}, {"card", 101}}));
    // The window works on the same shared bundle, so the item fields it fills in can be seen from
    // here afterwards.
    EXPECT_FALSE(bundle->bouns_item_id.missing());
    EXPECT_FALSE(bundle->bouns_item_num.missing());
    window->close();

    // A bundle that needs a sixth row shows all of them in the list.
    auto big = std::make_shared<models::RewardsPackData>();
    // Ids and counts are parallel comma lists: 1001 once, 1002 twice, 3001 three times. These
    // three rows with the card, the pet and the equipment make six, one more than the slots hold.
    big->bouns_item_id = std::string("1001,1002,3001");
    big->bouns_item_num = std::string("1,2,3");
    big->bouns_kapai_id = 101;
    big->bouns_pet_id = 11;
    big->bouns_equip_id = 31;
    auto listed = openReward(ui::WindowParams::whole(big));
    EXPECT_EQ(filledSlots(*listed), 0);
    EXPECT_EQ(listRows(*listed->scroller()), 6u);
    listed->close();
}

TEST_F(RewardWindowsTest, EachButtonRunsTheCallbackOnceCountsTheGuideClickAndCloses) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "close");
        std::vector<std::vector<std::any>> calls;
        // The recorded clicks would otherwise carry over from the first pass and make the count 2.
        stageClicks.clear();
        // The variable gives the lambda the CallBack type. Put into the parameters directly, it
        // would be stored under its own closure type and not be found as a CallBack.
        CommonRewardWindow::CallBack callBack = [&calls](const CommonRewardWindow::Args& args) {
            calls.push_back(args);
        };
        auto window = openReward(ui::WindowParams(
            {{"data", rowsOf(2)}, {"callBack", callBack}, {"args", CommonRewardWindow::Args{7, 8}}}));
        ui::Button& button = ok ? *window->okButton() : *window->closeButton();
        press(button);
        // Asserted rather than expected, because the lines below index into the calls.
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].size(), 2u);
        EXPECT_EQ(std::any_cast<int>(calls[0][1]), 8);
        // The close button reports the same guide click as OK, so the guide goes on whichever one
        // is pressed.
        EXPECT_EQ(guideClicks().size(), 1u);
        EXPECT_TRUE(window->closed());
        // Closing also removes the mediator, so nothing is left listening for a window that is
        // gone.
        EXPECT_EQ(lightmvc::Context::getInjectInstance<view::MDI_CommonReward>(), nullptr);
        EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    }
}

TEST_F(RewardWindowsTest, WithoutDataTheSlotsAndListStayEmptyAndTheButtonsStillWork) {
    int called = 0;
    CommonRewardWindow::CallBack callBack = [&called](const CommonRewardWindow::Args&) { ++called; };
    // There is no "data" key at all, only the callback, which must still run.
    auto window = openReward(ui::WindowParams({{"callBack", callBack}}));
    EXPECT_EQ(filledSlots(*window), 0);
    EXPECT_EQ(listRows(*window->scroller()), 0u);
    press(*window->okButton());
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(window->closed());
}

TEST_F(RewardWindowsTest, ClosingShowsTheMapClearedAlertOnceWhenTheMapModelAsks) {
    lightmvc::Context::getInsance().modelMap().map<models::MapModel>();
    auto* map = lightmvc::Context::getInjectInstance<models::MapModel>();
    // Not asked: nothing.
    openReward(ui::WindowParams::whole(rowsOf(1)))->close();
    EXPECT_EQ(ui::WindowManager::currentAlert, nullptr);

    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        // Both passes share the recorded links and the map model, so the links are emptied and the
        // flag is set again each time.
        links.clear();
        map->isNeedShowTongguanTishi = true;
        openReward(ui::WindowParams::whole(rowsOf(1)))->close();
        // The flag is cleared as the alert is raised. That is what keeps the second reward window,
        // below, from raising another.
        EXPECT_FALSE(map->isNeedShowTongguanTishi);
        auto* alert = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->descField()->text(), "恭喜通关，新的地图已开启");
        // A second reward window closing now asks for nothing more.
        openReward(ui::WindowParams::whole(rowsOf(1)))->close();
        // The same pointer: the alert is neither replaced nor raised anew.
        EXPECT_EQ(ui::WindowManager::currentAlert, alert);
        press(ok ? *alert->_btn_queding : *alert->cancelButton());
        // The alert's answer is followed up on a later frame, so one has to run before the links
        // are read.
        frames(1);
        // No level change to show: only the move to the new map on OK.
        EXPECT_EQ(links, ok ? std::vector<std::string>{"goto new map"} : std::vector<std::string>{});
        EXPECT_EQ(ui::WindowManager::currentAlert, nullptr);
    }
}

TEST_F(RewardWindowsTest, TheOneClickWindowListsTheMergedBundlesAndItsButtonsOnlyClose) {
    lightmvc::Context::getInsance().modelMap().map<models::MapModel>();
    // The flag is raised on purpose, to show that this window's closing leaves the map-cleared
    // alert alone.
    lightmvc::Context::getInjectInstance<models::MapModel>()->isNeedShowTongguanTishi = true;
    view::YijianRewardWindow::Bundles bundles;
    for (int i = 0; i < 2; ++i) {
        auto pack = std::make_shared<models::RewardsPackData>();
        pack->couldLinqu = true;
        pack->bouns_cash = 3;
        // The pets are 11 and 12 while the cash is in both bundles. Merged, that gives one cash
        // row and two pet rows, three in all; unmerged there would be four.
        pack->bouns_pet_id = 11 + i;
        bundles.push_back(pack);
    }
    for (const bool ok : {false, true}) {
        stageClicks.clear();
        auto window =
            ui::WindowManager::getWindowByClass<view::YijianRewardWindow>(ui::WindowParams::whole(bundles));
        window->open();
        frames(1);
        EXPECT_EQ(listRows(*window->scroller()), 3u);
        press(ok ? *window->okButton() : *window->closeButton());
        EXPECT_TRUE(window->closed());
        // Unlike the common reward window, neither button here reports the guide's click.
        EXPECT_TRUE(guideClicks().empty());
        EXPECT_EQ(ui::WindowManager::currentAlert, nullptr);
    }
    // Params that are not a list of bundles: an empty list.
    auto empty = ui::WindowManager::getWindowByClass<view::YijianRewardWindow>();
    empty->open();
    EXPECT_EQ(listRows(*empty->scroller()), 0u);
    empty->close();
}

}  // namespace
