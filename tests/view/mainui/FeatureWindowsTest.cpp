// The feature windows the shared views open through their links: the card
// details, the player's level-up window and the encounter scene's move to
// the new map, each installed by its feature as at start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/CardVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/CardData.h"
#include "models/UserModel.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/meiren/XiangqingWindow.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using xmldata::XMLDataManager;
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// The links are held in one shared instance. SetUp fills it through the features' own installers,
// and TearDown empties it so that no link outlives its test.
class FeatureWindowsTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        // The starting level 1 is what the details show for a bare table row; the owned card below
        // has level 7, so the two sources cannot be mistaken for each other.
        const Row card{{"id", "101"}, {"name", "貂蝉"}, {"star", "3"}, {"lv_init", "1"}};
        XMLDataManager::parseXml(Table({card}), "kapai");
        view::installMeirenLinks();
        view::installDongfuLinks();
        view::installQiyuLinks();
    }
    void TearDown() override {
        view::FeatureLinks::reset();
        MainShellTest::TearDown();
    }
    // Changes nothing but the level, so a reply with it reads as a level-up and not as another
    // player.
    static msg::UserS2C atLevel(int level) {
        msg::UserS2C player = shellPlayer();
        player.userLevel = level;
        return player;
    }
    models::UserModel& user() { return *lightmvc::Context::getInjectInstance<models::UserModel>(); }
    view::FeatureLinks& links() { return view::FeatureLinks::instance(); }
};

// The link takes any value and looks at the type it holds. A row and an owned card are shown; the
// number 5 still opens the window, but with an empty name and level.
TEST_F(FeatureWindowsTest, TheCardDetailsOpenWithARowOrAnOwnedCardAndCloseByTheirButton) {
    enterGame();
    auto record = std::make_shared<gamevo::CardVO>();
    record->setXid(101);
    record->setLevel(7);
    auto owned = std::make_shared<models::CardData>();
    // The name comes from the table row with this id, the level from the record, so both have to
    // be set.
    owned->xid = 101;
    owned->cardVo = record;
    struct Case {
        const char* what;
        // A std::any is read back only by the exact type stored, so the card goes in as the shared
        // pointer itself.
        std::any card;
        const char* name;
        const char* level;
    };
    const Case cases[] = {
        {"table row", std::any(XMLDataManager::getKapaiById(101)), "貂蝉", "Lv.1"},
        {"owned card", std::any(owned), "貂蝉", "Lv.7"},
        {"anything else", std::any(5), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(links().openCardDetails);
        links().openCardDetails(c.card);
        auto details = ui::WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>();
        ASSERT_TRUE(details);
        EXPECT_TRUE(details->stage());
        EXPECT_EQ(details->shownName(), c.name);
        EXPECT_EQ(details->shownLevel(), c.level);
        // Closing in each round matters: the next case must get a newly opened window, not the one
        // before.
        tap(*details->closeButton());
        EXPECT_TRUE(details->closed());
        EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
    }
}

TEST_F(FeatureWindowsTest, TheLevelUpWindowShowsTheLevelAndIsRefreshedWhileOpen) {
    enterGame();
    // Mapped before the window opens, because the mediator is attached when the window comes up.
    lightmvc::Context::getInsance().mediatorMap().map<view::ShengjiWindow, view::MDI_UserShengji>();
    EXPECT_FALSE(links().levelUpWindowOpen());
    // The player enters at level 9, so this reply is the first level-up. It only marks the change;
    // the window comes with the call below.
    playerReply(atLevel(10));
    ASSERT_TRUE(user().couldShowLevelUp());

    view::Util::showLevelUpWindow();
    auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::ShengjiWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->stage());
    EXPECT_EQ(window->_fnt_lv_up->text(), "10");
    EXPECT_FALSE(user().couldShowLevelUp());  // the open shows the change
    EXPECT_TRUE(links().levelUpWindowOpen());

    // A second level-up while it is open refreshes the same window.
    playerReply(atLevel(11));
    view::Util::showLevelUpWindow();
    // The same object must come back: the second call refreshes the open window and does not stack
    // another on it. It also uses up the new mark, as the opening did.
    EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<view::ShengjiWindow>(), window);
    EXPECT_EQ(window->_fnt_lv_up->text(), "11");
    EXPECT_FALSE(user().couldShowLevelUp());

    // The window has no button of its own here; a tap on the window itself closes it.
    tap(*window);
    EXPECT_TRUE(window->closed());
    EXPECT_FALSE(links().levelUpWindowOpen());
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
    // Without an open window the refresh link does nothing.
    links().refreshLevelUpWindow();
}

TEST_F(FeatureWindowsTest, TheNewMapLinkMovesOnlyTheOpenEncounterScene) {
    enterGame();
    ASSERT_TRUE(links().encounterSceneGotoNewMap);
    links().encounterSceneGotoNewMap();  // home is open: nothing to move
    jump(view::MDI_UiLayer::Label_QiyuScene);
    auto qiyu = std::dynamic_pointer_cast<view::Wnd_QiyuScene>(scene(ui::WindowManager_New::QiyuSceneWindow));
    ASSERT_TRUE(qiyu);
    // Still 0, so the call made at home was dropped and not kept for the scene to come.
    EXPECT_EQ(qiyu->newMapMoves(), 0);
    links().encounterSceneGotoNewMap();
    EXPECT_EQ(qiyu->newMapMoves(), 1);
}

}  // namespace
