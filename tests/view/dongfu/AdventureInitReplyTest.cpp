// The encounter map scene's answer to the adventure's init reply: while the
// scene is open the reply builds the adventure progress once and opens the
// adventure chapter window; with the scene closed the reply does nothing.
#include <gtest/gtest.h>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "models/MaoxianModel.h"
#include "net/C2SEmitter.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/mainui/MDI_UiLayer.h"

namespace {

class AdventureInitReplyTest : public DongfuTest {
protected:
    models::MaoxianModel& adventure() {
        return *lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    }
    void askAndAnswer() {
        net::C2SEmitter::maoxianInit();
        ASSERT_EQ(sent().back(), "GetMaoxianInitHandler");
        answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& r) { r.maoxians.emplace(); });
    }
};

TEST_F(AdventureInitReplyTest, TheOpenEncounterSceneBuildsTheProgressOnceAndOpensTheChapters) {
    lightmvc::Context::getInsance().modelMap().map<models::MaoxianModel>();
    enterHome();
    models::MaoxianModel& model = adventure();
    EXPECT_FALSE(model.initFlag);

    askAndAnswer();
    EXPECT_FALSE(model.initFlag) << "the home scene does not answer the reply";
    EXPECT_FALSE(view::WindowLinks::isOpen("Maoxian1Window"));

    jump(view::MDI_UiLayer::Label_QiyuScene);
    askAndAnswer();
    EXPECT_TRUE(model.initFlag);
    EXPECT_TRUE(view::WindowLinks::isOpen("Maoxian1Window"));

    // A second reply leaves the built progress and opens the window anew.
    ui::WindowManager::closeAllWindow();
    askAndAnswer();
    EXPECT_TRUE(model.initFlag);
    EXPECT_TRUE(view::WindowLinks::isOpen("Maoxian1Window"));

    // Once the scene is left, the reply is not heard any more.
    jump(view::MDI_UiLayer::Label_DongfuScene);
    EXPECT_FALSE(view::WindowLinks::isOpen("Maoxian1Window"));
    askAndAnswer();
    EXPECT_FALSE(view::WindowLinks::isOpen("Maoxian1Window"));

    model.destory();
    EXPECT_FALSE(model.initFlag);
}

}  // namespace
