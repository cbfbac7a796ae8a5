/*
 * Checks the display tree: child order, lookup by name, the events sent when objects reach or
 * leave the stage, and the geometry of nested transforms. Tests that need a stage create a Runtime
 * first, and the others work on detached trees. Parents hold their children through shared
 * pointers, while parent() gives a plain pointer back. Stage events run inside addChild and
 * removeChild, so their effects can be read as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace {

using rt::Event;

// Draws from the shape's own origin and then moves the shape, so its local bounds start at 0,0
// whatever its position.
std::shared_ptr<rt::Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

TEST(DisplayTree, ChildListOperations) {
    auto parent = std::make_shared<rt::Sprite>();
    auto a = parent->addChild(std::make_shared<rt::Sprite>());
    auto b = parent->addChild(std::make_shared<rt::Sprite>());
    // Inserting at 0 shifts the others up, which makes the order c, a, b.
    auto c = parent->addChildAt(std::make_shared<rt::Sprite>(), 0);
    a->setName("a");
    b->setName("b");
    c->setName("c");
    EXPECT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(parent->getChildIndex(*c), 0);
    EXPECT_EQ(parent->getChildAt(2), b);

    parent->addChild(c);  // re-adding a present child raises it to the top
    EXPECT_EQ(parent->getChildAt(2), c);
    EXPECT_EQ(parent->numChildren(), 3);

    // From a, b, c the swap gives c, b, a. Moving c to index 2 then gives b, a, c.
    parent->swapChildren(*a, *c);
    EXPECT_EQ(parent->getChildAt(0), c);
    parent->setChildIndex(*c, 2);
    EXPECT_EQ(parent->getChildAt(2), c);

    EXPECT_TRUE(parent->contains(a.get()));
    // An object counts as containing itself.
    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_FALSE(a->contains(parent.get()));
    // Adding an ancestor would close a ring in which each object keeps the next alive, so it is
    // refused.
    EXPECT_THROW(a->addChild(parent), std::invalid_argument);
    // Three children have the indexes 0 to 2. Inserting at 5 would leave a gap.
    EXPECT_THROW(parent->getChildAt(3), std::out_of_range);
    EXPECT_THROW(parent->addChildAt(std::make_shared<rt::Sprite>(), 5), std::out_of_range);

    auto other = std::make_shared<rt::Sprite>();
    other->addChild(a);  // taken from its old parent
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(parent->numChildren(), 2);
    // Removing an object that is no longer a child is an error, not a silent no-op.
    EXPECT_THROW(parent->removeChild(*a), std::invalid_argument);
}

TEST(DisplayTree, NamesAndDottedPaths) {
    auto root = std::make_shared<rt::Sprite>();
    auto vip = root->addChild(std::make_shared<rt::Sprite>());
    vip->setName("mc_vip");
    auto pos = vip->addChild(std::make_shared<rt::Sprite>());
    pos->setName("pos_vip");
    // Each part of the path is looked up among the children of the part before it, and a dead end
    // gives null.
    EXPECT_EQ(root->getChildByName("mc_vip.pos_vip"), pos);
    EXPECT_EQ(root->getChildByName<rt::Sprite>("mc_vip"), vip);
    EXPECT_EQ(root->getChildByName("mc_vip.nothing"), nullptr);
    EXPECT_EQ(root->getChildByName("pos_vip"), nullptr);  // only direct children by plain name
    EXPECT_NE(std::make_shared<rt::Sprite>()->name().find("instance"), std::string::npos);
}

TEST(DisplayTree, StagePresenceReachesEveryDescendantInsideTheCall) {
    rt::Runtime runtime;
    auto window = std::make_shared<rt::Sprite>();
    auto inner = window->addChild(std::make_shared<rt::Sprite>());
    auto leaf = inner->addChild(box(0, 0, 10, 10));
    std::vector<std::string> log;
    for (auto [obj, n] : {std::pair<rt::DisplayObject*, std::string>{window.get(), "window"},
                          {inner.get(), "inner"},
                          {leaf.get(), "leaf"}}) {
        // A structured binding cannot be captured by a lambda in C++17, so both parts are copied
        // into ordinary variables.
        std::string name = n;
        rt::DisplayObject* o = obj;
        obj->addEventListener(Event::ADDED_TO_STAGE, [&log, name, o](Event&) {
            log.push_back(name + " added, on stage " + std::to_string(o->stage() != nullptr));
        });
        obj->addEventListener(Event::REMOVED_FROM_STAGE, [&log, name, o](Event&) {
            log.push_back(name + " removed, on stage " + std::to_string(o->stage() != nullptr));
        });
    }
    runtime.stage().addChild(window);
    log.push_back("after add");
    runtime.stage().removeChild(*window);
    log.push_back("after remove");
    // Parents hear the event before their children. On removal the stage can still be reached from
    // within the listener, and it is gone once the call returns.
    EXPECT_EQ(log, (std::vector<std::string>{"window added, on stage 1", "inner added, on stage 1",
                                             "leaf added, on stage 1", "after add",
                                             "window removed, on stage 1", "inner removed, on stage 1",
                                             "leaf removed, on stage 1", "after remove"}));
    EXPECT_EQ(window->stage(), nullptr);

    // A capture listener on the stage hears every arrival below it.
    int captured = 0;
    // The last argument asks for the capture phase. One call reports window, inner and leaf, hence
    // 3.
    runtime.stage().addEventListener(
        Event::ADDED_TO_STAGE, [&](Event&) { ++captured; }, true);
    runtime.stage().addChild(window);
    EXPECT_EQ(captured, 3);
    runtime.stage().removeChild(*window);

    // Moving a child within the stage changes no presence.
    runtime.stage().addChild(window);
    // The second sprite puts the window below the top, so adding it again really moves it.
    runtime.stage().addChild(std::make_shared<rt::Sprite>());
    log.clear();
    runtime.stage().addChild(window);
    EXPECT_TRUE(log.empty());
}

TEST(DisplayTree, ListenerMayRemoveTheObjectDuringItsOwnAdd) {
    rt::Runtime runtime;
    auto view = std::make_shared<rt::Sprite>();
    rt::Sprite* raw = view.get();
    // Captures a plain pointer; a shared one would make the object own itself and never expire.
    view->addEventListener(Event::ADDED_TO_STAGE, [raw](Event&) { raw->parent()->removeChild(*raw); });
    std::weak_ptr<rt::Sprite> weak = view;
    // Moving the pointer leaves the tree as the only owner. The listener then takes the object out
    // while it is still running, so addChild has to keep it alive until the event is over and let
    // go before it returns.
    runtime.stage().addChild(std::move(view));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(runtime.stage().numChildren(), 0);
}

TEST(DisplayTree, GeometryAndBounds) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->setX(100);
    parent->setY(50);
    parent->setScaleX(2);
    auto shape = parent->addChild(box(10, 10, 20, 30));
    EXPECT_DOUBLE_EQ(shape->width(), 20);
    EXPECT_DOUBLE_EQ(parent->width(), 40);
    // Without a target the bounds are in the parent's own coordinates, so its scale of 2 does not
    // show.
    EXPECT_EQ(parent->getBounds(nullptr), (rt::Rectangle{10, 10, 20, 30}));
    rt::Point g = shape->localToGlobal({0, 0});
    // x is 100 + 2 * 10 = 120 and y is 50 + 10 = 60.
    EXPECT_EQ(g, (rt::Point{120, 60}));
    EXPECT_EQ(shape->globalToLocal(g), (rt::Point{0, 0}));
    auto grand = std::make_shared<rt::Sprite>();
    grand->addChild(parent);
    // Seen from the grandparent, the width of 20 is doubled to 40, while the height is untouched.
    EXPECT_EQ(shape->getBounds(grand.get()), (rt::Rectangle{120, 60, 40, 30}));
    EXPECT_EQ(shape->getBounds(parent.get()), (rt::Rectangle{10, 10, 20, 30}));

    // Setting width rescales against the unscaled bounds; width 0 and back.
    shape->setWidth(0);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 0);
    // The unscaled width is 20, so 40 gives a scale of 2. Working from the current width of 0
    // would divide by zero.
    shape->setWidth(40);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2);
    // A mirrored object stays mirrored: the new scale is 10 / 20 with the old sign, -0.5, and the
    // width still reads as positive.
    shape->setScaleX(-1);
    shape->setWidth(10);
    EXPECT_DOUBLE_EQ(shape->scaleX(), -0.5);
    EXPECT_DOUBLE_EQ(shape->width(), 10);

    // Angles are folded into the half turn either side of zero, so 270 becomes -90.
    shape->setRotation(270);
    EXPECT_DOUBLE_EQ(shape->rotation(), -90);
    auto empty = std::make_shared<rt::Sprite>();
    empty->setWidth(50);  // nothing to scale against
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);

    // Edges: left and top are inside, right and bottom outside.
    auto plain = box(0, 0, 10, 10);
    EXPECT_TRUE(plain->hitTestPoint(0, 0, true));
    EXPECT_FALSE(plain->hitTestPoint(10, 5, true));
    EXPECT_TRUE(plain->hitTestPoint(9.9, 9.9));
}

}  // namespace
