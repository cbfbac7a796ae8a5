// The main shell's mediator: the first entry, the tab switches and jumps with
// their pages, the arena's gate, the encounter pointer and the two bars.
#include "view/mainui/MDI_UiLayer.h"

#include <gtest/gtest.h>

#include "global/PlayerGuideManager.h"
#include "lightmvc/MvcError.h"
#include "lightmvc/ViewAssemble.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/StatusBarScene.h"
#include "ui/TabBarScene.h"
#include "ui/ToggleController.h"
#include "ui/UiLayer.h"
#include "ui/UserBarScene.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/WindowLinks.h"
#include "view/jishi/VipWindow.h"
#include "view/jishi/Wnd_JishiScene.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/support/MainShellFixture.h"

namespace {

using Scenes = ui::WindowManager_New;
using view::MDI_UiLayer;

// Drives the real bars through taps and through jump(), then reads the outcome from the open
// scenes, the selected tabs and the status stack.
class MDI_UiLayerTest : public MainShellTest {
protected:
    // Looked up at each call, since some tests clear the layers and build them again; a reference
    // kept from before would point at the old bar.
    ui::UiLayer& layer() { return *ui::LayerController::instance().uiLayer(); }
    ui::TabBarScene& tabs() { return *layer().tab_bar(); }
    // The tab buttons that are selected, by label order of the bar.
    std::string selectedTabs() {
        // Joins all the selected names with spaces, so two tabs selected at once would give
        // "dongfu qiyu" and fail a comparison with one name.
        std::string out;
        const std::pair<const char*, std::shared_ptr<ui::Button>> all[] = {{"dongfu", tabs().btn_dongfu()},
                                                                           {"meiren", tabs().btn_meiren()},
                                                                           {"qiyu", tabs().btn_qiyu()},
                                                                           {"leitai", tabs().btn_leitai()},
                                                                           {"jishi", tabs().btn_jishi()}};
        for (const auto& [name, button] : all)
            if (button->isSelected()) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }
    bool pointerShown() { return tabs()._mc_yindao->visible(); }
    // Opens the VIP window as a popup over the scene.
    std::shared_ptr<view::VipWindow> openVip() {
        // Opened by its class and not through a window link, so no link has to be installed for
        // it.
        auto window = ui::WindowManager::getWindowByClass<view::VipWindow>();
        window->open();
        return window;
    }
    // Gives null when the scene under that name is of another class.
    template <class W>
    std::shared_ptr<W> shown(const std::string& name) {
        return std::dynamic_pointer_cast<W>(scene(name));
    }
};

TEST_F(MDI_UiLayerTest, FirstEntryOpensHomeWithAllBarsTheHomeTabAndThePointer) {
    enterGame();
    EXPECT_EQ(openScenes(), Scenes::DongfuSceneWindow);
    EXPECT_EQ(selectedTabs(), "dongfu");
    const auto& status = layer().currentStatus();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->s && status->t && status->u);
    EXPECT_TRUE(layer().status_bar()->visible() && layer().user_bar()->visible() &&
                layer().tab_bar()->visible());
    EXPECT_TRUE(pointerShown());
    EXPECT_TRUE(tabs()._mc_yindao->isPlaying());
    // The entry uses up this flag. It is static and outlives the shell, so a shell bound later
    // does not open home by itself.
    EXPECT_FALSE(MDI_UiLayer::isInit);
    EXPECT_EQ(global::PlayerGuideManager::getInstance().startGuideCount(), 1);
    // The entry counts as one clearing. Later tests build on it: one switch makes 2, and a tap
    // that does nothing leaves 1.
    EXPECT_EQ(ui::CommonControlFun::clearNeicunCount(), 1);
}

TEST_F(MDI_UiLayerTest, ThePointerShowsOnlyBelowLevelTenWithTheTutorialComplete) {
    // The first case passes both conditions; each of the others breaks just one of them, the level
    // or the step.
    struct Case {
        int level;
        int step;
        bool pointer;
    } const cases[] = {{9, 1041, true}, {10, 1041, false}, {9, 1001, false}};
    for (const Case& c : cases) {
        // Every case needs a first entry of its own, so the fixture is taken down and set up by
        // hand. The pairs stay balanced with the framework's own SetUp before the loop and
        // TearDown after it.
        TearDown();
        SetUp();
        msg::UserS2C player = shellPlayer();
        player.userLevel = c.level;
        player.step = c.step;
        enterGame(player);
        EXPECT_EQ(pointerShown(), c.pointer) << "level " << c.level << " step " << c.step;
    }
}

TEST_F(MDI_UiLayerTest, ThePointerStaysUntilTheEncounterMapIsShown) {
    enterGame();
    tap(*tabs().btn_meiren());
    EXPECT_TRUE(pointerShown());
    tap(*tabs().btn_qiyu());
    EXPECT_FALSE(pointerShown());
    EXPECT_FALSE(tabs()._mc_yindao->isPlaying());
    tap(*tabs().btn_jishi());
    // The pointer is only hidden while the encounter scene is shown; leaving it brings the pointer
    // back.
    EXPECT_TRUE(pointerShown());
}

TEST_F(MDI_UiLayerTest, ATabSwitchPushesTheStatusClosesTheOthersAndThePopups) {
    enterGame();
    // Before the VIP window, whose own status (the bars hidden) goes with it.
    const auto stackBefore = layer().statusStack().length();
    const auto vip = openVip();
    // One tap has to change the scene, the tab, the popup and the bars together. The popup's
    // status goes with it, so the stack grows by the scene's status alone.
    tap(*tabs().btn_meiren());
    EXPECT_EQ(openScenes(), Scenes::MeirenSceneWindow);
    EXPECT_EQ(selectedTabs(), "meiren");
    EXPECT_TRUE(vip->closed());
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
    const auto& status = layer().currentStatus();
    EXPECT_TRUE(status->s && status->t && !status->u);
    EXPECT_FALSE(layer().user_bar()->visible());
    // Each scene status is pushed over the last, never popped.
    EXPECT_EQ(layer().statusStack().length(), stackBefore + 1);
    EXPECT_EQ(ui::CommonControlFun::clearNeicunCount(), 2);
    tap(*tabs().btn_qiyu());
    EXPECT_EQ(openScenes(), Scenes::QiyuSceneWindow);
    EXPECT_TRUE(layer().user_bar()->visible());
    // The second switch adds one more: two switches, two statuses above the one from the entry.
    EXPECT_EQ(layer().statusStack().length(), stackBefore + 2);
}

// A tap on the shown scene's tab leaves even the popup open, unlike a jump to the shown scene,
// which closes it.
TEST_F(MDI_UiLayerTest, TappingTheSelectedTabDoesNothing) {
    enterGame();
    const auto home = scene(Scenes::DongfuSceneWindow);
    const auto vip = openVip();
    tap(*tabs().btn_dongfu());
    EXPECT_EQ(scene(Scenes::DongfuSceneWindow), home);
    EXPECT_FALSE(vip->closed());
    EXPECT_EQ(ui::CommonControlFun::clearNeicunCount(), 1);
}

// The default page depends on the way in for the heroines: a tap shows ChuzhenLabel, a jump
// without a page ChakanLabel. The market opens on DaojuLabel either way, and a jump with page 2
// shows TuangouLabel.
TEST_F(MDI_UiLayerTest, JumpsPassTheirPageAndTapsNone) {
    enterGame();
    tap(*tabs().btn_meiren());
    EXPECT_EQ(shown<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow)->currentPage(),
              view::Wnd_MeirenScene::ChuzhenLabel);
    // Home has to come in between, because a jump to the scene already shown would not change its
    // page.
    tap(*tabs().btn_dongfu());
    jump(MDI_UiLayer::Label_MeirenScene);
    EXPECT_EQ(shown<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow)->currentPage(),
              view::Wnd_MeirenScene::ChakanLabel);
    jump(MDI_UiLayer::Label_JishiScene, 2);
    EXPECT_EQ(shown<view::Wnd_JishiScene>(Scenes::JishiSceneWindow)->currentPage(),
              view::Wnd_JishiScene::TuangouLabel);
    EXPECT_EQ(selectedTabs(), "jishi");
    tap(*tabs().btn_dongfu());
    jump(MDI_UiLayer::Label_JishiScene);
    EXPECT_EQ(shown<view::Wnd_JishiScene>(Scenes::JishiSceneWindow)->currentPage(),
              view::Wnd_JishiScene::DaojuLabel);
    tap(*tabs().btn_dongfu());
    tap(*tabs().btn_jishi());
    EXPECT_EQ(shown<view::Wnd_JishiScene>(Scenes::JishiSceneWindow)->currentPage(),
              view::Wnd_JishiScene::DaojuLabel);
}

TEST_F(MDI_UiLayerTest, ASceneTabBuildsItsPageInThePlaceholder) {
    enterGame();
    tap(*tabs().btn_meiren());
    const auto heroines = shown<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
    const auto material = std::static_pointer_cast<view::Material_MeirenScene>(heroines->material());
    // Holding the old page keeps it alive after the switch, so that its lost parent can be
    // checked.
    const auto before = material->_pos_container_tab->child();
    tap(*material->_btn_jinhua);
    EXPECT_EQ(heroines->currentPage(), view::Wnd_MeirenScene::JinhuaLabel);
    EXPECT_TRUE(material->_btn_jinhua->isSelected());
    EXPECT_FALSE(material->_btn_chuzhen->isSelected());
    ASSERT_TRUE(material->_pos_container_tab->child());
    EXPECT_NE(material->_pos_container_tab->child(), before);
    EXPECT_FALSE(before->parent());
}

TEST_F(MDI_UiLayerTest, AJumpToTheShownSceneOnlyClosesThePopups) {
    enterGame();
    jump(MDI_UiLayer::Label_MeirenScene, view::Wnd_MeirenScene::ShengjiLabel);
    const auto heroines = shown<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
    const auto vip = openVip();
    // Asks for another page on purpose: the scene and its page must stay as they are, and only the
    // popup goes.
    jump(MDI_UiLayer::Label_MeirenScene, view::Wnd_MeirenScene::JinhuaLabel);
    EXPECT_EQ(scene(Scenes::MeirenSceneWindow), heroines);
    EXPECT_EQ(heroines->currentPage(), view::Wnd_MeirenScene::ShengjiLabel);
    EXPECT_TRUE(vip->closed());
}

// Starts from another scene, so that home is really opened and not just left in place.
TEST_F(MDI_UiLayerTest, AnUnknownLabelShowsHome) {
    enterGame();
    tap(*tabs().btn_qiyu());
    jump("Label_Nowhere");
    EXPECT_EQ(openScenes(), Scenes::DongfuSceneWindow);
    EXPECT_EQ(selectedTabs(), "dongfu");
}

// The player enters at level 9, one below the gate. The refusal has to come before any step of the
// switch: otherwise the popup would be closed, the tab moved or a status pushed for a scene that
// never opens.
TEST_F(MDI_UiLayerTest, BelowItsLevelTheArenaRefusesAndChangesNothing) {
    enterGame();
    tap(*tabs().btn_qiyu());
    const auto vip = openVip();
    const auto status = layer().currentStatus();
    const auto stack = layer().statusStack().length();
    tap(*tabs().btn_leitai());
    ASSERT_FALSE(flows->texts.empty());
    EXPECT_EQ(flows->texts.back(), "擂台需要10级开启");
    EXPECT_EQ(selectedTabs(), "qiyu");
    EXPECT_EQ(openScenes(), Scenes::QiyuSceneWindow);
    EXPECT_FALSE(vip->closed());
    EXPECT_EQ(layer().currentStatus(), status);
    EXPECT_EQ(layer().statusStack().length(), stack);
    // A jump is gated the same way.
    jump(MDI_UiLayer::Label_LeitaifuScene);
    EXPECT_EQ(openScenes(), Scenes::QiyuSceneWindow);
    // One message for the tap and one for the jump.
    EXPECT_EQ(flows->texts.size(), 2u);
}

TEST_F(MDI_UiLayerTest, AtItsLevelTheArenaOpens) {
    msg::UserS2C player = shellPlayer();
    // The first level that passes: the gate lets 10 itself in.
    player.userLevel = 10;
    enterGame(player);
    tap(*tabs().btn_leitai());
    EXPECT_EQ(openScenes(), Scenes::LeitaiSceneWindow);
    EXPECT_EQ(selectedTabs(), "leitai");
    EXPECT_TRUE(flows->texts.empty());
}

TEST_F(MDI_UiLayerTest, TheBarsShowThePlayerAndFollowEachLaterFill) {
    enterGame();
    const auto& user = *layer().user_bar();
    const auto& status = *layer().status_bar();
    EXPECT_EQ(user._fnt_lv->text(), "9");
    // The second number comes from the level table: 900 for level 9, and 1000 once the fill below
    // brings level 10.
    EXPECT_EQ(user._fnt_prg_exp->text(), "300/900");
    EXPECT_EQ(user._fnt_name->text(), "云游仙客");
    auto picture = std::dynamic_pointer_cast<ui::ImageBitmap>(user._pos_vip->child());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "vip1");
    EXPECT_TRUE(user._mc_shanshuo->visible());
    EXPECT_TRUE(user._mc_shanshuo->isPlaying());
    EXPECT_EQ(status._fnt_money->text(), "12345");
    EXPECT_EQ(status._fnt_cash->text(), "678");
    EXPECT_EQ(status._fnt_prg_tili->text(), "40/100");
    EXPECT_EQ(status._fnt_flag->text(), "3/10");

    // Only the changed fields are set, as in a later reply of the server, and the bars must follow
    // without being bound again.
    msg::UserS2C later;
    later.userLevel = 10;
    later.userExp = 50;
    later.userMoney = 99;
    later.currentFlag = 10;
    later.vipLevel = 2;
    // With the reward taken, the flashing clip is hidden and put back to its first frame.
    later.flagVipReward = 1;
    playerReply(later);
    EXPECT_EQ(user._fnt_lv->text(), "10");
    EXPECT_EQ(user._fnt_prg_exp->text(), "50/1000");
    // The child is fetched again, since the picture held from before may have been replaced.
    EXPECT_EQ(std::dynamic_pointer_cast<ui::ImageBitmap>(user._pos_vip->child())->name(), "vip2");
    EXPECT_FALSE(user._mc_shanshuo->visible());
    EXPECT_EQ(user._mc_shanshuo->currentFrame(), 1);
    EXPECT_EQ(status._fnt_money->text(), "99");
    EXPECT_EQ(status._fnt_flag->text(), "10/10");
}

TEST_F(MDI_UiLayerTest, WithTheVipSwitchOffEveryVipPartStaysHidden) {
    // Loaded before the entry, because the bars are filled when the shell is bound.
    loadSwitches(false, false);
    enterGame();
    const auto& user = *layer().user_bar();
    EXPECT_FALSE(user._mc_vip->visible());
    EXPECT_FALSE(user._pos_vip->visible());
    EXPECT_FALSE(user._mc_shanshuo->visible());
}

TEST_F(MDI_UiLayerTest, ATapOnTheVipClipOpensTheVipWindowItsButtonClosesIt) {
    view::WindowLinks::add<view::VipWindow>("VipWindow");  // as home installs it
    enterGame();
    tap(*layer().user_bar()->_mc_vip);
    auto vip = ui::WindowManager::getCurrentOpenedWindowByClass<view::VipWindow>();
    ASSERT_TRUE(vip);
    EXPECT_TRUE(vip->stage());
    // Closing goes through the window's own button; the clip that opened it plays no part.
    tap(*vip->closeButton());
    EXPECT_TRUE(vip->closed());
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
    view::WindowLinks::reset();
}

TEST_F(MDI_UiLayerTest, HomeOpensOnceUntilTheFlagIsSetAgain) {
    enterGame();
    tap(*tabs().btn_qiyu());
    // A battle: the layers are cleared and built again, the shell bound anew.
    auto& layers = ui::LayerController::instance();
    // The order is that of a real rebuild: the open scenes go first, then the layers under them,
    // and only then is a new stack built and bound.
    ui::WindowManager_New::getInstance().clear();
    layers.clear();
    buildStack();
    bindShell();
    // Binding alone opens nothing now, since the flag was used up by the first entry. The scene
    // has to come from a jump.
    EXPECT_EQ(openScenes(), "");
    // The battle's jump opens its scene.
    jump(MDI_UiLayer::Label_QiyuScene);
    EXPECT_EQ(openScenes(), Scenes::QiyuSceneWindow);

    // The top layer's clearing sets the flag: the next shell opens home.
    ui::WindowManager_New::getInstance().clear();
    layers.clear();
    buildStack();
    // Has to be set before the binding, which is when the flag is read.
    MDI_UiLayer::isInit = true;
    bindShell();
    EXPECT_EQ(openScenes(), Scenes::DongfuSceneWindow);
}

TEST_F(MDI_UiLayerTest, AnUnboundShellHearsNoMoreJumpsNorFills) {
    enterGame();
    // Keeps the old bar alive after the layers are cleared, so that its state can be looked at
    // below.
    const auto user = layer().user_bar();
    ui::WindowManager_New::getInstance().clear();
    ui::LayerController::instance().clear();
    // A new stack without bindShell: had the old mediator kept its listeners, the jump would open
    // a scene here.
    buildStack();
    jump(MDI_UiLayer::Label_QiyuScene);
    EXPECT_EQ(openScenes(), "");
    msg::UserS2C later;
    later.userLevel = 12;
    playerReply(later);  // nothing reaches the destroyed bar
    // The destroyed bar has let go of its fields, so a fill that still reached it would find no
    // text to write to.
    EXPECT_FALSE(user->_fnt_lv);
}

// A view holds one mediator at a time. A second binding without a take-down throws, so listeners
// cannot be doubled unnoticed.
TEST_F(MDI_UiLayerTest, BindingTheShellTwiceIsAnError) {
    enterGame();
    EXPECT_THROW(bindShell(), lightmvc::MediatorNotRecycledError);
}

}  // namespace
