/*
 * Checks how the platform manager answers flag queries from its channel object and what making
 * that object sets up. A test either lets the manager make the build's own channel or hands one to
 * reset, then asks through getInstance. The last test follows the first-init signal from the reply
 * dispatcher to the channel object.
 */
#include "login/PlatformManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "SplashFixture.h"
#include "login/PlatExtrFlag.h"
#include "login/Plat_Base.h"
#include "net/S2CHanlder.h"

namespace {

using login::PlatExtrFlag;
using login::PlatformManager;

class PlatformManagerTest : public SplashFixture {};

class FlaggedPlat : public login::Plat_Base {
public:
    // The pointer leads into this object's own member, so it is valid only as long as the channel
    // object lives.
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
    // The base channel returns no flag object, and the query must then answer false instead of
    // following a null pointer.
    PlatformManager::reset(std::make_shared<login::Plat_Base>());  // no flag object at all
    EXPECT_FALSE(PlatformManager::getInstance().getFlagByAttr(PlatExtrFlag::IgnoreCheckSession));
    EXPECT_FALSE(PlatformManager::getInstance().supportPlatExit());

    PlatformManager::reset(std::make_shared<FlaggedPlat>());
    PlatformManager& pm = PlatformManager::getInstance();
    EXPECT_TRUE(pm.getFlagByAttr(PlatExtrFlag::FlashApale));
    // Being present is not enough: the stored value decides, so a key set to false reads like an
    // absent one.
    EXPECT_FALSE(pm.getFlagByAttr(PlatExtrFlag::HideInitFlash));       // present, false
    EXPECT_FALSE(pm.getFlagByAttr(PlatExtrFlag::IgnoreCheckSession));  // absent
    EXPECT_FALSE(pm.getFlagByAttr("flashapale"));                      // keys are exact
}

TEST_F(PlatformManagerTest, TheChannelObjectMakesTheReplyDispatcherAndNotesTheFirstInit) {
    // The old dispatcher is dropped first, so the one found below can only have been made by the
    // platformObj call.
    net::S2CHanlder::resetInstance();
    auto& plat = dynamic_cast<login::Plat_Base&>(PlatformManager::getInstance().platformObj());
    ASSERT_NE(net::S2CHanlder::existing(), nullptr);
    EXPECT_FALSE(plat.hasGameInit());
    // The channel object learns of the init through the dispatcher's signal, with no direct call
    // from the test.
    net::S2CHanlder::instance().initCom_SN.dispatch();
    EXPECT_TRUE(plat.hasGameInit());
    // The listener outlives a channel object dropped before the first init.
    PlatformManager::reset();
    // This call is made for its effect: it creates a channel object that hooks the signal, and the
    // reset after it drops that object before the signal fires.
    PlatformManager::getInstance().platformObj();
    PlatformManager::reset();
    net::S2CHanlder::instance().initCom_SN.dispatch();
    net::S2CHanlder::resetInstance();
}

}  // namespace
