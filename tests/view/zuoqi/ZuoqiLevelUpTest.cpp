// The mount level-up: the mount it shows (the first without a parameter),
// its effects, costs, intimacy and the animated success rate, the checks in
// order, the verdicts with the effect clip, and what closing stops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/ZuoqiModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "view/zuoqi/ZuoqiFixture.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"

namespace {

using ui::WindowManager;
using view::MDI_ZuoqiLevelUp;
using view::ZuoqiLevelUpWindow;

// Two things move in this window, the success rate and the effect clip, and time passes for them
// only through frames. The tests therefore use the mediator's flags to tell whether either is
// still running.
class ZuoqiLevelUpTest : public ZuoqiTest {
protected:
    // Without an id the window gets empty parameters, which differs from passing the number 0; the
    // first test covers both ways.
    std::shared_ptr<ZuoqiLevelUpWindow> open(std::optional<std::int32_t> id) {
        WindowManager::getWindowByClass<ZuoqiLevelUpWindow>(id ? ui::WindowParams::whole(*id)
                                                               : ui::WindowParams())
            ->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ZuoqiLevelUpWindow>();
    }
    static MDI_ZuoqiLevelUp* mediator() { return lightmvc::Context::getInjectInstance<MDI_ZuoqiLevelUp>(); }
    // Past the rate's half second.
    void settle() { frames(40); }
    // Builds what the server sends after an attempt. Pills and copper are the amounts left, not
    // the amounts spent, so the caller does the subtraction.
    msg::VossaS2CProto levelReply(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId,
                                  double rate, std::int32_t pills, std::int32_t money) const {
        msg::VossaS2CProto parts;
        parts.pets = std::vector<msg::PetS2C>{pet(id, xid, level, posId, rate)};
        msg::ItemS2C pill;
        pill.xid = 3101;
        pill.num = pills;
        parts.items = std::vector<msg::ItemS2C>{pill};
        msg::UserS2C copper;
        copper.userMoney = money;
        parts.user = copper;
        return parts;
    }
};

TEST_F(ZuoqiLevelUpTest, WithoutAParameterItShowsTheFirstMountWithItsCostsAndEffects) {
    enterWith(standardPets(), 30, 150, "[1,2]", 7);
    // A missing id and the id 0 must both fall back to the first mount in the store. Closing at
    // the end of the pass makes the second one a real opening instead of a look at the window
    // already there.
    for (const std::optional<std::int32_t> id :
         {std::optional<std::int32_t>(), std::optional<std::int32_t>(0)}) {
        const auto window = open(id);
        ASSERT_TRUE(window);
        ASSERT_TRUE(mediator()->mount());
        EXPECT_EQ(mediator()->petId(), 1);
        EXPECT_EQ(window->_fnt_name->text(), "赤兔");
        EXPECT_EQ(window->_fnt_lv->text(), "2级");
        // Level 2 gives 0.05 + 0.01 = 6%, and the preview adds one more step for 7%. The costs
        // come from the row of the present level, 2000 copper and 2 pills, not from that of the
        // next.
        EXPECT_EQ(window->_fnt_sdesc->text(), "金、火属性卡牌攻击提高6%");
        EXPECT_EQ(window->_fnt_desc_up->text(), "金、火属性卡牌攻击提高7%");
        EXPECT_EQ(window->_fnt_cost_money->text(), "2000");
        EXPECT_EQ(window->_fnt_cost_shouhundan->text(), "2");
        EXPECT_EQ(window->_fnt_own_shouhundan->text(), "7");
        // 0.3 of base 200.
        EXPECT_EQ(window->_fnt_qinmidu->text(), "60/200");
        EXPECT_EQ(window->_fnt_zhuangbeizhong->text(), "兽栏装备中");
        EXPECT_TRUE(window->getItemJiachengById(2)->visible());
        EXPECT_FALSE(window->getItemJiachengById(3)->visible());
        EXPECT_EQ(window->_mc_shengjie->currentFrame(), 1);
        // The text and the bar arrive at the rate only after the animation, so they are read once
        // it has settled. The intimacy above is drawn at once.
        settle();
        EXPECT_EQ(window->_fnt_prg_chenggonglv->text(), "30%");
        EXPECT_EQ(window->_prg_chenggonglv->currentFrame(), 30);
        window->close();
        frames(1);
    }
}

TEST_F(ZuoqiLevelUpTest, TheRateRunsInWholeStepsAndStartsAgainFromZeroWhenItFalls) {
    // 0.359 is cut to 35 and not rounded to 36, so the text keeps to whole steps.
    enterWith({pet(1, 1, 2, 1, 0.359)});
    const auto window = open(1);
    // Eight frames fall inside the half second, so the value must lie strictly between the ends.
    // Text and bar frame both follow offsetRate and may not drift apart on the way.
    frames(8);
    const int midway = mediator()->offsetRate();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 35);
    EXPECT_EQ(window->_fnt_prg_chenggonglv->text(), std::to_string(midway) + "%");
    EXPECT_EQ(window->_prg_chenggonglv->currentFrame(), midway);
    settle();
    EXPECT_EQ(window->_fnt_prg_chenggonglv->text(), "35%");
    EXPECT_FALSE(mediator()->rateTweening());

    // Up from 35 to 60 goes on from 35; down to 10 starts at 0.
    mergePets({pet(1, 1, 2, 1, 0.6)});
    frames(1);
    // One frame after the change tells where the run began: a restart from 0 could not have
    // reached 35 yet.
    EXPECT_GE(mediator()->offsetRate(), 35);
    settle();
    EXPECT_EQ(mediator()->offsetRate(), 60);
    mergePets({pet(1, 1, 2, 1, 0.1)});
    frames(1);
    // Running down from 60 would still be far above 10 after a single frame, so a value of at most
    // 10 shows that the run began again at 0.
    EXPECT_LE(mediator()->offsetRate(), 10);
    settle();
    EXPECT_EQ(window->_fnt_prg_chenggonglv->text(), "10%");
    mergePets({pet(1, 1, 2, 1, 0)});
    settle();
    EXPECT_EQ(window->_prg_chenggonglv->currentFrame(), 1) << "the first frame for 0";
}

TEST_F(ZuoqiLevelUpTest, WireRatesOutOfRangeCountAsTheirBound) {
    struct Case {
        double rate;
        int percent;
        const char* intimacy;
    };
    // 0.456 gives 45.6, cut to 45, and 91.2 of 200, shown as 91. NaN makes every ordering
    // comparison false, so a plain clamp may let it through, and turning it into an int is
    // undefined. Infinity counts as 0 and not as 100, unlike the finite 1.5.
    for (const Case& c : std::vector<Case>{{0.456, 45, "91/200"},
                                           {-0.5, 0, "0/200"},
                                           {1.5, 100, "200/200"},
                                           {std::numeric_limits<double>::quiet_NaN(), 0, "0/200"},
                                           {std::numeric_limits<double>::infinity(), 0, "0/200"}}) {
        EXPECT_EQ(MDI_ZuoqiLevelUp::ratePercent(c.rate), c.percent) << c.rate;
        EXPECT_EQ(MDI_ZuoqiLevelUp::intimacyText(c.rate, 200), c.intimacy) << c.rate;
    }
    // A base of 0 has no meaningful share to show, so the text is empty rather than 0/0.
    EXPECT_EQ(MDI_ZuoqiLevelUp::intimacyText(0.5, 0), "");
}

TEST_F(ZuoqiLevelUpTest, TheButtonChecksTheTopThenThePillsThenTheCopper) {
    struct Case {
        const char* what;
        std::int32_t level, pills, money;
        std::vector<std::string> floats;
    };
    // Level 2 asks for 2 pills and 2000 copper. Where several checks would fail, the first one
    // speaks alone: level 10 with nothing in hand names the top level, and 1 pill with 1999 copper
    // names the pills. Exactly 2 and 2000 pass, so the limits are inclusive.
    for (const Case& c :
         std::vector<Case>{{"the top level", 10, 0, 0, {"已经升至最高等级"}},
                           {"pills and copper short: the pills", 2, 1, 1999, {"兽魂丹数量不足"}},
                           {"copper short", 2, 2, 1999, {"铜币不足"}},
                           {"both enough", 2, 2, 2000, {}}}) {
        SCOPED_TRACE(c.what);
        // The reset comes at the start of the pass because gtest has already run SetUp once. The
        // last case is then left standing for gtest's own TearDown.
        TearDown();
        SetUp();
        enterWith({pet(1, 1, c.level, 1, 0.3)}, 30, 150, "[1,2]", c.pills, c.money);
        const auto window = open(1);
        if (c.level == 10) {
            EXPECT_EQ(window->_fnt_desc_up->text(), "超过最大等级");
        }
        tap(*window->_btn_shengjie);
        EXPECT_EQ(floats(), c.floats);
        EXPECT_EQ(sent().size(), c.floats.empty() ? 1u : 0u);
    }
}

TEST_F(ZuoqiLevelUpTest, AFailureFloatsAndRedrawsASuccessAlsoPlaysTheEffect) {
    // The stock covers two attempts at level 2: 4 pills and 5000 copper, then 2 and 3000 after the
    // first, then 0 and 1000 after the second.
    enterWith({pet(1, 1, 2, 1, 0.3)}, 30, 150, "[1,2]", 4, 5000);
    const auto window = open(1);
    settle();
    tap(*window->_btn_shengjie);
    ASSERT_EQ(sent(), std::vector<std::string>{"PetLevelUpHandler"});
    EXPECT_EQ(exchanges->request(0).pet->petId.value(), 1);
    // A failed attempt still costs its pills and copper and raises the rate, here from 0.3 to 0.4,
    // which is 80 of the base 200. The window has to redraw on this code too, not just on success.
    reply(0, models::ZuoqiModel::LevelUpCode_Failed, levelReply(1, 1, 2, 1, 0.4, 2, 3000));
    EXPECT_EQ(floats(), std::vector<std::string>{"坐骑升级失败"});
    EXPECT_FALSE(mediator()->effectPlaying());
    EXPECT_EQ(window->_fnt_own_shouhundan->text(), "2");
    EXPECT_EQ(window->_fnt_qinmidu->text(), "80/200");
    settle();
    EXPECT_EQ(window->_fnt_prg_chenggonglv->text(), "40%");

    tap(*window->_btn_shengjie);
    reply(1, models::ZuoqiModel::LevelUpCode_Success, levelReply(1, 1, 3, 1, 0.1, 0, 1000));
    EXPECT_EQ(floats().back(), "坐骑升级成功");
    EXPECT_EQ(window->_fnt_lv->text(), "3级");
    EXPECT_EQ(window->_fnt_cost_money->text(), "3000");
    ASSERT_TRUE(mediator()->effectPlaying());
    // Frame 1 + int(elapsed x 30 / 1000), on to the last, then back to the first.
    const int total = window->_mc_shengjie->totalFrames();
    // The clip needs a frame between the first and the last, or the check below could not tell
    // playing from resting.
    ASSERT_GT(total, 2);
    frames(3);
    EXPECT_GT(window->_mc_shengjie->currentFrame(), 1);
    int last = 1;
    // The highest frame is noted before time moves on, because the clip jumps back to frame 1 when
    // it ends and the last frame would be missed. The limit of 120 ends the loop even if the
    // effect never stops, and the next check then fails.
    for (int i = 0; i < 120 && mediator()->effectPlaying(); ++i) {
        last = std::max(last, window->_mc_shengjie->currentFrame());
        frames(1);
    }
    EXPECT_FALSE(mediator()->effectPlaying());
    EXPECT_EQ(last, total);
    EXPECT_EQ(window->_mc_shengjie->currentFrame(), 1);
    // The pills are spent: the check refuses the next attempt.
    tap(*window->_btn_shengjie);
    EXPECT_EQ(floats().back(), "兽魂丹数量不足");
}

TEST_F(ZuoqiLevelUpTest, NoMountDrawsNothingAndClosingStopsTheTweens) {
    enterWith({});
    auto window = open(std::nullopt);
    ASSERT_TRUE(window);
    EXPECT_FALSE(mediator()->mount());
    EXPECT_EQ(window->_fnt_name->text(), "");
    // With no mount to raise, the tap passes silently: no request and no refusal text.
    tap(*window->_btn_shengjie);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(floats().empty());
    window->close();
    frames(1);

    mergePets(standardPets());
    window = open(1);
    tap(*window->_btn_shengjie);
    // One attempt from the default 10 pills and 50000 copper leaves 8 and 48000. The success
    // starts the effect, and the new rate of 0.1 starts the rate's run, so both are under way when
    // the window closes.
    reply(0, models::ZuoqiModel::LevelUpCode_Success, levelReply(1, 1, 3, 1, 0.1, 8, 48000));
    ASSERT_TRUE(mediator()->effectPlaying());
    ASSERT_TRUE(mediator()->rateTweening());
    // Closed from its own button, mid-effect.
    tap(*window->_btn_close);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ZuoqiLevelUpWindow>());
    // These frames reach past the half second of the rate, so a tween left running would still
    // touch the closed window here.
    frames(60);
}

}  // namespace
