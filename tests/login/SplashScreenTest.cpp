#include "login/SplashScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "SplashFixture.h"
#include "login/Plat_Base.h"
#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace {

using login::PlatformManager;
using login::SplashScreen;

// A channel with a splash picture of 200 by 100 and the options given.
class SplashPlat : public login::Plat_Base {
public:
    bool supportPlatSplash() const override { return true; }
    // Returns a factory, not a picture, and each call of it builds a new shape. The green differs
    // from the background colours used below, so a pixel tells picture from background.
    PicClass platSplashPicClass() const override {
        return [] {
            auto pic = std::make_shared<rt::Shape>();
            pic->graphics().beginFill(0x00FF00);
            pic->graphics().drawRect(0, 0, 200, 100);
            pic->graphics().endFill();
            return pic;
        };
    }
    // The pointer leads into the optional member, so it is good only until arg is cleared or the
    // channel object goes away.
    const login::PlatSplashArg* platSplashArg() const override { return arg ? &*arg : nullptr; }
    const Flags* ExtrFlagObj() const override { return &flags; }

    std::optional<login::PlatSplashArg> arg;
    Flags flags;
};

class SplashScreenTest : public SplashFixture {
protected:
    // The base set-up has to run first because it creates the runtime whose stage takes the
    // parent.
    void SetUp() override {
        SplashFixture::SetUp();
        parent = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(parent);
        splash = std::make_shared<SplashScreen>();
        splash->finish_SN.add([this] { ++finished; });
    }

    // Replaces the channel object for the whole process. The caller shares ownership of it and can
    // change arg and flags between one splash and the next.
    std::shared_ptr<SplashPlat> installChannel() {
        auto plat = std::make_shared<SplashPlat>();
        PlatformManager::reset(plat);
        return plat;
    }

    // Needs a splash on show: it asks the parent's first child, which does not exist before the
    // start or after the removal.
    double alpha() const { return parent->getChildAt(0)->alpha(); }

    std::shared_ptr<rt::Sprite> parent;
    std::shared_ptr<SplashScreen> splash;
    int finished = 0;
};

TEST_F(SplashScreenTest, WithoutAChannelSplashItEndsInsideTheCallAndAddsNothing) {
    bool seenBeforeReturn = false;
    // Records the parent's state at the moment of the signal, which the checks after the call
    // could not tell apart from a later clean-up.
    splash->finish_SN.add([&] { seenBeforeReturn = parent->numChildren() == 0; });
    splash->splashPlat(*parent);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(seenBeforeReturn);
    EXPECT_EQ(parent->numChildren(), 0);
    runUntil(3000);
    EXPECT_EQ(finished, 1);
}

TEST_F(SplashScreenTest, PublisherLogoIsCentredOverTheOversizedBackgroundForOneSecond) {
    splash->splashDellora(*parent);
    ASSERT_EQ(parent->numChildren(), 1);
    // Holding the container keeps it alive after it leaves the parent, so its own children can
    // still be counted at the end.
    auto container = std::dynamic_pointer_cast<rt::Sprite>(parent->getChildAt(0));
    ASSERT_TRUE(container);
    ASSERT_EQ(container->numChildren(), 2);
    // The background is four canvases wide and high: 4 * 640 = 2560 and 4 * 960 = 3840. It starts
    // one canvas to the left and above, so it runs from -640 to 1920 across and from -960 to 2880
    // down.
    EXPECT_EQ(container->getChildAt(0)->getBounds(container.get()), (rt::Rectangle{-640, -960, 2560, 3840}));
    auto logo = container->getChildAt(1);
    EXPECT_DOUBLE_EQ(logo->x(), (640 - logo->width()) / 2);
    EXPECT_DOUBLE_EQ(logo->y(), (960 - logo->height()) / 2);
    EXPECT_DOUBLE_EQ(container->alpha(), 1);

    runUntil(990);
    EXPECT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(finished, 0);
    runUntil(1000);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(finished, 1);
    runUntil(3000);
    EXPECT_EQ(finished, 1);
}

// The colour at a point of the last rendered frame, as 0xRRGGBB.
std::uint32_t colourAt(const rt::Renderer& renderer, int x, int y) {
    // A pixel takes four bytes, with blue first, then green and red; the fourth byte is ignored.
    // Rows are stepped by the stride, counted in bytes, not by the width.
    const unsigned char* p = renderer.pixels() + y * renderer.stride() + 4 * x;
    return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

TEST_F(SplashScreenTest, BackgroundColourIsTheChannelsOrWhite) {
    struct Case {
        std::optional<login::PlatSplashArg> arg;
        std::uint32_t colour;
        const char* what;
    };
    const Case cases[] = {
        {std::nullopt, 0xFFFFFF, "no options"},
        {login::PlatSplashArg{}, 0xFFFFFF, "options without a colour"},
        {login::PlatSplashArg{.backColor = 0x203040}, 0x203040, "the channel's colour"},
    };
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    // Grey is none of the expected colours, so a spot the background fails to cover shows up as a
    // mismatch.
    runtime->stage().setColor(0x808080);
    // A quarter size: the whole background lands on the surface, the canvas at (160, 240).
    parent->setScaleX(0.25);
    // With this scale and offset the background fills the surface exactly: -640 * 0.25 + 160 = 0
    // and 1920 * 0.25 + 160 = 640 across, -960 * 0.25 + 240 = 0 and 2880 * 0.25 + 240 = 960 down.
    parent->setScaleY(0.25);
    parent->setX(160);
    parent->setY(240);
    auto plat = installChannel();
    plat->flags = {{"FlashApale", true}};  // full opacity: the colours come out as they are
    for (const Case& c : cases) {
        plat->arg = c.arg;
        // A new splash per case, dropped at the end of the pass without waiting for its finish.
        // Dropping it takes its container off the parent, so the next case does not draw over the
        // last one.
        auto one = std::make_shared<SplashScreen>();
        one->splashPlat(*parent);
        runtime->frame();
        // Two points lie at opposite corners of the surface. The third, (170, 250), is (40, 40) on
        // the canvas, beside the centred picture; the surface point (240, 360) checked next is
        // (320, 480), the canvas middle.
        for (auto [x, y] : {std::pair{1, 1}, std::pair{638, 958}, std::pair{170, 250}})
            EXPECT_EQ(colourAt(*renderer, x, y), c.colour) << c.what << " at " << x << "," << y;
        EXPECT_EQ(colourAt(*renderer, 240, 360), 0x00FF00u) << c.what << ": the picture in the middle";
    }
}

TEST_F(SplashScreenTest, ChannelSplashFadesOrHoldsAndIsRemovedAtItsEnd) {
    struct Sample {
        std::int64_t ms;
        // A negative value means no exact figure: the opacity must then lie strictly between 0.5
        // and 1.
        double alpha;
    };
    struct Case {
        bool flashApale;
        std::vector<Sample> samples;  // while shown
        std::int64_t end;
    };
    // The fading splash starts at half opacity, is full by 800 ms, is still full at 1800 and is on
    // its way down until it is removed at 2000. With the flag it stays at full opacity and goes at
    // 1500.
    const Case cases[] = {
        {false, {{0, 0.5}, {400, -1}, {800, 1}, {1200, 1}, {1800, 1}, {1900, -1}, {1990, -1}}, 2000},
        {true, {{0, 1}, {500, 1}, {1000, 1}, {1490, 1}}, 1500},
    };
    auto plat = installChannel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flashApale ? "FlashApale" : "fading");
        // The clock is not set back between cases, and the first leaves it 1000 ms past its own
        // end, so sample times count from here.
        const std::int64_t t0 = runtime->now();
        plat->flags = {{"FlashApale", c.flashApale}};
        finished = 0;
        splash = std::make_shared<SplashScreen>();
        splash->finish_SN.add([this] { ++finished; });
        splash->splashPlat(*parent);
        ASSERT_EQ(parent->numChildren(), 1);
        double last = alpha();
        for (const Sample& s : c.samples) {
            runUntil(t0 + s.ms);
            ASSERT_EQ(parent->numChildren(), 1) << s.ms;
            if (s.alpha >= 0) {
                EXPECT_NEAR(alpha(), s.alpha, 1e-9) << s.ms;
            } else {
                EXPECT_GT(alpha(), 0.5) << s.ms;  // on its way between half and full
                EXPECT_LT(alpha(), 1) << s.ms;
            }
            // Kept for the failure message below, since after the removal there is no child left
            // to ask.
            last = alpha();
        }
        EXPECT_EQ(finished, 0);
        runUntil(t0 + c.end);
        EXPECT_EQ(parent->numChildren(), 0) << "last opacity " << last;
        EXPECT_EQ(finished, 1);
        runUntil(t0 + c.end + 1000);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(SplashScreenTest, DroppedFromItsOwnFinishOrBeforeItLeavesNothing) {
    // The owner lets go of the splash in the finish listener.
    splash->finish_SN.add([this] { splash.reset(); });
    splash->splashDellora(*parent);
    runUntil(1000);
    EXPECT_EQ(splash, nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(parent->numChildren(), 0);

    // Dropped half way through the channel's fade: gone at once, nothing fires later.
    installChannel();
    auto early = std::make_shared<SplashScreen>();
    int earlyFinished = 0;
    early->finish_SN.add([&] { ++earlyFinished; });
    early->splashPlat(*parent);
    // The clock stood at 1000 when this splash began, so it is dropped 500 ms in. Running on to
    // 4000 passes the 2000 ms a fading splash would have lasted.
    runUntil(1500);
    early.reset();
    EXPECT_EQ(parent->numChildren(), 0);
    runUntil(4000);
    EXPECT_EQ(earlyFinished, 0);
}

}  // namespace
