// Sharing: the OS-version rule, the channel's share picture and download
// address from the platinfo table, and a share that changes nothing.
#include "login/ShareManager.h"

#include <gtest/gtest.h>

#include <string>

#include "global/DeviceType.h"
#include "lightmvc/Context.h"
#include "login/PlatformManager.h"
#include "models/ZhanyouModel.h"
#include "net/S2CHanlder.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Runtime.h"
#include "runtime/ShareService.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using login::ShareManager;

// Sharing reads state held in process-wide singletons and in a static manufacturer source, so the
// same cleaning runs before and after each test. A source or table left by another test in the
// process could otherwise decide the result here.
class ShareManagerTest : public ::testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    static void clean() {
        ShareManager::reset();
        login::PlatformManager::reset();
        xmldata::XMLDataManager::reset();
        global::DeviceType::setManufacturerSource(nullptr);
        rt::DeviceInfo::reset();
        rt::ShareService::reset();
        lightmvc::Context::reset();
        net::S2CHanlder::resetInstance();
    }
    static void device(const std::string& manufacturer, const std::string& os) {
        // The string is captured by value because the source is asked later, after this call has
        // returned and its reference parameter may be gone.
        global::DeviceType::setManufacturerSource([manufacturer] { return manufacturer; });
        rt::DeviceInfo::instance().setOs(os);
    }
    static void platinfo(const std::string& platName) {
        xmldata::XMLDataManager::parseXml(
            xmldata::XmlTableSource(
                "<root><node name=\"a\" id=\"1\" plat_name=\"other\" share_image=\"http://o/p.png\" "
                "download_url=\"http://o/d\"/><node name=\"b\" id=\"2\" plat_name=\"" +
                platName + "\" share_image=\"http://c/share.png\" download_url=\"http://c/get\"/></root>"),
            "platinfo");
    }

    rt::Runtime runtime;
};

TEST_F(ShareManagerTest, OsVersionRule) {
    struct Case {
        const char* manufacturer;
        const char* os;
        bool could;
    };
    // The three-part iOS cases place the limit between 5.1.1, refused, and 6.0.0, accepted. The
    // last case shows that repeated spaces and a bracketed tail after the version do not spoil the
    // reading.
    for (const Case& c : {
             Case{"Android Samsung", "iPhone OS 5.1.1", true},  // Android whatever the OS text says
             Case{"Android", "", true},
             Case{"Linux", "iPhone OS 9.0.0", false},  // neither Android nor iOS
             Case{"iOS Apple", "iPhone OS 6.0.0", true},
             Case{"iOS Apple", "iPhone OS 6.1.3", true},
             Case{"iOS Apple", "iPhone OS 5.1.1", false},
             Case{"iOS Apple", "iPhone OS 7.1", false},  // two parts weigh 7001
             Case{"iOS Apple", "iPhone 6.1.3", false},   // fewer than three words
             Case{"iOS Apple", "iPhone  OS   10.3.1 (14E304)", true},
         }) {
        device(c.manufacturer, c.os);
        EXPECT_EQ(ShareManager::checkMacVersionCould(), c.could) << c.manufacturer << " / " << c.os;
    }
}

TEST_F(ShareManagerTest, PictureAndDownloadAddressOfTheChannelsRow) {
    EXPECT_EQ(ShareManager::shareImageUrl(), "") << "no table";
    // The table is built around the name the channel object reports, so the test does not depend
    // on which channel the build has.
    const std::string name = login::PlatformManager::getInstance().getOnlyPlatName();
    ASSERT_FALSE(name.empty());
    platinfo(name);
    EXPECT_EQ(ShareManager::shareImageUrl(), "http://c/share.png");
    EXPECT_EQ(ShareManager::downLoadUrl(), "http://c/get");

    xmldata::XMLDataManager::reset();
    // The table is loaded but its names are "other" and the channel's name with a suffix, so a
    // prefix match would wrongly find a row. Both lookups must give an empty string.
    platinfo(name + "-not");
    EXPECT_EQ(ShareManager::shareImageUrl(), "");
    EXPECT_EQ(ShareManager::downLoadUrl(), "");
}

TEST_F(ShareManagerTest, SharingChangesNothingAndSendsNothing) {
    lightmvc::Context::getInsance().modelMap().map<models::ZhanyouModel>();
    ShareManager& share = ShareManager::getInstance();
    EXPECT_EQ(&share, &ShareManager::getInstance());
    share.shareCopyFightSuc();
    share.shareLeitaiFightSuc();
    share.zhanyouZhaomu();
    // The reference taken above is not used past this reset; the last call fetches the instance
    // again.
    ShareManager::reset();
    lightmvc::Context::reset();
    ShareManager::getInstance().zhanyouZhaomu();  // no comrades model: no code, still nothing
    // The share service is not reset within the test, so this one check covers the calls made with
    // the model and the one made without it.
    EXPECT_TRUE(rt::ShareService::getInstance().requests().empty());
    EXPECT_EQ(ShareManager::AndroidAppKey.size(), 12u);
    EXPECT_EQ(ShareManager::IosAppKey.size(), 12u);
}

}  // namespace
