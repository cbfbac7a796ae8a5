/*
 * Exercises in-process replacements for device services: push messages, local notifications, a
 * channel SDK, the clipboard, sharing, web views and the soft keyboard. They record what the
 * program asks for, and a test plays the device's part by raising statuses or reporting results.
 * Extension statuses are queued and reach their listeners when pollAll() runs, whereas web view
 * and soft keyboard events are heard without a poll. The clipboard and the share service are
 * shared instances, so their test resets them before and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ChannelSdk.h"
#include "runtime/Clipboard.h"
#include "runtime/JsonValue.h"
#include "runtime/LocalNotificationService.h"
#include "runtime/PushService.h"
#include "runtime/ShareService.h"
#include "runtime/SoftKeyboardEvent.h"
#include "runtime/Stage.h"
#include "runtime/WebView.h"

namespace {

using Calls = std::vector<rt::NativeExtension::Call>;

// Status events heard on an extension, as "code|level".
struct Statuses {
    // The listener keeps a pointer to this object, so it must not be copied or moved, and it must
    // outlive the last status the extension delivers.
    explicit Statuses(rt::NativeExtension& ext) {
        ext.addEventListener(rt::NativeStatusEvent::STATUS, [this](rt::Event& e) {
            auto* s = e.as<rt::NativeStatusEvent>();
            seen.push_back(s->code() + "|" + s->level());
        });
    }
    std::vector<std::string> seen;
};

TEST(NativeExtension, CallsAreRecordedAndStatusesWaitForThePoll) {
    rt::PushService push;
    Statuses statuses(push);
    EXPECT_EQ(push.id(), "com.alvorn.jpush");
    push.call(rt::PushService::FN_REG);
    push.call(rt::PushService::FN_INIT);
    push.call(rt::PushService::FN_SET_ALIAS, {"725"});
    EXPECT_EQ(push.functionsCalled(), (std::vector<std::string>{"reg", "init", "set_alias"}));
    EXPECT_EQ(push.alias(), "725");

    // A handler set for a function name supplies the result of call(). A name without a handler
    // yields an empty optional, which is how the unknown function is told apart.
    push.setFunction("toast", [](const std::vector<std::string>& args) { return "shown " + args.at(0); });
    EXPECT_EQ(push.call("toast", {"hi"}), "shown hi");
    EXPECT_FALSE(push.call("unknown").has_value());

    // Raising only queues the status. The list is checked before and after the poll to pin down
    // that moment.
    push.raiseStatus(rt::PushService::CODE_NOTIFY, "{\"title\":\"t\"}");
    EXPECT_TRUE(statuses.seen.empty()) << "delivered on the main loop, not inside the call";
    rt::NativeExtension::pollAll();
    EXPECT_EQ(statuses.seen, std::vector<std::string>{"recv_notify|{\"title\":\"t\"}"});
}

TEST(LocalNotificationService, KeepsWhatWouldBeShown) {
    rt::LocalNotificationService service;
    Statuses statuses(service);
    // The service takes its whole request as one JSON string, so the fields are packed here as a
    // caller would do it.
    auto send = [&](const rt::Json& request) { service.call(service.FUNCTION, {rt::dumpJson(request)}); };
    send({{"method", "registerCircNt"},
          {"id", 3},
          {"interval", -10800},
          {"body", "午餐"},
          {"circulation", 86400}});
    send({{"method", "registerNt"}, {"id", 4}, {"interval", 60}, {"body", "b"}});
    send({{"method", "unregisterNt"}, {"id", 4}});
    // Id 0 matches no entry, and the request must leave notification 3 alone.
    send({{"method", "unregisterNt"}, {"id", 0}});
    ASSERT_EQ(service.scheduled().size(), 1u);
    const auto& n = service.scheduled().at(3);
    EXPECT_EQ(n.interval, -10800);
    EXPECT_EQ(n.body, "午餐");
    EXPECT_EQ(n.circulation, 86400);
    // The reminder was due three hours ago, so one period is added: 86400 - 10800 = 75600 seconds
    // from now.
    EXPECT_EQ(n.firstShowing, 86400 - 10800) << "a passed daily reminder first shows tomorrow";

    // Text that does not parse and a request without its fields are both answered with a status
    // instead of an exception, hence two entries after the poll.
    service.call(service.FUNCTION, {"not json"});
    send({{"method", "registerNt"}});
    rt::NativeExtension::pollAll();
    EXPECT_EQ(statuses.seen.size(), 2u);
    EXPECT_EQ(statuses.seen[0].rfind("error|", 0), 0u);
}

TEST(LocalNotificationService, PassedRepeatingNotificationShowsAtItsNextOccurrence) {
    using S = rt::LocalNotificationService;
    struct Case {
        std::int64_t interval, circulation, first;
    };
    // A due time that is not in the future is moved on by whole periods until it is above zero:
    // -200000 + 3 * 86400 = 59200. Exactly one period ago gives a full period and not 0. Without a
    // positive period a passed time becomes 0, and a future time is kept as it is.
    for (const Case& c :
         {Case{3600, 86400, 3600}, Case{0, 86400, 86400}, Case{-1, 86400, 86399}, Case{-86400, 86400, 86400},
          Case{-200000, 86400, 59200}, Case{-5, 0, 0}, Case{-5, -3, 0}, Case{7, 0, 7}})
        EXPECT_EQ(S::firstShowingOf(c.interval, c.circulation), c.first)
            << c.interval << " / " << c.circulation;
}

TEST(ChannelSdk, SilentUnlessATestOrTheAutomaticLoginAnswers) {
    rt::ChannelSdk sdk;
    Statuses statuses(sdk);
    sdk.init();
    // Arguments are recorded as strings, which is why the log below holds "false", "true" and "6".
    sdk.login(false, true);
    sdk.pay(6);
    rt::NativeExtension::pollAll();
    EXPECT_TRUE(statuses.seen.empty());
    EXPECT_EQ(sdk.calls(), (Calls{{"init", {}}, {"login", {"false", "true"}}, {"pay", {"6"}}}));

    sdk.raiseStatus(rt::ChannelSdk::CODE_QUIT, "{\"which\":2}");
    // From here on, init() and switchAccount() queue their own answers, with this code inside the
    // account result. They arrive behind the quit status that was raised earlier, in the order
    // they were queued.
    sdk.setAutoLogin("K42");
    sdk.init();
    sdk.switchAccount(false, true);
    rt::NativeExtension::pollAll();
    EXPECT_EQ(statuses.seen,
              (std::vector<std::string>{"quit_result|{\"which\":2}", "init_finished|",
                                        "switch_account_result|{\"data\":{\"code\":\"K42\"}}"}));
}

TEST(Clipboard, AndShare) {
    // The instance outlives a single test, so text and log are emptied first and again at the end.
    rt::Clipboard::reset();
    auto& clip = rt::Clipboard::generalClipboard();
    EXPECT_FALSE(clip.text());
    clip.clear();
    clip.setText("friend code 123");
    EXPECT_EQ(clip.text(), "friend code 123");
    EXPECT_EQ(clip.log(), (std::vector<std::string>{"clear", "set friend code 123"}));
    rt::Clipboard::reset();

    rt::ShareService::reset();
    rt::ShareService::getInstance().share("小伙伴分享描述", "ABC");
    ASSERT_EQ(rt::ShareService::getInstance().requests().size(), 1u);
    EXPECT_EQ(rt::ShareService::getInstance().requests()[0].invitationCode, "ABC");
    rt::ShareService::reset();
}

TEST(WebView, RecordsRequestsAndRaisesWhatATestReports) {
    std::vector<std::string> events;
    {
        // The inner scope ends the view's life before the list of live views is checked for being
        // empty.
        rt::WebView view;
        ASSERT_EQ(rt::WebView::liveViews().back(), &view);
        view.addEventListener(rt::Event::COMPLETE,
                              [&](rt::Event&) { events.push_back("complete " + view.location()); });
        view.addEventListener(rt::WebViewErrorEvent::ERROR, [&](rt::Event& e) {
            events.push_back("error " + e.as<rt::WebViewErrorEvent>()->text());
        });
        view.setViewPort({10, 20, 300, 400});
        view.loadURL("http://127.0.0.1/gonggao?aid=1");
        EXPECT_TRUE(view.isLoading());
        // Without an argument the load finishes at the requested address. With one, as below,
        // location() moves to the new address first, and the listener already sees it.
        view.completeLoad();
        view.attach();
        view.completeLoad("http://127.0.0.1/next");  // a navigation inside the page
        view.failLoad("not found", 404);
        view.stop();
        view.detach();
        view.dispose();
        // After dispose() neither a request nor a report has an effect: both event list and log
        // stay as they were, while the viewport can still be read.
        view.loadURL("http://ignored/");
        view.completeLoad();
        EXPECT_EQ(view.viewPort(), (rt::WebViewport{10, 20, 300, 400}));
        // The log holds requests made by the program. Completed and failed loads are reports from
        // the test and appear as events instead.
        EXPECT_EQ(view.log(),
                  (std::vector<std::string>{"viewport 10 20 300 400", "load http://127.0.0.1/gonggao?aid=1",
                                            "attach", "stop", "detach", "dispose"}));
    }
    EXPECT_TRUE(rt::WebView::liveViews().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"complete http://127.0.0.1/gonggao?aid=1",
                                                "complete http://127.0.0.1/next", "error not found"}));
}

}  // namespace

namespace {

TEST(SoftKeyboard, TheStageTellsItsRiseWithTheHeightAndItsCloseOnce) {
    // The stage stands alone here, because these events are sent inside the raise and lower calls
    // and need no frame.
    rt::Stage stage(640, 960);
    std::vector<std::string> heard;
    for (const std::string& type :
         {rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE})
        stage.addEventListener(type, [&heard](rt::Event& e) {
            heard.push_back(e.type() + " " +
                            std::to_string(static_cast<int>(e.as<rt::SoftKeyboardEvent>()->height)));
        });
    stage.lowerSoftKeyboard();  // none raised: nothing
    stage.raiseSoftKeyboard(320);
    EXPECT_EQ(stage.softKeyboardHeight(), 320);
    stage.lowerSoftKeyboard();
    // The second lowering finds the height already at 0 and sends nothing, so a single deactivate
    // event is heard.
    stage.lowerSoftKeyboard();
    EXPECT_EQ(stage.softKeyboardHeight(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"softKeyboardActivate 320", "softKeyboardDeactivate 0"}));
}

}  // namespace
