// The strengthen window: its display (cost, main stat, bar), the check's
// refusals in their order, the request, each refill's outcome with the crit
// clip and the wearing card's redraw, and its close.
#include <gtest/gtest.h>

#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/EquipData.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/ProgressManager.h"
#include "ui/WindowManager.h"
#include "view/zhuangbei/MDI_Qianghua.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "view/zhuangbei/ZhuangbeiFixture.h"

namespace {

using ui::WindowManager;
using view::MDI_Qianghua;
using view::QianghuaWindow;

// Tests press the button and then merge a changed record, because the window takes its outcome
// from the refilled piece and not from the reply to the request.
class QianghuaWindowTest : public ZhuangbeiTest {
protected:
    std::shared_ptr<QianghuaWindow> open(std::int32_t eid) {
        QianghuaWindow::openFor(eid);
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<QianghuaWindow>();
    }
    static MDI_Qianghua* mediator() { return lightmvc::Context::getInjectInstance<MDI_Qianghua>(); }
    // The piece's record refilled as a strengthen reply leaves it.
    void refill(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t modifyType,
                double cardId = 0) {
        auto record = piece(id, xid, level, cardId);
        // The outcome travels in this field. In the tests below 11 reads as a failure, 12 as a
        // success and 13 as a crit, while 14 and 0 show no text.
        record.modifyType = modifyType;
        mergePieces({record});
    }
};

TEST_F(QianghuaWindowTest, ShowsThePieceItsStepCostAndTheBarWithinItsTen) {
    enterWith();
    const auto window = open(1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_fnt_name->text(), "青龙刀");
    EXPECT_EQ(window->_fnt_lv->text(), "等级3");
    EXPECT_EQ(window->_fnt_desc->text(), "+3");
    EXPECT_EQ(window->_fnt_cost->text(), "2250") << "int(1.5 x 1500)";
    EXPECT_EQ(window->_fnt_shuxing->text(), "攻击");
    EXPECT_EQ(window->_fnt_shuxing_num->text(), "60");
    EXPECT_EQ(window->_fnt_shuxing_numup->text(), "5");
    EXPECT_EQ(window->_prg_qianghua->progress(), 3);
    EXPECT_EQ(window->_prg_qianghua->devider(), 10);
    EXPECT_EQ(window->_mc_baoji->currentFrame(), 1);
    window->close();
    frames(1);
    // A 5-star piece's star5 of 1.5 is read whole.
    EXPECT_EQ(open(3)->_fnt_cost->text(), "500");

    // The listed pairs fit (level - 1) % 10 + 1: level 20 gives 19 % 10 + 1 = 10, a full bar, and
    // level 21 starts again at 1. A plain level % 10 would show level 10 as empty.
    for (const auto& [level, bar] :
         std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {10, 10}, {11, 1}, {20, 10}, {21, 1}, {30, 10}})
        EXPECT_EQ(MDI_Qianghua::barProgress(level), bar) << level;
}

TEST_F(QianghuaWindowTest, ThePressRunsTheChecksInOrderAndSendsOnlyWhenTheyPass) {
    // Each case gives the player's copper and level and the piece's level. At piece level 3 the
    // cost is int(1.5 x 1500) = 2250, so 1124 is short and 2250 is just enough.
    struct Case {
        const char* what;
        std::int32_t money, level, pieceLevel;
        std::vector<std::string> floats;
        bool sent;
    };
    // Weapon 6 (3 stars) at level L costs int(1.5 x 500 L) and needs player level L.
    for (const Case& c :
         std::vector<Case>{{"copper short and level low: only the copper", 1124, 1, 3, {"铜币不足"}, false},
                           {"copper equal to the cost passes", 2250, 9, 3, {}, true},
                           {"level below need_lv", 50000, 2, 3, {"需要3级"}, false},
                           {"the top level", 500000, 20, 12, {"装备已强化至最高等级"}, false}}) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once for this test, so each case first tears that
        // down and builds a fresh client. The framework's own TearDown then matches the last
        // SetUp.
        TearDown();
        SetUp();
        enterWith(c.money, c.level, {piece(6, 2001, c.pieceLevel)});
        const auto window = open(6);
        tap(*window->_btn_qianghua);
        // Compares the whole list, so a second refusal after the first would fail the case. The
        // first one breaks both the copper and the level rule and may show only the copper text.
        EXPECT_EQ(floats(), c.floats);
        EXPECT_EQ(sent().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            const auto request = exchanges->request(0);
            EXPECT_EQ(request.req, "EquipIntensifyHandler");
            ASSERT_EQ(request.equip.size(), 1u);
            EXPECT_EQ(request.equip[0].id, 6);
            EXPECT_EQ(request.equip[0].xid, 2001);
            ASSERT_TRUE(mediator()->snapshot());
            // The press records the piece's level at that moment; a later crit is measured from
            // it.
            EXPECT_EQ(mediator()->snapshot()->equipVO->level(), 3);
            EXPECT_TRUE(window->_btn_qianghua->isEnabled());
        }
    }
}

TEST_F(QianghuaWindowTest, AMissingPieceIsRefusedWithoutAText) {
    enterWith();
    auto melted = piece(6, 2001, 1);
    // -1 takes the piece away before the window opens, so the window is asked for an id that no
    // longer exists.
    melted.modifyType = -1;
    mergePieces({melted});
    const auto window = open(6);
    tap(*window->_btn_qianghua);
    EXPECT_TRUE(floats().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(QianghuaWindowTest, EachRefillShowsItsOutcomeAndRedraws) {
    enterWith();
    const auto window = open(6);
    // This press takes the snapshot at level 1. The four refills that follow all arrive without
    // another press.
    tap(*window->_btn_qianghua);
    refill(6, 2001, 1, 11);
    refill(6, 2001, 2, 12);
    EXPECT_EQ(window->_fnt_lv->text(), "等级2");
    EXPECT_EQ(window->_fnt_cost->text(), "1500");
    EXPECT_EQ(window->_prg_qianghua->progress(), 2);
    refill(6, 2001, 2, 14);
    refill(6, 2001, 2, 0);
    EXPECT_EQ(floats(), (std::vector<std::string>{"强化失败", "强化成功"}));

    // Crits: the levels gained since the snapshot of the press.
    tap(*window->_btn_qianghua);
    // The second press took its snapshot at level 2, so the gain is 7 - 2 = 5, which is still an
    // ordinary crit. Measured from the first press it would be 6 and give the bigger text.
    refill(6, 2001, 7, 13);
    EXPECT_EQ(floats(), (std::vector<std::string>{"强化失败", "强化成功", "强化暴击"})) << "5 levels gained";
}

TEST_F(QianghuaWindowTest, ACritOfSixLevelsIsTheBigOneAndPlaysTheClipOnce) {
    enterWith();
    const auto window = open(6);
    tap(*window->_btn_qianghua);
    // From level 1 to 7 is a gain of 6, the smallest that these tests show as the big crit.
    refill(6, 2001, 7, 13);
    EXPECT_EQ(floats(), std::vector<std::string>{"强化10倍暴击"});
    ASSERT_TRUE(mediator()->critAnimation());
    EXPECT_TRUE(mediator()->critAnimation()->running());
    runtime->advance(500);
    frames(1);
    EXPECT_GT(window->_mc_baoji->currentFrame(), 1);
    // 1100 ms have now passed since the crit. The clip has run through once and is back on its
    // first frame instead of starting over.
    runtime->advance(600);
    frames(2);
    EXPECT_FALSE(mediator()->critAnimation()->running());
    EXPECT_EQ(window->_mc_baoji->currentFrame(), 1);
}

TEST_F(QianghuaWindowTest, ACritOfAPieceWithoutIncrementOrMainStatCountsItsLevels) {
    enterWith(50000, 9, {piece(7, 2007, 1), piece(8, 2006, 1)});
    auto window = open(7);
    tap(*window->_btn_qianghua);
    // The gain is counted in levels and not worked out from the stat: 1 to 8 is 7 and gives the
    // big crit, while piece 8 goes from 1 to 3, gains 2 and gives the ordinary one.
    refill(7, 2007, 8, 13);
    window->close();
    frames(1);
    window = open(8);
    EXPECT_EQ(window->_fnt_shuxing->text(), "") << "no main stat: the fields stay";
    tap(*window->_btn_qianghua);
    refill(8, 2006, 3, 13);
    EXPECT_EQ(floats(), (std::vector<std::string>{"强化10倍暴击", "强化暴击"}));
}

TEST_F(QianghuaWindowTest, ALevelWithoutItsRowKeepsTheDisplay) {
    enterWith();
    const auto window = open(6);
    // The record says success, but level 40 has no row to draw from. The window keeps the old
    // level and shows no text either.
    refill(6, 2001, 40, 12);
    EXPECT_EQ(window->_fnt_lv->text(), "等级1");
    EXPECT_TRUE(floats().empty());
}

TEST_F(QianghuaWindowTest, AWornPieceMakesItsCardRedrawAMissingCardIsSkipped) {
    enterWith();
    const auto card = gamevo::GameVOManager::getInstance().getCardVOByid(1);
    int redraws = 0;
    card->update_SN.add([&redraws] { ++redraws; });
    const auto window = open(1);
    // The last argument keeps the piece on card 1. Left at its default of 0, the record would say
    // that nobody wears it.
    refill(1, 2001, 4, 12, 1);
    EXPECT_EQ(redraws, 1);
    window->close();
    frames(1);
    refill(1, 2001, 5, 12, 1);
    EXPECT_EQ(redraws, 1) << "the closed window listens no more";
}

TEST_F(QianghuaWindowTest, AWornPieceWhoseCardIsMissingIsStillShown) {
    // Card 77 is not among the player's cards, so the redraw has no target. The text and the new
    // level must come through all the same.
    enterWith(50000, 9, {piece(9, 2001, 1, 77)});
    const auto window = open(9);
    refill(9, 2001, 2, 12, 77);
    EXPECT_EQ(floats(), std::vector<std::string>{"强化成功"});
    EXPECT_EQ(window->_fnt_lv->text(), "等级2");
}

TEST_F(QianghuaWindowTest, TheCloseButtonStopsOnlyItsOwnClip) {
    enterWith();
    const auto window = open(6);
    // Another animation of the client keeps running.
    auto other = std::make_shared<rt::MovieClip>();
    other->setTotalFrames(4);
    bool otherDone = false;
    core::AnimateOptions options;
    options.onComplete = [&otherDone](core::_AnimateBase&) { otherDone = true; };
    // Pushed into the same manager as the crit clip and lasting 2000 ms, so a close that cleared
    // the whole manager would stop it as well.
    auto running = std::make_shared<core::McAnimate>(other, 2000, options);
    core::AnimateManager::push(running);
    tap(*window->_btn_qianghua);
    refill(6, 2001, 7, 13);
    const auto crit = mediator()->critAnimation();
    ASSERT_TRUE(crit && crit->running());
    // Held by the test so that the clip can still be asked about after the window has closed.
    const auto clip = window->_mc_baoji;
    EXPECT_TRUE(core::AnimateManager::isHeld(clip.get()));
    tap(*window->_btn_close);
    EXPECT_TRUE(window->closed());
    EXPECT_FALSE(core::AnimateManager::isHeld(clip.get()));
    // The other animation is still running and its callback has not fired, so it was neither
    // stopped nor rushed to its end.
    EXPECT_TRUE(running->running());
    EXPECT_FALSE(otherDone);
    // Taken out by hand because its callback refers to a local of this test, which must not be
    // reached after the test returns.
    core::AnimateManager::remove(running.get(), true);
}

}  // namespace
