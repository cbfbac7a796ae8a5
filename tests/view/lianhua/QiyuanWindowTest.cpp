// The wishes: the card-fragment relations, the stones against the prices,
// the slots' states, the record fetched once, the fragment chooser, the
// marquee of one wish and the blink of five with their results, and what
// closing the window stops.
#include <gtest/gtest.h>

#include <set>

#include "gamevo/GameVOManager.h"
#include "gamevo/QiyuanVO.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/CardData.h"
#include "models/QiyuanData.h"
#include "models/QiyuanModel.h"
#include "models/RewardsPackData.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/lianhua/QiyuanFixture.h"
#include "view/lianhua/QiyuanItems.h"
#include "view/lianhua/QiyuanMediators.h"
#include "view/lianhua/QiyuanWindows.h"

namespace {

using models::QiyuanData;
using models::QiyuanModel;
using ui::WindowManager;
using view::ChooseQiyuanKapaiWindow;
using view::CommonRewardWindow;
using view::MDI_Qiyuan;
using view::QiyuanWindow;

// Drives the wish window through its mediator and fake server replies. Time passes in frames, so
// the animation checks below depend on how many frames each helper runs.
class QiyuanWindowTest : public QiyuanTest {
protected:
    std::shared_ptr<QiyuanWindow> open() {
        WindowManager::getWindowByClass<QiyuanWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<QiyuanWindow>();
    }
    // The window opened and its record answered with those slots.
    // Once the record is filled the window reads the store and sends nothing.
    std::shared_ptr<QiyuanWindow> openWith(const std::string& stats) {
        // The count before opening shows whether the window asked for its record. When the store
        // is already filled no request is added, nothing is answered and the given slots go
        // unused, so a later round in a loop keeps the slots of the first.
        const std::size_t before = exchanges->size();
        auto window = open();
        if (exchanges->size() > before) {
            msg::VossaS2CProto parts;
            parts.qiyuan = record(stats);
            reply(exchanges->size() - 1, 1, parts);
        }
        return window;
    }
    // Merges the stone's record with an absolute count; negative values are allowed, which the
    // price test uses.
    void setStones(std::int32_t count) {
        msg::VossaS2CProto parts;
        msg::ItemS2C stone;
        stone.xid = 1006;
        stone.num = count;
        parts.items.emplace().push_back(stone);
        merge(parts);
    }
    static MDI_Qiyuan* mediator() { return lightmvc::Context::getInjectInstance<MDI_Qiyuan>(); }
    // Gives the slots whose light is on as ids from 1, although the slots are stored from 0: index
    // 2 becomes slot 3. The window must be open, since the mediator is used without a check.
    static std::set<int> lit() {
        std::set<int> on;
        for (int i = 0; i < MDI_Qiyuan::QiYuanNum; ++i)
            if (mediator()->slots()[static_cast<std::size_t>(i)].lightShown()) on.insert(i + 1);
        return on;
    }
    // Answers the newest request, so the wish must be the last thing sent. The slots are left out
    // of the record and stay as they were.
    void wishReply(const std::string& posids, const std::string& suipians) {
        msg::VossaS2CProto parts;
        parts.qiyuan = record(std::nullopt, posids, suipians);
        reply(exchanges->size() - 1, 1, parts);
    }
    // Null covers three cases alike: no reward window, a parameter of another type, and an empty
    // pack.
    static std::shared_ptr<models::RewardsPackData> shownRewards() {
        const auto window = WindowManager::getCurrentOpenedWindowByClass<CommonRewardWindow>();
        if (!window) return nullptr;
        const auto* pack = window->_params.as<std::shared_ptr<models::RewardsPackData>>();
        return pack ? *pack : nullptr;
    }
};

// Fragment 3201 names card 101, and following the promote ids from there gives 102 and 103 the
// same fragment. The way back always leads to the card named by the item, not to a later form.
TEST_F(QiyuanWindowTest, RelationsFollowEachFragmentAlongItsEvolutionsOnce) {
    enterWith();
    struct Case {
        int kapai;
        int fragment;
    };
    // 601 has a row but no fragment, 999 has no row at all; both must come back without a
    // relation, written here as 0.
    for (const Case c : {Case{101, 3201}, Case{102, 3201}, Case{103, 3201}, Case{201, 3202}, Case{202, 3202},
                         Case{601, 0}, Case{999, 0}}) {
        const auto relation = qiyuan().getKSDataByKapaiXid(c.kapai);
        EXPECT_EQ(relation ? relation->suipianXid : 0, c.fragment) << c.kapai;
    }
    // An item maps to the card its effect names; one naming no card row makes no relation.
    ASSERT_TRUE(qiyuan().getKSDataByItemXid(3201));
    EXPECT_EQ(qiyuan().getKSDataByItemXid(3201)->kapaiXid, 101);
    EXPECT_FALSE(qiyuan().getKSDataByItemXid(3203));
    EXPECT_FALSE(qiyuan().getKSDataByItemXid(1001));
}

TEST_F(QiyuanWindowTest, ALaterFragmentOfAnEvolvedFormTakesItsCardsButNotTheFirstItemsCard) {
    // Replaces the item rows before enterWith, so the model is first used with these two. 3201
    // claims 101, 102 and 103; 3204 starts at 102 and takes over 102 and 103, leaving 101 with
    // 3201.
    parseTable("item", {{{"id", "3201"}, {"tag", "card_suipian"}, {"effect", R"({"101":30})"}},
                        {{"id", "3204"}, {"tag", "card_suipian"}, {"effect", R"({"102":10})"}}});
    enterWith();
    EXPECT_EQ(qiyuan().getKSDataByKapaiXid(101)->suipianXid, 3201);
    EXPECT_EQ(qiyuan().getKSDataByKapaiXid(102)->suipianXid, 3204);
    EXPECT_EQ(qiyuan().getKSDataByKapaiXid(103)->suipianXid, 3204);
    EXPECT_EQ(qiyuan().getKSDataByItemXid(3201)->kapaiXid, 101);
    EXPECT_EQ(qiyuan().getKSDataByItemXid(3204)->kapaiXid, 102);
}

TEST_F(QiyuanWindowTest, StonesHeldAgainstThePriceOfOneOrFiveWishes) {
    struct Case {
        std::optional<std::int32_t> stones;
        std::int32_t count;
        bool passes;
    };
    // Enters without a stone record, so the first case tests a player who has never held one. It
    // has to run first, because every later case merges a record that then stays.
    enterWith(wishCards(), 2, 100, std::nullopt);
    // One wish costs 1 stone and five cost 5, so 0 and 4 just miss the two prices. The last case
    // asks for 2 wishes and passes with 4 stones, so it is not held against the price of five.
    for (const Case c : {Case{std::nullopt, 1, false}, Case{-3, 1, false}, Case{0, 1, false},
                         Case{1, 1, true}, Case{4, 5, false}, Case{5, 5, true}, Case{4, 2, true}}) {
        if (c.stones) setStones(*c.stones);
        const auto check = qiyuan().couldQiyuan(c.count);
        EXPECT_EQ(check.success, c.passes) << c.stones.value_or(-99) << " for " << c.count;
        if (!c.passes) {
            EXPECT_EQ(check.code, models::JudgeResult::CD_QiyuanshiNotEnough);
            EXPECT_EQ(check.desc.value_or(""), "祈愿石不足");
        }
        // Even after a record of -3 the count reported is not negative.
        EXPECT_GE(QiyuanModel::getQiyuansiNum(), 0);
    }
}

// An entry that does not qualify becomes 0 instead of being dropped, so those behind it keep their
// places. That matters because the position in the array is the slot.
TEST_F(QiyuanWindowTest, ServerArraysKeepOnlyIntegersWithin32Bits) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> read;
    };
    // 4294967296 and -2147483649 lie outside the 32-bit range and turn into 0, while 2147483647,
    // the largest value that fits, is kept. An object, or text that is not JSON, gives an empty
    // list.
    for (const Case& c : {Case{"[3201,0,-1]", {3201, 0, -1}}, Case{"[1.5,\"7\",null,[2]]", {0, 0, 0, 0}},
                          Case{"[4294967296,-2147483649,2147483647]", {0, 0, 2147483647}},
                          Case{"{\"1\":2}", {}}, Case{"not json", {}}, Case{"", {}}})
        EXPECT_EQ(QiyuanModel::serverIntArray(c.text), c.read) << c.text;
}

TEST_F(QiyuanWindowTest, SlotsShowTheirStateAtThePlayersVipLevel) {
    enterWith(wishCards(), 4);
    // Slot 2 pins a fragment without a relation; the rest past the table's ten are ignored.
    const auto window = openWith("[3201,3203,0,3202,0,0,0,0,0,0,3202]");
    ASSERT_TRUE(window && mediator()->loaded());
    EXPECT_EQ(window->_fnt_num->text(), "10");
    EXPECT_EQ(window->_fnt_num2->text(), "1");
    const auto& slots = mediator()->slots();
    // Takes the slot id counted from 1 and subtracts 1 for the array.
    const auto state = [&slots](int id) { return slots[static_cast<std::size_t>(id - 1)].data()->openState; };
    EXPECT_EQ(state(1), QiyuanData::ST_Open);
    EXPECT_EQ(slots[0].data()->kapaiXid, 101);
    EXPECT_TRUE(slots[0].headPlace()->visible());
    EXPECT_FALSE(slots[0].plus()->visible());
    // Fragment 3203 has no relation to a card, so slot 2 looks like an open slot with nothing in
    // it and shows its plus sign.
    EXPECT_EQ(slots[1].data()->kapaiXid, 0);
    EXPECT_TRUE(slots[1].plus()->visible());
    EXPECT_EQ(state(4), QiyuanData::ST_Open) << "VIP 4 reaches slot 4";
    EXPECT_EQ(slots[3].data()->kapaiXid, 201);
    // Slot 5 is switched off and also asks for more than VIP 4. Closed wins over the VIP limit:
    // the question mark is shown, not the lock.
    EXPECT_EQ(state(5), QiyuanData::ST_Close);
    EXPECT_TRUE(slots[4].questionMark()->visible());
    EXPECT_FALSE(slots[4].lock()->visible());
    // Slot 8 is switched on but asks for VIP 8, so it shows the lock and its level.
    EXPECT_EQ(state(8), QiyuanData::ST_VIPClose);
    EXPECT_TRUE(slots[7].lock()->visible());
    EXPECT_TRUE(slots[7].vipPlace()->child());
    EXPECT_TRUE(lit().empty());
}

TEST_F(QiyuanWindowTest, SlotTapsByState) {
    enterWith();
    const auto window = openWith("[3201,0,0,0,0,0,0,0,0,0]");
    tap(*window->_mc[4]);  // closed
    tap(*window->_mc[8]);  // VIP 10
    // Comparing the whole list proves two things: the locked slot names its VIP level, and the
    // closed slot says nothing.
    EXPECT_EQ(floats(), (std::vector<std::string>{"VIP10开启此祈愿位"}));
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseQiyuanKapaiWindow>());
    // An open slot opens its chooser, also when it holds a fragment.
    tap(*window->_mc[0]);
    frames(1);
    const auto chooser = WindowManager::getCurrentOpenedWindowByClass<ChooseQiyuanKapaiWindow>();
    ASSERT_TRUE(chooser);
    // Index 0 of the window's slots is position 1 for the chooser and the server.
    EXPECT_EQ(chooser->posId(), 1);
}

TEST_F(QiyuanWindowTest, TheRecordIsFetchedOnceAndAFailedFetchLeavesTheSlotsDead) {
    enterWith();
    const auto window = open();
    ASSERT_EQ(sent(), (std::vector<std::string>{"GetQiyuanInfoHandler"}));
    // Remembers whatever text the field holds before the record arrives, so the check after the
    // failed fetch does not rely on a fixed value.
    const std::string art = window->_fnt_num->text();
    reply(0, -9);
    EXPECT_FALSE(mediator()->loaded());
    EXPECT_EQ(window->_fnt_num->text(), art);
    // Slot 1 has no VIP limit and is switched on, yet without a record its tap must not open the
    // chooser.
    tap(*window->_mc[0]);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseQiyuanKapaiWindow>());
    window->close();
    frames(1);
    // A second opening asks again; once filled, the next opening reads the store.
    open();
    msg::VossaS2CProto parts;
    parts.qiyuan = record("[0,0,0,0,0,0,0,0,0,0]");
    reply(1, 1, parts);
    EXPECT_TRUE(mediator()->loaded());
    WindowManager::getCurrentOpenedWindowByClass<QiyuanWindow>()->close();
    frames(1);
    open();
    // Two requests for three openings: the failed one, the repeated one, and none for the third.
    EXPECT_EQ(exchanges->size(), 2u);
    EXPECT_TRUE(mediator()->loaded());
}

// Follows a pin from the tap to the reply. Filter and sorting are checked in the list, then the
// request and the slot after the answer.
TEST_F(QiyuanWindowTest, TheChooserListsCardsOfUnpinnedFragmentsAndPinsTheChosenOnesFragment) {
    enterWith();
    const auto window = openWith("[3201,0,0,0,0,0,0,0,0,0]");
    tap(*window->_mc[1]);
    frames(1);
    const auto chooser = WindowManager::getCurrentOpenedWindowByClass<ChooseQiyuanKapaiWindow>();
    ASSERT_TRUE(chooser);
    // Every form of 貂蝉 is pinned; 小乔·觉醒 (4★ lv 20) before 小乔 (3★ lv 3); no fragment, no row.
    std::vector<double> listed;
    // Looks at four places though two rows are expected, so an extra card would appear in the
    // result. Places without a row or card are skipped.
    for (int i = 0; i < 4; ++i)
        if (const auto row =
                std::dynamic_pointer_cast<view::Item_ChooseQiyuan>(chooser->_scroll->getRealyItemByIndex(i));
            row && row->card())
            listed.push_back(row->card()->cid);
    EXPECT_EQ(listed, (std::vector<double>{4, 3}));
    const auto row =
        std::dynamic_pointer_cast<view::Item_ChooseQiyuan>(chooser->_scroll->getRealyItemByIndex(1));
    tap(*row->chooseButton()->container());
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseQiyuanKapaiWindow>());
    ASSERT_EQ(exchanges->size(), 2u);
    const auto request = exchanges->request(1);
    EXPECT_EQ(request.req, "SetQiyuanInfoHandler");
    // The request names the slot and the fragment, not the card that was chosen: card 3 is of kind
    // 201, whose fragment is 3202.
    EXPECT_EQ(request.qiyuan->posXid.value(), 2);
    EXPECT_EQ(request.qiyuan->sthXid.value(), 3202);
    msg::VossaS2CProto parts;
    parts.qiyuan = record("[3201,3202,0,0,0,0,0,0,0,0]");
    reply(1, 1, parts);
    // The slot changes through the server's record, where 3202 leads back to card 201.
    EXPECT_EQ(mediator()->slots()[1].data()->kapaiXid, 201);
    EXPECT_EQ(floats(), (std::vector<std::string>{"放置卡牌碎片成功"}));
}

TEST_F(QiyuanWindowTest, AChoiceWithoutARelationOnlyClosesTheChooser) {
    enterWith();
    openWith("[0,0,0,0,0,0,0,0,0,0]");
    // Opens the chooser for slot 3 through the mediator, without a tap.
    mediator()->selectQiyuanKapai(3);
    frames(1);
    auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_ChooseQiyuan>();
    ASSERT_TRUE(chooser);
    // Card 601 has no fragment and is not offered in the list, so the choice is made by a direct
    // call. No request follows the one that fetched the record.
    chooser->chooseCard(601);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseQiyuanKapaiWindow>());
    EXPECT_EQ(exchanges->size(), 1u);
}

// The light runs six laps of ten and then on to the first hit slot: hit 3 ends at 63, hit 10 at
// 70. With no hit, or one outside the ten slots such as 11, it stops at 60, which is slot 10.
TEST_F(QiyuanWindowTest, TheMarqueeLapsAndStopsOnTheHitSlot) {
    struct Case {
        const char* posids;
        int end;
        int slot;
    };
    enterWith();
    for (const Case& c :
         {Case{"[3,7]", 63, 3}, Case{"[10]", 70, 10}, Case{"[]", 60, 10}, Case{"[11]", 60, 10}}) {
        const auto window = openWith("[3201,0,0,0,0,0,0,0,0,0]");
        tap(*window->_btn_qiyuan->container());
        ASSERT_EQ(sent().back(), "GoQiyuanHandler");
        wishReply(c.posids, "[]");
        ASSERT_TRUE(mediator()->movieFlag());
        EXPECT_EQ(lit(), (std::set<int>{1}));
        // A second tap during the animation sends nothing.
        tap(*window->_btn_qiyuan->container());
        tap(*window->_btn_qiyuan_wuci->container());
        EXPECT_EQ(sent().back(), "GoQiyuanHandler");
        // Taken after the two extra taps, so the comparison at the end covers the animation
        // itself: its finish must not send a request either.
        const std::size_t requests = exchanges->size();
        seconds(0.55);
        // After 17 frames the light has already gone past the tenth slot, so it is in its second
        // lap.
        EXPECT_GE(mediator()->dist(), 11);
        seconds(2);
        EXPECT_EQ(mediator()->dist(), c.end) << c.posids;
        EXPECT_EQ(lit(), (std::set<int>{c.slot})) << c.posids;
        // The light rests on the hit slot for a while, and the window counts as busy until the
        // result is shown.
        EXPECT_TRUE(mediator()->movieFlag());
        seconds(1.1);
        EXPECT_FALSE(mediator()->movieFlag());
        EXPECT_TRUE(lit().empty());
        // The reply held no pieces, so a text takes the place of the reward window.
        EXPECT_EQ(floats().back(), "祈愿未获得奖励");
        EXPECT_EQ(exchanges->size(), requests);
        window->close();
        frames(1);
    }
}

// Hits and pieces are counted differently. Slot 2 is hit three times but lights once, while each
// of the four pieces won keeps its own place in the reward window.
TEST_F(QiyuanWindowTest, FiveWishesBlinkThenLightEachHitSlotOnceAndShowEveryPiece) {
    enterWith();
    const auto window = openWith("[3201,3202,0,0,0,0,0,0,0,0]");
    tap(*window->_btn_qiyuan_wuci->container());
    ASSERT_EQ(sent().back(), "GoBatchQiyuanHandler");
    wishReply("[2,2,7,1,2]", "[3202,3202,3201,3202]");
    ASSERT_TRUE(mediator()->movieFlag());
    // Collects how many lights were on after each frame. Only 0 and 10 may occur; another number
    // would mean that the slots do not blink together.
    std::set<std::size_t> seen;
    for (int f = 0; f < 55; ++f) {
        frames(1);
        seen.insert(lit().size());
    }
    EXPECT_EQ(seen, (std::set<std::size_t>{0, 10})) << "all ten together";
    seconds(0.3);
    // The five hits 2, 2, 7, 1 and 2 leave three slots lit, and they are held until the result
    // appears.
    EXPECT_EQ(lit(), (std::set<int>{1, 2, 7}));
    seconds(1.1);
    EXPECT_FALSE(mediator()->movieFlag());
    const auto pack = shownRewards();
    ASSERT_TRUE(pack);
    // The repeated pieces are not merged into one entry with a higher count: 3202 is listed three
    // times with a count of 1 each.
    EXPECT_EQ(pack->bouns_item_id.pieces(), (std::vector<std::string>{"3202", "3202", "3201", "3202"}));
    EXPECT_EQ(pack->bouns_item_num.pieces(), (std::vector<std::string>{"1", "1", "1", "1"}));
}

TEST_F(QiyuanWindowTest, MoreThanFiveWonPiecesAreCutToTheRewardWindowsPlaces) {
    enterWith();
    const auto window = openWith("[3201,0,0,0,0,0,0,0,0,0]");
    tap(*window->_btn_qiyuan_wuci->container());
    // Seven pieces are two more than the reward window has places for, so five must be left.
    wishReply("[1,1,1,1,1]", "[3201,3201,3201,3201,3201,3201,3201]");
    seconds(3.2);
    const auto pack = shownRewards();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->bouns_item_id.pieces().size(), 5u);
}

TEST_F(QiyuanWindowTest, TooFewStonesFloatTheirTextAndSendNothing) {
    // Four stones are one short of five wishes but enough for a single one, so the same stock is
    // refused by one button and accepted by the other.
    enterWith(wishCards(), 2, 100, 4);
    const auto window = openWith("[0,0,0,0,0,0,0,0,0,0]");
    tap(*window->_btn_qiyuan_wuci->container());
    EXPECT_EQ(floats(), (std::vector<std::string>{"祈愿石不足"}));
    // The single request is the one that fetched the record.
    EXPECT_EQ(exchanges->size(), 1u);
    tap(*window->_btn_qiyuan->container());
    EXPECT_EQ(exchanges->size(), 2u);
}

TEST_F(QiyuanWindowTest, ClosingDuringTheMarqueeDropsItsResult) {
    enterWith();
    // Runs the marquee and the blink in turn, since both end in a result that must not appear
    // after closing.
    for (const char* handler : {"GoQiyuanHandler", "GoBatchQiyuanHandler"}) {
        const auto window = openWith("[3201,0,0,0,0,0,0,0,0,0]");
        // The comparison goes through std::string so that the characters are compared, not the
        // addresses of the literals.
        tap(handler == std::string("GoQiyuanHandler") ? *window->_btn_qiyuan->container()
                                                      : *window->_btn_qiyuan_wuci->container());
        wishReply("[1,1,1,1,1]", "[3201]");
        // One second is well inside both animations, so the result is still pending when the
        // window closes.
        seconds(1);
        tap(*window->_btn_close->container());
        frames(1);
        EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<QiyuanWindow>());
        // Waits longer than the rest of the animation would have taken, so a result that was
        // merely delayed would have appeared by now.
        seconds(4);
        EXPECT_FALSE(shownRewards()) << handler;
        EXPECT_TRUE(floats().empty() || floats().back() != "祈愿未获得奖励");
    }
}

}  // namespace
