// The level-up window through the shared operations: opened when the
// player's level changed and none is open, refreshed when one is, and shown
// after the map-cleared alert is answered.
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "messages/VossaS2CProto.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"

namespace {

msg::VossaS2CProto userReply(int level) {
    msg::UserS2C part;
    part.userLevel = level;
    msg::VossaS2CProto r;
    r.user = part;
    return r;
}

class LevelUpTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        gamevo::GameVOManager::getInstance().reset();
        setLevel(3);
        lightmvc::Context::getInsance().modelMap().map<models::UserModel>();
        user = lightmvc::Context::getInjectInstance<models::UserModel>();
        user->onGameInitComplete();
    }
    void TearDown() override {
        lightmvc::Context::getInsance().modelMap().unmap<models::UserModel>();
        gamevo::GameVOManager::getInstance().reset();
        ViewTest::TearDown();
    }
    static void setLevel(int level) { gamevo::GameVOManager::getInstance().setMessage(userReply(level)); }
    models::UserModel* user = nullptr;
};

TEST_F(LevelUpTest, OpensOneWindowThenRefreshesTheOpenOne) {
    view::Util::showLevelUpWindow();
    EXPECT_TRUE(links.empty());  // no level change yet
    setLevel(4);
    ASSERT_TRUE(user->couldShowLevelUp());
    view::Util::showLevelUpWindow();
    view::Util::showLevelUpWindow();
    EXPECT_EQ(links, (std::vector<std::string>{"open levelup", "refresh levelup"}));
}

TEST_F(LevelUpTest, TheMapClearedAlertShowsTheDueLevelUpAfterEitherAnswer) {
    buildStack();
    lightmvc::Context::getInsance().modelMap().map<models::MapModel>();
    auto* map = lightmvc::Context::getInjectInstance<models::MapModel>();
    setLevel(5);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        links.clear();
        levelUpOpen = false;
        map->isNeedShowTongguanTishi = true;
        view::CommonControlFun::showTongguanAlert();
        auto* alert = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
        ASSERT_NE(alert, nullptr);
        ui::Button& button = ok ? *alert->_btn_queding : *alert->cancelButton();
        core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string(button.view()->name()), true, true);
        button.container()->dispatchEvent(click);
        EXPECT_EQ(links, ok ? (std::vector<std::string>{"goto new map", "open levelup"})
                            : std::vector<std::string>{"open levelup"});
    }
}

}  // namespace
