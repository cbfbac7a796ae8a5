/*
 * Sets up and cleans the surroundings of a login-screen test and gives it helpers for tables,
 * pointer input and requests. SetUp and TearDown share clean, so a test starts from reset
 * singletons whatever ran before it. The pointer helpers and the waits advance the same runtime by
 * frames. Once useAccountServer has stored the server's addresses, requests can be filtered from
 * that server's own record.
 */
#include "LoginScreensFixture.h"

#include <filesystem>
#include <fstream>

#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Logger.h"
#include "login/AccountControl.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "login/NetWorkInfoManager.h"
#include "login/PaiduiControl.h"
#include "login/PlatformManager.h"
#include "net/HttpRequest.h"
#include "runtime/DisplayObject.h"
#include "runtime/HttpService.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/CheckBanWords.h"
#include "ui/ScrollDragRegistry.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

void LoginScreensTest::SetUp() {
    lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
    UiTest::SetUp();
    buildStack();
    clean();
    global::FlowTextService::install(flows);
    std::filesystem::copy_file(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "EmbedData_wc",
                               data.path / "assets" / "EmbedData_wc",
                               std::filesystem::copy_options::overwrite_existing);
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown.
    ASSERT_TRUE(server.start());
}

void LoginScreensTest::TearDown() {
    clean();
    server.stop();
    global::FlowTextService::install(nullptr);
    UiTest::TearDown();
    lightmvc::Logger::setSink(nullptr);
}

void LoginScreensTest::clean() {
    // The queue goes before the login singletons are reset; with none active the step is skipped.
    if (login::PaiduiControl::isActive()) login::PaiduiControl::getInstance().destory();
    net::HttpRequest::reset();
    login::AccountControl::reset();
    login::LoginControl::reset();
    login::LoginUIControl::reset();
    login::PlatformManager::reset();
    login::NetWorkInfoManager::reset();
    global::KWBaseData::reset();
    global::UrlConfig::reset();
    global::PlayerGuideManager::reset();
    ui::ScrollDragRegistry::reset();
    ui::CheckBanWords::reset();
    xmldata::XMLDataManager::reset();
    rt::Random::reset();
}

void LoginScreensTest::table(const std::string& name, const std::string& xml) {
    xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(xml), name);
}

void LoginScreensTest::devTables() {
    for (const char* name : {"init", "kapai", "name"}) {
        // A file that can't be opened reads as an empty text, which then goes to the parser.
        std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "devdata" /
                         (std::string(name) + ".xml"));
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        table(name, xml);
    }
}

void LoginScreensTest::tap(const rt::DisplayObject& object) {
    // The centre is taken once in stage coordinates, so the release hits the pressed point even if
    // the object moves: x 100 and width 40 give 120.
    const rt::Rectangle box = object.getBounds(&runtime->stage());
    const double x = box.x + box.width / 2;
    const double y = box.y + box.height / 2;
    runtime->pointerDown(x, y);
    frames(1);
    runtime->pointerUp(x, y);
    frames(1);
}

void LoginScreensTest::drag(const rt::DisplayObject& object, double dx, int steps) {
    const rt::Rectangle box = object.getBounds(&runtime->stage());
    const double x = box.x + box.width / 2;
    const double y = box.y + box.height / 2;
    runtime->pointerDown(x, y);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // The product is a double before the division, so nothing is truncated: dx 50 in 4 steps
        // gives 12.5, 25, 37.5 and 50.
        runtime->pointerMove(x + dx * i / steps, y);
        frames(1);
    }
    runtime->pointerUp(x + dx, y);
    frames(1);
}

bool LoginScreensTest::framesUntil(const std::function<bool()>& done, int maxFrames) {
    // A condition that already holds costs no frame. The predicate runs several times per round,
    // so it must not change what it tests.
    for (int i = 0; i < maxFrames && !done(); ++i) {
        frames(1);
        if (!done()) rt::HttpService::instance().waitForActivity(5);
    }
    return done();
}

void LoginScreensTest::settleRequests() {
    // A timeout here ends only this helper; the calling test goes on, marked as failed.
    ASSERT_TRUE(framesUntil([] { return net::HttpRequest::getInstance().pendingCount() == 0; }));
    frames(2);
}

void LoginScreensTest::useAccountServer() {
    global::UrlConfig::WebAddress address;
    address.accountServerUrl = server.accountUrl();
    address.serverUrl = server.gameUrl();
    global::UrlConfig::storeWebAddress(address);
}

std::vector<devserver::RecordedRequest> LoginScreensTest::requests(const std::string& op) const {
    std::vector<devserver::RecordedRequest> out;
    for (const auto& r : server.requests())
        if (r.op == op) out.push_back(r);
    return out;
}
