// A scripted battle played with its real animations, headless: it runs to
// its end, and screenshots of a close-up, a strike with its number and a
// death are written for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenFixture.h"
#include "battle/ActionShow.h"
#include "battle/BTKapai.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleManager.h"
#include "battle/SceneFightProxy.h"
#include "battle/SkillBagProxyNew.h"
#include "battle/SkillText.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "xmldata/tables/CampaignTables.h"

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset, because an empty path would put the pictures
// in the working directory.
fs::path shotDir() {
    if (const char* dir = std::getenv("BATTLE_SCREENSHOT_DIR"); dir && *dir) return dir;
    return fs::temp_directory_path() / "battle_screens";
}

// Adds a picture writer and an effect layer search to the live battle screen. No picture is
// compared with another: a test here fails on a picture only when it cannot be written.
class AnimationImageTest : public battletest::FightScreenTest {
protected:
    // Draws the stage as it stands and lets no time pass, so it can be called from inside a
    // runUntil condition without shifting the frames counted there.
    void shot(const std::string& name) {
        auto renderer = std::make_shared<rt::Renderer>(640, 960);
        renderer->render(runtime->stage());
        fs::create_directories(shotDir());
        EXPECT_TRUE(renderer->renderToPng((shotDir() / (name + ".png")).string()));
    }

    // Looks at the layer's direct children, not at what lies inside them. A layer not yet made
    // counts as empty.
    static bool effectHas(const std::function<bool(const rt::DisplayObject&)>& is) {
        const auto& layer = battle::BattleLayerControl::effectLayer;
        if (!layer) return false;
        for (int i = 0; i < layer->numChildren(); ++i)
            if (is(*layer->getChildAt(i))) return true;
        return false;
    }
};

TEST_F(AnimationImageTest, ABattleWithItsAnimationsPlaysToItsEnd) {
    start("long_30");
    auto* fight = screen();
    ASSERT_TRUE(fight);
    bool number = false, closeUp = false, death = false;
    int frame = 0;
    // 0 stands for "no close-up yet". It cannot be mistaken for a real frame, as the counter is
    // raised to 1 before its first use.
    int closeUpFrame = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            ++frame;
            // Asked before the screen is looked up: the screen is gone once the battle has
            // returned, and the null check below would then keep the run going to its limit.
            if (returns > 0) return true;
            auto* f = screen();
            if (!f) return false;
            if (!number && effectHas([](const rt::DisplayObject& o) {
                    return dynamic_cast<const battle::SkillText*>(&o) != nullptr;
                })) {
                number = true;
                shot("anim_strike_number");
            }
            const auto& bag = f->skillBagProxy();
            if (!closeUpFrame && bag && bag->container && bag->container->parent()) closeUpFrame = frame;
            // The picture is timed from the frame that first finds the container attached: seen at
            // frame 100, it is taken at frame 130. Later close-ups leave closeUpFrame as it is.
            if (!closeUp && closeUpFrame &&
                frame == closeUpFrame + 30) {  // the bar out, the title sliding in
                closeUp = true;
                shot("anim_close_up");
            }
            const auto& down = f->curDownKapai();
            const auto& up = f->curUpKapai();
            // The cards are fetched anew each frame, since a fallen card's place is taken by
            // another. An alpha between 0.3 and 0.6 catches a card half faded, and the shared flag
            // keeps it to one picture for both sides.
            for (const auto* card : {&down, &up}) {
                if (*card && (*card)->alpha() < 0.6 && (*card)->alpha() > 0.3 && !death) {
                    death = true;
                    shot("anim_death");
                }
            }
            return false;
        },
        30000));
    EXPECT_EQ(returns, 1);
    // The number has to appear. A close-up or a death that was not caught does not fail the test.
    EXPECT_TRUE(number);
    EXPECT_FALSE(screen());
    (void)closeUp;
}

TEST_F(AnimationImageTest, TheAnimationsThatKeepThemselvesGoWithTheirStep) {
    // The table's animations, watched: each death is noted with the step it was laid out in.
    struct Kept {
        // Weak, so that watching a show does not itself keep it alive and spoil the check.
        std::weak_ptr<battle::ActionShow> show;
        int step;
    };
    std::vector<Kept> kept;
    std::function<void()> install;
    install = [&] {
        battle::ActionShow::installMaker([&](const std::shared_ptr<battle::BattleAction>& a,
                                             battle::SceneFightProxy& f, std::int32_t tick) {
            // The maker steps aside while createShow runs, so that the usual show is built instead
            // of this function being entered again. The install() below puts it back for the next
            // action.
            battle::ActionShow::installMaker(nullptr);
            auto show = battle::ActionShow::createShow(a, f, tick);
            install();
            if (show && a->type == battle::BattleAction::AT_Die) kept.push_back({show, f.stepsLaidOut()});
            return show;
        });
    };
    install();
    start("long_30");
    std::size_t checked = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            auto* f = screen();
            if (f)
                for (const auto& k : kept) {
                    // For a death laid out at count 4: it must live while the count is 4, nothing
                    // is asked of it at 5, and from 6 on it must be gone.
                    if (f->stepsLaidOut() == k.step) {
                        EXPECT_FALSE(k.show.expired()) << "kept while its step plays";
                    }
                    if (f->stepsLaidOut() > k.step + 1) {
                        EXPECT_TRUE(k.show.expired()) << "a death of step " << k.step << " outlived it";
                        ++checked;
                    }
                }
            return returns > 0;
        },
        30000));
    EXPECT_FALSE(kept.empty());
    // Shows that the expiry check above was reached at least once. It counts checks, not deaths:
    // one death is counted again on every later frame.
    EXPECT_GT(checked, 0u);
    // Covers the deaths of the last steps, for which the count may not have gone far enough to be
    // checked during the run.
    for (const auto& k : kept) EXPECT_TRUE(k.show.expired());
}

TEST_F(AnimationImageTest, TheClothesBurstSceneWritesItsScreens) {
    start("stage_won");
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->stepsLaidOut() >= 2; }));
    auto* fight = screen();
    // Emptying and holding the step leaves the burst built below as the one animation to watch,
    // with no new step laid out over it.
    fight->stepTimeline()->clear();
    fight->stepTimeline()->pause();
    auto cloth = std::make_shared<xmldata::Node_cloth>();
    cloth->image_1 = "cloth_1005_a";
    cloth->image_2 = "cloth_1005_b";
    cloth->talk = "Thank you for sparing me, I will remember this.";
    // The action carries no clothes of its own; they are handed over through the manager, so they
    // must be set before createShow.
    battle::BattleManager::instance().baoyiCloth = cloth;
    auto a = std::make_shared<battle::BattleAction>(battle::BattleAction::AT_Baoyi);
    a->setInitAttr(fight->curUpKapai()->enityData(), fight->curDownKapai()->enityData());
    auto show = battle::ActionShow::createShow(a, *fight, 3);
    ASSERT_TRUE(show);
    // The waits add up: the pictures fall at frames 8, 48 and 128, which at 30 frames a second is
    // 0.27, 1.6 and 4.27 s into the scene.
    frames(8);
    shot("anim_baoyi_1_flip");
    frames(40);
    shot("anim_baoyi_2_wipe");
    frames(80);
    shot("anim_baoyi_3_end");
}

}  // namespace
