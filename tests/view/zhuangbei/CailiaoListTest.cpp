// The material-sources window: opened by name with a bare item id, the item's
// part, the stages that drop it (open ones first, the higher id first), each
// row's map and stage texts, the locked rows' text and refusal, and the go
// button's jump to the encounter map with the stage handed to the map model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreViewEvent.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "models/MapModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/WindowLinks.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/zhuangbei/CailiaoListWindow.h"
#include "view/zhuangbei/ZhuangbeiFixture.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"
#include "xmldata/tables/CampaignTables.h"

namespace {

using view::CailiaoListWindow;
using view::Item_CailiaoListWindow;

// A stage record as the server reports it after a win: status 1 marks it cleared. The xid is the
// stage id used in the copy table.
msg::CopyS2C cleared(std::int32_t xid) {
    msg::CopyS2C c;
    c.xid = xid;
    c.status = 1;
    c.count = 0;
    return c;
}

// Builds a small campaign of three maps with ten stages each, in which the drops are placed so
// that one item has both open and locked sources.
class CailiaoListTest : public ZhuangbeiTest {
protected:
    void SetUp() override {
        ZhuangbeiTest::SetUp();
        std::vector<Row> maps;
        std::vector<Row> copies;
        for (int m = 1; m <= 3; ++m) {
            maps.push_back(
                {{"id", std::to_string(m)}, {"name", "第" + std::to_string(m) + "图"}, {"need_lv", "1"}});
            for (int i = 1; i <= 10; ++i) {
                // The id carries both numbers: 2003 is map 2, stage 3, which the window shows as
                // 2-3. Dividing by 1000 gives the map back.
                const int id = m * 1000 + i;
                // Item 4001 drops once on each map. With progress up to 2005, stages 1005 and 2003
                // are open and 3008 is locked. Item 4002 drops only in 1002, and the other stages
                // drop 4009, which no test opens.
                const bool drops = id == 1005 || id == 2003 || id == 3008;
                copies.push_back({{"id", std::to_string(id)},
                                  {"name", "关" + std::to_string(id)},
                                  {"drop_item", drops        ? "4001"
                                                : id == 1002 ? "4002"
                                                             : "4009"}});
            }
        }
        parseTable("map", std::move(maps));
        parseTable("copy", std::move(copies));
        // Only 4001 gets an item row. 4002 is left without one on purpose, so that a test can open
        // the window for an item that drops somewhere but has no name or icon.
        parseTable("item", {{{"id", "4001"},
                             {"name", "丝绸"},
                             {"desc", "柔软的丝绸"},
                             {"icon", "item_4001"},
                             {"star", "2"}}});
        parseTable("language", {{{"id", "未打通副本"}, {"value", "尚未打通"}}});
        // The go button hands its stage over through this model, so it has to be mapped before a
        // window or scene asks for it.
        lightmvc::Context::getInsance().modelMap().map<models::MapModel>();
        view::installZhuangbeiWindows();
    }
    void TearDown() override {
        // The link table outlives a single test, so it is cleared here, before the base takes down
        // the rest.
        view::WindowLinks::reset();
        ZhuangbeiTest::TearDown();
    }
    // Stages 1001 to 2005 cleared: 2006 reached, map 2 the furthest open.
    void enterReached() {
        enterWith();
        msg::VossaS2CProto r;
        std::vector<msg::CopyS2C> copys;
        for (int id = 1001; id <= 1010; ++id) copys.push_back(cleared(id));
        for (int id = 2001; id <= 2005; ++id) copys.push_back(cleared(id));
        r.copys = std::move(copys);
        merge(r);
    }
    std::shared_ptr<CailiaoListWindow> open(std::int32_t itemId) {
        // The id travels as the whole parameter, not under a key. The check does not stop the
        // test, so a failed open is reported here and the caller then gets a null window.
        EXPECT_TRUE(view::WindowLinks::open("CailiaoListWindow", ui::WindowParams::whole(itemId)));
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<CailiaoListWindow>();
    }
    static std::shared_ptr<Item_CailiaoListWindow> row(const CailiaoListWindow& w, int i) {
        // The index is the position in the sorted list, not in the copy table. An item of another
        // type comes back as null.
        return std::dynamic_pointer_cast<Item_CailiaoListWindow>(w._scroll->getRealyItemByIndex(i));
    }
    static models::MapModel& map() { return *lightmvc::Context::getInjectInstance<models::MapModel>(); }
};

TEST_F(CailiaoListTest, TheListPutsTheOpenStagesFirstAndLocksTheOthers) {
    enterReached();
    const auto w = open(4001);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->itemId(), 4001);
    EXPECT_EQ(w->_fnt_name->text(), "丝绸");
    EXPECT_EQ(w->_fnt_desc->text(), "柔软的丝绸");
    EXPECT_EQ(w->_pos_image->numChildren(), 1);
    ASSERT_EQ(w->_scroll->getItemLength(), 3);
    std::vector<std::int32_t> ids;
    // Sorting by id alone would give 3008, 2003, 1005. The locked 3008 goes last in spite of its
    // higher id, and the two open stages run downward.
    for (int i = 0; i < 3; ++i) ids.push_back(row(*w, i)->copyData()->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2003, 1005, 3008}));

    // From here on, open is the first row and hides the fixture's method of that name until the
    // test ends.
    const auto open = row(*w, 0);
    EXPECT_EQ(open->_fnt_zhangjie_num->text(), "2");
    EXPECT_EQ(open->_fnt_zhangjie_name->text(), "第2图");
    EXPECT_EQ(open->_fnt_fuben_num->text(), "2-3");
    EXPECT_EQ(open->_fnt_fuben_name->text(), "关2003");
    EXPECT_TRUE(open->_btn_qianwang->isEnabled());
    EXPECT_FALSE(open->_fnt_weikaiqi->visible());
    const auto locked = row(*w, 2);
    EXPECT_FALSE(locked->_btn_qianwang->isEnabled());
    EXPECT_TRUE(locked->_fnt_weikaiqi->visible());
    EXPECT_EQ(locked->_fnt_weikaiqi->text(), "尚未打通");

    // A tap on the disabled button only refuses.
    tap(*locked->_btn_qianwang);
    EXPECT_EQ(floats().back(), Item_CailiaoListWindow::LockedTip);
    // 0 means that no stage is waiting, so the refusal must leave the model untouched as well as
    // the window open.
    EXPECT_EQ(map().cacheCailiaoCopyId, 0);
    EXPECT_FALSE(w->closed());
    tap(*w->_btn_close);
    EXPECT_TRUE(w->closed());
}

TEST_F(CailiaoListTest, GoHandsTheStageToTheMapModelAndJumpsToTheEncounterMap) {
    enterReached();
    const auto w = open(4001);
    std::vector<std::string> jumps;
    // The key is kept because the lambda writes to a local vector: the dispatcher is a singleton,
    // and a listener left in it would refer to a vector that is gone.
    const rt::ListenerKey key = lightmvc::ViewDispatcher::getInstance().addEventListener(
        core::CoreViewEvent::JumpScene,
        [&jumps](rt::Event& e) { jumps.push_back(static_cast<core::CoreViewEvent&>(e).scene); });
    // Seen before the jump's handlers run.
    std::int32_t handed = -1;
    // Reads the stage while the event is still being handed out, since the new scene sets it back
    // to 0 and a look after the jump would come too late. The start value of -1 tells an event
    // that never came from a stage of 0.
    const rt::ListenerKey seen = lightmvc::ViewDispatcher::getInstance().addEventListener(
        core::CoreViewEvent::JumpScene, [&handed](rt::Event&) { handed = map().cacheCailiaoCopyId; }, false,
        10);
    // Row 1 is stage 1005. It lies on map 1 while map 2 is the furthest open, so the map shown
    // afterwards can only come from the stage handed over.
    tap(*row(*w, 1)->_btn_qianwang);
    frames(2);
    lightmvc::ViewDispatcher::getInstance().removeEventListener(core::CoreViewEvent::JumpScene, key);
    lightmvc::ViewDispatcher::getInstance().removeEventListener(core::CoreViewEvent::JumpScene, seen);
    EXPECT_EQ(jumps, std::vector<std::string>{"Label_QiyuScene"});
    EXPECT_EQ(handed, 1005);
    EXPECT_TRUE(w->closed()) << "the main shell closes the popups";
    // The encounter map, built anew, shows the stage's map and uses the stage up.
    const auto qiyu =
        std::dynamic_pointer_cast<view::Wnd_QiyuScene>(scene(ui::WindowManager_New::QiyuSceneWindow));
    ASSERT_TRUE(qiyu);
    // 1005 / 1000 gives map 1.
    EXPECT_EQ(qiyu->selectMapId, 1);
    EXPECT_EQ(map().cacheCailiaoCopyId, 0);
}

TEST_F(CailiaoListTest, WithTheEncounterMapOpenTheStageWaitsInTheMapModel) {
    enterReached();
    // The scene is open before the button is pressed, so the jump builds nothing new and nothing
    // reads the waiting stage. That is why 1005 is still there at the end, where the test before
    // finds 0.
    jump("Label_QiyuScene");
    frames(2);
    const auto before = scene(ui::WindowManager_New::QiyuSceneWindow);
    ASSERT_TRUE(before);
    const auto w = open(4001);
    tap(*row(*w, 1)->_btn_qianwang);
    frames(2);
    EXPECT_TRUE(w->closed());
    EXPECT_EQ(scene(ui::WindowManager_New::QiyuSceneWindow), before) << "the open scene stays as it was";
    EXPECT_EQ(map().cacheCailiaoCopyId, 1005);
}

TEST_F(CailiaoListTest, AnItemWithoutItsRowShowsNoItemButStillItsStages) {
    enterReached();
    const auto w = open(4002);
    const auto art = rt::ClipLibrary::create(CailiaoListWindow::ART_CLASS);
    // The expected name is read from a fresh clip of the same art. The check is that the window
    // leaves the field as drawn, whatever text the art holds.
    EXPECT_EQ(w->_fnt_name->text(), art->getChildByName<rt::TextField>("fnt_name")->text());
    EXPECT_EQ(w->_pos_image->numChildren(), 0);
    ASSERT_EQ(w->_scroll->getItemLength(), 1);
    EXPECT_EQ(row(*w, 0)->copyData()->id, 1002);
    w->close();
    frames(1);
    // An item that no stage drops still opens the window, with an empty list.
    EXPECT_EQ(open(4999)->_scroll->getItemLength(), 0) << "dropped nowhere";
}

TEST_F(CailiaoListTest, AStageOfAMapWithoutItsRowShowsAnEmptyMapName) {
    enterReached();
    // Replaces the table after entering and leaves out map 2, although its stages stay in the copy
    // table and are still cleared.
    parseTable("map", {{{"id", "1"}, {"name", "第1图"}, {"need_lv", "1"}}, {{"id", "3"}, {"name", "第3图"}}});
    const auto w = open(4001);
    const auto stage = row(*w, 0);
    // Makes sure that the first row is still 2003. Without this, an empty name could come from a
    // stage of some other map.
    ASSERT_EQ(stage->copyData()->id / 1000, 2);
    EXPECT_EQ(stage->_fnt_zhangjie_name->text(), "");
}

}  // namespace
