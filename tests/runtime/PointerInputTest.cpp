/*
 * Simulates presses and moves on a stage and checks which object receives them, in what order the
 * mouse events arrive and how screen pixels map to stage coordinates. Tests place filled panels,
 * feed the runtime pointer calls and then run a frame before looking at the result. Most questions
 * of the form "what is under this point" go through pick(), which reads the event's target from a
 * listener on the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

using rt::MouseEvent;

// The filled rectangle is what makes the sprite hittable, since a sprite that draws nothing takes
// no hits of its own.
std::shared_ptr<rt::Sprite> panel(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

struct Pointer : ::testing::Test {
    rt::Runtime runtime;
    // Refers to the stage inside the runtime above, so the runtime has to be declared first.
    rt::Stage& stage = runtime.stage();

    // Name of the object that a press at (x, y) reaches.
    std::string pick(double x, double y) {
        std::string hit;
        // Presses bubble up to the stage, so one listener there is enough to learn the target of a
        // press anywhere.
        auto key = stage.addEventListener(
            MouseEvent::MOUSE_DOWN, [&](rt::Event& e) { hit = e.targetAs<rt::DisplayObject>()->name(); });
        runtime.pointerDown(x, y);
        // Releases at the same spot, so the next pick starts with no button held.
        runtime.pointerUp(x, y);
        runtime.frame();
        // The listener refers to a local string and must be gone before this method returns.
        stage.removeEventListener(MouseEvent::MOUSE_DOWN, key);
        return hit;
    }
};

TEST_F(Pointer, HitsFollowDrawnContentAndMouseFlags) {
    auto below = stage.addChild(panel("below", 0, 0, 200, 200));
    auto holder = stage.addChild(std::make_shared<rt::Sprite>());  // draws nothing itself
    holder->setName("holder");
    auto item = holder->addChild(panel("item", 300, 0, 100, 100));
    auto art = std::make_shared<rt::Shape>();
    art->graphics().beginFill(0xFF0000);
    art->graphics().drawCircle(350, 300, 40);
    holder->addChild(art);

    EXPECT_EQ(pick(50, 50), "below");
    EXPECT_EQ(pick(350, 50), "item");
    EXPECT_EQ(pick(350, 300), "holder");  // a shape's hit goes to its container
    EXPECT_EQ(pick(350, 150), "stage");   // an empty spot of a container is not a hit
    EXPECT_EQ(pick(395, 340), "stage");   // outside the circle, inside its bounds

    // The children stop being targets themselves, but what they draw still counts as the holder's
    // area, so the hit moves up to it.
    holder->setMouseChildren(false);
    EXPECT_EQ(pick(350, 50), "holder");
    holder->setMouseEnabled(false);  // and with no input of its own: passes through
    EXPECT_EQ(pick(350, 50), "stage");
    // Both flags are restored so that the overlay checks below do not depend on them.
    holder->setMouseChildren(true);
    holder->setMouseEnabled(true);

    // A non-interactive overlay passes presses to what lies below; an
    // interactive one (a modal blocker) takes them.
    auto overlay = stage.addChild(panel("overlay", 0, 0, 640, 960));
    overlay->setMouseEnabled(false);
    EXPECT_EQ(pick(50, 50), "below");
    overlay->setMouseEnabled(true);
    EXPECT_EQ(pick(50, 50), "overlay");
    overlay->setVisible(false);  // invisible objects take nothing
    EXPECT_EQ(pick(50, 50), "below");
}

TEST_F(Pointer, MasksAndScrollRectsLimitHits) {
    auto content = stage.addChild(panel("content", 0, 0, 200, 200));
    auto mask = std::make_shared<rt::Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 100, 100);
    stage.addChild(mask);
    content->setMask(mask);
    // The mask shape lies above the content at this point, yet it takes no hit itself; it merely
    // limits where the content can be touched.
    EXPECT_EQ(pick(50, 50), "content");
    EXPECT_EQ(pick(150, 150), "stage");

    auto window = stage.addChild(std::make_shared<rt::Sprite>());
    window->setName("window");
    window->setX(300);
    // The window sits at x 300 and shows content from 50 to 150. Stage x 350 is therefore content
    // x 100, inside, and 420 is 170, outside. For the same reason stage x 300 maps to local 50,
    // and the width is that of the rectangle, not of the 300 wide row.
    window->setScrollRect(rt::Rectangle{50, 0, 100, 100});
    window->addChild(panel("row", 0, 0, 300, 300));
    EXPECT_EQ(pick(350, 50), "row");
    EXPECT_EQ(pick(420, 50), "stage");  // content outside the window is not touchable
    EXPECT_EQ(window->globalToLocal({300, 0}).x, 50);
    EXPECT_DOUBLE_EQ(window->width(), 100);
}

TEST_F(Pointer, UpReachesTargetThenStageThenClickFollows) {
    auto button = stage.addChild(panel("button", 100, 100, 100, 50));
    auto other = stage.addChild(panel("other", 300, 100, 100, 50));
    std::vector<std::string> log;
    // The casts give both list entries one pointer type, which the braced list needs.
    for (auto* node :
         {static_cast<rt::DisplayObject*>(button.get()), static_cast<rt::DisplayObject*>(&stage)}) {
        // Copied into each listener by value, because this string ends with the loop pass while
        // the listeners live on.
        std::string n = node->name();
        for (const auto& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
            node->addEventListener(type, [&log, n](rt::Event& e) {
                // stageX is the pointer's place on the stage, and localX is measured from the
                // target: 110 - 100 = 10 on the button.
                auto& m = static_cast<MouseEvent&>(e);
                log.push_back(n + " " + e.type() + " " + std::to_string(int(m.stageX)) + "," +
                              std::to_string(int(m.localX)));
            });
    }
    runtime.pointerDown(110, 120);
    runtime.pointerUp(120, 120);
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"button mouseDown 110,10", "stage mouseDown 110,10",
                                             "button mouseUp 120,20", "stage mouseUp 120,20",
                                             "button click 120,20", "stage click 120,20"}));

    // Down on one object and up on another: no click; the stage still hears the up.
    log.clear();
    runtime.pointerDown(110, 120);
    runtime.pointerUp(310, 120);
    runtime.frame();
    // The release is heard with local x 10, which is 310 - 300: it is measured from the other
    // panel, the target, even though the listener sits on the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"button mouseDown 110,10", "stage mouseDown 110,10",
                                             "stage mouseUp 310,10"}));
}

TEST_F(Pointer, OverAndOutFollowThePointer) {
    auto button = stage.addChild(panel("button", 0, 0, 100, 100));
    std::vector<std::string> log;
    button->addEventListener(MouseEvent::MOUSE_OVER, [&](rt::Event&) { log.push_back("over"); });
    button->addEventListener(MouseEvent::MOUSE_OUT, [&](rt::Event&) { log.push_back("out"); });
    button->addEventListener(MouseEvent::MOUSE_MOVE, [&](rt::Event&) { log.push_back("move"); });
    // All four moves wait for one frame and are still handled one by one. Entering gives "over"
    // and then "move", moving inside gives one more "move", and leaving gives "out" without a
    // "move".
    runtime.pointerMove(500, 500);
    runtime.pointerMove(50, 50);
    runtime.pointerMove(60, 60);
    runtime.pointerMove(500, 500);
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"over", "move", "move", "out"}));
}

TEST(PointerScaling, ScreenPixelsMapToTheDesignCanvas) {
    struct Case {
        int w, h;
        std::string align;
        double screenX, screenY, stageX, stageY;
    };
    // The canvas is 640 by 960, scaled by the smaller ratio. At 480x800 that is 0.75, which leaves
    // 80 pixels of height; "L" still centres vertically, so the canvas starts at y 40. At 600x800
    // it is 5/6, which leaves 66.7 pixels of width, or 33.3 on each side unless the alignment
    // names a side.
    for (const Case& c : {Case{320, 480, "", 160, 240, 320, 480}, Case{480, 800, "L", 0, 40, 0, 0},
                          Case{600, 800, "T", 100.0 / 3, 0, 0, 0}, Case{600, 800, "TL", 0, 0, 0, 0},
                          Case{600, 800, "", 300, 400, 320, 480}}) {
        rt::Runtime runtime(rt::RuntimeOptions{c.w, c.h});
        runtime.stage().setAlign(c.align);
        // Starts outside the expected values, so a press that is never heard fails the checks.
        double seenX = -1, seenY = -1;
        runtime.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
            seenX = static_cast<MouseEvent&>(e).stageX;
            seenY = static_cast<MouseEvent&>(e).stageY;
        });
        runtime.pointerDown(c.screenX, c.screenY);
        runtime.frame();
        EXPECT_NEAR(seenX, c.stageX, 1e-9) << c.w << "x" << c.h << " " << c.align;
        EXPECT_NEAR(seenY, c.stageY, 1e-9) << c.w << "x" << c.h << " " << c.align;
        // The stage keeps its design width whatever the screen size; the full-screen width reports
        // the real pixels.
        EXPECT_EQ(runtime.stage().stageWidth(), 640);
        EXPECT_EQ(runtime.stage().fullScreenWidth(), c.w);
    }
}

}  // namespace
