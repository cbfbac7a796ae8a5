/*
 * Tests how events travel through a three-level tree of sprites, mostly by comparing a log of
 * listener calls with the expected order. The Tree fixture builds the chain and owns the log;
 * listenAll registers listeners that write the node's name and the phase to it. The tests dispatch
 * from the button, then check propagation, stopping, priority, changes made while a dispatch runs,
 * object lifetime and the result of dispatchEvent.
 */
#include "runtime/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Sprite.h"

namespace {

using rt::Event;
using rt::EventPhase;

// stage-like root > window > button: capture listeners on every node,
// target and bubble listeners on every node.
struct Tree : ::testing::Test {
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> window = root->addChild(std::make_shared<rt::Sprite>());
    std::shared_ptr<rt::Sprite> button = window->addChild(std::make_shared<rt::Sprite>());
    std::vector<std::string> log;

    // Registers two listeners per node, one for capture and one without the capture flag. The
    // button's capture listener stays silent in these tests because the button is the target, so a
    // "button capture" entry in the log would be an error.
    void listenAll(const std::string& type) {
        for (auto [node, name] :
             {std::pair{root.get(), "root"}, {window.get(), "window"}, {button.get(), "button"}}) {
            // The lambdas copy this string, so they do not depend on the loop's variables after
            // the loop ends.
            std::string n = name;
            node->addEventListener(
                type, [this, n](Event& e) { log.push_back(n + " capture " + phase(e)); }, true);
            node->addEventListener(type, [this, n](Event& e) { log.push_back(n + " " + phase(e)); });
        }
    }
    static std::string phase(const Event& e) {
        switch (e.eventPhase()) {
            case EventPhase::Capturing:
                return "capturing";
            case EventPhase::AtTarget:
                return "at target";
            case EventPhase::Bubbling:
                return "bubbling";
            default:
                return "none";
        }
    }
};

TEST_F(Tree, PhasesOfBubblingAndNonBubblingEvents) {
    listenAll("tap");
    Event bubbling("tap", true);
    button->dispatchEvent(bubbling);
    EXPECT_EQ(log, (std::vector<std::string>{"root capture capturing", "window capture capturing",
                                             "button at target", "window bubbling", "root bubbling"}));
    EXPECT_EQ(bubbling.target(), button.get());
    // The target remains readable after the dispatch, while the current target is cleared because
    // no node is handling the event any more.
    EXPECT_EQ(bubbling.currentTarget(), nullptr);

    log.clear();
    Event flat("tap", false);
    button->dispatchEvent(flat);
    EXPECT_EQ(log, (std::vector<std::string>{"root capture capturing", "window capture capturing",
                                             "button at target"}));
}

TEST_F(Tree, StopPropagationFinishesTheNodeStopImmediatePropagationDoesNot) {
    listenAll("tap");
    // Registered after listenAll, so at equal priority it runs behind the window's own listener.
    // That is why "window bubbling" still appears before "window stops", and why the root's
    // bubbling entry is missing.
    window->addEventListener("tap", [this](Event& e) {
        log.push_back("window stops");
        e.stopPropagation();
    });
    Event e("tap", true);
    button->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"root capture capturing", "window capture capturing",
                                             "button at target", "window bubbling", "window stops"}));

    // A capture listener on the root that stops at once: nobody else hears it.
    log.clear();
    // Priority 10 puts this guard ahead of the root's capture listener from listenAll, so the log
    // also shows that other listeners on the same node are cut off.
    root->addEventListener(
        "tap2",
        [this](Event& ev) {
            log.push_back("root guard");
            ev.stopImmediatePropagation();
        },
        true, 10);
    listenAll("tap2");
    Event e2("tap2", true);
    button->dispatchEvent(e2);
    EXPECT_EQ(log, (std::vector<std::string>{"root guard"}));
}

TEST_F(Tree, PriorityDedupeAndChangesDuringDispatch) {
    struct Listener {
        std::vector<std::string>* log;
        void onTap(Event&) { log->push_back("member"); }
    } member{&log};
    EXPECT_TRUE(button->addEventListener("tap", &member, &Listener::onTap));
    // The object and the member function together identify a listener, so the same pair again is
    // refused with false.
    EXPECT_FALSE(button->addEventListener("tap", &member, &Listener::onTap));  // held: nothing changes
    // Priority 5 makes this run before the member listener although it was added later. In the
    // first dispatch it removes that listener before its turn, and the one it adds has to wait for
    // the next event. The second dispatch runs the listener added in the first, but not the one
    // added meanwhile, hence a single "added during dispatch".
    button->addEventListener(
        "tap",
        [&](Event&) {
            log.push_back("high");
            button->removeEventListener("tap", &member, &Listener::onTap);
            button->addEventListener("tap", [&](Event&) { log.push_back("added during dispatch"); });
        },
        false, 5);
    Event e("tap");
    button->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"high"}));
    log.clear();
    Event again("tap");
    button->dispatchEvent(again);
    EXPECT_EQ(log, (std::vector<std::string>{"high", "added during dispatch"}));
}

TEST_F(Tree, PathStaysAliveWhenAListenerDropsIt) {
    std::weak_ptr<rt::Sprite> weakWindow = window;
    bool rootHeard = false;
    button->addEventListener("tap", [this](Event&) {
        // Together with the reset below, this gives up the references held by the root and by the
        // fixture, which leaves the running dispatch to keep the window alive.
        root->removeChild(*window);
        window.reset();
    });
    root->addEventListener("tap", [&](Event&) { rootHeard = true; });
    auto keep = button;
    Event e("tap", true);
    keep->dispatchEvent(e);
    EXPECT_TRUE(rootHeard);             // the path was fixed (and kept) when the dispatch began
    EXPECT_TRUE(weakWindow.expired());  // freed once the dispatch let go of it
    // The button outlives its parent and must not keep pointing at the destroyed window.
    EXPECT_EQ(keep->parent(), nullptr);
}

TEST_F(Tree, PreventDefaultOnlyForCancelableEvents) {
    button->addEventListener("key", [](Event& e) { e.preventDefault(); });
    Event cancelable("key", true, true);
    // False tells the caller that a listener prevented the default action; the same listener has
    // no such effect on the event that is not cancelable.
    EXPECT_FALSE(button->dispatchEvent(cancelable));
    Event plain("key", true, false);
    EXPECT_TRUE(button->dispatchEvent(plain));
}

}  // namespace
