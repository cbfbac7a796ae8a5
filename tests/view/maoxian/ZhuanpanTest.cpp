// The adventure reward wheel: the spin onto the outcome's segment, the
// counters, the hide or the chest with its reward window, the events the
// stage window and the level guide hear, and what cancels pending steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreViewEvent.h"
#include "gamevo/MaoxianVO.h"
#include "lightmvc/Context.h"
#include "models/MaoxianModel.h"
#include "models/RewardsPackData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/ArtError.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "ui/support/GoldenImage.h"
#include "view/common/CommonRewardWindow.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/maoxian/Zhuanpan.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using view::Zhuanpan;

// Turns seconds into frames for the waits below; the timings in the tests hold only at this rate.
constexpr int kFps = 30;

// Runs a wheel on its own art, without the stage window, and drives it by counting frames.
// Dispatched events land in one list in their order, so a test can check both what was announced
// and when. The single table row gives a base of 10 exp and 100 money, and each extra reward has
// its own value, so a mixed-up column shows in the numbers.
class ZhuanpanTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        xmldata::XmlTableSource source(
            "<root><node id=\"101\" tag=\"1\" step=\"3\" cost_yongqi=\"2\" reward_base_exp=\"10\" "
            "reward_base_money=\"100\" reward_exp=\"5\" reward_money=\"500\" drop_cash=\"7\" "
            "drop_card=\"301\" "
            "drop_item=\"1001\"/></root>");
        xmldata::XMLDataManager::parseXml(source, "copy_maoxian");
        lightmvc::Context::getInsance().modelMap().map<models::MaoxianModel>();
        enterGame();
        // The outcome records made below carry no stage id; the model holds 101, the row whose
        // rewards the tests expect.
        lightmvc::Context::getInjectInstance<models::MaoxianModel>()->cacheXiaoguanId = 101;
        auto& views = lightmvc::Context::getInsance().viewDispatcher();
        // Listens to just the three event types the tests compare. HideZhuanpan is the one that
        // appears in the expected lists as "showzhuangpan".
        for (const auto* type : {&core::CoreViewEvent::RefreshWindow, &core::CoreViewEvent::HideZhuanpan,
                                 &core::CoreViewEvent::ZhuanpanJiangli})
            views.addEventListener(*type, [this](rt::Event& e) {
                // The cast is unchecked, so a type added to the list above must also be dispatched
                // as a CoreViewEvent.
                auto& event = static_cast<core::CoreViewEvent&>(e);
                std::string name = event.type();
                // The suffix is added only when the refresh names the stage window, so a refresh
                // aimed at another window would fail the comparison.
                if (event.windowType && *event.windowType == typeid(view::Maoxian2Window)) name += " stage";
                events.push_back(name);
            });
        art = rt::ClipLibrary::create("WindowMaoxian2");
        wheel = std::make_unique<Zhuanpan>(ui::artChild<rt::MovieClip>(*art, "mc_zhuanpan"));
        wheel->onSpinEnd = [this] { ++spinEnds; };
    }
    // The wheel goes before the art because it works on a clip inside it, and both go before the
    // base fixture takes down the game.
    void TearDown() override {
        wheel.reset();
        art.reset();
        MainShellTest::TearDown();
    }

    // Type 4 is the chest, and only there does boxType matter. An itemXid of 0 leaves the choice
    // of item to the table row.
    static std::shared_ptr<gamevo::MaoxianVO> outcome(std::int32_t jiangliType, std::int32_t boxType = 0,
                                                      std::int32_t itemXid = 0) {
        auto record = std::make_shared<gamevo::MaoxianVO>();
        record->setTag(1);
        record->setJiangliType(jiangliType);
        record->setBoxType(boxType);
        record->setItemXid(itemXid);
        return record;
    }
    // The cast drops a part frame and the added one makes up for it, so the wait never falls
    // short: 1.25 s is 37.5 frames and runs 38.
    void seconds(double s) { frames(static_cast<int>(s * kFps) + 1); }
    static std::shared_ptr<view::CommonRewardWindow> rewardWindow() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    }

    std::shared_ptr<rt::MovieClip> art;
    std::unique_ptr<Zhuanpan> wheel;
    std::vector<std::string> events;
    int spinEnds = 0;
};

// The range includes -180 and excludes 180, so a half turn has one form. Whole turns drop out:
// 3870 is ten turns plus 270, which becomes -90.
TEST_F(ZhuanpanTest, RotationIsNormalisedIntoTheHalfOpenRange) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 0},       {270, -90},  {90, 90},   {180, -180}, {3780, -180},
        {-180, -180}, {540, -180}, {-90, -90}, {3690, 90},  {3870, -90}};
    for (const auto& [angle, shown] : cases) EXPECT_DOUBLE_EQ(Zhuanpan::normalise(angle), shown) << angle;
}

TEST_F(ZhuanpanTest, SpinsOntoTheSegmentCountsUpAndHidesOrOpensTheChest) {
    struct Case {
        std::int32_t jiangliType;
        double rotation;
        std::int32_t exp;
        std::int32_t money;
        bool chest;
    };
    // The counters end on the base plus the extra: type 2 gives 10 + 5 = 15 exp, type 3 gives 100
    // + 500 = 600 money. The chest leaves both at the base, since its content goes to the reward
    // window.
    const std::vector<Case> cases = {
        {1, 0, 10, 100, false},
        {2, -90, 15, 100, false},
        {3, 90, 10, 600, false},
        {4, -180, 10, 100, true},
        // No segment: the disc stops at 0 and the wheel hides as for the base reward.
        {9, 0, 10, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jiangliType);
        // The same wheel runs through the cases without a new SetUp, so the records of the last
        // spin must be emptied by hand.
        events.clear();
        spinEnds = 0;
        wheel->showMovie(outcome(c.jiangliType, 3));
        EXPECT_TRUE(wheel->shown());
        EXPECT_EQ(wheel->exp(), 10);
        EXPECT_EQ(wheel->money(), 100);
        EXPECT_TRUE(wheel->spark(1)->visible());
        EXPECT_FALSE(wheel->stopEffect()->visible());
        seconds(1);
        // After 31 frames the disc must be on its way and the end callback must not have come yet.
        EXPECT_NE(wheel->angle(), 0);
        EXPECT_EQ(spinEnds, 0);
        seconds(1.25);  // 2.2 s: the spin has ended
        EXPECT_EQ(spinEnds, 1);
        EXPECT_DOUBLE_EQ(wheel->discRotation(), c.rotation);
        EXPECT_FALSE(wheel->spark(2)->visible());
        EXPECT_TRUE(wheel->stopEffect()->visible());
        EXPECT_TRUE(wheel->shown());
        // The end of the spin alone announces nothing; the events wait until the wheel gives way.
        EXPECT_TRUE(events.empty());
        seconds(1);  // counters done; a chest opens now
        EXPECT_EQ(wheel->exp(), c.exp);
        EXPECT_EQ(wheel->money(), c.money);
        if (c.chest) {
            EXPECT_FALSE(wheel->shown());
            auto window = rewardWindow();
            ASSERT_TRUE(window);
            // The refresh comes before the reward window's own event; the
            // level guide's "done" waits for the window's dismissal.
            EXPECT_EQ(events, (std::vector<std::string>{"refreshWindow stage", "zhuanpanJiangli"}));
            // The callback is taken out of the window's parameters and called directly, in place
            // of a player's dismissal.
            const auto* callBack =
                window->_params.get<view::CommonRewardWindow::CallBack>(view::CommonRewardWindow::CALLBACK);
            ASSERT_TRUE(callBack);
            (*callBack)({});
            EXPECT_EQ(events.back(), "showzhuangpan");
            window->close();
        } else {
            // About 3.3 s have passed and the hide is still waiting, since it comes 2 s after the
            // spin. The next second takes the clock to about 4.4 s, past it.
            EXPECT_TRUE(wheel->shown());
            seconds(1);
            EXPECT_FALSE(wheel->shown());
            EXPECT_EQ(events, (std::vector<std::string>{"refreshWindow stage", "showzhuangpan"}));
            EXPECT_FALSE(rewardWindow());
        }
        // Waits well beyond the pending steps to show that neither a leftover timer nor closing
        // the window announces the end a second time.
        seconds(3);
        EXPECT_EQ(std::count(events.begin(), events.end(), "showzhuangpan"), 1);
    }
}

// Kind 1 takes drop_cash, kind 2 drop_card and kind 3 one piece of an item. For an item, a nonzero
// id from the outcome wins over the table: 2002 replaces 1001, while 0 falls back to it.
TEST_F(ZhuanpanTest, ChestBundleByKind) {
    const auto row = xmldata::XMLDataManager::getCopy_maoxianById(101);
    ASSERT_TRUE(row);
    const auto cash = Zhuanpan::chestOf(*row, 1, 0);
    EXPECT_EQ(cash->bouns_cash, 7);
    EXPECT_TRUE(cash->itemPairs().empty());
    const auto card = Zhuanpan::chestOf(*row, 2, 0);
    EXPECT_EQ(card->bouns_kapai_id, 301);
    // The card is carried by its id alone; the count stays 0.
    EXPECT_EQ(card->bouns_kapai_num, 0);
    using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(Zhuanpan::chestOf(*row, 3, 0)->itemPairs(), (Pairs{{1001, 1}}));
    EXPECT_EQ(Zhuanpan::chestOf(*row, 3, 2002)->itemPairs(), (Pairs{{2002, 1}}));
}

// At 2.3 s the spin has ended but the chest has not opened, so the wheel is destroyed with a step
// still waiting. Neither the window nor the refresh may follow.
TEST_F(ZhuanpanTest, DestructionCancelsThePendingChest) {
    wheel->showMovie(outcome(4, 1));
    seconds(2.3);
    wheel->destory();
    seconds(3);
    EXPECT_FALSE(rewardWindow());
    EXPECT_TRUE(events.empty());
}

TEST_F(ZhuanpanTest, ASecondSpinCancelsTheFirstOnesPendingHide) {
    wheel->showMovie(outcome(1));
    seconds(2.3);  // the first spin's hide waits 2 s
    wheel->showMovie(outcome(4, 2));
    seconds(2.3);  // the old hide would have fallen here
    EXPECT_TRUE(wheel->shown());
    EXPECT_TRUE(events.empty());
    // The second spin's own chest must still open, so the restart may drop only the old steps. The
    // end is not announced, because nobody has dismissed the window.
    seconds(1);
    EXPECT_TRUE(rewardWindow());
    EXPECT_EQ(std::count(events.begin(), events.end(), "showzhuangpan"), 0);
}

TEST_F(ZhuanpanTest, LooksAsDrawnWhenStopped) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    // The other tests never put the art on the stage; here it must be there to be drawn.
    runtime->stage().addChild(art);
    wheel->showMovie(outcome(2));
    // The picture needs a quiet moment: after the counters have finished at about 3.3 s and before
    // the hide at a little over 4 s.
    seconds(3.3);  // stopped on extra exp, the counters done
    EXPECT_MATCHES_GOLDEN(*renderer, "wheel_stopped");
}

}  // namespace
