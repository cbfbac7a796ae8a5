/*
 * Checks how dotted version texts turn into numbers and are ordered, and how the application
 * descriptor is read into one shared info object. The first two tests run static functions over
 * tables of cases. The third writes a descriptor into a temporary data directory and resets both
 * the device info and the descriptor info before and after, because both keep what they have read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "global/ApplicationInfoDesc.h"
#include "runtime/DeviceInfo.h"
#include "runtime/support/TempDataDir.h"

namespace {

using global::ApplicationInfoDesc;

TEST(ApplicationInfoDescTest, VersionIdWeighsEachPartByThePartsAfterIt) {
    struct Case {
        const char* version;
        std::int32_t id;
    };
    for (const Case& c : {Case{"1.2.3", 1002003}, Case{"5", 5}, Case{"1.1", 1001}, Case{"1.0.10", 1000010},
                          Case{"1.0.9", 1000009}, Case{"1.0.5", 1000005}, Case{"", 0}, Case{"x.2", 2},
                          Case{"1.x.3", 3}, Case{"2.0.0.1", 2000000001}, Case{"3.0.0.0", -1294967296}})
        EXPECT_EQ(ApplicationInfoDesc::handleVersionId(c.version), c.id) << c.version;
}

// A part missing on the shorter side counts as 0, and so does an empty or non-numeric one.
TEST(ApplicationInfoDescTest, VersionsCompareWholePartsFromTheLeft) {
    struct Case {
        const char* a;
        const char* b;
        // Only the sign of the result is checked, not its size.
        int sign;
    };
    // 1.0.5 against 1.1: weighed by count it would pass for newer (1000005 > 1001).
    for (const Case& c : {Case{"1.0.5", "1.1", -1}, Case{"1.1", "1.0.5", 1}, Case{"1.0.10", "1.0.9", 1},
                          Case{"1.0", "1.0.0", 0}, Case{"1.0.0", "1", 0}, Case{"2", "1.9.9", 1},
                          Case{"1.x", "1.0", 0}, Case{"", "0", 0}})
        EXPECT_EQ((ApplicationInfoDesc::compareVersions(c.a, c.b) > 0) -
                      (ApplicationInfoDesc::compareVersions(c.a, c.b) < 0),
                  c.sign)
            << c.a << " vs " << c.b;
}

TEST(ApplicationInfoDescTest, NativeInfoReadsTheDescriptorOnce) {
    rt::test::TempDataDir data;
    rt::DeviceInfo::reset();
    ApplicationInfoDesc::reset();
    std::ofstream(data.path / "assets" / "application.xml")
        << R"(<application xmlns="http://ns.example/air"><id>com.example.game</id>)"
           R"(<versionNumber>1.0.3</versionNumber><name>游戏</name><other>x</other></application>)";
    const ApplicationInfoDesc& info = ApplicationInfoDesc::NativeInfo();
    EXPECT_EQ(info.packageId, "com.example.game");
    EXPECT_EQ(info.versionStr, "1.0.3");
    EXPECT_EQ(info.versionId, 1000003);
    EXPECT_EQ(info.appName, "游戏");
    std::ofstream(data.path / "assets" / "application.xml") << "<application/>";
    EXPECT_EQ(ApplicationInfoDesc::NativeInfo().versionStr, "1.0.3");
    ApplicationInfoDesc::reset();
    rt::DeviceInfo::reset();
}

}  // namespace
