/*
 * Drives the debug console and its numbered test buttons through simulated keys, typed text and
 * taps. Each console test writes an application descriptor with a chosen id, puts the console on
 * the fixture's stage and then presses Tab, Enter, Up or Down. Sent lines come back through a
 * signal whose listener appends them to a vector, so a test compares whole lists of messages. The
 * console's state is static, so it is reset before and after each test, and the tests that need
 * the console skip themselves in a build that lacks it.
 */
#include "ui/TAbDebug.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "global/ApplicationInfoDesc.h"
#include "runtime/DeviceInfo.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/support/TempDataDir.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::TAbDebug;

// One message of the signal; the defaulted equality lets EXPECT_EQ compare whole vectors of
// messages at once.
struct Sent {
    std::string word;
    std::vector<std::string> args;
    bool operator==(const Sent&) const = default;
};

class TAbDebugTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TAbDebug::reset();
        // Added after the reset, so that the reset cannot take it away. The listener captures this
        // fixture, so it must not be called once the test has ended.
        TAbDebug::debug_SN().add([this](const std::string& word, const TAbDebug::Arguments& args) {
            sent.push_back({word, args});
        });
    }
    void TearDown() override {
        TAbDebug::reset();
        global::ApplicationInfoDesc::reset();
        rt::DeviceInfo::reset();
        data.reset();
        UiTest::TearDown();
    }

    // The application id the descriptor names, then the console on the stage.
    void startWithId(const std::string& id) {
        data = std::make_unique<rt::test::TempDataDir>();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. It has to be complete before the two resets and setStage, after which the id
        // may be read.
        std::ofstream(data->path / "assets" / "application.xml")
            << "<application><id>" << id << "</id><versionNumber>1.0.0</versionNumber></application>";
        rt::DeviceInfo::reset();
        global::ApplicationInfoDesc::reset();
        TAbDebug::setStage(runtime->stage());
        // The stage is set only once by the game root; a second call changes nothing.
        TAbDebug::setStage(runtime->stage());
    }
    void key(std::uint32_t code) {
        runtime->keyDown(code);
        frames(1);
    }
    void type(const std::string& line) {
        runtime->textInput(line);
        frames(1);
    }
    void tap(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    // The console object outlives being hidden, so its existence alone proves nothing; it counts
    // as shown only while its parent is the stage. The first operand guards against a console that
    // was never created.
    bool consoleOnStage() const {
        return TAbDebug::console() && TAbDebug::console()->parent() == &runtime->stage();
    }

    std::unique_ptr<rt::test::TempDataDir> data;
    std::vector<Sent> sent;
};

TEST_F(TAbDebugTest, NothingAtAllWithoutDebugInTheApplicationId) {
    startWithId("com.vossa.client");
    EXPECT_FALSE(TAbDebug::Debug());
    int ran = 0;
    TAbDebug::addCommand("fresh", [&](const TAbDebug::Arguments&) { ++ran; });
    for (std::uint32_t code : {rt::Keyboard::TAB, rt::Keyboard::UP, rt::Keyboard::ENTER, rt::Keyboard::DOWN})
        key(code);
    // Called directly as well, because this path does not depend on a key arriving.
    TAbDebug::submit();
    EXPECT_FALSE(TAbDebug::console());
    EXPECT_FALSE(TAbDebug::testLayer());
    EXPECT_EQ(runtime->stage().numChildren(), 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(ran, 0);
}

TEST_F(TAbDebugTest, TheSwitchTurnsADebugBuildsConsoleOff) {
    if (!TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    // The id below does contain "debug", so this switch alone must keep the console away.
    TAbDebug::_Debug = false;
    startWithId("com.vossa.client.debug");
    key(rt::Keyboard::TAB);
    EXPECT_FALSE(consoleOnStage());
}

TEST_F(TAbDebugTest, TabTogglesAndEnterSendsTheTrimmedWords) {
    if (!TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    startWithId("com.vossa.client.debug");
    ASSERT_TRUE(TAbDebug::Debug());

    key(rt::Keyboard::TAB);
    ASSERT_TRUE(consoleOnStage());
    EXPECT_EQ(runtime->stage().focus(), TAbDebug::input());
    key(rt::Keyboard::TAB);
    EXPECT_FALSE(consoleOnStage());
    // Closing with Tab discards the line; sending is left to Enter.
    EXPECT_TRUE(sent.empty());

    struct Case {
        const char* line;
        std::vector<Sent> sent;
    } cases[] = {
        {"", {{"", {}}}},  // an empty input still sends
        {"fresh", {{"fresh", {}}}},
        {"  paidui 30 5  ", {{"paidui", {"30", "5"}}}},
        {"guide  12", {{"guide", {"", "12"}}}},  // repeated spaces leave empty pieces
        {"trace hello", {}},                     // kept to the console
    };
    // Enter closes the console in each round, so the next Tab opens it again; one left open would
    // be closed here and fail the assertion. For "  paidui 30 5  " the outer spaces go first, then
    // the split gives the word "paidui" and the arguments "30" and "5".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sent.clear();
        key(rt::Keyboard::TAB);
        ASSERT_TRUE(consoleOnStage());
        EXPECT_EQ(TAbDebug::input()->text(), "");  // emptied on every show
        type(c.line);
        key(rt::Keyboard::ENTER);
        EXPECT_EQ(sent, c.sent);
        EXPECT_FALSE(consoleOnStage());
        EXPECT_FALSE(TAbDebug::isShown());
    }
}

TEST_F(TAbDebugTest, RegisteredCommandsRunWithEnoughArguments) {
    // Parsing needs neither stage nor console, so these checks stand before the skip and run in
    // every build.
    EXPECT_EQ(TAbDebug::parseLine(" error -15 "),
              (std::pair<std::string, TAbDebug::Arguments>{"error", {"-15"}}));
    // The whole text must be a number that fits 32 bits: "12abc" gives 0 rather than 12, and
    // 99999999999 is above 2147483647 and gives 0 too.
    struct Arg {
        const char* text;
        std::int32_t value;
    } args[] = {{"12", 12},   {"-15", -15}, {"+3", 3},  {"abc", 0},
                {"12abc", 0}, {"", 0},      {"1.5", 0}, {"99999999999", 0}};
    for (const Arg& a : args) EXPECT_EQ(TAbDebug::intArg({a.text}, 0), a.value) << a.text;
    // Index 1 of a single argument is absent, which is told apart from an unreadable number:
    // nullopt instead of 0.
    EXPECT_EQ(TAbDebug::intArg({"1"}, 1), std::nullopt);

    if (!TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    startWithId("x.debug");
    std::vector<std::pair<std::int32_t, std::int32_t>> queues;
    TAbDebug::addCommand(
        "paidui",
        [&](const TAbDebug::Arguments& a) {
            // Dereferencing is allowed because the minimum of 2 below keeps the command from
            // running with fewer arguments. "paidui 30" is therefore skipped, while "paidui 30 x"
            // runs and yields {30, 0}.
            queues.emplace_back(*TAbDebug::intArg(a, 0), *TAbDebug::intArg(a, 1));
        },
        2);
    int replaced = 0;
    // Must be replaced by the next registration: if both ran in turn, the counter would go to -1
    // and then 0, not to the expected 1.
    TAbDebug::addCommand("story", [&](const TAbDebug::Arguments&) { replaced = -1; });
    TAbDebug::addCommand("story", [&](const TAbDebug::Arguments&) {
        ++replaced;
        TAbDebug::removeCommand("story");  // a command may remove itself while it runs
    });
    for (const char* line : {"paidui 30", "paidui 30 x", "story", "story", "other 1"}) {
        key(rt::Keyboard::TAB);
        type(line);
        key(rt::Keyboard::ENTER);
    }
    EXPECT_EQ(queues, (std::vector<std::pair<std::int32_t, std::int32_t>>{{30, 0}}));
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(TAbDebug::hasCommand("story"));
    EXPECT_TRUE(TAbDebug::hasCommand("paidui"));
    // Five lines give five messages, including the one with too few arguments, the second "story"
    // after its removal and the unregistered "other".
    EXPECT_EQ(sent.size(), 5u);  // every word reaches the signal
}

TEST_F(TAbDebugTest, ArrowsShowAndHideTheNumberedTestButtons) {
    if (!TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    startWithId("com.vossa.client.debug");
    std::vector<std::int32_t> pressed;
    TAbDebug::btnSN().add([&](std::int32_t n) { pressed.push_back(n); });
    key(rt::Keyboard::UP);
    ASSERT_TRUE(TAbDebug::testLayer());
    EXPECT_EQ(TAbDebug::testLayer()->parent(), &runtime->stage());
    tap(115, 135);  // btn_1, below the console
    tap(525, 225);  // btn_6
    EXPECT_EQ(pressed, (std::vector<std::int32_t>{1, 6}));
    // Down only detaches the layer; the object is kept, so a second Down finds nothing to do and
    // Up can attach it again.
    key(rt::Keyboard::DOWN);
    EXPECT_EQ(TAbDebug::testLayer()->parent(), nullptr);
    key(rt::Keyboard::DOWN);  // already off
    key(rt::Keyboard::UP);
    EXPECT_EQ(TAbDebug::testLayer()->parent(), &runtime->stage());
}

TEST_F(TAbDebugTest, TheConsoleAndTheTestButtonsAsTheyShow) {
    if (!TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    startWithId("com.vossa.client.debug");
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    key(rt::Keyboard::UP);
    // Opening the console also gives its input the focus, which the typed line below needs.
    key(rt::Keyboard::TAB);
    type("error -15");
    const char* dir = std::getenv("DEBUG_SCREENSHOT_DIR");
    // An unset and an empty variable both fall back to a folder under the system's temporary
    // directory. The test checks that the picture is written, not how it looks.
    const std::filesystem::path out =
        dir && *dir ? dir : std::filesystem::temp_directory_path() / "debug_screens";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(renderer->renderToPng((out / "debug_console.png").string()));
    EXPECT_EQ(TAbDebug::input()->text(), "error -15");
}

}  // namespace
