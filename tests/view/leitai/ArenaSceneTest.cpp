// The arena scene: its opening, the replies' redraws, the tick's countdowns
// and single chest refresh, the opponent rows and the challenge road in its
// order, and what closing leaves behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "models/LeitaiItemData.h"
#include "models/LeitaiModel.h"
#include "net/TimerModel.h"
#include "runtime/ListenerKey.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/TouxiangButton.h"
#include "view/leitai/ArenaFixture.h"
#include "view/leitai/Item_Leitai_LeitaiScene.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/Material_LeitaiScene.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using WM = ui::WindowManager;

// In milliseconds, like the server clock and the times in a record.
constexpr double kMinute = 60 * 1000;
constexpr double kHour = 60 * kMinute;

// The ranks come out of order (110, 50, 90, 70, 100), so the rows are right only if they get
// sorted. The card strings cover six cards for five places, an id without a row, an empty object
// and text that is not JSON.
std::vector<msg::LeitaipersionS2C> fiveOpponents() {
    return {arenaOpponent(20005, 110, R"({"1":101,"2":102,"3":201})"),
            arenaOpponent(20001, 50, R"({"1":101,"2":102,"3":201,"4":202,"5":301,"6":101})"),
            arenaOpponent(20003, 90, R"({"2":999,"4":102})"), arenaOpponent(20002, 70, "{}"),
            arenaOpponent(20004, 100, "not json")};
}

class ArenaSceneTest : public ArenaTest {
protected:
    // The arena open with its first reply answered: rank 120, the record given.
    std::shared_ptr<view::Wnd_LeitaiScene> arenaWith(const msg::LeitaiS2C& record) {
        auto scene = openArena();
        // ASSERT cannot be used in a function that returns a value, so a failed opening is
        // reported here and null returned. Callers assert on the result before going on.
        EXPECT_TRUE(scene);
        if (!scene) return nullptr;
        answerLast(record, fiveOpponents());
        return scene;
    }
    // The index is the place after sorting by rank: index 1 is opponent 20002 at rank 70, although
    // it comes fourth in fiveOpponents.
    std::shared_ptr<view::Item_Leitai_LeitaiScene> row(const view::Wnd_LeitaiScene& scene, int index) {
        return std::dynamic_pointer_cast<view::Item_Leitai_LeitaiScene>(
            scene.scroller()->getRealyItemByIndex(index));
    }
    std::shared_ptr<ui::JinggaoWindow> dialog() {
        return WM::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    }
    // The challenges sent: opponent, rank and cash flag.
    std::vector<std::vector<std::int32_t>> challenges() const {
        std::vector<std::vector<std::int32_t>> out;
        for (std::size_t i = 0; i < exchanges->size(); ++i) {
            const auto r = exchanges->request(i);
            // The name must match what is sent, spelling included. If it did not, this list would
            // stay empty and the checks that no challenge went out would pass for nothing.
            if (r.req == "ChallengeLeitaiHanlder")
                out.push_back({r.leitai->userId.value(), r.leitai->rank.value(), r.leitai->useCash.value()});
        }
        return out;
    }
};

// Both passes share one session: only the first enters the game, and the jump away at the end of
// the loop lets the second open the arena anew. Requests are therefore counted from the number
// before the opening.
TEST_F(ArenaSceneTest, OpeningWritesTheFlagCostShowsTheRankingsByItsSwitchAndAsksForTheArena) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        xmldata::XMLDataManager::parseXml(
            xmldata::test::FixtureTable(
                {{{"id", "16"}, {"name", "Switch_Paihangbang"}, {"status", on ? "1" : "0"}}}),
            "gongneng_kaiguan");
        // The reset comes after the new table and before the opening, so the arena meets the
        // switch in the state this pass wants.
        util::SwitchManager::reset();
        if (on) enter();
        const std::size_t before = exchanges->size();
        auto scene = openArena();
        ASSERT_TRUE(scene);
        const auto& art = *scene->art();
        // No reply has been given yet, so the opening itself must write the cost, and the claim
        // button stays hidden until a record brings its status.
        EXPECT_EQ(art._fnt_tiaozhancishu->text(), "1");
        EXPECT_EQ(art._btn_paihangbang->visible(), on);
        EXPECT_TRUE(art._btn_shengwang->visible());
        EXPECT_FALSE(art._btn_lingqu->visible());
        ASSERT_EQ(exchanges->size(), before + 1);
        EXPECT_EQ(sent().back(), "GetLeitaiHandler");
        // Before the reply nothing counts down.
        clockAt(kArenaNow + 5000);
        // The clock is five seconds on but there is still no record, so no chest can be due and no
        // refresh may go out.
        frames(40);
        EXPECT_EQ(exchanges->size(), before + 1);
        jump("Label_DongfuScene");
        frames(30);
    }
}

TEST_F(ArenaSceneTest, TheArenaReplyRedrawsRankRowsChestButtonsAndCountdowns) {
    enter();
    // The chest is 1 h 2 s away and reads 01:00:02. The cooldown is 3 h 5 min 0.5 s away and,
    // being above an hour, reads as hours and minutes: 03:05.
    auto scene =
        arenaWith(arenaRecord(120, 0, kArenaNow + kHour + 2000, kArenaNow + 3 * kHour + 5 * kMinute + 500));
    ASSERT_TRUE(scene);
    const auto& art = *scene->art();
    EXPECT_EQ(art._fnt_paiming->text(), "120");
    // Status 0 shows the claim button and hides the view button; the reply with status 1 further
    // down swaps them.
    EXPECT_TRUE(art._btn_lingqu->visible());
    EXPECT_FALSE(art._btn_chakan->visible());
    EXPECT_EQ(art._fnt_time->text(), "01:00:02");
    EXPECT_TRUE(art._fnt_tiaozhantime->visible());
    EXPECT_TRUE(art._fnt_tiaozhanlengque->visible());
    EXPECT_EQ(art._fnt_tiaozhantime->text(), "03:05");

    // The rows by rank: name plain, "排名" with the rank, the first five cards,
    // a card without its row and the surplus places empty.
    ASSERT_EQ(scene->scroller()->getItemLength(), 5);
    const std::vector<std::int32_t> ranks{50, 70, 90, 100, 110};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row(*scene, i)->itemData()->rank(), ranks[static_cast<std::size_t>(i)]);
    const auto top = row(*scene, 0);
    EXPECT_EQ(top->nameText()->text(), "<b>对手20001</b>");
    EXPECT_EQ(top->rankText()->text(), "第50名");
    EXPECT_EQ(top->levelText()->text(), "25");
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(std::dynamic_pointer_cast<view::TouxiangButton>(top->portrait(i)->child())) << i;
    const auto three = row(*scene, 4);
    EXPECT_EQ(three->itemData()->userId(), 20005);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(three->portrait(i)->child() != nullptr, i < 3) << i;
    // Portraits follow the order of the entries, not their keys. This opponent has 999 under key 2
    // and 102 under key 4: the first entry has no card row and leaves place 0 empty, the second
    // fills place 1.
    const auto missing = row(*scene, 2);
    EXPECT_FALSE(missing->portrait(0)->child());
    EXPECT_TRUE(missing->portrait(1)->child());
    EXPECT_FALSE(row(*scene, 3)->portrait(0)->child());

    // Minutes and seconds below an hour; hidden once passed; a past chest reads zero.
    clockAt(kArenaNow + 3 * kHour + 5 * kMinute + 500 - (59 * kMinute + 7000));
    // Calling the tick directly ties the result to the clock just set and not to the moment a
    // frame brings one. 59 min 7 s are left, which reads 59:07.
    scene->onSecond();
    EXPECT_EQ(art._fnt_tiaozhantime->text(), "59:07");
    clockAt(kArenaNow + 3 * kHour + 5 * kMinute + 501);
    // The clock is now one millisecond past the end of the cooldown, enough to hide both of its
    // fields.
    scene->onSecond();
    EXPECT_FALSE(art._fnt_tiaozhantime->visible());
    EXPECT_FALSE(art._fnt_tiaozhanlengque->visible());
    EXPECT_EQ(art._fnt_time->text(), "00:00:00");

    // The refresh's reply sets the buttons only.
    answerLast(arenaRecord(99, 1, kArenaNow + 5 * kHour, 0));
    // The ticks above found the chest time long past and sent this refresh. Its reply carries rank
    // 99, yet the rank shown stays 120.
    EXPECT_EQ(sent().back(), "RefreshBoxLeitaiHandler");
    EXPECT_FALSE(art._btn_lingqu->visible());
    EXPECT_TRUE(art._btn_chakan->visible());
    EXPECT_EQ(art._fnt_paiming->text(), "120");
}

// The limit is strict. With the chest due at +1000, a clock at +1010 is exactly 10 ms past and
// asks nothing, while +1011 is 11 ms past and asks. From then on refreshRequested holds back
// further requests for this opening.
TEST_F(ArenaSceneTest, AnOpeningAsksForTheDueChestOnceWhenMoreThanTenMillisecondsPast) {
    enter();
    auto scene = arenaWith(arenaRecord(120, 1, kArenaNow + 1000, 0));
    ASSERT_TRUE(scene);
    const auto refreshes = [&] {
        // sent() builds a new vector on each call, so the result is kept: begin and end taken from
        // two calls would belong to different vectors.
        const auto names = sent();
        return std::count(names.begin(), names.end(), "RefreshBoxLeitaiHandler");
    };
    clockAt(kArenaNow + 1010);
    scene->onSecond();
    EXPECT_EQ(refreshes(), 0);
    clockAt(kArenaNow + 1011);
    scene->onSecond();
    EXPECT_TRUE(scene->refreshRequested());
    EXPECT_EQ(refreshes(), 1);
    // A second expiry in the same opening asks nothing; the ticks come from the clock.
    answerLast(arenaRecord(120, 0, kArenaNow + 3000, 0));
    clockAt(kArenaNow + 2000);
    frames(100);
    EXPECT_EQ(refreshes(), 1);
    // The next opening asks again.
    jump("Label_DongfuScene");
    frames(30);
    // The time is taken from the clock because this test has moved it away from kArenaNow. The
    // chest is already a second overdue when the record arrives, so the refresh goes out without
    // another clockAt.
    auto again = arenaWith(arenaRecord(120, 1, clock->serverTime() - 1000, 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(refreshes(), 2);
}

TEST_F(ArenaSceneTest, TheChallengeRoadConfirmsTheCooldownCostThenChecksFlagsAndCash) {
    struct Case {
        const char* name;
        double coolLeftMs;
        const char* unit;
        std::int32_t flags, cash;
        const char* confirmText;  // nullptr: no cooldown dialog
        bool flagOffer, recharge;
        std::int32_t useCash;  // -1: nothing sent
    };
    // The cost is the seconds left divided by the unit, rounded up: 61 s at 60 cost 2, 60 s cost
    // 1. Unit 0 acts like 1, so 61 s cost 61. With 999 ms left there is no dialog and the cash
    // flag is 0. In the last case 1e12 s make over 16 billion, more than 32 bits hold, and this
    // must still count as more than the 2 billion cash.
    const Case cases[] = {
        {"999 ms", 999, "60", 3, 100, nullptr, false, false, 0},
        {"61 s", 61000, "60", 3, 100, "花费2元宝清除冷却", false, false, 1},
        {"60 s", 60000.5, "60", 3, 100, "花费1元宝清除冷却", false, false, 1},
        {"unit 0", 61000, "0", 3, 100, "花费61元宝清除冷却", false, false, 1},
        {"flags short after the cost", 61000, "60", 0, 100, "花费2元宝清除冷却", true, false, -1},
        {"cash short", 61000, "60", 3, 1, "花费2元宝清除冷却", false, true, -1},
        {"far end", 1e15, "60", 3, 2000000000, "", false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once, so a pass starts by tearing down. The new
        // exchanges then make challenges() cover this case alone.
        TearDown();
        SetUp();
        setConstant("fight_time_unit", c.unit);
        enter(c.flags, c.cash);
        auto scene = arenaWith(arenaRecord(120, 1, kArenaNow + kHour, kArenaNow + c.coolLeftMs));
        ASSERT_TRUE(scene);
        const auto target = row(*scene, 1);
        ASSERT_TRUE(target);
        tap(*target->tiaozhanButton()->container());
        // The last click is compared, not the whole list, because guideClicks keeps growing from
        // case to case.
        EXPECT_EQ(guideClicks.back(), "btn_tiaozhan");
        if (c.confirmText) {
            auto confirm = dialog();
            ASSERT_TRUE(confirm);
            // An empty text means the dialog is expected but its wording is not compared; null,
            // tested above, means no dialog is expected.
            if (*c.confirmText) {
                EXPECT_EQ(confirm->descField()->text(), c.confirmText);
            }
            // So far the cost has only been offered, and nothing may be sent before OK.
            EXPECT_TRUE(challenges().empty());
            tap(*confirm->_btn_queding->container());
        }
        // Flags are checked after the cost is accepted, so the offer is a second dialog. Only one
        // case gets here, which is why qizhiOpened can be compared with 1 although it is not reset
        // between cases.
        if (c.flagOffer) {
            auto offer = dialog();
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->descField()->text(), "战旗不足，去购买？");
            tap(*offer->_btn_queding->container());
            EXPECT_EQ(qizhiOpened, 1);
        }
        EXPECT_EQ(WM::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>() != nullptr, c.recharge);
        if (c.useCash < 0) {
            EXPECT_TRUE(challenges().empty());
        } else {
            EXPECT_EQ(challenges(), (std::vector<std::vector<std::int32_t>>{{20002, 70, c.useCash}}));
            ASSERT_TRUE(arena->cacheBoxXml);
            // The cached band belongs to the opponent's rank: 70 lies past 50 and within 100. The
            // player's own rank 120 would give band 200.
            EXPECT_EQ(arena->cacheBoxXml->id, 100);
        }
    }
}

TEST_F(ArenaSceneTest, TheRoadGoesOnWithTheTappedOpponentAndNotAtAllOnceTheArenaHasClosed) {
    enter();
    auto scene = arenaWith(arenaRecord(120, 1, kArenaNow + kHour, kArenaNow + 61000));
    ASSERT_TRUE(scene);
    tap(*row(*scene, 0)->tiaozhanButton()->container());
    // The list is refilled meanwhile: the dialog keeps the opponent of the tap.
    arena->requestLeitaiInfo();
    answerLast(arenaRecord(120, 1, kArenaNow + kHour, kArenaNow + 61000), {{arenaOpponent(7, 3, "{}")}});
    ASSERT_TRUE(dialog());
    tap(*dialog()->_btn_queding->container());
    // Row 0 now holds opponent 7, but the challenge still goes to 20001 at rank 50. The final 1 is
    // the cash flag, set because the 61 s of cooldown were paid off.
    EXPECT_EQ(challenges(), (std::vector<std::vector<std::int32_t>>{{20001, 50, 1}}));

    tap(*row(*scene, 0)->tiaozhanButton()->container());
    auto pending = dialog();
    ASSERT_TRUE(pending);
    // The arena closes under the open dialog: its OK goes nowhere.
    scene->closeWindow();
    frames(1);
    // The dialog outlives the arena, so its OK can still be tapped and its callback has to cope
    // with a closed scene.
    ASSERT_EQ(dialog(), pending);
    tap(*pending->_btn_queding->container());
    // The one challenge is from the first half of the test; the second OK has added none.
    EXPECT_EQ(challenges().size(), 1u);
}

TEST_F(ArenaSceneTest, AClaimOpensTheChestOfTheLastRankTheReplyLeftAndTheButtonsReachTheirWindows) {
    enter(3, 100, 5);
    auto scene = arenaWith(arenaRecord(120, 0, kArenaNow + kHour, 0, 30));
    ASSERT_TRUE(scene);
    const auto& art = *scene->art();
    tap(*art._btn_lingqu->container());
    EXPECT_EQ(sent().back(), "GetBoxLeitaiHandler");
    // This reply moves the last rank from 30 to 400. A chest picked by the rank known before the
    // claim would be band 50 and not 500.
    answerLast(arenaRecord(120, 1, kArenaNow + kHour, 0, 400));
    EXPECT_TRUE(art._btn_chakan->visible());
    auto chest = WM::getCurrentOpenedWindowByClass<view::BaoxiangWindow>();
    ASSERT_TRUE(chest);
    const auto* band = chest->_params.as<std::shared_ptr<const xmldata::Node_rank>>();
    // The parameter is a pointer to a stored shared pointer, so both levels are checked before the
    // band is read.
    ASSERT_TRUE(band && *band);
    EXPECT_EQ((*band)->id, 500);
    EXPECT_EQ(chest->rankText()->text(), "400");
    chest->close();
    frames(5);

    // This button can be tapped because the claim's reply brought status 1 and showed it.
    tap(*art._btn_chakan->container());
    EXPECT_EQ(guideClicks.back(), "btn_dianjichakan");
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<view::LeitaiWindow>());
    EXPECT_EQ(scene->getLeitaiBoxBtn(), art._btn_chakan);
}

TEST_F(ArenaSceneTest, ClosingDropsTheListenersTheTickAndTheList) {
    enter();
    // Holding this pointer keeps the scene object alive past its closing, so the checks below read
    // its state and not a destroyed object.
    auto scene = arenaWith(arenaRecord(120, 1, kArenaNow + kHour, 0));
    ASSERT_TRUE(scene);
    const auto tick = rt::ListenerKey::of(scene.get(), &view::Wnd_LeitaiScene::onSecond);
    // The tick is first seen to be registered; without this, finding it gone later would prove
    // nothing.
    EXPECT_TRUE(clock->secondTimer_SN.has(tick));
    jump("Label_DongfuScene");
    frames(30);
    EXPECT_FALSE(view::Wnd_LeitaiScene::isOpen());
    EXPECT_FALSE(scene->scroller());
    EXPECT_FALSE(clock->secondTimer_SN.has(tick));
    // Later replies and ticks find nothing of it.
    const std::size_t before = exchanges->size();
    arena->requestLeitaiInfo();
    // An overdue chest would make an open arena ask for a refresh. The one extra request counted
    // below is that of requestLeitaiInfo itself.
    answerLast(arenaRecord(120, 0, kArenaNow - 1000, 0), fiveOpponents());
    clockAt(kArenaNow + 5000);
    frames(40);
    EXPECT_EQ(exchanges->size(), before + 1);
}

}  // namespace
