// The system menu: the service buttons shown by the channel's flags and the
// switches and packed three a row from the first cell; the toggles stored
// through the settings store; the forum opened even when drawn disabled; the
// recruitment window opened once the recruitment model reports a change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "login/Plat_Base.h"
#include "login/PlatformManager.h"
#include "login/SystemMD.h"
#include "models/ZhanyouModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "shell/StartupHooks.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "util/SwitchManager.h"
#include "view/dongfu/CaidanWindow.h"
#include "view/dongfu/CdKeyWindow.h"
#include "view/dongfu/MDI_CaidanWindow.h"
#include "view/dongfu/Mdi_Cdkey.h"
#include "view/dongfu/SystemMenuLinks.h"
#include "view/dongfu/ZhanyouzhaomuWindow.h"

namespace {

// A channel whose answers the tests set directly. The two flags are plain fields, so a test
// changes them through the fixture's pointer before it opens the menu, and forumOpened counts the
// calls that reach enterLuntan.
struct Channel : login::Plat_Base {
    bool forum = false, centre = false;
    int forumOpened = 0;
    bool supportLuntan() const override { return forum; }
    bool supportGamecenter() const override { return centre; }
    void enterLuntan() override { ++forumOpened; }
    std::string loginPlatName() const override { return "test"; }
    std::string payPlatName() const override { return "test"; }
    std::string onlyPlatName() const override { return "test"; }
};

class CaidanWindowTest : public DongfuTest {
protected:
    // Everything the menu relies on is installed before enterHome: the channel, the links to the
    // login side, the two models and the mediators of both windows. The models are mapped here
    // because the tests read SystemMD back from the context and wait for the recruitment model to
    // report a change.
    void SetUp() override {
        DongfuTest::SetUp();
        channel = std::make_shared<Channel>();
        // The manager is given the same object that the fixture keeps, so flags set later through
        // channel are the ones the menu sees.
        login::PlatformManager::reset(channel);
        shell::installSystemMenuLinks();  // the menu reaches the login road as in the game
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<login::SystemMD>();
        context.modelMap().map<models::ZhanyouModel>();
        context.mediatorMap().map<view::CaidanWindow, view::MDI_CaidanWindow>();
        context.mediatorMap().map<view::CdKeyWindow, view::Mdi_Cdkey>();
        enterHome();
    }
    // The links and the platform manager are reached through static calls and would outlive the
    // test, so both are put back before the base tears down the rest.
    void TearDown() override {
        view::SystemMenuLinks::install(nullptr);
        login::PlatformManager::reset();
        DongfuTest::TearDown();
    }
    // Sets all five switches to one value. They live on a shared instance, so a test that depends
    // on the layout calls this first and then changes single switches, as the packing test does
    // with Switch_Gonggao.
    static void switches(bool on) {
        auto& s = util::SwitchManager::getInstance();
        s.Switch_CDKey = s.Switch_QQqun = s.Switch_Gonggao = s.Switch_Gonglve = s.Switch_Xiaohuoban = on;
    }
    std::shared_ptr<view::CaidanWindow> openMenu() {
        auto window = ui::WindowManager::getWindowByClass<view::CaidanWindow>();
        window->open();
        frames(30);
        return window;
    }
    static bool menuOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::CaidanWindow>() != nullptr;
    }
    // The grid buttons shown, each with its cell (column, row) read from its place.
    static std::vector<std::pair<std::string, std::pair<int, int>>> cells(const view::CaidanWindow& menu,
                                                                          double right, double bottom) {
        // The result follows the order of GRID and not the places on screen, so an expected list
        // checks both which buttons are shown and where each one was put.
        std::vector<std::pair<std::string, std::pair<int, int>>> out;
        for (std::size_t i = 0; i < view::CaidanWindow::GRID.size(); ++i) {
            // A hidden button gives no entry, which is why an index in GRID is not the same as a
            // cell number.
            if (!menu.gridButtonShown(i)) continue;
            const auto& button = *menu.gridButton(i);
            const double w = button.container()->width(), h = button.container()->height();
            // Columns are 160 apart and rows 80. Adding 0.5 before the cast turns truncation into
            // rounding: a button 160 right of the first cell gives 1 + 0.5 = 1.5, hence column 1,
            // and a few units of difference in size or place do not change the cell.
            out.push_back({view::CaidanWindow::GRID[i],
                           {static_cast<int>((button.x() + w / 2 - right) / 160 + 0.5),
                            static_cast<int>((button.y() + h / 2 - bottom) / 80 + 0.5)}});
        }
        return out;
    }
    std::shared_ptr<Channel> channel;
};

// The art's first cell: its right and bottom edges (a 140 x 60 button at 90, 425).
constexpr double kRight = 230, kBottom = 485;

TEST_F(CaidanWindowTest, VisibleButtonsArePackedThreeARowInTheirOrder) {
    // With the switches off and both channel flags still false, account switching is the one
    // button left, and it takes the first cell.
    switches(false);
    auto menu = openMenu();
    using Cells = std::vector<std::pair<std::string, std::pair<int, int>>>;
    EXPECT_EQ(cells(*menu, kRight, kBottom), (Cells{{"btn_qiehuanzhanghao", {0, 0}}}));
    EXPECT_FALSE(menu->_fnt_fuliqun->visible());
    // Closed so that the next openMenu is a real opening, which lays the grid out again from the
    // changed flags.
    menu->close();

    channel->forum = true;
    switches(true);
    util::SwitchManager::getInstance().Switch_Gonggao = false;
    menu = openMenu();
    // Five buttons fill three cells of row 0 and two of row 1. The fourth has position 3, so its
    // column is 3 % 3 = 0 and its row 3 / 3 = 1. The notice button, switched off above, leaves no
    // gap.
    EXPECT_EQ(cells(*menu, kRight, kBottom), (Cells{{"btn_bangdingzhanghao", {0, 0}},
                                                    {"btn_qiehuanzhanghao", {1, 0}},
                                                    {"btn_help", {2, 0}},
                                                    {"btn_libaoduihuan", {0, 1}},
                                                    {"btn_zhanyouzhaomu", {1, 1}}}));
    EXPECT_TRUE(menu->_fnt_fuliqun->visible());
    EXPECT_FALSE(menu->_mc_shanshuo->visible());
}

TEST_F(CaidanWindowTest, TheForumOpensEvenDrawnDisabledAndTheMusicToggleIsStored) {
    channel->forum = true;
    auto menu = openMenu();
    const auto forum = menu->gridButton(0);
    EXPECT_FALSE(forum->isEnabled()) << "the channel binds no account";
    // The button reports itself as disabled, yet the tap must still reach the channel, and exactly
    // once.
    tap(*forum->container());
    EXPECT_EQ(channel->forumOpened, 1);

    auto* settings = lightmvc::Context::getInjectInstance<login::SystemMD>();
    // The steps below flip the value from 1 to 0 and back, so the test stops here if the setting
    // starts out differently. Each tap is checked twice, in the stored value and in the button's
    // selected state, because the two must agree.
    ASSERT_EQ(settings->yinyueSwitch(), 1);
    EXPECT_TRUE(menu->_btn_yinyue->isSelected());
    tap(*menu->_btn_yinyue->container());
    EXPECT_EQ(settings->yinyueSwitch(), 0);
    EXPECT_FALSE(menu->_btn_yinyue->isSelected());
    tap(*menu->_btn_yinyue->container());
    EXPECT_EQ(settings->yinyueSwitch(), 1);
    EXPECT_TRUE(menu->_btn_yinyue->isSelected());
}

TEST_F(CaidanWindowTest, RecruitmentWaitsForTheModelsChange) {
    switches(true);
    // Entering the home scene may already have sent requests, so the counts below are relative to
    // this one: one more for opening the menu and a second for the tap.
    const std::size_t before = exchanges->size();
    auto menu = openMenu();
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "GetDataHandler");
    // Builds the function that fills a reply with a recruitment record, so the two answers below
    // differ in hasRewards alone.
    const auto recruitment = [](std::int32_t rewards) {
        return [rewards](msg::VossaS2CProto& r) {
            msg::ZhanyouS2C z;
            z.hasRewards = rewards;
            r.zhanyou = z;
        };
    };
    answer(exchanges->size() - 1, 1, recruitment(0));  // the record's first fill reports no change
    tap(*menu->gridButton(6)->container());
    EXPECT_TRUE(menuOpen());
    // The tap sends a request and does nothing visible yet; the menu stays open until the answer
    // arrives.
    ASSERT_EQ(exchanges->size(), before + 2);
    EXPECT_EQ(sent().back(), "GetDataHandler");
    // This answer takes hasRewards from 0 to 2. That is the change the menu was waiting for, so it
    // closes and the recruitment window opens.
    answer(exchanges->size() - 1, 1, recruitment(2));
    EXPECT_FALSE(menuOpen());
    EXPECT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<view::ZhanyouzhaomuWindow>());
}

TEST_F(CaidanWindowTest, TheGiftCodeButtonClosesTheMenuAndOpensTheGiftCodeWindow) {
    // The gift-code button is hidden while the switches are off, so they are turned on before the
    // menu opens.
    switches(true);
    auto menu = openMenu();
    tap(*menu->gridButton(5)->container());
    EXPECT_FALSE(menuOpen());
    EXPECT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<view::CdKeyWindow>());
}

}  // namespace
