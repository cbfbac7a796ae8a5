// The screenshot writer's rule: a picture is named for the screen on top when
// it is taken, once that screen has settled (nothing on its way, no floating
// text over it, no reply that has asked for the next scene); a screen the
// walk waited for that went unpictured is listed as held back with what kept
// it.
#include "ScreenShots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/AnimateManager.h"
#include "core/CoreSwitchEvent.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/support/UiFixture.h"
#include "ui/support/Windows.h"

namespace {

std::shared_ptr<rt::Shape> box(std::uint32_t colour, double width, double height) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(0, 0, width, height);
    return shape;
}

class ScreenShotsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::ClipLibrary::define(
            "MaskLoading",
            R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#000000"}]})");
        root = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        global::GlobalRef::root = root;
        ui::initDisplayStack(*root);
        renderer = std::make_shared<rt::Renderer>(640, 960);
        runtime->attachRenderer(renderer);
        dir = std::filesystem::temp_directory_path() /
              ("screenshots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The scene: a backdrop with a strip that a test may slide.
        scene = std::make_shared<rt::Sprite>();
        scene->addChild(box(0x336699, 640, 960));
        strip = box(0xffcc00, 100, 40);
        strip->setY(400);
        scene->addChild(strip);
        ui::LayerController::instance().newWindowLayer()->addChild(scene);
        shots = std::make_unique<ScreenShots>(
            dir.string(), *renderer,
            std::vector<ScreenShots::Screen>{
                {"window", [] { return ui::WindowManager::getCurrentOpenedWindowByClass<PlainWindow>(); }},
                {"scene",
                 [this]() -> std::shared_ptr<rt::DisplayObject> { return sceneShown ? scene : nullptr; }},
            });
    }
    void TearDown() override {
        global::GameStatus::isInBattle = false;
        shots.reset();
        renderer.reset();
        std::filesystem::remove_all(dir);
        UiTest::TearDown();
    }

    // Frames with the writer after each.
    void walk(int n, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < n; ++i) {
            if (each) each();
            frames(1);
            shots->afterFrame();
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& path : shots->written())
            out.push_back(std::filesystem::path(path).filename().string());
        return out;
    }

    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Renderer> renderer;
    std::filesystem::path dir;
    std::shared_ptr<rt::Sprite> scene;
    std::shared_ptr<rt::Shape> strip;
    bool sceneShown = true;
    std::unique_ptr<ScreenShots> shots;
};

TEST_F(ScreenShotsTest, AScreenUnderAnotherWindowIsPicturedOnlyOnceItIsOnTop) {
    auto dialog = std::make_shared<PlainWindow>(ui::WindowParams{});
    dialog->open();
    walk(5);
    // The scene is found, yet the window that no screen names lies on top of it.
    EXPECT_TRUE(shots->written().empty());
    EXPECT_EQ(ScreenShots::coverOf(*scene), "the window PlainWindow");
    dialog->close();
    walk(3);
    EXPECT_EQ(names(), std::vector<std::string>{"01-scene.png"});
    EXPECT_TRUE(shots->heldBack().empty());
}

TEST_F(ScreenShotsTest, AWaitedScreenLeftUnpicturedIsHeldBackNamingWhatKeptIt) {
    std::string awaiting;
    shots->setAwaited([&awaiting] { return awaiting; });
    shots->setChapter("home");
    auto& layers = ui::LayerController::instance();
    layers.webWaiterLayer()->showWait();
    // A wait the walk passes at once asks for no picture.
    awaiting = "scene";
    walk(2);
    awaiting.clear();
    walk(1);
    EXPECT_TRUE(shots->heldBack().empty());
    // The walk waits for the scene under the busy indicator, then presses on.
    awaiting = "scene";
    walk(ScreenShots::kMaxRestless + 2);
    EXPECT_EQ(ScreenShots::coverOf(*scene), "the busy indicator");
    awaiting.clear();
    walk(1);
    EXPECT_EQ(shots->heldBack(), std::vector<std::string>{"home-scene under the busy indicator"});
    // Once it is gone the scene is pictured; a wait for it now is met.
    layers.webWaiterLayer()->hideWait();
    awaiting = "scene";
    walk(3);
    awaiting.clear();
    walk(1);
    EXPECT_EQ(names(), std::vector<std::string>{"01-home-scene.png"});
    // A screen of its own window is on top of that window.
    auto window = ui::WindowManager::getWindowByClass<PlainWindow>();
    window->open();
    walk(3);
    EXPECT_EQ(ScreenShots::coverOf(*window), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"01-home-scene.png", "02-home-window.png"}));
    EXPECT_EQ(shots->heldBack().size(), 1u);
    // The index says what each picture was taken under.
    std::ifstream index(dir / "index.html");
    const std::string html((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<span class=\"top\">PlainWindow</span>"), std::string::npos);
}

TEST_F(ScreenShotsTest, APictureWaitsForASlideInsideItsScreenAndNotForALoopWithoutEnd) {
    // A strip sliding 20 points a frame: its screen stands still, its content does not.
    walk(1);
    for (int i = 0; i < 10; ++i) {
        strip->setX(strip->x() + 20);
        walk(1);
        EXPECT_TRUE(shots->written().empty()) << "mid-slide, frame " << i;
    }
    walk(2);
    EXPECT_EQ(names(), std::vector<std::string>{"01-scene.png"});
    // A loop that never ends is pictured as it stands after the longest wait.
    sceneShown = false;
    walk(1);
    sceneShown = true;
    int frame = 0;
    walk(ScreenShots::kMaxRestless, [&] { strip->setY(400 + (++frame % 2) * 10); });
    EXPECT_EQ(shots->written().size(), 1u);
    walk(4, [&] { strip->setY(400 + (++frame % 2) * 10); });
    EXPECT_EQ(names(), (std::vector<std::string>{"01-scene.png", "02-scene.png"}));
}

TEST_F(ScreenShotsTest, AChaptersHeadingInTheIndexTellsTheStateItStartedFrom) {
    shots->setChapter("home", "level 9, copper 1200, cash 300, VIP 0, guild <青龙>");
    walk(3);
    shots->setChapter("codex");
    auto window = ui::WindowManager::getWindowByClass<PlainWindow>();
    window->open();
    walk(3);
    ASSERT_EQ(names(), (std::vector<std::string>{"01-home-scene.png", "02-codex-window.png"}));
    std::ifstream index(dir / "index.html");
    const std::string html((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<h2>home<span class=\"state\">level 9, copper 1200, cash 300, VIP 0, guild "
                        "&lt;青龙&gt;</span></h2>"),
              std::string::npos);
    EXPECT_NE(html.find("<h2>codex</h2>"), std::string::npos) << "a chapter told no state: its name alone";
}

TEST_F(ScreenShotsTest, AScreenWhoseReplyAskedForABattleIsNotPictured) {
    // The reply comes and asks for the battle in the frame the scene shows.
    sceneShown = false;
    walk(1);
    sceneShown = true;
    walk(1, [] { core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Map); });
    walk(5);
    EXPECT_TRUE(shots->written().empty());
    // The battle begins and takes the scene's place; back from it, the scene is pictured.
    global::GameStatus::isInBattle = true;
    sceneShown = false;
    walk(3);
    global::GameStatus::isInBattle = false;
    sceneShown = true;
    walk(3);
    EXPECT_EQ(names(), std::vector<std::string>{"01-scene.png"});
    // A switch that never begins (refused) leaves the player where they are: pictured in the end.
    sceneShown = false;
    walk(1);
    sceneShown = true;
    walk(1, [] { core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Leitai); });
    walk(ScreenShots::kSwitchFrames - 5);
    EXPECT_EQ(shots->written().size(), 1u);
    walk(10);
    EXPECT_EQ(names(), (std::vector<std::string>{"01-scene.png", "02-scene.png"}));
}

TEST_F(ScreenShotsTest, APictureWaitsForMotionOnItsWayEvenWhereNoPixelChanges) {
    // Each motion changes the strip's drawing too little for a pixel of it
    // to change from one frame to the next, or pauses between two moves.
    struct Case {
        const char* what;
        std::function<void(const std::shared_ptr<rt::Shape>&)> start;
        int framesMoving;
    };
    const std::vector<Case> cases = {
        {"a slow fade",
         [](const auto& shape) {
             rt::Tween::to(shape, 3.0, {{"alpha", 0.98}});
         },
         80},
        {"two slides with a pause between them",
         [](const auto& shape) {
             auto timeline = rt::Timeline::create();
             timeline->add(rt::Tween::to(shape, 0.1, {{"x", 40}}), 0);
             timeline->add(rt::Tween::to(shape, 0.1, {{"x", 80}}), 0.8);
         },
         20},
        {"an animation's slow flight",
         [](const auto& shape) {
             core::AnimateOptions to;
             to.to = core::PropertyValues{{"alpha", 0.98}};
             core::AnimateManager::run(shape, 3000, std::move(to));
         },
         80},
    };
    std::size_t pictured = 0;
    for (const Case& c : cases) {
        sceneShown = false;
        walk(1);
        strip->setX(0);
        strip->setAlpha(1);
        c.start(strip);
        sceneShown = true;
        walk(c.framesMoving);
        EXPECT_EQ(shots->written().size(), pictured) << c.what;
        walk(100);
        EXPECT_EQ(shots->written().size(), ++pictured) << c.what;
    }
    // An idle loop that never ends (a glow) does not hold the picture.
    sceneShown = false;
    walk(1);
    rt::Tween::to(strip, 1.0, {{"alpha", 0.98}}, {.repeat = -1, .yoyo = true});
    sceneShown = true;
    walk(ScreenShots::kMaxRestless + 4);
    EXPECT_EQ(shots->written().size(), ++pictured);
    rt::Tween::killTweensOf(strip);
}

TEST_F(ScreenShotsTest, AFloatingTextLeftOverFromBeforeThePressIsWaitedForTheOnesAnswerIsPictured) {
    LeftOverTexts leftOver;
    shots->setLeftOver(&leftOver);
    std::string awaiting;
    const auto& texts = ui::LayerController::instance().floatLayer()->scene();
    auto text = box(0xffffff, 200, 30);
    text->setY(420);
    // The walk waits for the scene, which an earlier step's text still covers.
    texts->addChild(text);
    sceneShown = false;
    walk(1);
    leftOver.afterWalk("window");
    leftOver.afterWalk("");  // a press clears the screen awaited
    awaiting = "scene";
    sceneShown = true;
    walk(60, [&] { leftOver.afterWalk(awaiting); });
    EXPECT_TRUE(shots->written().empty());
    EXPECT_TRUE(leftOver.over(*scene));
    texts->removeChild(text);
    walk(3);
    EXPECT_FALSE(leftOver.over(*scene));
    EXPECT_EQ(names(), std::vector<std::string>{"01-scene.png"});
    // A press whose answer is a text: pictured with it, and once more when it has gone.
    sceneShown = false;
    walk(1);
    awaiting.clear();
    leftOver.afterWalk(awaiting);
    awaiting = "scene";
    leftOver.afterWalk(awaiting);
    texts->addChild(text);
    sceneShown = true;
    walk(5);
    EXPECT_FALSE(leftOver.over(*scene));
    EXPECT_EQ(names(), (std::vector<std::string>{"01-scene.png", "02-scene.png"}));
    texts->removeChild(text);
    walk(5);
    EXPECT_EQ(names(), (std::vector<std::string>{"01-scene.png", "02-scene.png", "03-scene.png"}));
    // The answer pictured once: a screen after it, under the same text, waits until it has gone.
    sceneShown = false;
    walk(1);
    auto answer = box(0xffffff, 200, 30);
    answer->setY(420);
    texts->addChild(answer);
    sceneShown = true;
    walk(5);
    EXPECT_EQ(names().back(), "04-scene.png");
    auto window = ui::WindowManager::getWindowByClass<PlainWindow>();
    window->open();
    walk(10);
    EXPECT_EQ(names().size(), 4u);
    texts->removeChild(answer);
    walk(5);
    EXPECT_EQ(names().back(), "05-window.png");
    EXPECT_TRUE(shots->heldBack().empty());
    // A chapter begins: a text before its first press answers none of its presses.
    leftOver.chapterStarted();
    texts->addChild(answer);
    EXPECT_TRUE(leftOver.over(*scene));
    texts->removeChild(answer);
    leftOver.afterWalk("scene");
    leftOver.afterWalk("");
    texts->addChild(answer);
    EXPECT_FALSE(leftOver.over(*scene));
    texts->removeChild(answer);
}

TEST_F(ScreenShotsTest, AWaitedScreenThatOnlyItsMotionKeepsIsPicturedWhenTheWalkPressesOnOrItGoes) {
    std::string awaiting;
    shots->setAwaited([&awaiting] { return awaiting; });
    // The walk presses on while the strip still slides: the screen as it stands.
    sceneShown = false;
    walk(1);
    rt::Tween::to(strip, 3.0, {{"x", 300}});
    awaiting = "scene";
    sceneShown = true;
    walk(30);
    EXPECT_TRUE(shots->written().empty());
    awaiting.clear();
    shots->afterWalk();
    EXPECT_EQ(names(), std::vector<std::string>{"01-scene.png"});
    // The screen goes while the strip slides: as it stood in its last frame.
    rt::Tween::killTweensOf(strip);
    sceneShown = false;
    walk(1);
    rt::Tween::to(strip, 3.0, {{"x", 0}});
    awaiting = "scene";
    sceneShown = true;
    walk(30);
    sceneShown = false;
    walk(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"01-scene.png", "02-scene.png"}));
    awaiting.clear();
    walk(1);
    EXPECT_TRUE(shots->heldBack().empty());
}

}  // namespace
