#include "login/PlatformManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "SplashFixture.h"
#include "global/ApplicationInfoDesc.h"
#include "global/ChannelPlatform.h"
#include "global/KWBaseData.h"
#include "login/PlatExtrFlag.h"
#include "login/Plat_Base.h"
#include "net/S2CHanlder.h"

namespace {

using login::PlatExtrFlag;
using login::PlatformManager;

class PlatformManagerTest : public SplashFixture {};

class FlaggedPlat : public login::Plat_Base {
public:
    const Flags* ExtrFlagObj() const override { return &flags; }
    Flags flags{{"FlashApale", true}, {"HideInitFlash", false}};
};

TEST_F(PlatformManagerTest, TheBuildsChannelSetsOnlyIgnoreCheckSession) {
    PlatformManager& pm = PlatformManager::getInstance();
    EXPECT_TRUE(pm.getFlagByAttr(PlatExtrFlag::IgnoreCheckSession));
    for (auto key : {PlatExtrFlag::PreInit, PlatExtrFlag::HideInitFlash, PlatExtrFlag::FlashApale,
                     PlatExtrFlag::ShowDelloraLogo, PlatExtrFlag::ListernExitGame})
        EXPECT_FALSE(pm.getFlagByAttr(key)) << key;
    EXPECT_TRUE(pm.supportPlatExit());
    EXPECT_FALSE(pm.platformObj().supportPlatSplash());
    EXPECT_EQ(&pm.platformObj(), &PlatformManager::getInstance().platformObj());  // made once
}

TEST_F(PlatformManagerTest, FlagsAreTrueOnlyWhenPresentAndSet) {
    PlatformManager::reset(std::make_shared<login::Plat_Base>());  // no flag object at all
    EXPECT_FALSE(PlatformManager::getInstance().getFlagByAttr(PlatExtrFlag::IgnoreCheckSession));
    EXPECT_FALSE(PlatformManager::getInstance().supportPlatExit());

    PlatformManager::reset(std::make_shared<FlaggedPlat>());
    PlatformManager& pm = PlatformManager::getInstance();
    EXPECT_TRUE(pm.getFlagByAttr(PlatExtrFlag::FlashApale));
    EXPECT_FALSE(pm.getFlagByAttr(PlatExtrFlag::HideInitFlash));       // present, false
    EXPECT_FALSE(pm.getFlagByAttr(PlatExtrFlag::IgnoreCheckSession));  // absent
    EXPECT_FALSE(pm.getFlagByAttr("flashapale"));                      // keys are exact
}

TEST_F(PlatformManagerTest, TheChannelObjectMakesTheReplyDispatcherAndNotesTheFirstInit) {
    net::S2CHanlder::resetInstance();
    auto& plat = dynamic_cast<login::Plat_Base&>(PlatformManager::getInstance().platformObj());
    ASSERT_NE(net::S2CHanlder::existing(), nullptr);
    EXPECT_FALSE(plat.hasGameInit());
    net::S2CHanlder::instance().initCom_SN.dispatch();
    EXPECT_TRUE(plat.hasGameInit());
    // The listener outlives a channel object dropped before the first init.
    PlatformManager::reset();
    PlatformManager::getInstance().platformObj();
    PlatformManager::reset();
    net::S2CHanlder::instance().initCom_SN.dispatch();
    net::S2CHanlder::resetInstance();
}

class NamedPlat : public login::Plat_Base {
public:
    std::string onlyPlatName() const override { return "other"; }
    std::string loginPlatName() const override { return "otherLogin"; }
    std::string osType() const override { return OS_Ios_Gaunfu_Fanti; }
    bool supportGameconfig() const override { return config; }
    const Flags* ExtrFlagObj() const override { return &flags; }
    bool config = false;
    Flags flags{{"hidePlatFlag", true}};
};

TEST_F(PlatformManagerTest, TheBuildsChannelNamesItself360OnAndroid) {
    global::ChannelPlatform::setOnlyPlatName("stale");
    PlatformManager& pm = PlatformManager::getInstance();
    EXPECT_EQ(pm.getOnlyPlatName(), "360");
    EXPECT_EQ(pm.getLoginPlatName(), "360");
    EXPECT_EQ(pm.getPayPlatName(), "360");
    EXPECT_EQ(pm.getOsType(), 2);
    EXPECT_TRUE(pm.platformObj().supportShare());
    EXPECT_TRUE(pm.supportSwitchAccount());
    EXPECT_TRUE(pm.supportLuntan());
    EXPECT_TRUE(pm.supportPlatAccount());
    EXPECT_FALSE(pm.supportLogout());
    EXPECT_FALSE(pm.supportGamecenter());
    EXPECT_FALSE(pm.supportBindAccount());
    // The request builders' view of the channel follows the channel object.
    EXPECT_EQ(global::ChannelPlatform::getOnlyPlatName(), "360");
    EXPECT_EQ(global::ChannelPlatform::os(), 2);
    const std::string version = global::ApplicationInfoDesc::NativeInfo().versionStr;
    EXPECT_EQ(pm.getServerZoneTip(), "V" + version + " 360");
    global::KWBaseData::serverId = "7";
    EXPECT_EQ(pm.getFuliQQ(), "360/7/缺失qq");  // no qq table loaded
    global::KWBaseData::reset();
    global::ChannelPlatform::reset();
}

TEST_F(PlatformManagerTest, NamesComeFromTheGameConfigurationWhenTheChannelSaysSo) {
    auto plat = std::make_shared<NamedPlat>();
    PlatformManager::reset(plat);
    PlatformManager& pm = PlatformManager::getInstance();
    EXPECT_EQ(pm.getOnlyPlatName(), "other");
    EXPECT_EQ(pm.getOsType(), 4);
    EXPECT_EQ(global::ChannelPlatform::loginPlat(), "otherLogin");
    EXPECT_EQ(pm.getServerZoneTip(),
              "V" + global::ApplicationInfoDesc::NativeInfo().versionStr);  // hidePlatFlag
    plat->config = true;
    global::KWBaseData::gameConfig =
        "<config><a><onlyPlatName>cfgOnly</onlyPlatName></a><onlyPlatName>second</onlyPlatName>"
        "<payPlatName>cfgPay</payPlatName></config>";
    EXPECT_EQ(pm.getOnlyPlatName(), "cfgOnly");  // the first element in document order
    EXPECT_EQ(pm.getPayPlatName(), "cfgPay");
    EXPECT_EQ(pm.getLoginPlatName(), "");  // the configuration lacks it
    global::KWBaseData::reset();
    global::ChannelPlatform::reset();
}

TEST_F(PlatformManagerTest, WhatAChannelMustProvideRaisesAndTheManagerNeverCallsAnUnsupportedOperation) {
    auto plat = std::make_shared<login::Plat_Base>();
    try {
        (void)plat->onlyPlatName();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "请实现接口");
    }
    try {
        plat->switchAccount();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "请在之类显现接口");
    }
    EXPECT_THROW(plat->login(), std::logic_error);
    EXPECT_THROW(plat->enterLuntan(), std::logic_error);
    EXPECT_THROW(plat->platExit(), std::logic_error);
    PlatformManager::reset(plat);
    PlatformManager& pm = PlatformManager::getInstance();
    // Flags false: nothing is called, so nothing raises.
    pm.switchAccount();
    pm.enterLuntan();
    pm.platExit();
    // Logout and the game centre default to supported: the channel must provide them.
    EXPECT_THROW(pm.logout(), std::logic_error);
    EXPECT_THROW(pm.openGamecenter(), std::logic_error);
}

}  // namespace
