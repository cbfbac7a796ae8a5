/*
 * Checks which device id is reported: the address of a network interface or a stored random id.
 * The manufacturer text, the interface list and the platform are all supplied by the tests, so the
 * result doesn't depend on the machine's hardware. Each test starts with the manager reset and a
 * fixed random seed.
 */
#include "login/NetWorkInfoManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "global/DeviceType.h"
#include "login/AndroidNetworkInfo.h"
#include "login/PersistentObj.h"
#include "login/Plat_Base.h"
#include "login/PlatformManager.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"

namespace {

using login::NetWorkInfoManager;

// A platform whose flag switches getMac to the address as the system writes it, colons and lower
// case included.
class SpecialMacPlat : public login::Plat_Base {
public:
    const Flags* ExtrFlagObj() const override { return &flags; }
    Flags flags{{"specialMacAddress", true}};
};

class NetWorkInfoManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::DeviceInfo::reset();
        NetWorkInfoManager::reset();
        login::PlatformManager::reset();
        rt::Random::seed(7);
        useSystem("Linux");
        // The source reads the member on every call, so a test can swap the list midway. It
        // captures the fixture, which is why TearDown resets DeviceInfo.
        rt::DeviceInfo::instance().setNetworkInterfaceSource([this] { return interfaces; });
    }
    void TearDown() override {
        NetWorkInfoManager::reset();
        login::PlatformManager::reset();
        global::DeviceType::setManufacturerSource(nullptr);
        rt::DeviceInfo::reset();
        rt::Random::reset();
    }
    void useSystem(std::string manufacturer) {
        global::DeviceType::setManufacturerSource([manufacturer] { return manufacturer; });
    }

    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>();
    // The first entry has no address, so taking the first address must skip it. The other two
    // differ, which shows which one was chosen.
    std::vector<rt::NetworkInterface> interfaces = {
        {"lo", true, ""}, {"eth0", true, "0a:0b:0c:0d:0e:0f"}, {"WiFi", true, "a1:b2:c3:d4:e5:f6"}};
};

TEST_F(NetWorkInfoManagerTest, InterfaceQueriesTakeTheFirstAddressAndIgnoreCase) {
    login::AndroidNetworkInfo info;
    EXPECT_EQ(info.getMac(), "0a:0b:0c:0d:0e:0f");
    EXPECT_EQ(info.getMacByName(std::nullopt), "0a:0b:0c:0d:0e:0f");
    EXPECT_EQ(info.getMacByName("wifi"), "a1:b2:c3:d4:e5:f6");
    EXPECT_EQ(info.getMacByName("lo"), std::nullopt);  // no address
    EXPECT_EQ(info.getMacByName("tun0"), std::nullopt);
}

TEST_F(NetWorkInfoManagerTest, AndroidSendsTheWifiAddressWithoutSeparatorsInUpperCase) {
    useSystem("Android Linux");
    EXPECT_EQ(NetWorkInfoManager::getInstance().getWifiMac(), "A1B2C3D4E5F6");
    EXPECT_EQ(NetWorkInfoManager::getInstance().getMac(), "A1B2C3D4E5F6");
}

TEST_F(NetWorkInfoManagerTest, WithoutANamedInterfaceTheStoredRandomIdIsSentNeverAHardwareAddress) {
    // Read before the id is made: the id must begin with exactly these digits, so the clock may
    // not move in between.
    const std::int64_t before = rt::epochMillis();
    const std::string id = NetWorkInfoManager::getInstance().getMac().value_or("");
    EXPECT_EQ(id.find("0A0B0C"), std::string::npos);
    EXPECT_EQ(id.find("0a:0b"), std::string::npos);
    EXPECT_EQ(id.rfind(std::to_string(before), 0), 0u) << id;  // epoch milliseconds first
    EXPECT_GT(id.size(), std::to_string(before).size());
    // The same id on every later call and after a restart.
    EXPECT_EQ(NetWorkInfoManager::getInstance().getWifiMac(), id);
    NetWorkInfoManager::reset();
    // Under another seed a newly made id would have a different random part, so equality shows
    // that the stored one was read.
    rt::Random::seed(99);
    EXPECT_EQ(NetWorkInfoManager::getInstance().getWifiMac(), id);
    // The id is kept under this object name and key; changing either would lose ids already
    // stored.
    EXPECT_EQ(login::PersistentObj("deviceUdid").getString("udid"), id);
}

TEST_F(NetWorkInfoManagerTest, ANamedInterfaceWithoutAnAddressFallsBackToTheStoredId) {
    useSystem("iOS");  // "lo0" is not in the list
    const std::string id = NetWorkInfoManager::getInstance().getWifiMac();
    EXPECT_EQ(id, NetWorkInfoManager::storedUdid());
    EXPECT_EQ(id.find(':'), std::string::npos);
}

TEST_F(NetWorkInfoManagerTest, SpecialMacAddressKeepsTheSystemsFormAndHasNoFallback) {
    login::PlatformManager::reset(std::make_shared<SpecialMacPlat>());
    EXPECT_EQ(NetWorkInfoManager::getInstance().getMac(), "0a:0b:0c:0d:0e:0f");
    // Only an interface without an address is left, and the result is empty instead of the stored
    // id.
    interfaces = {{"lo", true, ""}};
    EXPECT_EQ(NetWorkInfoManager::getInstance().getMac(), std::nullopt);
}

}  // namespace
