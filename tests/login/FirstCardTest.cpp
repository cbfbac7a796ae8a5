// The first-card scene: slots from the hidden markers, the slot and stacking
// tables, a 10-point drag of the front card turning the carousel once, 1 s
// tweens with the texts after the fourth, and start asking for the front
// heroine's init row, usable again after a refusal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoginScreensFixture.h"
#include "global/KWBaseData.h"
#include "login/AccountControl.h"
#include "login/Mc_ChooseKapai_Login_New2.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/ViewBuild.h"
#include "ui/WaitLayer.h"
#include "view/common/KapaiMc.h"

namespace {

using Scene = login::Mc_ChooseKapai_Login_New2;

class FirstCardTest : public LoginScreensTest {
protected:
    void SetUp() override {
        LoginScreensTest::SetUp();
        devTables();
    }
    std::shared_ptr<Scene> show() {
        auto scene = ui::newView<Scene>();
        ui::LayerController::instance().waitLayer()->addChild(scene);
        frames(1);
        return scene;
    }
    // Each card at its slot of the front index c, as the tables say, sized
    // by scale from the face's own size.
    static void expectSlotsOf(const Scene& scene, int c) {
        const auto& table = Scene::Pos_Tables[static_cast<std::size_t>(c)];
        const auto& front = *scene.card(c + 1);
        for (int k = 1; k <= 4; ++k) {
            const rt::Rectangle& slot = scene.slot(table[static_cast<std::size_t>(k - 1)]);
            const auto& card = *scene.card(k);
            EXPECT_NEAR(card.x(), slot.x, 0.01) << "card " << k << " c " << c;
            EXPECT_NEAR(card.y(), slot.y, 0.01) << "card " << k << " c " << c;
            EXPECT_NEAR(card.scaleX() / front.scaleX(), slot.width / scene.slot(1).width, 1e-6)
                << "card " << k;
            EXPECT_NEAR(card.scaleY() / front.scaleY(), slot.height / scene.slot(1).height, 1e-6)
                << "card " << k;
        }
    }
    static std::vector<int> order(const std::array<int, 4>& a) { return {a.begin(), a.end()}; }
    void wait(double seconds) { frames(static_cast<int>(seconds * 30) + 2); }
};

TEST_F(FirstCardTest, TheFirstShowStandsTheCardsInTheirSlotsWithTheFrontTextsAndTheEffect) {
    auto scene = show();
    for (int s = 1; s <= 4; ++s) {
        const auto marker =
            rt::ClipLibrary::create("SceneYindao2_new")->getChildByName("mc_role" + std::to_string(s));
        EXPECT_EQ(scene->slot(s).x, marker->x());
        EXPECT_EQ(scene->slot(s).width, marker->width());
    }
    expectSlotsOf(*scene, 0);
    EXPECT_EQ(scene->descField()->text(), "倾国倾城的舞姬，一曲霓裳令敌阵失神。");
    EXPECT_EQ(scene->nameField()->text(), "貂蝉");
    EXPECT_EQ(scene->stacking(), order(Scene::Left_Ranges[0]));
    EXPECT_TRUE(scene->effect()->visible());
    EXPECT_TRUE(scene->effect()->isPlaying());
    EXPECT_FALSE(scene->effect()->mouseEnabled());
    scene->destory();
}

TEST_F(FirstCardTest, ATenPointDragTurnsOnceANinePointDragOrABackCardNothing) {
    struct Case {
        const char* label;
        int start;  // turns to the left before the drag
        int card;   // the card dragged
        double dx;
        int front;  // the front index after it
        const char* name;
    };
    for (const Case& c :
         {Case{"9 points", 0, 1, -9, 0, "貂蝉"}, Case{"10 to the left", 0, 1, -10, 1, "小乔"},
          Case{"a long drag turns once", 0, 1, -80, 1, "小乔"},
          Case{"10 to the right from the first", 0, 1, 10, 3, "孙尚香"},
          Case{"left from the last", 3, 4, -12, 0, "貂蝉"}, Case{"a back card", 0, 2, -40, 0, "貂蝉"}}) {
        auto scene = show();
        for (int i = 0; i < c.start; ++i) {
            drag(*scene->card(scene->currentIndex() + 1), -20);
            wait(1.1);
        }
        ASSERT_EQ(scene->currentIndex(), c.start) << c.label;
        drag(*scene->card(c.card), c.dx);
        EXPECT_EQ(scene->currentIndex(), c.front) << c.label;
        wait(1.1);
        EXPECT_EQ(scene->nameField()->text(), c.name) << c.label;
        expectSlotsOf(*scene, c.front);
        EXPECT_EQ(scene->stacking(), order(Scene::Left_Ranges[static_cast<std::size_t>(c.front)])) << c.label;
        scene->destory();
    }
}

TEST_F(FirstCardTest, WhileTurningTheEffectHidesTheTextsWaitForTheFourthTweenAndTheRightOrderStacks) {
    auto scene = show();
    drag(*scene->card(1), 15);  // right: stacked by the right order of 0, then c = 3
    EXPECT_EQ(scene->currentIndex(), 3);
    EXPECT_EQ(scene->stacking(), order(Scene::Right_Ranges[0]));
    EXPECT_FALSE(scene->effect()->visible());
    EXPECT_FALSE(scene->effect()->isPlaying());
    frames(20);  // two thirds of the way
    EXPECT_EQ(scene->nameField()->text(), "貂蝉");
    // A new turn replaces the running tweens; the texts follow its own four.
    drag(*scene->card(4), -15);
    EXPECT_EQ(scene->currentIndex(), 0);
    frames(20);
    EXPECT_EQ(scene->nameField()->text(), "貂蝉");
    EXPECT_FALSE(scene->effect()->visible());
    wait(1);
    EXPECT_TRUE(scene->effect()->visible());
    expectSlotsOf(*scene, 0);
    EXPECT_EQ(scene->stacking(), order(Scene::Left_Ranges[0]));
    scene->destory();
}

TEST_F(FirstCardTest, StartSendsTheFrontInitRowAndIsUsableAgainAfterARefusal) {
    useAccountServer();
    global::KWBaseData::accountId = "7";
    global::KWBaseData::serverId = "7";
    global::KWBaseData::userName = "赵云";
    std::vector<std::string> steps;
    login::AccountControl::getInstance().loginStep_SN.add([&](const std::string& s) { steps.push_back(s); });
    auto scene = show();
    drag(*scene->card(1), -20);
    tap(*scene->startButton());  // during the turn: the new front heroine
    EXPECT_FALSE(scene->startButton()->isEnabled());
    EXPECT_EQ(scene->nameField()->text(), "貂蝉");
    settleRequests();
    ASSERT_EQ(requests("inituser").size(), 1u);
    EXPECT_EQ(requests("inituser")[0].params.at("cid"), "2");
    // The server knows no player of that name yet: refused, start usable again.
    EXPECT_EQ(flowTexts().back(), login::AccountControl::CARD_ERROR);
    EXPECT_TRUE(scene->startButton()->isEnabled());
    EXPECT_TRUE(steps.empty());

    server.scriptReplies(devserver::Route::Account, "inituser",
                         {{{"result", 1}, {"id", "10007"}, {"ak", "k"}}});
    tap(*scene->startButton());
    ASSERT_TRUE(framesUntil([&] { return !steps.empty(); }));
    EXPECT_EQ(steps, std::vector<std::string>{login::AccountControl::Login_Step_Role_Complete});
    EXPECT_FALSE(scene->startButton()->isEnabled());
    scene->destory();
}

TEST_F(FirstCardTest, FewerThanFourInitRowsShowTheCardsThereAreAndTurnNothing) {
    table("init",
          R"(<root><node id="1" name="貂蝉" card="101"/><node id="2" name="小乔" card="201"/></root>)");
    auto scene = show();
    EXPECT_TRUE(scene->card(1));
    EXPECT_TRUE(scene->card(2));
    EXPECT_FALSE(scene->card(3));
    EXPECT_EQ(scene->nameField()->text(), "貂蝉");
    drag(*scene->card(1), -20);
    EXPECT_EQ(scene->currentIndex(), 0);
    scene->destory();
}

TEST_F(FirstCardTest, DestroyMidTurnLeavesNoTweenOrStageListener) {
    auto scene = show();
    drag(*scene->card(1), -20);
    const auto card = scene->card(2);
    scene->destory();
    frames(40);  // no tween completes into the destroyed scene
    EXPECT_FALSE(runtime->stage().hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    EXPECT_EQ(card->parent(), nullptr);
}

}  // namespace
