// The heroine scene: which tab an open shows, the tab switches that rebuild
// their page, the operations other windows call, and the guides' getters.
#include <gtest/gtest.h>

#include "models/CardData.h"
#include "ui/Button.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/Panel_Jinhua_MeirenScene.h"
#include "view/meiren/Panel_Shengji_MeirenScene.h"
#include "view/meiren/SlotMcs.h"
#include "view/meiren/Wnd_MeirenScene.h"

namespace {

using view::Wnd_MeirenScene;

// Reduces the scene to short strings of letters, so the shown page and the selected button can be
// compared with one expected value.
class SceneTest : public MeirenTest {
protected:
    std::shared_ptr<view::Material_MeirenScene> art(const Wnd_MeirenScene& scene) {
        return scene.meirenMaterial();
    }
    // The shown pages, as "chakan jinhua shengji chuzhen" initials.
    static std::string pages(const view::Material_MeirenScene& m) {
        // The letters are v, j, s and c, with v for chakan because c is taken by chuzhen. Two
        // letters would reveal a page left behind by a switch; an empty string means no page.
        std::string out;
        if (m.chakanPanel) out += "v";
        if (m.jinhuaPanel) out += "j";
        if (m.shengjiPanel) out += "s";
        if (m.chuzhenPanel) out += "c";
        return out;
    }
    // Reads the buttons, not the pages, in the same letters and order, so a button out of step
    // with its page shows up as a difference.
    static std::string selected(const view::Material_MeirenScene& m) {
        std::string out;
        if (m._btn_chakan->isSelected()) out += "v";
        if (m._btn_jinhua->isSelected()) out += "j";
        if (m._btn_shengji->isSelected()) out += "s";
        if (m._btn_chuzhen->isSelected()) out += "c";
        return out;
    }
};

TEST_F(SceneTest, TheOpenArgumentPicksTheTab) {
    struct Case {
        std::optional<int> argument;
        int shown;
        const char* page;
    };
    // No argument lands on the line-up tab, 3. Values just outside 0 to 3 open the scene with page
    // -1, no selected button and an empty container.
    const Case cases[] = {{std::nullopt, 3, "c"},
                          {0, 0, "v"},
                          {1, 1, "j"},
                          {2, 2, "s"},
                          {3, 3, "c"},
                          {4, -1, ""},
                          {-1, -1, ""}};
    enter(standard());
    for (const Case& c : cases) {
        const auto scene = openScene(c.argument);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->currentPage(), c.shown) << c.shown;
        EXPECT_EQ(pages(*art(*scene)), c.page) << c.shown;
        EXPECT_EQ(selected(*art(*scene)), c.page) << c.shown;
        EXPECT_EQ(static_cast<bool>(art(*scene)->_pos_container_tab->child()), c.shown >= 0);
        // Closed on each round, because opening an already open scene keeps its tab and the next
        // case would test nothing.
        scene->closeWindow();
    }
}

TEST_F(SceneTest, OpeningWhileOpenKeepsTheShownTab) {
    enter(standard());
    const auto scene = openScene(Wnd_MeirenScene::ChakanLabel);
    // The panel pointer is kept as well as the page number, since a rebuilt page would have the
    // same number.
    const auto shown = art(*scene)->chakanPanel;
    openScene(Wnd_MeirenScene::ShengjiLabel);
    EXPECT_EQ(scene->currentPage(), Wnd_MeirenScene::ChakanLabel);
    EXPECT_EQ(art(*scene)->chakanPanel, shown);
}

TEST_F(SceneTest, ATabTapBuildsANewPageAndTheSelectedTabDoesNothing) {
    enter(standard());
    const auto scene = openScene(Wnd_MeirenScene::ShengjiLabel);
    auto m = art(*scene);
    // The main card serves as a marker: it survives a tap on the selected tab and is gone once the
    // page is built anew.
    m->shengjiPanel->setMainCardData(cardById(1));
    const auto first = m->shengjiPanel;
    tap(*m->_btn_shengji);
    EXPECT_EQ(m->shengjiPanel, first);
    EXPECT_TRUE(first->mainCardData());

    tap(*m->_btn_chakan);
    EXPECT_EQ(pages(*m), "v");
    EXPECT_EQ(selected(*m), "v");
    // The test's shared pointer keeps the old panel alive, so its released material can be checked
    // after the switch.
    EXPECT_FALSE(first->material());
    tap(*m->_btn_shengji);
    ASSERT_TRUE(m->shengjiPanel);
    EXPECT_NE(m->shengjiPanel, first);
    EXPECT_FALSE(m->shengjiPanel->mainCardData());
}

TEST_F(SceneTest, TheGrowthOperationsRebuildTheirTabThenHandOverTheCard) {
    // Card 4's kind evolves and card 4 stands at its level cap, so the evolve tab keeps it.
    const auto row = [](const char* id, const char* name, const char* lvMax, const char* promote) {
        return Row{
            {"id", id},       {"base_card", id}, {"star", "3"},           {"name", name},
            {"lv_init", "1"}, {"lv_max", lvMax}, {"promote_id", promote}, {"kapai_touxiang", "touxiang_1"}};
    };
    // Replaces the whole table before enter. Standard card 4 is kind 102 at level 5, which meets
    // the lv_max of 5 given here, and promote_id 103 points to a row that exists.
    parseTable("kapai",
               {row("101", "貂蝉", "20", "0"), row("201", "小乔", "20", "0"), row("301", "大乔", "20", "0"),
                row("102", "貂蝉·觉醒", "5", "103"), row("103", "貂蝉·神", "30", "0")});
    enter(standard());
    const auto scene = openScene(Wnd_MeirenScene::ShengjiLabel);
    auto m = art(*scene);
    const auto before = m->shengjiPanel;
    // The level-up tab is already selected, yet this call builds a new page, where a tap on its
    // button would keep the old one.
    scene->gotoShengjiPanel(cardById(3));
    ASSERT_TRUE(m->shengjiPanel);
    EXPECT_NE(m->shengjiPanel, before);
    EXPECT_EQ(m->shengjiPanel->mainCardData(), cardById(3));
    scene->gotoJinhuaPanel(cardById(4));
    EXPECT_EQ(pages(*m), "j");
    EXPECT_EQ(selected(*m), "j");
    EXPECT_EQ(m->jinhuaPanel->mainCardData(), cardById(4));
}

TEST_F(SceneTest, TheLineUpOperationBuildsOnlyWithoutALineUpPageAndPagesOnlyToADeployedCard) {
    enter(standard());
    const auto scene = openScene(Wnd_MeirenScene::ChakanLabel);
    auto m = art(*scene);
    // Card 3 is spare, so the page is built but stays on index 0.
    scene->gotoChuzhenPanelCardIndex(cardById(3));
    ASSERT_TRUE(m->chuzhenPanel);
    EXPECT_EQ(m->chuzhenPanel->pageController()->_target_index, 0);
    EXPECT_EQ(selected(*m), "c");
    const auto panel = m->chuzhenPanel;
    // Card 2 is the second deployed card, hence index 1, and the page already shown is reused.
    scene->gotoChuzhenPanelCardIndex(cardById(2));
    EXPECT_EQ(m->chuzhenPanel, panel);
    EXPECT_EQ(panel->pageController()->_target_index, 1);
    EXPECT_EQ(panel->currentCardData()->cid, 2);
}

TEST_F(SceneTest, TheGuidesGettersGiveNothingWhileTheirPageIsNotShown) {
    enter(standard());
    const auto scene = openScene(Wnd_MeirenScene::ChakanLabel);
    // This getter works on the chakan tab, whereas those below depend on the line-up page.
    EXPECT_EQ(scene->getBtn_xuanxiu1()->name(), "btn_xuanxiu");
    EXPECT_FALSE(scene->getChuzhenPanel());
    EXPECT_FALSE(scene->getChuzhenBtn());
    EXPECT_FALSE(scene->getWuqiBtn());
    EXPECT_FALSE(scene->getSwitchBtn());
    EXPECT_FALSE(scene->getMCSkill1());
    tap(*art(*scene)->_btn_chuzhen);
    ASSERT_TRUE(scene->getChuzhenPanel());
    EXPECT_EQ(scene->getChuzhenBtn()->name(), "btn_buzhen");
    EXPECT_EQ(scene->getSwitchBtn()->name(), "btn_switch");
    // The button is cast up to DisplayObject so that both sides are pointers of the same type; the
    // check is for the very same object, not an equal one.
    EXPECT_EQ(scene->getWuqiBtn().get(),
              static_cast<rt::DisplayObject*>(scene->getChuzhenPanel()->_mc_wuqi.get()));
    EXPECT_EQ(scene->getMCSkill1().get(),
              static_cast<rt::DisplayObject*>(scene->getChuzhenPanel()->_mc_skill1.get()));
}

TEST_F(SceneTest, ClosingReleasesThePage) {
    enter(standard());
    const auto scene = openScene();
    // Held past the close to show that the panel lets go of its art and page controller even while
    // something still refers to it.
    const auto panel = art(*scene)->chuzhenPanel;
    scene->closeWindow();
    EXPECT_FALSE(panel->material());
    EXPECT_FALSE(panel->pageController());
}

}  // namespace
