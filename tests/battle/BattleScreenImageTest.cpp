// The battle screen as the player sees it: screenshots of a scripted battle
// played headless (the entry, the start effect, a step and the last frame),
// and reference images of a frame mid-strike, a card's two faces, a ten-card strip and a panel
// whose hp fell below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "battle/ActionShow.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxiang.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "battle/BattleSkill.h"
#include "battle/EnityList.h"
#include "battle/ImgText.h"
#include "battle/KapaiAttr.h"
#include "battle/SceneFightProxy.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Timeline.h"
#include "runtime/TweenEngine.h"

namespace {

namespace fs = std::filesystem;
using battle::BattleManager;
using battletest::FightScreenTest;

// An unset variable and an empty one are treated alike, and both lead to a folder under the
// system's temp directory.
fs::path shotDir() {
    if (const char* dir = std::getenv("BATTLE_SCREENSHOT_DIR"); dir && *dir) return dir;
    return fs::temp_directory_path() / "battle_screens";
}

// Adds picture taking to the scripted battle screen. Both helpers advance the runtime by one frame
// to get their picture, so taking one also moves the animations on, and later frame counts in a
// test have to allow for it.
class BattleImageTest : public FightScreenTest {
protected:
    // Renders the stage once and writes it.
    void shot(const std::string& name) {
        auto renderer = std::make_shared<rt::Renderer>(640, 960);
        // The renderer is attached for a single frame and detached again, so the many frames
        // between two pictures are run without this drawing work.
        runtime->attachRenderer(renderer);
        frames(1);
        runtime->attachRenderer(nullptr);
        fs::create_directories(shotDir());
        // ASSERT leaves only this helper when it fails; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(renderer->renderToPng((shotDir() / (name + ".png")).string()));
    }

    // Renders the stage and compares it with the reference image of that
    // name (a mean difference below 2 levels, fewer than 1% of pixels off by
    // more than 48); on a mismatch writes the actual image beside it.
    void matchGolden(const std::string& name) {
        auto renderer = std::make_shared<rt::Renderer>(640, 960);
        runtime->attachRenderer(renderer);
        frames(1);
        runtime->attachRenderer(nullptr);
        const fs::path golden = fs::path(CLIENT_TEST_DIR) / (name + ".png");
        const fs::path actual = fs::path(CLIENT_TEST_DIR) / (name + ".actual.png");
        auto expected = rt::BitmapData::fromPngFile(golden.string());
        // A missing reference or one of another size counts as a mismatch. The actual image is
        // then written all the same, with a count of 0 bad pixels in the message, because the
        // comparison was skipped.
        bool match = expected && expected->width() == 640 && expected->height() == 960;
        long bad = 0;
        double sum = 0;
        if (match) {
            for (int y = 0; y < 960; ++y)
                for (int x = 0; x < 640; ++x) {
                    std::uint32_t got = 0;
                    // Rows are stride() bytes apart, which need not be 4 x 640. Copying the bytes
                    // avoids reading a byte buffer through an integer pointer.
                    std::memcpy(&got, renderer->pixels() + y * renderer->stride() + 4 * x, 4);
                    const std::uint32_t want = expected->getPixel32(x, y);
                    int worst = 0;
                    for (int shift = 0; shift < 32; shift += 8) {
                        const int d = std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF));
                        sum += d;
                        // The mean uses the differences of all four channels, while a pixel is
                        // judged by its worst channel, so an error in one colour is not diluted by
                        // the others.
                        worst = std::max(worst, d);
                    }
                    bad += worst > 48;
                }
            // The two limits catch different errors. A patch of 100 x 100 pixels that is off by
            // 100 in each channel has a mean of about 1.63 and passes the first, but its 10000 bad
            // pixels exceed the 6144 allowed. A slight shift over the whole picture fails on the
            // mean instead.
            match = sum / (4.0 * 640 * 960) < 2.0 && bad < 640 * 960 / 100;
        }
        if (!match) {
            ASSERT_TRUE(renderer->renderToPng(actual.string()));
            FAIL() << "rendering differs from " << golden << " (" << bad
                   << " bad pixels); the actual image is " << actual;
        }
        // Removes the image left by an earlier failed run. A missing file is not an error here,
        // and a mismatch has already returned above.
        fs::remove(actual);
    }

    // Returns the sheet after putting it on the stage, so the views a test adds to it are drawn
    // over the fill. It covers the full 640 x 960 picture.
    std::shared_ptr<rt::Sprite> backdrop() {
        auto sheet = std::make_shared<rt::Sprite>();
        sheet->graphics().beginFill(0x1C1930);
        sheet->graphics().drawRect(0, 0, 640, 960);
        sheet->graphics().endFill();
        runtime->stage().addChild(sheet);
        return sheet;
    }
};

TEST_F(BattleImageTest, AScriptedBattlePlayedHeadlessWritesItsScreens) {
    installFixtureAnimations(0.5);
    start("long_30");
    auto* fight = screen();
    ASSERT_TRUE(fight);
    frames(20);
    shot("battle_1_entry");
    ASSERT_TRUE(runUntil([&] { return fight->readyToStart(); }));
    frames(21);  // the halves apart, the burst and the slash playing
    shot("battle_2_start_effect");
    ASSERT_TRUE(runUntil([&] { return shows.size() >= 2 && shows[1].start >= 0; }));
    frames(8);
    shot("battle_3_step");
    // The last picture has to be taken from inside the frame that leaves the battle. It renders
    // the stage directly, because shot() would advance the runtime while a frame is running. The
    // folder already exists from the shots before.
    beforeReturn = [this] {
        auto renderer = std::make_shared<rt::Renderer>(640, 960);
        renderer->render(runtime->stage());
        EXPECT_TRUE(renderer->renderToPng((shotDir() / "battle_4_last_frame.png").string()));
    };
    std::uint64_t last = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Stops following the frame count once the return has happened, so last holds the
            // count of the final check before it. The return then belongs to the very next frame,
            // last + 1.
            if (returns == 0) last = runtime->frameCount();
            return returns > 0;
        },
        20000));
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(returnFrame, last + 1);
    EXPECT_EQ(returnFrame, shows.back().endFrame) << "left in the frame the last step completed";
    EXPECT_GT(shows.size(), 30u);
    // Returning must also have taken the battle screen away.
    EXPECT_FALSE(screen());
}

TEST_F(BattleImageTest, AFrameMidStrikeMatchesTheReferenceImage) {
    start("stage_won");
    // Waiting for a second step to be laid out means both sides have a card on the table before
    // they are used below.
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->stepsLaidOut() >= 2; }));
    auto* fight = screen();
    // The record's next step is held: only the strike below plays.
    fight->stepTimeline()->clear();
    fight->stepTimeline()->pause();
    // The skill is filled in by hand, so the picture does not depend on the skill rows.
    auto plain = std::make_shared<battle::BattleSkill>();
    plain->movieName = "skill_swc_0";
    plain->type = "putong";
    plain->music = "atk1";
    plain->color = 0xff0000;
    auto strike = std::make_shared<battle::BattleAction>(battle::BattleAction::AT_Skill, plain);
    const auto down = fight->curDownKapai()->enityData();
    const auto up = fight->curUpKapai()->enityData();
    // Opening and closing snapshots are taken at the same moment, so the differences start at
    // zero. The loss of 120 is then written into the record alone, and the cards themselves keep
    // their hp.
    strike->setInitAttr(down, up);
    strike->setFinallyAttr(down, up);
    strike->derMinorKapaiAttr->xueliang = -120;
    // Has to agree with the difference above, since a record's closing value is its opening value
    // plus the change.
    strike->finalMinorKapaiAttr->xueliang -= 120;
    auto show = battle::ActionShow::createShow(strike, *fight, 3);
    ASSERT_TRUE(show);
    // matchGolden runs one more frame to render, so the picture shows the twelfth frame of the
    // strike. Changing this number calls for a new reference image.
    frames(11);  // the card lunged onto the top one, the hit clip and the number up
    matchGolden("battle_mid_strike");
}

// The cards of a started battle, for the views' pictures.
class BattleViewImageTest : public BattleImageTest {
protected:
    void SetUp() override {
        BattleImageTest::SetUp();
        start("long_30");
        BattleManager::instance().removeBattle();  // keep the replay and its cards, drop the screen
        replay = BattleManager::instance().actionControl();
        // A fatal failure in SetUp skips the test body, so the tests can use replay without
        // checking it again.
        ASSERT_TRUE(replay);
    }
    // Shares ownership of the replay, which keeps the sides and cards used by the views alive for
    // the whole test.
    std::shared_ptr<battle::BattleActionControl> replay;
};

TEST_F(BattleViewImageTest, ACardsTwoFacesMatchTheReferenceImage) {
    auto sheet = backdrop();
    const auto& card = replay->jingongList()->enityVect[2];
    auto layer = std::make_shared<rt::Sprite>();
    sheet->addChild(layer);
    // The views are created without a fight screen, hence the null. This one and the half-turned
    // one below show the same card, so one card may have several views.
    auto front = battle::BTKapai::create(nullptr, card);
    front->setX(100);
    front->setY(120);
    layer->addChild(front);
    auto backSide = battle::BTKapai::create(nullptr, replay->fangshouList()->enityVect[5]);
    backSide->setX(340);
    backSide->setY(120);
    // The angle picks the face: 0 shows the front and 180 the back, while 45 catches the card in
    // the middle of its turn.
    backSide->setAngle(180);
    layer->addChild(backSide);
    auto half = battle::BTKapai::create(nullptr, card);
    half->setX(100);
    half->setY(520);
    half->setAngle(45);
    layer->addChild(half);
    auto small = battle::BTKapai::create(nullptr, replay->fangshouList()->enityVect[1]);
    small->setX(340);
    small->setY(520);
    small->setScale(0.6);
    layer->addChild(small);
    matchGolden("battle_card_faces");
    // The views are released only after the picture is taken.
    for (auto* v : {&front, &backSide, &half, &small}) (*v)->destory();
}

TEST_F(BattleViewImageTest, ATenCardStripMatchesTheReferenceImage) {
    auto sheet = backdrop();
    // The values are indices into the card list and not screen positions. The rows themselves lie
    // at y 120, 420 and 720.
    const double rows[] = {0, 4, 9};  // fighting card: the first, the fifth, the last
    std::vector<std::shared_ptr<battle::BTTouxinagBar>> bars;
    for (int r = 0; r < 3; ++r) {
        auto holder = std::make_shared<rt::Sprite>();
        holder->setX(320);
        holder->setY(120 + 300 * r);
        sheet->addChild(holder);
        auto bar = std::make_shared<battle::BTTouxinagBar>(92, 1);
        bar->setCardDataArray(replay->fangshouList()->enityVect);
        holder->addChild(bar);
        bar->enterBattle();
        // Brings the strip to its state through the same calls a battle makes: a card dies before
        // the next one is born. For index 4 that is five births and four deaths, and for index 0 a
        // birth alone.
        for (int k = 0; k <= static_cast<int>(rows[r]); ++k) {
            if (k > 0) bar->dieCard(replay->fangshouList()->enityVect[static_cast<std::size_t>(k - 1)]->id);
            bar->cardBirth(replay->fangshouList()->enityVect[static_cast<std::size_t>(k)]->id);
        }
        bars.push_back(bar);
    }
    // Stopping the tweens leaves things wherever they were on their way, so the final places have
    // to be set by hand afterwards.
    rt::TweenEngine::instance().killAll();  // every portrait and strip at its place
    for (const auto& bar : bars) {
        // The strip's place follows from the number of dead cards, while the portraits keep fixed
        // places inside it, 92 apart: the third one sits at 184. The spacing must match the 92
        // given to the constructor.
        bar->setX(bar->positionFor(bar->dieNum));
        for (std::size_t i = 0; i < bar->touxiangArray.size(); ++i)
            bar->touxiangArray[i]->setX(92.0 * static_cast<double>(i));
    }
    matchGolden("battle_strip_ten");
    for (auto& bar : bars) bar->destory();
}

TEST_F(BattleViewImageTest, APanelWithNegativeHpMatchesTheReferenceImage) {
    auto sheet = backdrop();
    auto clip = rt::ClipLibrary::create("McShuxingDown_BT");
    clip->setX(40);
    clip->setY(100);
    clip->setScaleX(2);
    clip->setScaleY(2);
    sheet->addChild(clip);
    auto panel = std::make_shared<battle::BTShuxingProxy>(clip);
    battle::KapaiAttr attr;
    // Hp below zero is a regular state after a killing blow, so the panel has to draw -120 of 3000
    // sensibly.
    attr.xueliang = -120;
    attr.totalXueliang = 3000;
    attr.gongji = 150;
    attr.fangyu = 48;
    attr.sudu = 61;
    panel->setData(attr);
    clip->setVisible(true);
    auto full = rt::ClipLibrary::create("McShuxingDown_BT");
    full->setX(40);
    full->setY(500);
    full->setScaleX(2);
    full->setScaleY(2);
    sheet->addChild(full);
    auto other = std::make_shared<battle::BTShuxingProxy>(full);
    // Only the hp changes, to 1800 of 3000 or 60 percent, so the two panels differ in nothing else
    // and can be compared within one picture.
    attr.xueliang = 1800;
    other->setData(attr);
    full->setVisible(true);
    // Checks that the picture font can draw a minus sign along with its digits.
    auto number = std::make_shared<battle::ImgText>("fight", "-128", 20, battle::ImgText::AlIGN_ALLMID, 10);
    number->setX(320);
    number->setY(860);
    sheet->addChild(number);
    matchGolden("battle_panel_negative");
    panel->destory();
    other->destory();
    number->destory();
}

}  // namespace
