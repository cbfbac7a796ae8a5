/*
 * Follows the entry object from construction through the splashes to the built client, and then to
 * the ways the game can be left. A typical test sets up the channel, makes the entry object, adds
 * it to the stage and steps the virtual clock, since construction, the add and the passing time
 * each trigger different work. The outcome is read from the stage's children and from the call
 * records in the shared services.
 */
#include "shell/Vossa.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "global/DeviceType.h"
#include "global/GlobalRef.h"
#include "login/Jpush_Android.h"
#include "login/Plat_Base.h"
#include "login/PlatformManager.h"
#include "login/SplashScreen.h"
#include "login/VSPlat_360_Android.h"
#include "net/S2CHanlder.h"
#include "runtime/ChannelSdk.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Event.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/PushService.h"
#include "runtime/SoundManager.h"
#include "runtime/Stage.h"
#include "shell/Game.h"
#include "shell/ShellExitActions.h"
#include "shell/StartupHooks.h"
#include "ui/ExitGameControl.h"
#include "ui/TopTip.h"

namespace {

using global::GlobalRef;
using Names = std::vector<std::string>;

class VossaTest : public ShellTest {};

TEST_F(VossaTest, ConstructionPreparesTheDeviceAndWaitsForTheStage) {
    struct Case {
        const char* manufacturer;
        std::string audioMode;
    };
    for (const Case& c : {Case{"Apple iOS", "ambient"}, Case{"Android Linux", ""}, Case{"Linux", ""}}) {
        // Has to come before the manufacturer source is set, because it resets that source to
        // null; the source in turn must be set before makeVossa(), which picks the audio mode by
        // it.
        start(640, 960);
        global::DeviceType::setManufacturerSource([m = std::string(c.manufacturer)] { return m; });
        auto v = makeVossa();
        EXPECT_EQ(rt::DeviceInfo::instance().audioMode(), c.audioMode) << c.manufacturer;
        EXPECT_TRUE(rt::DeviceInfo::instance().keepAwake());
        ASSERT_NE(login::Jpush_Android::extension(), nullptr);
        EXPECT_EQ(login::Jpush_Android::extension()->functionsCalled(),
                  (Names{rt::PushService::FN_REG, rt::PushService::FN_INIT}));
        EXPECT_EQ(GlobalRef::stage(), &runtime->stage());
        EXPECT_EQ(runtime->stage().frameRate(), 30);
        EXPECT_NE(net::S2CHanlder::existing(), nullptr) << "made with the channel object";
        EXPECT_TRUE(v->children().empty()) << "no splash before the stage";
    }
    // A second entry object pre-initialises nothing again.
    makeVossa();
    // start() reset the push extension for the last case, so these two calls are that case's
    // FN_REG and FN_INIT, and the second entry object added none.
    EXPECT_EQ(login::Jpush_Android::extension()->calls().size(), 2u);
}

TEST_F(VossaTest, TheStageIsHookedOnceHoweverOftenItIsSet) {
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runUntil(1000);  // the stage is set again by the splash step and the init step
    int deactivations = 0;
    // Each hook on the stage would fire this signal once, so a count of 1 after one deactivation
    // shows that the repeated sets added no further hook.
    GlobalRef::APP_Deactivate_SN.add([&] { ++deactivations; });
    runtime->setActive(false);
    runtime->frame();
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(GlobalRef::activateState);
}

TEST_F(VossaTest, PreInitRunsOnlyWhenTheChannelAsks) {
    for (bool flag : {false, true}) {
        start(640, 960);
        auto plat = std::make_shared<TestPlat>();
        if (flag) plat->flags["preInit"] = true;
        // Must follow start(), which resets the platform manager, and precede makeVossa(), whose
        // constructor already asks the channel for its flags.
        useChannel(plat);
        auto v = makeVossa();
        EXPECT_EQ(plat->preInits, flag ? 1 : 0);
        runtime->stage().addChild(v);
        EXPECT_EQ(plat->preInits, flag ? 2 : 0) << "again in the splash step";
    }
}

TEST_F(VossaTest, StageGeometryFollowsTheShortAndLongSides) {
    struct Case {
        int width, height;
        double scale;
        std::string align;
        double rootScale;
    };
    // The design size is 640 by 960 and the smaller of the two ratios wins. For 600x800 they are
    // 0.9375 and 0.833, so the height limits. For 800x480 the upright measure takes 480/640 = 0.75
    // against 800/960, while the root takes the sides as they stand, 800/640 = 1.25 against
    // 480/960 = 0.5, which is why scale and rootScale differ there.
    const Case cases[] = {
        {480, 800, 0.75, "L", 0.75},                // narrower than 2:3: the width limits
        {600, 800, 800.0 / 960, "T", 800.0 / 960},  // wider: the height limits
        {640, 960, 1, "T", 1},                      // a tie goes to top
        {800, 480, 0.75, "L", 0.5},  // long side as width: measured upright; the root's rule stays
        {1280, 1920, 2, "T", 2},
    };
    for (const Case& c : cases) {
        start(c.width, c.height);
        rt::Stage& stage = runtime->stage();
        // Called directly first, so its scale can be checked before the full start-up below
        // applies the root's rule.
        shell::Vossa::initGameSize(stage);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_DOUBLE_EQ(GlobalRef::scale, c.scale) << what;
        EXPECT_EQ(stage.align(), c.align) << what;
        EXPECT_EQ(stage.scaleMode(), rt::StageScaleMode::SHOW_ALL);
        EXPECT_EQ(stage.displayState(), rt::StageDisplayState::FULL_SCREEN_INTERACTIVE);
        EXPECT_EQ(stage.quality(), rt::StageQuality::LOW);
        EXPECT_EQ(GlobalRef::frameRate(), 24);
        EXPECT_EQ(GlobalRef::width, 640);
        EXPECT_EQ(GlobalRef::height, 960);
        // These keep the device's own sides, 800 by 480 in the rotated case, unlike width and
        // height, which stay at the design size.
        EXPECT_EQ(GlobalRef::stageWidth, c.width);
        EXPECT_EQ(GlobalRef::stageHeight, c.height);

        stage.addChild(makeVossa());
        runUntil(1000);
        ASSERT_NE(vossa->game(), nullptr) << what;
        EXPECT_DOUBLE_EQ(GlobalRef::scale, c.rootScale) << what;
        EXPECT_EQ(stage.align(), c.align) << what;
    }
}

TEST_F(VossaTest, PublisherLogoForOneSecondThenTheClientIsBuilt) {
    auto v = makeVossa();
    runtime->stage().addChild(v);
    EXPECT_EQ(childrenOf(*v), (Names{std::string(login::SplashScreen::kDelloraName)}));
    EXPECT_EQ(runtime->stage().frameRate(), 24) << "from the stage set-up on";
    // The samples at 990 and 1000 ms pin the switch to the last 10 ms of the second.
    runUntil(990);
    EXPECT_EQ(childrenOf(*v), (Names{std::string(login::SplashScreen::kDelloraName)}));
    EXPECT_EQ(v->game(), nullptr);
    runUntil(1000);
    EXPECT_EQ(childrenOf(*v), (Names{"game", "top", "McHeibian"}));
    EXPECT_EQ(GlobalRef::topLayer, v->topLayer());
    EXPECT_EQ(GlobalRef::root, v->game());
    EXPECT_TRUE(v->topLayer()->children().empty());
    EXPECT_EQ(runtime->stage().frameRate(), 24) << "until the game starts";
}

TEST_F(VossaTest, ChannelSplashesAndTheHiddenLogo) {
    struct Case {
        const char* what;
        bool splash;
        bool hideLogo;
        bool pale;
        std::int64_t platEnd;  // ms the channel splash shows
        std::int64_t logoEnd;  // ms the client is built
    };
    // The times count from the add. The logo lasts 1000 ms after the channel splash, so the pale
    // case has 1500 and 2500; with the logo hidden both times are equal, and with neither splash
    // both are 0.
    const Case cases[] = {
        {"channel splash, then the logo", true, false, false, 2000, 3000},
        {"pale channel splash, then the logo", true, false, true, 1500, 2500},
        {"channel splash, no logo", true, true, false, 2000, 2000},
        {"no splash, no logo: built inside the add", false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        start(640, 960);
        auto plat = std::make_shared<TestPlat>();
        plat->splash = c.splash;
        if (c.hideLogo) plat->flags["HideInitFlash"] = true;
        if (c.pale) plat->flags["FlashApale"] = true;
        useChannel(plat);
        auto v = makeVossa();
        runtime->stage().addChild(v);
        const Names built{"game", "top", "McHeibian"};
        const Names plat_{std::string(login::SplashScreen::kPlatName)};
        const Names logo{std::string(login::SplashScreen::kDelloraName)};
        if (c.platEnd > 0) {
            EXPECT_EQ(childrenOf(*v), plat_) << c.what;
            runUntil(c.platEnd - 10);
            EXPECT_EQ(childrenOf(*v), plat_) << c.what;
            // One millisecond past the end, so that the check does not hang on a frame landing
            // exactly on the limit. The pale case is sampled at 1490, 1501, 2490 and 2501.
            runUntil(c.platEnd + 1);
        }
        // Skipped when the logo is hidden: the client must then be up in the very frame that ended
        // the channel splash, or inside the add when there was none.
        if (c.logoEnd > c.platEnd) {
            EXPECT_EQ(childrenOf(*v), logo) << c.what;
            runUntil(c.logoEnd - 10);
            EXPECT_EQ(childrenOf(*v), logo) << c.what;
            runUntil(c.logoEnd + 1);
        }
        EXPECT_EQ(childrenOf(*v), built) << c.what;
    }
}

TEST_F(VossaTest, TheBandsLieAboveTheTopLayerAndCoverOnlyTheSpareScreen) {
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runUntil(1000);
    auto bands = v->getChildByName("McHeibian");
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(v->getChildIndex(*bands), v->numChildren() - 1);
    EXPECT_GT(v->getChildIndex(*bands), v->getChildIndex(*v->topLayer()));
    // Measured on the 640 by 960 area: the centre is free of bands, while 10 units left of the
    // edge and 10 below the bottom are covered.
    EXPECT_FALSE(bands->hitTestPoint(320, 480, true));
    EXPECT_TRUE(bands->hitTestPoint(-10, 480, true));
    EXPECT_TRUE(bands->hitTestPoint(320, 970, true));
}

class VossaBackKeyTest : public ShellTest {};

// Overrides nothing, so the back key meets the base channel's defaults instead of the channel the
// build supplies.
class PlainChannel : public login::Plat_Base {};

TEST_F(VossaBackKeyTest, TheSystemHandlesTheKeyDuringTheSplashesThenTheGameQuitsAtOnce) {
    int systemBacks = 0;
    // Counts the presses that reach the system's default, so a count of 1 means that the game left
    // the press alone.
    runtime->setBackKeyDefaultAction([&] { ++systemBacks; });
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runtime->keyDown(rt::Keyboard::BACK);
    runUntil(500);
    EXPECT_EQ(systemBacks, 1) << "not hooked during the splashes";
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
    runUntil(1000);
    runtime->keyDown(rt::Keyboard::BACK);
    runtime->frame();
    EXPECT_EQ(rt::DeviceInfo::instance().exitRequests(), std::vector<int>{0})
        << "quits at once while loading";
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());
}

TEST_F(VossaBackKeyTest, AfterTheTablesItAsksOnTheTopLayerUnderTheBands) {
    // A channel without an exit dialog of its own.
    login::PlatformManager::reset(std::make_shared<PlainChannel>());
    shell::installStartupHooks();
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runUntil(1000);
    // Turns off the immediate quit that the previous test sees, so that the press leads to a
    // question instead.
    ui::ExitGameControl::setExitQuite(false);
    runtime->keyDown(rt::Keyboard::BACK);
    runtime->frame();
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
    ASSERT_TRUE(ui::TopTip::getInstance().hasShow());
    ASSERT_NE(ui::TopTip::getInstance().dialog(), nullptr);
    // The parent is the top layer, which lies below the bands, so the bands are drawn over the
    // dialog.
    EXPECT_EQ(ui::TopTip::getInstance().dialog()->parent(), v->topLayer().get());
    EXPECT_EQ(childrenOf(*v), (Names{"game", "top", "McHeibian"}));

    // The confirmed exit stops every sound at once, shows the exit notice on
    // the game root and ends through the runtime half a second later.
    shell::ShellExitActions().exitGame();
    EXPECT_EQ(rt::SoundManager::getInstance().log().back(), "stopAll");
    ASSERT_GT(v->game()->numChildren(), 0);
    EXPECT_EQ(v->game()->getChildAt(v->game()->numChildren() - 1)->name(), "window_dengchu_tishi");
    const std::int64_t confirmed = runtime->now();
    // runUntil() takes absolute times, hence the offset from the moment of confirmation; 400 and
    // 600 ms bracket the half second.
    runUntil(confirmed + 400);
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
    runUntil(confirmed + 600);
    EXPECT_EQ(rt::DeviceInfo::instance().exitRequests(), std::vector<int>{0});
}

TEST_F(VossaBackKeyTest, AfterTheTablesTheBuildsChannelShowsItsOwnExitDialog) {
    shell::installStartupHooks();
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runUntil(1000);
    ui::ExitGameControl::setExitQuite(false);
    runtime->keyDown(rt::Keyboard::BACK);
    runtime->frame();
    // A cast to a reference throws std::bad_cast on a mismatch, so a manager holding another
    // channel class fails the test here.
    auto& channel =
        dynamic_cast<login::VSPlat_360_Android&>(login::PlatformManager::getInstance().platformObj());
    EXPECT_EQ(channel.sdk().functionsCalled(), std::vector<std::string>{"quit"});
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
}

TEST_F(VossaBackKeyTest, TheChannelsAndTheVersionChecksExitsEndTheGameAfterTheirDelay) {
    shell::installStartupHooks();
    // No entry object is made, so the hooks alone must carry the exit. An argument of 1 gives an
    // exit later than 900 ms and by 1100 ms, the two moments sampled below.
    login::PlatformManager::exitGame(1);
    runtime->advance(900);
    runtime->frame();
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
    runtime->advance(200);
    runtime->frame();
    EXPECT_EQ(rt::DeviceInfo::instance().exitRequests(), std::vector<int>{0});
    EXPECT_EQ(rt::SoundManager::getInstance().log().back(), "stopAll");
}

}  // namespace
