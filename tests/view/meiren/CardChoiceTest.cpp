// The card-choice family's offers and orders, and the fodder set: the limit
// of six, the order of choice, one-key choice and the sums.
#include "view/meiren/CardChoice.h"

#include <gtest/gtest.h>

#include "global/LevelGuideManager.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/tables/CardTables.h"

namespace {

namespace cc = view::cardchoice;

// The choice functions and the fodder set are called directly on the model's cards, with no window
// opened. A test enters with its own cards and line-up, and results are compared as lists of card
// ids, so both the filter and the order are checked at once.
class CardChoiceTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        auto row = [](int id, int star, int lvMax, int promote, const char* tag, int price, int expBase) {
            return Row{{"id", std::to_string(id)},
                       {"base_card", std::to_string(id)},
                       {"star", std::to_string(star)},
                       {"name", "c" + std::to_string(id)},
                       {"tag", tag},
                       {"lv_init", "1"},
                       {"lv_max", std::to_string(lvMax)},
                       {"promote_id", std::to_string(promote)},
                       {"hecheng_price", std::to_string(price)},
                       {"exp_base", std::to_string(expBase)}};
        };
        // Kinds by star; 110 and 120 evolve; 190 "nvpu", 199 "jinhua".
        parseTable("kapai", {row(110, 1, 10, 111, "", 10, 1), row(111, 2, 10, 0, "", 20, 2),
                             row(120, 3, 10, 121, "", 30, 3), row(121, 4, 10, 0, "", 40, 4),
                             row(150, 5, 10, 0, "", 50, 5), row(190, 1, 10, 0, "nvpu", 5, 100),
                             row(199, 5, 10, 0, "jinhua", 5, 500)});
    }
    // The order of the cards is kept, since most expectations here are about order.
    static std::vector<double> ids(const cc::Cards& cards) {
        std::vector<double> out;
        for (const auto& c : cards) out.push_back(c->cid);
        return out;
    }
    // The full list, deployed cards included; leaving cards out is the work of the functions under
    // test.
    cc::Cards owned() { return cards().cardDataArray(); }
    void enterWith(std::vector<msg::CardS2C> list, std::string lineUpText) {
        Entry e;
        e.cards = std::move(list);
        e.lineUp = std::move(lineUpText);
        enter(e);
    }
};

// Level-up drops card 2 at its cap and cards 5 and 6 by tag; the rest go by star, 5, 3, 2, 1, 1,
// with level 6 before level 2. Fodder turns star and level round, so after the "nvpu" card 5 come
// the one-star cards 4 and 8, then 7 and 2. Evolving puts card 2 first, at level 10 of 10, before
// card 3 of the same kind.
TEST_F(CardChoiceTest, EachChoiceOffersItsCardsInItsOrder) {
    // 1: 150 lv 3 (deployed); 2: 120 lv 10 (at cap, evolvable); 3: 120 lv 4;
    // 4: 110 lv 2; 5: 190 lv 1 ("nvpu"); 6: 199 lv 1 ("jinhua"); 7: 111 lv 9; 8: 110 lv 6.
    enterWith({card(1, 150, 3), card(2, 120, 10), card(3, 120, 4), card(4, 110, 2), card(5, 190, 1),
               card(6, 199, 1), card(7, 111, 9), card(8, 110, 6)},
              R"({"1":"1"})");
    // Below the cap, no "nvpu" nor "jinhua": higher star, level, lower kind.
    EXPECT_EQ(ids(cc::offeredForShengji(owned(), &lineUp())), (std::vector<double>{1, 3, 7, 8, 4}));
    // Not the main card (3), not deployed (1), not "jinhua": "nvpu" first, then lower star, level.
    EXPECT_EQ(ids(cc::offeredForTunshi(owned(), cardById(3), &lineUp())),
              (std::vector<double>{5, 4, 8, 7, 2}));
    // Kinds that evolve: the evolvable first, then higher star, level.
    EXPECT_EQ(ids(cc::offeredForJinhua(owned())), (std::vector<double>{2, 3, 8, 4}));
}

// The deployed card 1 has one star and level 2, so by star it comes last, after cards 2 and 3. It
// can lead only when the guide lifts it.
TEST_F(CardChoiceTest, DeployedCardsHeadTheMainChoiceOnlyDuringTheUpgradeGuide) {
    enterWith({card(1, 110, 2), card(2, 150, 3), card(3, 120, 4)}, R"({"1":"1"})");
    // Steps 1000001 and 1000999 lift the deployed card, while 1001000, the very next step, does
    // not. The first case has a fitting step but no guiding, so the flag is needed as well.
    struct Case {
        bool guiding;
        int step;
        std::vector<double> order;
    } cases[] = {{false, 1000001, {2, 3, 1}},
                 {true, 1000001, {1, 2, 3}},
                 {true, 1000999, {1, 2, 3}},
                 {true, 1001000, {2, 3, 1}},
                 {true, 15303, {2, 3, 1}}};
    for (const auto& c : cases) {
        // The guide's state is static and outlives a round, so both values are set each time and
        // no case inherits from the one before.
        global::LevelGuideManager::setGuiding(c.guiding);
        global::LevelGuideManager::setCurrentStep(c.step);
        EXPECT_EQ(ids(cc::offeredForShengji(owned(), &lineUp())), c.order) << c.guiding << " " << c.step;
    }
}

TEST_F(CardChoiceTest, TheFodderSetHoldsSixInTheOrderOfChoice) {
    std::vector<msg::CardS2C> list;
    // Eight cards of one kind and level, so nothing but the order of choice can decide how the set
    // lists them.
    for (int i = 1; i <= 8; ++i) list.push_back(card(i, 110, 1));
    enterWith(std::move(list), R"({})");
    // The card given at the start counts towards the six and holds the first place, so five more
    // fill the set.
    cc::TunshiSet set({cardById(3)});
    EXPECT_TRUE(set.isChooseFun(*cardById(3)));
    for (double id : {7.0, 1.0, 5.0, 2.0, 8.0}) EXPECT_TRUE(set.onChooseFunc(cardById(id), true));
    EXPECT_FALSE(set.couldSelect());
    EXPECT_FALSE(set.onChooseFunc(cardById(4), true)) << "a seventh is refused";
    EXPECT_EQ(ids(set.cards()), (std::vector<double>{3, 7, 1, 5, 2, 8}));
    EXPECT_TRUE(set.onChooseFunc(cardById(1), false));
    EXPECT_TRUE(set.couldSelect());
    // Dropping card 1 from the middle closes the gap; the others keep their order and one place is
    // free again.
    EXPECT_EQ(ids(set.cards()), (std::vector<double>{3, 7, 5, 2, 8}));
    // Sums: 5 cards of price 10 and devour experience of exp_base 1 at level 1.
    EXPECT_EQ(set.sumCost(), 50);
    EXPECT_EQ(set.sumExp(), 5);
}

TEST_F(CardChoiceTest, OneKeyTakesUpToSixOfThreeStarsOrFewerInPlaceOfTheSet) {
    // Stars: 110 one, 111 two, 120 three, 121 four, 150 five.
    enterWith({card(1, 121, 1), card(2, 110, 1), card(3, 120, 1), card(4, 111, 1), card(5, 150, 1),
               card(6, 110, 2), card(7, 110, 3), card(8, 111, 2), card(9, 120, 2)},
              R"({})");
    // With a null main card no card is left out on that account, so all nine are offered.
    const auto offered = cc::offeredForTunshi(owned(), nullptr, &lineUp());
    cc::TunshiSet set({cardById(1)});
    ASSERT_TRUE(set.oneKey(offered));
    // Seven offered cards have three stars or fewer (2, 6, 7, 4, 8, 3 and 9), so a size of six
    // shows the limit at work and not a shortage of cards.
    EXPECT_EQ(set.cards().size(), 6u);
    for (const auto& c : set.cards()) EXPECT_LE(c->cardXml()->star, 3) << c->cid;
    EXPECT_FALSE(set.isChooseFun(*cardById(1))) << "the set is replaced";

    cc::TunshiSet high({cardById(1)});
    // The offer holds only cards of four and five stars, so nothing can be taken. One-key choice
    // then returns false and leaves the earlier set as it was.
    EXPECT_FALSE(high.oneKey({cardById(1), cardById(5)}));
    EXPECT_EQ(ids(high.cards()), std::vector<double>{1});
}

}  // namespace
