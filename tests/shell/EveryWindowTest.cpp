// Every popup window the game can open, opened and closed: each class of the
// core module's window registry and each class the shared operations reach
// through view::WindowLinks, both enumerated (a class added to either is
// opened here without a change to this file), on the established player's
// state (the stand-in's player after "GetUserInitHandler", the whole dev data)
// and on an empty one, at the design screen and at a taller one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "devserver/GameServer.h"
#include "gamevo/GameVOManager.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModuleManager.h"
#include "models/ModelFixture.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "proto/Codec.h"
#include "shell/CoreConfig.h"
#include "shell/StartupHooks.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/common/GameClearHooks.h"
#include "view/common/NetDisplay.h"
#include "view/common/ViewControl.h"
#include "view/common/WindowLinks.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;
using lightmvc::ModuleManager;

// Gives the test below access to the model fixture's static initReply, which the using declaration
// makes public. TestBody is pure virtual in gtest's Test, so the empty override is what makes this
// a concrete type.
struct Models : models::test::ModelFixture {
    using ModelFixture::initReply;
    void TestBody() override {}
};

// Every table of the dev data, the event archive's over the main one's, as the client loads them.
void loadDevData() {
    // Tables from an earlier test go first, so what is read afterwards comes from this pass alone.
    xmldata::XMLDataManager::reset();
    const fs::path root = fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
    // The order matters: a table in huodong with the same file name as one in the root is parsed
    // later and so lies over it. The iterator does not descend, so the first pass does not pick up
    // the subfolder's files.
    for (const fs::path& folder : {root, root / "huodong"}) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".xml") files.push_back(entry.path());
        // Directory iteration has no specified order; sorting makes the parse order the same on
        // each machine.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            // The table's name is the file name without its extension: a file "abc.xml" is parsed
            // as the table "abc".
            xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(bytes.str()), file.stem().string());
        }
    }
    util::SwitchManager::reset();
    xmldata::XMLDataTableReader::install();
}

// The stand-in's answer to "GetUserInitHandler": the walk's established player.
msg::VossaS2CProto establishedPlayer() {
    devserver::GameServer game;
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = "GetUserInitHandler";
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    // The string is built from iterators and serves as a byte buffer: a zero byte in the message
    // does not cut it short.
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    // EXPECT and not ASSERT, since the fatal form returns without a value and does not compile in
    // a function that returns one.
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The raw stage size; enter() derives the scale and the logical width and height from it.
struct Screen {
    double stageWidth, stageHeight;
};

// Loads the whole dev data for each test but leaves the module unregistered: enter() registers and
// loads it once the screen size is set. A test calls enter() once and then openEveryWindow().
class EveryWindowTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        ModuleManager::reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.invalid/zone/GameServer";
        global::UrlConfig::storeWebAddress(address);
        view::ViewControl::reset();
        ui::TopTip::reset();
        http = std::make_unique<nettest::FakeExchanges>();
        // Discards log entries, which would otherwise swamp the output of a run through so many
        // windows.
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        view::WindowLinks::reset();
        shell::installStartupHooks();
        loadDevData();
    }
    void TearDown() override {
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        ModuleManager::getInstance().unLoadmodule(shell::CoreConfig::NAME);
        shell::CoreConfig::clearModel();
        ModuleManager::reset();
        http.reset();
        net::installNetDisplay(nullptr);
        net::Communication::reset();
        ui::TopTip::reset();
        view::ViewControl::reset();
        view::GameClearHooks::reset();
        view::WindowLinks::reset();
        global::GameStatus::reset();
        lightmvc::Logger::setSink(nullptr);
        MainShellTest::TearDown();
    }

    // The game entered with the module loaded, on the player's state or on none.
    void enter(bool established, Screen screen) {
        global::GlobalRef::stageWidth = screen.stageWidth;
        global::GlobalRef::stageHeight = screen.stageHeight;
        // The smaller ratio wins, so the 640x960 design area fits whole. At 1080x2340 the ratios
        // are 1.6875 and 2.4375; the scale is 1.6875, the logical width 640 and the logical height
        // about 1386.7. At the design size the scale is 1 and nothing changes.
        global::GlobalRef::scale = std::min(screen.stageWidth / 640, screen.stageHeight / 960);
        global::GlobalRef::width = screen.stageWidth / global::GlobalRef::scale;
        global::GlobalRef::height = screen.stageHeight / global::GlobalRef::scale;
        ModuleManager::getInstance().registerModule<shell::CoreConfig>(shell::CoreConfig::NAME);
        ModuleManager::getInstance().loadmodule(shell::CoreConfig::NAME);
        // Must follow the load, which makes the models. Without a reply the store keeps no user
        // and no cards, and the two asserts below confirm that the run really has the state it
        // claims.
        if (established) Models::initReply(establishedPlayer());
        auto& store = gamevo::GameVOManager::getInstance();
        ASSERT_EQ(store.user() != nullptr, established);
        ASSERT_EQ(store.cards().empty(), !established);
        bindShell();
        frames(10);
    }

    // Opens and closes every window class of the registry and of the links, one at a time.
    void openEveryWindow(const std::string& state) {
        const auto classes = shell::CoreConfig::windowClasses();
        ASSERT_FALSE(classes.empty());
        // The registry is the whole of what the load maps: no window mapped beside it.
        auto mapped = lightmvc::Context::getInsance().mediatorMap().mappedViews();
        for (const auto& c : classes) {
            const auto at = std::find(mapped.begin(), mapped.end(), c.type);
            EXPECT_NE(at, mapped.end()) << c.type.name() << " is listed but not mapped";
            // Each match is struck from the local copy, so what remains was mapped but not listed.
            // A class listed twice would fail too, as its entry is gone the second time.
            if (at != mapped.end()) mapped.erase(at);
        }
        // The main UI layer is the one view that may be left over, since it is mapped for the
        // shell and is not a popup.
        for (const std::type_index& other : mapped)
            EXPECT_TRUE(other == typeid(ui::UiLayer))
                << other.name() << " is mapped outside the window registry";

        for (const auto& c : classes) {
            // Names the state and the class in a failure message; the same loop serves four tests
            // and many windows.
            SCOPED_TRACE(state + ": " + c.type.name());
            c.open();
            // The frames let the window run while it is up, so a failure in its per-frame work
            // surfaces here and not only one in its opening.
            frames(20);
            EXPECT_TRUE(c.isOpen());
            c.close();
            frames(20);
            EXPECT_FALSE(c.isOpen());
            // A window may have opened another one, which its own isOpen() would not reveal.
            // Closing whatever is left gives the next class a clear start.
            ui::WindowManager::closeAllWindow();
            frames(5);
        }
        const auto names = view::WindowLinks::names();
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            SCOPED_TRACE(state + ": link " + name);
            // Links are reached by name, and the result of open must be true: a name that is
            // listed but cannot be opened fails here.
            EXPECT_TRUE(view::WindowLinks::open(name));
            frames(20);
            EXPECT_TRUE(view::WindowLinks::isOpen(name));
            view::WindowLinks::close(name);
            frames(20);
            EXPECT_FALSE(view::WindowLinks::isOpen(name));
            ui::WindowManager::closeAllWindow();
            frames(5);
        }
    }

    std::unique_ptr<nettest::FakeExchanges> http;
};

// The two screens give the same logical width of 640 and differ in logical height, so the tall
// runs exercise layouts that depend on the height.
constexpr Screen kDesignScreen{640, 960};
constexpr Screen kTallScreen{1080, 2340};

TEST_F(EveryWindowTest, OpensAndClosesEveryWindowOnTheEstablishedPlayerAtTheDesignSize) {
    enter(true, kDesignScreen);
    openEveryWindow("established, 640x960");
}

TEST_F(EveryWindowTest, OpensAndClosesEveryWindowOnTheEstablishedPlayerOnATallScreen) {
    enter(true, kTallScreen);
    openEveryWindow("established, 1080x2340");
}

// Empty means that no init reply arrived: the tables are loaded, but the store's user is null and
// there are no cards. The windows must still open and close in that state.
TEST_F(EveryWindowTest, OpensAndClosesEveryWindowOnAnEmptyStateAtTheDesignSize) {
    enter(false, kDesignScreen);
    openEveryWindow("empty, 640x960");
}

// Combines both departures from the usual case, the missing player and the extra height.
TEST_F(EveryWindowTest, OpensAndClosesEveryWindowOnAnEmptyStateOnATallScreen) {
    enter(false, kTallScreen);
    openEveryWindow("empty, 1080x2340");
}

}  // namespace
