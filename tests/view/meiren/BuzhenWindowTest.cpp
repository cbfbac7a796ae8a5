// The line-up window and the deploy choice: the slot layout and totals, the
// slot taps, the line-up sent for a choice, the relayout after a successful
// reply only, the choice list and its confirmation.
#include <gtest/gtest.h>

#include "gamevo/CardVO.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenMc.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/XiangqingWindow.h"

namespace {

using ui::WindowManager;
using view::BuzhenWindow;
using view::ChooseChuzhenWindow;
using view::MDI_Buzhen;
using view::MDI_ChooseChuzhen;

// Drives the line-up window and the choice window it opens through taps, then reads the result
// from the slots, the request texts and the floating tips. The helpers find windows and mediators
// through the window manager and the context on each call, because both come and go as windows
// open and close. In the standard entry cards 1 and 2 stand in slots 1 and 2, slot 3 is open and
// empty, and slot 4 is locked.
class BuzhenWindowTest : public MeirenTest {
protected:
    std::shared_ptr<BuzhenWindow> open() {
        auto window = WindowManager::getWindowByClass<BuzhenWindow>();
        window->open();
        frames(1);
        return window;
    }
    // Dereferences without a check, so it may be called only while the line-up window is open;
    // after closing, the instance is null. The chooser is returned as a pointer so that a test can
    // check it first.
    static MDI_Buzhen& mediator() { return *lightmvc::Context::getInjectInstance<MDI_Buzhen>(); }
    static MDI_ChooseChuzhen* chooser() { return lightmvc::Context::getInjectInstance<MDI_ChooseChuzhen>(); }
    // The slots as a text: "c" card, "o" open and empty, "l" locked, "-" hidden.
    static std::string layout() {
        std::string out;
        // Slot numbers start at 1, so character 0 of the text is slot 1.
        for (int p = 1; p <= MDI_Buzhen::MaxCardNum; ++p) {
            const auto* item = mediator().item(p);
            // The order of the checks matters: a hidden slot is "-" whatever else it holds, and a
            // locked one is "l" before its card is looked at.
            out += !item->slotClip->visible() ? '-' : item->isLock ? 'l' : item->m_data ? 'c' : 'o';
        }
        return out;
    }
    void tapSlot(int posId) { tap(*mediator().item(posId)->m_mc); }
    // The ids offered by the open choice, in their order.
    static std::vector<double> offered() {
        std::vector<double> ids;
        const auto window = WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>();
        if (!window) return ids;
        for (const auto& row : *window->scroller()->getDataArray())
            ids.push_back(std::any_cast<std::shared_ptr<models::CardData>>(row)->cid);
        return ids;
    }
    // Picks by card id instead of by position, so tests do not depend on the sorting. A failed
    // ASSERT here only leaves this helper; the calling test runs on, and a later check has to
    // notice.
    void choose(double id) {
        const auto window = WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>();
        ASSERT_TRUE(window);
        const auto ids = offered();
        const auto at = std::find(ids.begin(), ids.end(), id);
        ASSERT_NE(at, ids.end()) << id;
        const auto row = std::dynamic_pointer_cast<view::Item_ChooseChuzhen_MeirenScene>(
            window->scroller()->getRealyItemByIndex(static_cast<int>(at - ids.begin())));
        ASSERT_TRUE(row);
        tap(*row->_btn_choose);
    }
    // Null when no question is open, so a test must expect one before it taps a button on it.
    static std::shared_ptr<ui::JinggaoWindow> alert() {
        return WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    }
};

TEST_F(BuzhenWindowTest, OpenSlotsThenOneLockedWithItsLevelThenHidden) {
    struct Case {
        int chuzhen;
        const char* layout;
        const char* count;
    };
    // With 3 places the fourth slot shows as locked and the rest are hidden. With 15 nothing is
    // left to lock. With 20 the layout stays at 15 slots, while the counter still shows the full
    // 20.
    const Case cases[] = {{3,
                           "ccol"
                           "-----"
                           "------",
                           "2/3"},
                          {15,
                           "ccooo"
                           "ooooo"
                           "ooooo",
                           "2/15"},
                          {20,
                           "ccooo"
                           "ooooo"
                           "ooooo",
                           "2/20"}};
    bool first = true;
    for (const Case& c : cases) {
        // The framework has already set up the first case; later ones need a fresh game, because
        // the number of places is laid down before entering.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        levelRows(c.chuzhen);
        enter(standard());
        const auto window = open();
        EXPECT_EQ(layout(), c.layout) << c.chuzhen;
        EXPECT_EQ(window->_fnt_chuzhen->text(), c.count);
        // Only a count below 15 leaves a next slot to carry the lock: for 3 it is slot 4, which
        // names level 10.
        if (c.chuzhen < 15) {
            const auto& face = mediator().item(c.chuzhen + 1)->slotClip->face();
            EXPECT_TRUE(face._mc_suozi->visible());
            EXPECT_EQ(face._fnt_lv->text(), "10级");
        }
    }
}

TEST_F(BuzhenWindowTest, TotalsAreTheFormulasSumsAndAnEmptyLineUpShowsZeros) {
    enter(standard());
    auto window = open();
    std::int64_t attack = 0, defense = 0, blood = 0, speed = 0;
    // Sums the same property function over the deployed cards, so this checks the window's adding
    // and its choice of fields, not the formula itself.
    for (const auto& card : lineUp().getChuzhenCardDataArray()) {
        const auto& rec = *card->cardVo;
        const auto s = models::CardModel::ComputeCardProperty(card->xid, rec.level(), rec.wuqiId(),
                                                              rec.yishanId(), rec.shoushiId(), rec.wuxing());
        attack += s.attack;
        defense += s.defense;
        blood += s.blood;
        speed += s.speed;
    }
    EXPECT_EQ(window->_fnt_gongji->text(), std::to_string(attack));
    EXPECT_EQ(window->_fnt_fangyu->text(), std::to_string(defense));
    EXPECT_EQ(window->_fnt_xueliang->text(), std::to_string(blood));
    EXPECT_EQ(window->_fnt_sudu->text(), std::to_string(speed));
    // An open window does not follow a merged line-up, so it is closed first and opened again on
    // the empty one.
    window->close();

    lineUpReply("{}");
    window = open();
    // Emptying the line-up changes only the left number; the limit of 3 remains.
    EXPECT_EQ(window->_fnt_chuzhen->text(), "0/3");
    for (const auto& field :
         {window->_fnt_gongji, window->_fnt_fangyu, window->_fnt_xueliang, window->_fnt_sudu})
        EXPECT_EQ(field->text(), "0");
}

TEST_F(BuzhenWindowTest, ALockedSlotFloatsAnOpenSlotOpensTheChoiceAndReportsToTheGuide) {
    enter(standard());
    open();
    tapSlot(4);
    EXPECT_EQ(flowTexts().back(), MDI_Buzhen::LockTip);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>());
    // Slot 1 already holds a card and still opens the choice, so only the lock blocks a tap.
    tapSlot(1);
    const auto choice = WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(*choice->_params.get<int>(ChooseChuzhenWindow::POS_ID), 1);
    EXPECT_EQ(stageClicks.back(), "level:buzhenItem");
    EXPECT_EQ(mediator().getBuzhenItem()->posId, 1);
    // Slot 3 is the one open slot without a card here.
    EXPECT_EQ(mediator().getJIbanBestBuzhenItem({101})->posId, 3);
}

TEST_F(BuzhenWindowTest, TheChoiceOmitsFodderAndEvolveCardsAndPutsTheGuidedBondFirstOnlyDuringItsSteps) {
    struct Case {
        bool guiding;
        int step;
        std::vector<double> order;
    };
    // By star, then level, then kind: 4 (4 stars), 1 (lv 12), 2 (lv 3), 3 (2 stars).
    const Case cases[] = {{false, -1, {4, 1, 2, 3}},
                          {true, 15201, {3, 4, 1, 2}},
                          {true, 15301, {4, 1, 2, 3}},
                          {false, 15201, {4, 1, 2, 3}}};
    enter(standard());
    open();
    for (const Case& c : cases) {
        // The guide's state is static and outlives a round, so each case sets it in full before
        // the tap that builds the list.
        global::LevelGuideManager::setGuiding(c.guiding);
        global::LevelGuideManager::setCurrentStep(c.step);
        global::LevelGuideManager::setYindaoJibanKids({301});
        tapSlot(3);
        EXPECT_EQ(offered(), c.order) << c.step;
        ASSERT_TRUE(chooser());
        if (c.guiding && c.step == 15201) {
            // The two lookups must stay apart: the bond lookup finds card 3 by its kind, while the
            // ordinary one gives card 4 even though it is now second in the list.
            EXPECT_EQ(chooser()->getJibanYindaoItem(301)->card()->cid, 3);
            EXPECT_EQ(chooser()->getChooseItem()->card()->cid, 4);
        }
        // The list is fixed when the choice opens, so the next case needs a new window to see its
        // own order.
        WindowManager::closeWindowByClass<ChooseChuzhenWindow>();
    }
}

TEST_F(BuzhenWindowTest, ADeployedCardAsksFirstAndCancellingChangesNothing) {
    enter(standard());
    open();
    tapSlot(3);
    choose(1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), view::Item_ChooseChuzhen_MeirenScene::SwapAsk);
    tap(*alert()->cancelButton());
    // Cancelling closes only the question: no request goes out and the choice stays open, which
    // lets the next line choose again without tapping the slot.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>());
    choose(1);
    tap(*alert()->_btn_queding);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardBuzhenHandlerV2"});
    // Keys are card ids and values are slots, written in slot order. Card 1 moves from slot 1 to
    // 3, so it comes after card 2, and slot 1 is left empty. The comparison is on the exact text,
    // so the order counts.
    EXPECT_EQ(lineUpSent(0), R"({"2":"2","1":"3"})");
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>());
}

TEST_F(BuzhenWindowTest, TheLineUpSentMovesReplacesOrRefuses) {
    struct Case {
        const char* name;
        int slot;
        double chosen;
        bool asks;
        const char* text;  // none: refused
    };
    // The start is card 1 in slot 1, card 2 in slot 2 and card 3 in slot 4. Moving card 2 onto
    // slot 4 puts card 3 out of the line-up and empties slot 2; there is no exchange. Choosing the
    // card already in the slot still asks and sends the line-up unchanged.
    const Case cases[] = {
        {"the card already in the slot", 1, 1, true, R"({"1":"1","2":"2","3":"4"})"},
        {"from slot 2 onto slot 4's card", 4, 2, true, R"({"1":"1","2":"4"})"},
        {"a second copy of a deployed heroine", 4, 4, false, nullptr},
        {"an empty slot", 3, 7, false, R"({"1":"1","2":"2","7":"3","3":"4"})"},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        Entry e = standard();
        e.cards.push_back(card(7, 401, 2));
        e.lineUp = R"({"1":"1","2":"2","3":"4"})";
        // Slot 4 opens at level 10, and two cases tap it.
        e.level = 10;
        enter(e);
        open();
        tapSlot(c.slot);
        choose(c.chosen);
        // Only a card that is already deployed brings up the question; for the others there is no
        // alert to tap.
        if (c.asks) tap(*alert()->_btn_queding);
        if (c.text) {
            ASSERT_EQ(sent().size(), 1u) << c.name;
            EXPECT_EQ(lineUpSent(0), c.text) << c.name;
        } else {
            EXPECT_TRUE(sent().empty()) << c.name;
            EXPECT_EQ(flowTexts().back(), "相同的卡牌不能同时出阵");
            // A valid choice afterwards leaves the refused card out.
            tapSlot(3);
            choose(7);
            // A count of one also proves that the refused choice sent nothing before.
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(lineUpSent(0), R"({"1":"1","2":"2","7":"3","3":"4"})");
        }
    }
}

TEST_F(BuzhenWindowTest, OnlyASuccessfulLineUpReplyLaysItOutAgain) {
    enter(standard());
    const auto window = open();
    global::LevelGuideManager::setCurrentStep(global::LevelGuideManager::JibanBuzhenStep);
    // A merge without the reply, and a refusal, leave the window as it was.
    lineUpReply(R"({"1":"1"})");
    EXPECT_EQ(layout().substr(0, 4), "ccol");
    tapSlot(3);
    choose(3);
    ASSERT_EQ(sent().size(), 1u);
    // The first number picks the request and the second is its result, 0 for a refusal. Neither
    // the slots nor the guide step may move.
    answer(0, 0);
    EXPECT_EQ(layout().substr(0, 4), "ccol");
    EXPECT_EQ(global::LevelGuideManager::currentStep(), global::LevelGuideManager::JibanBuzhenStep);

    // The refused request is used up, so a second one is sent and answered under index 1.
    tapSlot(3);
    choose(3);
    ASSERT_EQ(sent().size(), 2u);
    msg::VossaS2CProto extra;
    msg::ChuzhenS2C part;
    // The reply differs from the old layout in two places: slot 2 is emptied and slot 3 filled.
    // That gives "cocl", which cannot be mistaken for the former "ccol".
    part.chuzhenData = R"({"1":"1","3":"3"})";
    extra.chuzhen = part;
    answer(1, 1, extra);
    EXPECT_EQ(layout().substr(0, 4),
              "coc"
              "l");
    EXPECT_EQ(window->_fnt_chuzhen->text(), "2/3");
    EXPECT_EQ(flowTexts().back(), MDI_Buzhen::SuccessTip);
    // The guide goes on by exactly one step, and only with the successful reply.
    EXPECT_EQ(global::LevelGuideManager::currentStep(), global::LevelGuideManager::JibanBuzhenStep + 1);
}

TEST_F(BuzhenWindowTest, OkAndCloseOnlyClose) {
    enter(standard());
    for (int i = 0; i < 2; ++i) {
        const auto window = open();
        tap(i == 0 ? *window->_btn_queding : *window->_btn_close);
        EXPECT_TRUE(window->closed());
        // The mediator must go with the window, so the second round starts with a new one.
        EXPECT_FALSE(lightmvc::Context::getInjectInstance<MDI_Buzhen>());
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(BuzhenWindowTest, TheChoiceListStaysAsOpenedAndAPortraitOpensTheDetailsWithoutChoosing) {
    enter(standard());
    open();
    tapSlot(3);
    msg::VossaS2CProto reply;
    reply.cards.emplace(std::vector<msg::CardS2C>{card(7, 401, 20)});
    merge(reply);
    // Card 7 has joined the player's cards but not the open list, which keeps the four it was
    // built with.
    EXPECT_EQ(offered(), (std::vector<double>{4, 1, 2, 3}));
    const auto window = WindowManager::getCurrentOpenedWindowByClass<ChooseChuzhenWindow>();
    const auto row = std::dynamic_pointer_cast<view::Item_ChooseChuzhen_MeirenScene>(
        window->scroller()->getRealyItemByIndex(1));
    EXPECT_TRUE(row->_fnt_meili->visible());
    tap(*row->_pos_touxiang);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>());
    // The details open on top: the choice is still there, and the tap was not taken as a choice,
    // since no request was sent.
    EXPECT_FALSE(window->closed());
    EXPECT_TRUE(sent().empty());
}

}  // namespace
