/*
 * Feeds version replies to AppUpdateControl and checks whether the game goes on, asks for an
 * update or quits. The dialog, the exit and the continue signal are replaced by recorders, so a
 * test reads what was asked for and calls the dialog's buttons itself. AppUpdateControl keeps its
 * state statically, so the fixture resets it before and after each test, and install has to run
 * before a reply is weighed against a version.
 */
#include "login/AppUpdateControl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "global/ApplicationInfoDesc.h"
#include "runtime/Browser.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"

namespace {

using login::AppUpdateControl;

// One recorded request for the confirm dialog. Nothing is shown; the test plays the user by
// calling ok or cancel.
struct Dialog {
    std::string text;
    std::function<void()> ok;
    std::function<void()> cancel;
    bool cancelEnabled = false;
};

class AppUpdateControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppUpdateControl::reset();
        rt::Browser::reset();
        AppUpdateControl::setConfirmDialog([this](const std::string& text, std::function<void()> ok,
                                                  std::function<void()> cancel, bool enabled) {
            dialogs.push_back({text, std::move(ok), std::move(cancel), enabled});
        });
        AppUpdateControl::setExitGame([this](double delay) { exits.push_back(delay); });
        AppUpdateControl::continue_SN().add([this] { ++continued; });
    }
    // The installed handlers capture this fixture, so they are dropped here before it goes away.
    void TearDown() override {
        AppUpdateControl::reset();
        rt::Browser::reset();
        global::ApplicationInfoDesc::reset();
        rt::DeviceInfo::reset();
    }
    // Writes the version file first and resets the two readers afterwards, so that the next query
    // sees the new version. The temporary stream is closed at the end of its statement, so the
    // file is complete by then.
    void install(const std::string& version) {
        std::ofstream(data.path / "assets" / "application.xml")
            << "<application><versionNumber>" << version << "</versionNumber></application>";
        rt::DeviceInfo::reset();
        global::ApplicationInfoDesc::reset();
    }

    // Declared before runtime, so the directory exists when the runtime is created and is removed
    // only after the runtime is gone.
    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>();
    std::vector<Dialog> dialogs;
    std::vector<double> exits;
    int continued = 0;
};

// A dialog needs three things together: a newer version, a page address and a forceUpdate other
// than 0, given as a number or as a string. In every other case the continue signal fires once.
TEST_F(AppUpdateControlTest, OnlyAForcedNewerVersionStopsTheGame) {
    struct Case {
        const char* installed;
        const char* reply;
        bool dialog;
    };
    // Version parts are compared as numbers. 1.0.10 is newer than 1.0.9 because 10 is greater than
    // 9, although plain text order would put it first.
    for (const Case& c : {
             Case{"1.0.9", R"({"appversion":"1.0.10","appurl":"http://d/app","forceUpdate":1})", true},
             Case{"1.0.9", R"({"appversion":"1.0.10","appurl":"http://d/app","forceUpdate":"2"})", true},
             Case{"1.0.9", R"({"appversion":"1.0.10","appurl":"http://d/app","forceUpdate":0})", false},
             Case{"1.0.9", R"({"appversion":"1.0.10","forceUpdate":1})", false},  // no page: go on
             Case{"1.0.10", R"({"appversion":"1.0.9","appurl":"http://d/app","forceUpdate":1})", false},
             // Weighed by part count 1.0.5 would pass for newer than 1.1 and hide the update.
             Case{"1.0.5", R"({"appversion":"1.1","appurl":"http://d/app","forceUpdate":1})", true},
         }) {
        install(c.installed);
        dialogs.clear();
        continued = 0;
        // Either a dialog or the continue signal results, never both, so the two checks below
        // mirror each other. curVersion is set in both cases.
        AppUpdateControl::proccessUpdate(c.reply);
        EXPECT_EQ(dialogs.size(), c.dialog ? 1u : 0u) << c.installed << " " << c.reply;
        EXPECT_EQ(continued, c.dialog ? 0 : 1) << c.installed << " " << c.reply;
        EXPECT_EQ(AppUpdateControl::curVersion, c.installed);
    }
}

TEST_F(AppUpdateControlTest, UpdateDialogOpensThePageThenQuitsOrQuitsAtOnce) {
    install("1.0.0");
    AppUpdateControl::proccessUpdate(
        R"({"appversion":"2.0","appurl":"https://d.example/app","forceUpdate":1})");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "检测到新版本：2.0\n请在wifi网络下下载安装。");
    EXPECT_TRUE(dialogs[0].cancelEnabled);
    // Confirming opens the page and asks for an exit after 0.5, while cancelling asks for one with
    // no delay. Both are called on the same dialog, so the two delays add up in exits.
    dialogs[0].ok();
    EXPECT_EQ(rt::Browser::instance().opened(), std::vector<std::string>{"https://d.example/app"});
    EXPECT_EQ(exits, std::vector<double>{0.5});
    dialogs[0].cancel();
    EXPECT_EQ(exits, (std::vector<double>{0.5, 0}));
}

TEST_F(AppUpdateControlTest, APageThatIsNoWebAddressIsNeverOpened) {
    install("1.0.0");
    for (const char* page : {"file:///etc/passwd", "javascript:alert(1)", "http://x/a b; rm -rf ~"}) {
        dialogs.clear();
        AppUpdateControl::proccessUpdate(std::string(R"({"appversion":"2.0","forceUpdate":1,"appurl":")") +
                                         page + "\"}");
        ASSERT_EQ(dialogs.size(), 1u);
        dialogs[0].ok();
    }
    EXPECT_TRUE(rt::Browser::instance().opened().empty());
    EXPECT_EQ(exits.size(), 3u);  // the game still quits
}

// With no exit handler set, the request goes to DeviceInfo. The delay is in seconds and the
// runtime clock in milliseconds: 0.5 is 500, so advancing by 600 and running a frame brings the
// request due.
TEST_F(AppUpdateControlTest, WithoutAnInstalledExitTheDeviceIsAskedToEndAfterTheDelay) {
    AppUpdateControl::setExitGame(nullptr);
    rt::DeviceInfo::reset();
    AppUpdateControl::exitAfter(0.5);
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
    runtime->advance(600);
    runtime->frame();
    EXPECT_EQ(rt::DeviceInfo::instance().exitRequests().size(), 1u);
    // Asks at once, with no frame in between; the count of 2 includes the delayed request from
    // before.
    AppUpdateControl::exitGame();
    EXPECT_EQ(rt::DeviceInfo::instance().exitRequests().size(), 2u);
}

}  // namespace
