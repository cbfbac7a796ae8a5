// The element conversion: the chances for a main card and its minor cards,
// the weight classes, the elements of the slots, the choosers' cards, the
// checks before sending, and the result marquee with its failure and
// success resets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/AttrChangeModel.h"
#include "models/CardData.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/IGridItemMax.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/lianhua/QiyuanFixture.h"
#include "view/lianhua/QiyuanItems.h"
#include "view/lianhua/QiyuanWindows.h"
#include "view/lianhua/ShuxinMediators.h"

namespace {

using models::AttrChangeModel;
using ui::CommonChooseKapaiWindow;
using ui::WindowManager;
using view::MDI_Shuxinzhuanhuan;
using view::ShuxinZhuanhuanWindow;

// Replaces the link that opens a card's details with one that records the card, so a test can tell
// whether the link was used and for which card.
class ShuxinZhuanhuanTest : public QiyuanTest {
protected:
    void SetUp() override {
        QiyuanTest::SetUp();
        view::FeatureLinks::instance().openCardDetails = [this](const std::any& card) {
            // any_cast on a pointer gives null for another type instead of throwing, so a
            // different payload is ignored.
            if (const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&card))
                details.push_back(*held);
        };
    }
    void TearDown() override {
        // The link sits in a shared instance that outlives the test, while the lambda holds this.
        // Clearing it keeps a later call from reaching a destroyed fixture.
        view::FeatureLinks::instance().openCardDetails = nullptr;
        QiyuanTest::TearDown();
    }
    std::shared_ptr<ShuxinZhuanhuanWindow> open() {
        WindowManager::getWindowByClass<ShuxinZhuanhuanWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ShuxinZhuanhuanWindow>();
    }
    static MDI_Shuxinzhuanhuan* mediator() {
        return lightmvc::Context::getInjectInstance<MDI_Shuxinzhuanhuan>();
    }
    static std::shared_ptr<CommonChooseKapaiWindow> chooser() {
        return WindowManager::getCurrentOpenedWindowByClass<CommonChooseKapaiWindow>();
    }
    // The card ids the open chooser lists.
    static std::vector<double> offered() {
        std::vector<double> ids;
        const auto window = chooser();
        if (!window) return ids;
        // Reads the first eight places in list order. A place without a row fails the cast and one
        // without a card is skipped. The result is also empty when no chooser is open, so check
        // chooser() where that matters.
        for (int i = 0; i < 8; ++i)
            if (const auto row = std::dynamic_pointer_cast<view::Item_QiyuanCardRow>(
                    window->scroller()->getRealyItemByIndex(i));
                row && row->card())
                ids.push_back(row->card()->cid);
        return ids;
    }
    // Chooses the card of that id in the open chooser by its button.
    void choose(double id) {
        const auto window = chooser();
        // ASSERT_TRUE and FAIL leave only this helper, not the test that called it, so the test
        // goes on after a failed choice.
        ASSERT_TRUE(window);
        for (int i = 0; i < 8; ++i)
            if (const auto row = std::dynamic_pointer_cast<view::Item_QiyuanCardRow>(
                    window->scroller()->getRealyItemByIndex(i));
                row && row->card() && row->card()->cid == id) {
                tap(*row->chooseButton()->container());
                frames(1);
                return;
            }
        FAIL() << "no row of card " << id;
    }
    // In slot order: the main card's chance first, then those of the two minor slots.
    static std::vector<std::string> percents(const ShuxinZhuanhuanWindow& window) {
        return {window._fnt_pecent[0]->text(), window._fnt_pecent[1]->text(), window._fnt_pecent[2]->text()};
    }
    // The conversion's reply: the card's new element.
    void convertReply(double id, std::int32_t xid, std::int32_t level, std::int32_t element) {
        msg::VossaS2CProto parts;
        msg::CardS2C c = card(id, xid, level);
        c.wuxing = element;
        parts.cards.emplace().push_back(c);
        // Answers the newest request, so the convert button must have been tapped before. An
        // element equal to the card's old one plays as a failure, another one as a success.
        reply(exchanges->size() - 1, 1, parts);
    }
    std::vector<std::shared_ptr<models::CardData>> details;
};

// Each minor is an element and a card id, with 0 for an empty slot. With no minor cards the main
// element keeps 0.9 and the others get 0.05 each. Otherwise 0.6 moves from the main element to the
// minor ones, split by weight. The three chances add up to 1, as in 0.41 + 0.3 + 0.29.
TEST_F(ShuxinZhuanhuanTest, ChancesOfTheThreeElements) {
    enterWith();
    struct Case {
        std::vector<std::pair<std::int32_t, double>> minors;
        std::map<std::int32_t, double> chances;
    };
    // Main card 6 (701, element 2): the others are 1 and 3.
    for (const Case& c : {
             Case{{{1, 0}, {3, 0}}, {{1, 0.05}, {2, 0.9}, {3, 0.05}}},
             // 601 (4★, element 1) on element 1 weighs 2: 2 x 0.6 / 2 + 0.05.
             Case{{{1, 5}, {3, 0}}, {{1, 0.65}, {2, 0.3}, {3, 0.05}}},
             // 202 (4★, element 3) on element 1 weighs 1.5, 201 (3★) on element 3 weighs 1:
             // the 0.6 split 1.5 : 1.
             Case{{{1, 4}, {3, 3}}, {{1, 0.05 + 0.36}, {2, 0.3}, {3, 0.05 + 0.24}}},
             // 201 alone weighs 1: not above 1, so it adds its weight times the whole share.
             Case{{{1, 0}, {3, 3}}, {{1, 0.05}, {2, 0.3}, {3, 0.65}}},
         }) {
        const auto chances = attrChange().calcZhuanhuan(6, c.minors);
        ASSERT_EQ(chances.size(), 3u);
        for (const auto& [element, chance] : c.chances)
            EXPECT_NEAR(chances.at(element), chance, 1e-9) << element;
    }
}

// The arguments are the slot's element, the card's element and its stars. From lowest to highest
// the classes are four stars with another element, four with the same, five with another, five
// with the same. Three or six stars have no place among these weights and read as the lowest, even
// with a matching element.
TEST_F(ShuxinZhuanhuanTest, WeightClassesByThePlaceOfTheWeightAmongTheFour) {
    enterWith();
    struct Case {
        std::int32_t slot, card, star;
        const char* text;
    };
    for (const Case& c : {Case{1, 1, 5, "极高"}, Case{1, 2, 5, "高"}, Case{3, 3, 4, "中等"},
                          Case{3, 1, 4, "低"}, Case{1, 1, 6, "低"}, Case{1, 1, 3, "低"}})
        EXPECT_EQ(attrChange().returnKapaiWieghtString(c.slot, c.card, c.star), c.text)
            << c.slot << "/" << c.card << "/" << c.star;
}

TEST_F(ShuxinZhuanhuanTest, EqualWeightsTakeTheLastPlaceAndAMissingSettingCountsZero) {
    // The four weights are set to 2, 1, 2, 1 to force ties, and one other setting is text that is
    // no number.
    parseTable("const_backend", {{{"id", "zhuanhuan_cost"}, {"value", "50"}},
                                 {{"id", "max_zhuanhua"}, {"value", "0.6"}},
                                 {{"id", "qita_shuxing"}, {"value", "abc"}},
                                 {{"id", "wuxing_tongshuxing"}, {"value", "2"}},
                                 {{"id", "wuxing_butongshuxing"}, {"value", "1"}},
                                 {{"id", "sixing_tongshuxing"}, {"value", "2"}},
                                 {{"id", "sixing_butongshuxing"}, {"value", "1"}}});
    enterWith();
    // Sorted 1, 1, 2, 2: the ones read place 1, the twos place 3.
    EXPECT_EQ(attrChange().returnKapaiWieghtString(1, 2, 5), "中等");
    EXPECT_EQ(attrChange().returnKapaiWieghtString(1, 1, 4), "极高");
    // A star-6 card weighs 1, now among the four.
    EXPECT_EQ(attrChange().returnKapaiWieghtString(1, 1, 6), "中等");
    // The setting that is no number counts as 0, so the other elements lose their 0.05 and the
    // main one keeps the whole 1.
    const auto chances = attrChange().calcZhuanhuan(6, {{1, 0}, {3, 0}});
    EXPECT_EQ(chances.at(1), 0);
    EXPECT_EQ(chances.at(2), 1);
}

TEST_F(ShuxinZhuanhuanTest, PercentsAreHeldAndSlotTwoTakesTheRest) {
    struct Case {
        double chance;
        int percent;
    };
    // Halves round up: 0.005 shows 1 and 0.655 shows 66. Chances outside 0 to 1 are held at 0 and
    // 100, and NaN shows 0.
    for (const Case c : {Case{0.005, 1}, Case{0.0049, 0}, Case{0.655, 66}, Case{1.7, 100}, Case{-0.2, 0},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(MDI_Shuxinzhuanhuan::percentOf(c.chance), c.percent) << c.chance;
    using E = std::array<std::int32_t, 2>;
    // The other two elements come in ascending order, which decides the element each minor slot
    // stands for. Values outside 1 to 3 fall back to 1 and 2.
    for (const auto& [element, others] : std::vector<std::pair<std::int32_t, E>>{
             {1, {2, 3}}, {2, {1, 3}}, {3, {1, 2}}, {4, {1, 2}}, {5, {1, 2}}, {0, {1, 2}}})
        EXPECT_EQ(MDI_Shuxinzhuanhuan::otherElements(element), others) << element;
}

TEST_F(ShuxinZhuanhuanTest, TheMainCardSetsTheElementsAndTheChoosersLeaveOutSlottedAndDeployedCards) {
    enterWith();
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(percents(*window), (std::vector<std::string>{"0%", "0%", "0%"}));
    EXPECT_EQ(window->_fnt_costnum->text(), "50");
    EXPECT_TRUE(window->_mc_xuanzekapai->visible());
    // A minor frame first asks for the main card.
    tap(*window->_pos_minor[0]);
    frames(1);
    // The same tap also opens the main card's chooser, which is why cards are on offer right after
    // it.
    EXPECT_EQ(floats(), (std::vector<std::string>{"请先选择转换卡牌"}));
    // Stars 5 and more in the card model's order, deployed ones too: 103 is not owned, 801 and 701 are.
    EXPECT_EQ(offered(), (std::vector<double>{7, 6}));
    choose(6);
    EXPECT_FALSE(chooser());
    ASSERT_TRUE(mediator()->mainCard());
    // Card 6 has element 2, so the minor slots take 1 and 3, in that order.
    EXPECT_EQ(mediator()->slots()[0].attr(), 2);
    EXPECT_EQ(mediator()->slots()[1].attr(), 1);
    EXPECT_EQ(mediator()->slots()[2].attr(), 3);
    EXPECT_FALSE(window->_mc_xuanzekapai->visible());
    EXPECT_EQ(window->_fnt_tishi[0]->text(), "放入卡牌提高金属性几率");
    EXPECT_EQ(percents(*window), (std::vector<std::string>{"90%", "5%", "5%"}));
    // Minor cards: four stars and more, not deployed (5 is), not slotted (6 is).
    tap(*window->_pos_minor[0]);
    frames(1);
    EXPECT_EQ(offered(), (std::vector<double>{7, 4, 2}));
    choose(2);
    // A single minor card takes the whole 0.6: element 1 rises from 5% to 65% and the main element
    // falls from 90% to 30%.
    EXPECT_EQ(percents(*window), (std::vector<std::string>{"30%", "65%", "5%"}));
    EXPECT_TRUE(window->_pos_tunshi[0]->child());
    tap(*window->_pos_minor[1]);
    frames(1);
    // Card 2 is missing now because the first minor slot holds it; a card can fill one slot at a
    // time.
    EXPECT_EQ(offered(), (std::vector<double>{7, 4}));
    choose(4);
    // Another main card clears both minor slots.
    tap(*window->_mc_kapai);
    frames(1);
    EXPECT_EQ(offered(), (std::vector<double>{7}));
    choose(7);
    // Card 7 has element 3, so the minor slots now stand for 1 and 2. The cards were laid in for 1
    // and 3, and both slots are emptied.
    EXPECT_EQ(mediator()->slots()[0].attr(), 3);
    EXPECT_FALSE(mediator()->slots()[1].cardData());
    EXPECT_FALSE(mediator()->slots()[2].cardData());
    EXPECT_FALSE(window->_pos_tunshi[0]->child());
}

TEST_F(ShuxinZhuanhuanTest, TheMinorChoosersRowsReadTheirWeightClassForTheSlot) {
    enterWith();
    const auto window = open();
    tap(*window->_mc_kapai);
    frames(1);
    choose(6);
    tap(*window->_pos_minor[1]);  // element 3
    frames(1);
    const auto list = chooser();
    ASSERT_TRUE(list);
    std::map<double, std::string> classes;
    for (int i = 0; i < 8; ++i)
        if (const auto row = std::dynamic_pointer_cast<view::Item_ChooseShuxinMinorCard>(
                list->scroller()->getRealyItemByIndex(i));
            row && row->card())
            classes[row->card()->cid] = row->weightText()->text();
    // The slot stands for element 3. Card 7 has that element too and still reads the lowest class,
    // as a weight without a place among the four does.
    EXPECT_EQ(classes, (std::map<double, std::string>{{2, "低"}, {4, "中等"}, {7, "低"}}));
}

TEST_F(ShuxinZhuanhuanTest, ConvertingChecksTheMainCardAndTheCash) {
    // 49 cash is one short of the cost of 50. The missing main card is reported first, before the
    // cash is looked at.
    enterWith(wishCards(), 2, 49);
    const auto window = open();
    tap(*window->_btn_zhuanhuan->container());
    frames(1);
    EXPECT_EQ(floats(), (std::vector<std::string>{"请先选择转换卡牌"}));
    ASSERT_TRUE(chooser());
    choose(6);
    tap(*window->_btn_zhuanhuan->container());
    frames(1);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>());
    EXPECT_EQ(exchanges->size(), 0u);
    WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>()->close();
    msg::VossaS2CProto cash;
    msg::UserS2C user;
    // Exactly the cost is enough, and the tap then sends at once, with no confirmation between.
    user.userCash = 50;
    cash.user = user;
    merge(cash);
    tap(*window->_btn_zhuanhuan->container());
    ASSERT_EQ(exchanges->size(), 1u);
    const auto request = exchanges->request(0);
    EXPECT_EQ(request.req, "CardChangeShuxingHandler");
    EXPECT_EQ(request.cardChange->cardId->value(), 6);
    // The minor cards travel as a JSON object from each slot's element to a card id, with 0 for an
    // empty slot. The main card goes apart, in cardId.
    EXPECT_EQ(request.cardChange->setCards.value_or(""), R"({"1":0,"3":0})");
}

TEST_F(ShuxinZhuanhuanTest, AFailureKeepsTheMainCardAndClearsTheMinorCards) {
    enterWith();
    const auto window = open();
    tap(*window->_mc_kapai);
    frames(1);
    choose(6);
    tap(*window->_pos_minor[0]);
    frames(1);
    choose(2);
    tap(*window->_btn_zhuanhuan->container());
    EXPECT_EQ(exchanges->request(0).cardChange->setCards.value_or(""), R"({"1":2,"3":0})");
    // An error reply starts nothing.
    reply(0, -5);
    EXPECT_FALSE(mediator()->marqueeRunning());
    // The error left the cards in their slots, so the same conversion can be sent again. This
    // makes a second request, the one convertReply answers.
    tap(*window->_btn_zhuanhuan->container());
    // The reply code is a success; the failure is read from the element, which is still 2.
    convertReply(6, 701, 8, 2);
    ASSERT_TRUE(mediator()->marqueeRunning());
    // The window's children take no clicks until the reset, so the slots cannot be changed under
    // the running marquee.
    EXPECT_FALSE(window->mouseChildren());
    // 2.1 s is past the marquee's stop but before the reset; the 1.1 s further down goes past the
    // reset too.
    seconds(2.1);
    EXPECT_EQ(mediator()->showIndex(), 0);
    EXPECT_TRUE(mediator()->slots()[0].lightShown());
    EXPECT_EQ(floats().back(), "卡牌属性转换失败");
    EXPECT_TRUE(mediator()->slots()[1].cardData()) << "kept until the reset";
    seconds(1.1);
    EXPECT_TRUE(mediator()->mainCard());
    EXPECT_FALSE(mediator()->slots()[1].cardData());
    EXPECT_EQ(mediator()->slots()[1].attr(), 1);
    EXPECT_TRUE(window->mouseChildren());
    EXPECT_FALSE(window->_mc_xuanzekapai->visible());
    EXPECT_EQ(percents(*window), (std::vector<std::string>{"90%", "5%", "5%"}));
    EXPECT_TRUE(details.empty());
}

TEST_F(ShuxinZhuanhuanTest, ASuccessStopsOnTheNewElementThenOpensTheDetailsAndResets) {
    enterWith();
    const auto window = open();
    tap(*window->_mc_kapai);
    frames(1);
    choose(6);
    tap(*window->_btn_zhuanhuan->container());
    convertReply(6, 701, 8, 3);
    seconds(2.1);
    // The index counts slots, not elements: element 3 belongs to the second minor slot, index 2.
    EXPECT_EQ(mediator()->showIndex(), 2);
    EXPECT_TRUE(mediator()->slots()[2].lightShown());
    EXPECT_FALSE(mediator()->slots()[0].lightShown());
    EXPECT_EQ(floats().back(), "卡牌属性转换成功");
    seconds(1.1);
    // The details open with the reset, not when the light stops, and only once.
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->cid, 6);
    // Unlike a failure, a success takes out the main card too, so the chances go back to 0%
    // instead of 90%, 5% and 5%.
    EXPECT_FALSE(mediator()->mainCard());
    EXPECT_TRUE(window->_mc_xuanzekapai->visible());
    EXPECT_EQ(percents(*window), (std::vector<std::string>{"0%", "0%", "0%"}));
    EXPECT_TRUE(window->mouseChildren());
}

TEST_F(ShuxinZhuanhuanTest, ClosingStopsTheMarqueeAndThePendingReset) {
    enterWith();
    // 1.0 s falls inside the running marquee and 2.5 s between its stop and the reset, so closing
    // is tried in both waits.
    for (double closeAt : {1.0, 2.5}) {
        const auto window = open();
        tap(*window->_mc_kapai);
        frames(1);
        choose(6);
        tap(*window->_btn_zhuanhuan->container());
        // Both rounds need a success, since a failure opens no details and the last check would
        // prove nothing. The first round leaves card 6 with element 3, so the second must answer
        // with another, here 1.
        convertReply(6, 701, 8, closeAt < 2 ? 3 : 1);
        seconds(closeAt);
        // The marquee takes no taps: a scene switch closes it.
        window->close();
        frames(1);
        EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ShuxinZhuanhuanWindow>());
        // Three more seconds reach 4.0 s and 5.5 s after the reply, past the point where an
        // unclosed window would have opened the details.
        seconds(3);
        EXPECT_TRUE(details.empty()) << closeAt;
    }
}

}  // namespace
