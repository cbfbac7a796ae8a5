/*
 * Checks what the application learns about its device and what it may ask of it: system name,
 * network interfaces, application descriptor, exit requests and opening web addresses. DeviceInfo
 * and Browser are process-wide instances, so the fixture resets both before and after each test.
 * Setters replace the system's own answers until the next reset. Requests are recorded, which lets
 * a test read them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/AppFolders.h"
#include "runtime/Browser.h"
#include "runtime/DeviceInfo.h"
#include "runtime/support/TempDataDir.h"

namespace {

using rt::DeviceInfo;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceInfo::reset();
        rt::Browser::reset();
    }
    void TearDown() override {
        DeviceInfo::reset();
        rt::Browser::reset();
    }
};

TEST_F(DeviceTest, OsAndManufacturerNameNeitherMobileSystem) {
    const std::string os = DeviceInfo::instance().os();
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(os.rfind("Linux ", 0), 0u) << os;
    for (const std::string& text : {os, DeviceInfo::instance().manufacturer()}) {
        EXPECT_EQ(text.find("iOS"), std::string::npos);
        EXPECT_EQ(text.find("Android"), std::string::npos);
        // Leaves out the first letter to catch both "Phone" and "phone".
        EXPECT_EQ(text.find("hone"), std::string::npos);
    }
    DeviceInfo::instance().setOs("iPhone OS 6.1.3 iPhone5,1");
    EXPECT_EQ(DeviceInfo::instance().os(), "iPhone OS 6.1.3 iPhone5,1");
}

TEST_F(DeviceTest, HardwareAddresses) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    // An address of zeros counts as none and gives an empty text, as does an empty list. A single
    // byte other than zero, as in the second case, is enough to make it an address.
    const std::vector<Case> cases{
        {{0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6}, "a1:b2:c3:d4:e5:f6"},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, "00:00:00:00:00:01"},
        {{0, 0, 0, 0, 0, 0}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceInfo::formatHardwareAddress(c.bytes.data(), c.bytes.size()), c.text);

    // The system's list: each interface once; the loopback has no hardware address.
    auto interfaces = DeviceInfo::instance().networkInterfaces();
    std::vector<std::string> names;
    for (const auto& n : interfaces) {
        EXPECT_EQ(std::count(names.begin(), names.end(), n.name), 0) << n.name;
        names.push_back(n.name);
        // Checked only if present, since the list depends on the machine that runs the test.
        if (n.name == "lo") {
            EXPECT_TRUE(n.active);
            EXPECT_EQ(n.hardwareAddress, "");
        }
    }

    // The given source takes the place of the system's list and is not added to it, hence exactly
    // one entry.
    DeviceInfo::instance().setNetworkInterfaceSource([] {
        return std::vector<rt::NetworkInterface>{{"WiFi", true, "a1:b2:c3:d4:e5:f6"}};
    });
    ASSERT_EQ(DeviceInfo::instance().networkInterfaces().size(), 1u);
    EXPECT_EQ(DeviceInfo::instance().networkInterfaces()[0].name, "WiFi");
}

TEST_F(DeviceTest, ApplicationDescriptorFromTheInstalledAssets) {
    rt::test::TempDataDir dir;
    // Reads the assets from the source tree, while the data folder stays in the temporary
    // directory.
    rt::AppFolders::instance().configure(dir.path / "data", std::string(CLIENT_SOURCE_DIR) + "/assets");
    const auto& shipped = DeviceInfo::instance().applicationDescriptor();
    EXPECT_FALSE(shipped.id.empty());
    EXPECT_FALSE(shipped.filename.empty());
    // Two dots mean a version of three parts.
    EXPECT_EQ(std::count(shipped.versionNumber.begin(), shipped.versionNumber.end(), '.'), 2)
        << shipped.versionNumber;

    // Without this reset the descriptor already read from the shipped assets could be returned
    // again.
    DeviceInfo::reset();
    rt::AppFolders::instance().configure(dir.path / "data", dir.path / "assets");
    std::ofstream(dir.path / "assets" / "application.xml")
        << "<application xmlns=\"urn:app\"><id>com.x</id><versionNumber>1.0.5</versionNumber>"
           "<filename>X</filename><name>N</name><other/></application>";
    const auto& desc = DeviceInfo::instance().applicationDescriptor();
    EXPECT_EQ(desc.id, "com.x");
    EXPECT_EQ(desc.versionNumber, "1.0.5");
    EXPECT_EQ(desc.filename, "X");
    EXPECT_EQ(desc.name, "N");
    // The raw text is kept whole, including elements that have no field of their own.
    EXPECT_NE(desc.xml.find("<other/>"), std::string::npos);

    DeviceInfo::reset();
    // The folders are still configured from above. A cut-off document leaves the fields empty and
    // raises nothing.
    std::ofstream(dir.path / "assets" / "application.xml") << "<application><id>";
    EXPECT_EQ(DeviceInfo::instance().applicationDescriptor().versionNumber, "");
}

TEST_F(DeviceTest, RequestsAreRecorded) {
    auto& device = DeviceInfo::instance();
    std::vector<int> heard;
    device.exitRequested.add([&](int code) { heard.push_back(code); });
    device.setKeepAwake(true);
    device.setAudioMode("ambient");
    // Records the code, 0 by default, and tells the listeners. The process itself goes on, or the
    // checks below would never run.
    device.exit();
    EXPECT_TRUE(device.keepAwake());
    EXPECT_EQ(device.audioMode(), "ambient");
    EXPECT_EQ(device.exitRequests(), std::vector<int>{0});
    EXPECT_EQ(heard, std::vector<int>{0});
}

TEST_F(DeviceTest, BrowserOpensOnlyWebAddressesAndNeverThroughAShell) {
    auto& browser = rt::Browser::instance();
    // Other schemes, a leading dash that a command would take for an option, spaces and line
    // breaks are all refused.
    for (const std::string bad :
         {"file:///etc/passwd", "javascript:alert(1)", "-h", "http://a b", "http://x\n;rm", "", "ftp://x"})
        EXPECT_FALSE(browser.navigateToURL(bad)) << bad;
    EXPECT_TRUE(browser.navigateToURL("https://example.invalid/a?x=1&y=$(id)"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(browser.navigateToURL("HTTP://example.invalid/"));
    EXPECT_EQ(browser.launched(), 0u) << "headless: recorded only";
    // Only the two accepted addresses are recorded; the refused ones leave no trace.
    EXPECT_EQ(browser.opened().size(), 2u);

    // The opener gets the address as its one argument; "true" ignores it.
    browser.setLaunching(true);
    browser.setOpener("true");
    EXPECT_TRUE(browser.navigateToURL("https://example.invalid/;id&&$(id)"));
    EXPECT_EQ(browser.launched(), 1u);
    // An opener that cannot be started is reported to the caller as false.
    browser.setOpener("/nonexistent/opener");
    EXPECT_FALSE(browser.navigateToURL("https://example.invalid/"));
}

}  // namespace
