/*
 * Feeds the card model server replies and checks what it then hands out: list order, view
 * identity, capacity, level arithmetic, slots and counts. A test first calls enter, which sends
 * the init reply and initialises the models; later replies merge into records held by the
 * GameVOManager singleton. Views point at those records, so a merge shows through a view taken
 * earlier, while the list itself gives new views after a card merge. Equipment and skill slots sit
 * on the card records as plain ids, with -1 for an empty slot.
 */
#include "models/CardModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CardFixture.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/SkillVO.h"
#include "models/CardCountModel.h"
#include "models/CardData.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::CardData;
using models::CardModel;

class CardModelTest : public models::test::CardFixture {
protected:
    std::vector<double> order() {
        std::vector<double> ids;
        for (const auto& c : cards->cardDataArray()) ids.push_back(c->cid);
        return ids;
    }
    std::shared_ptr<gamevo::CardVO> record(double id) {
        return gamevo::GameVOManager::getInstance().getCardVOByid(id);
    }
};

TEST_F(CardModelTest, ListHoldsLiveCardsInTheFiveCriteriaOrder) {
    // 902 is a 5-star "jinhua", 901 a 1-star "nvpu", 501 a plain 1-star.
    enter({card(1, 902, 1), card(2, 901, 1), card(3, 501, 1), card(4, 101, 3), card(5, 201, 3),
           card(6, 201, 5), card(7, 301, 9), card(8, 102, 1, 0, -1)},
          std::nullopt);
    // Cards 6 and 5 share a kind, so level 5 against 3 parts them, and card 4 at level 3 fits
    // between. Card 7 has level 9 yet follows them, so another criterion ranks above level. Card 1
    // is last in spite of its 5 stars, so its type ranks above the star.
    EXPECT_EQ(order(), (std::vector<double>{6, 4, 5, 7, 3, 2, 1}));
    EXPECT_EQ(cards->cardsNum(), 7);
    EXPECT_EQ(cards->getCardDataById(8), nullptr);
    const auto first = cards->getCardDataById(6);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->posId, 0);
    EXPECT_EQ(first->xid, 201);
    EXPECT_EQ(first->cardVo, record(6));
}

TEST_F(CardModelTest, AMergeOfTheCardListMakesNewViewsOnTheNextReadOnly) {
    enter({card(1, 101, 1), card(2, 201, 1), card(3, 301, 1)}, std::nullopt);
    std::vector<std::string> signals;
    cards->cardArrayChange_SN.add([&](std::string_view text) { signals.emplace_back(text); });
    const auto before = cards->getCardDataById(1);
    EXPECT_EQ(cards->getCardDataById(1), before) << "reads without a merge keep the views";

    // Two fodder cards devoured, the main card levelled, one new card.
    cardsReply({card(2, 201, 1, 0, -1), card(3, 301, 1, 0, -1), card(1, 101, 4), card(9, 501, 1, 0, 1)});
    EXPECT_EQ(signals, std::vector<std::string>{"CardArrayChange"});
    // The cache keeps the records of the last card reply in reply order, deletions included, so 2
    // comes first and 9 last. No card of kind 102 was in it, hence the null below.
    ASSERT_EQ(cards->cacheVoArray.size(), 4u);
    EXPECT_EQ(cards->cacheVoArray[0], record(2));
    EXPECT_EQ(cards->cacheVoArray[3], record(9));
    EXPECT_EQ(cards->getNewCardVoByXid(501), record(9));
    EXPECT_EQ(cards->getNewCardVoByXid(301), record(3)) << "deleted records stay in the cache";
    EXPECT_EQ(cards->getNewCardVoByXid(102), nullptr);

    const auto after = cards->getCardDataById(1);
    EXPECT_NE(after, before);
    EXPECT_EQ(before->level(), 4) << "an older view shares the live record";
    EXPECT_EQ(order(), (std::vector<double>{1, 9}));

    // A reply without cards leaves the cache and the views alone.
    msg::VossaS2CProto other;
    other.chuzhen = lineUp(R"({"1":"1"})");
    reply(other);
    EXPECT_EQ(cards->cacheVoArray.size(), 4u);
    EXPECT_EQ(cards->getCardDataById(1), after);
}

TEST_F(CardModelTest, CapacityCountsLiveCardsAgainstThePlayersCapacity) {
    // Level 5 with VIP 0: 25 + 1 = 26 cards.
    std::vector<msg::CardS2C> list;
    for (int i = 1; i <= 25; ++i) list.push_back(card(i, 501, 1));
    list.push_back(card(100, 501, 1, 0, -1));
    enter(list, std::nullopt);
    // The 25 live cards are below 26; counting the deleted record 100 would already make 26 and
    // refuse.
    EXPECT_TRUE(cards->couldAddMoreCard());
    cardsReply({card(26, 501, 1)});
    EXPECT_EQ(cards->cardsNum(), 26);
    // Room needs a count strictly below the capacity, so 26 of 26 refuses.
    EXPECT_FALSE(cards->couldAddMoreCard());
    cardsReply({card(26, 501, 1, 0, -1)});
    EXPECT_TRUE(cards->couldAddMoreCard());
}

TEST_F(CardModelTest, ViewRereadsItsRowsWhenKindOrLevelChanged) {
    enter({card(1, 101, 3)}, std::nullopt);
    const auto view = cards->getCardDataById(1);
    const auto row = view->cardXml();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(view->cardXml(), row);
    EXPECT_EQ(view->cardExpXml()->id, 3);
    // Evolved in place: the same id under the next kind, at another level.
    cardsReply({card(1, 102, 7)});
    // The view was taken before the merge and is not fetched again, so it has to notice the new
    // kind and level on the shared record by itself.
    EXPECT_EQ(view->cardXml()->id, 102);
    EXPECT_EQ(view->cardExpXml()->id, 7);
}

TEST_F(CardModelTest, ComputeLevelPaysLevelsWhileTheRemainderCovers) {
    // Star 3: level L needs 30 x L. Level 5 needs 150, level 6 needs 180.
    enter({card(1, 101, 5, 50), card(2, 101, 9, 0), card(3, 301, 8, 0)}, std::nullopt);
    struct Case {
        double id;
        int added;
        int level;
    };
    // Card 1 holds 50 of the 150 that level 5 needs. Adding 99 makes 149 and stays at 5; 100 pays
    // exactly and reaches 6. With 279 the sum of 329 leaves 179 after level 5, one short of the
    // 180 for level 6, and 280 covers it. Card 2 stops at its cap of 10 however much is added, and
    // card 3 stays at 8 although 500 exceeds the 400 that level would need even at five stars.
    for (const Case c : {Case{1, 99, 5}, Case{1, 100, 6}, Case{1, 279, 6}, Case{1, 280, 7}, Case{1, 0, 5},
                         Case{2, 1000000, 10}, Case{2, 2147483647, 10}, Case{3, 500, 8}}) {
        SCOPED_TRACE(testing::Message() << "card " << c.id << " +" << c.added);
        EXPECT_EQ(CardModel::computeLevel(*cards->getCardDataById(c.id), c.added), c.level);
    }
}

TEST_F(CardModelTest, LevelFromTotalExperience) {
    const auto row = xmldata::XMLDataManager::getKapaiById(101);  // star 3, lv_max 10
    // Running sums at star 3: 30, 90, 180, 300, ...; the table has 20 levels.
    const int wholeTable = 30 * (20 * 21 / 2);
    struct Case {
        int total;
        int level;
        int currentExp;
    };
    // A total of 200 pays 30, 60 and 90 for levels 1 to 3 and leaves 20 at level 4. Level 10 is
    // reached at 30 x 45 = 1350; from there the remainder grows to that level's own 300 and stays,
    // so 1650 and 18900 give the same result.
    for (const Case c : {Case{0, 1, 0}, Case{29, 1, 29}, Case{30, 2, 0}, Case{180, 4, 0}, Case{200, 4, 20},
                         Case{30 * 45, 10, 0}, Case{30 * 55, 10, 300}, Case{wholeTable - 1, 10, 300},
                         Case{wholeTable, 10, 300}, Case{wholeTable * 3, 10, 300}}) {
        SCOPED_TRACE(c.total);
        const auto result = CardModel::calculateObjectFromExp(c.total, 3, *row);
        EXPECT_EQ(result.level, c.level);
        EXPECT_EQ(result.currentExp, c.currentExp);
    }
}

TEST_F(CardModelTest, ExperienceValuesAndEvolution) {
    // 101: star 3, lv_max 10, exp_base 100, promotes; 102 promotes to nothing.
    enter({card(1, 101, 4, 7), card(2, 101, 10), card(3, 102, 20), card(4, 101, 1, 1)}, std::nullopt);
    const auto a = cards->getCardDataById(1);
    EXPECT_EQ(a->totalExp(), 30 + 60 + 90 + 7);
    // int(187 x 0.35) = 65, then + 100.
    EXPECT_EQ(a->tunshiExp(), 165);
    EXPECT_EQ(cards->getCardDataById(4)->tunshiExp(), 100) << "0.35 truncates to 0 before exp_base";
    EXPECT_DOUBLE_EQ(CardData::TunshiModulus(), 0.35);
    // Card 1 fails on its level, 4 against the cap of 10; card 2 stands at the cap and its kind
    // promotes.
    EXPECT_FALSE(a->couldJinhua());
    EXPECT_TRUE(cards->getCardDataById(2)->couldJinhua());
    EXPECT_FALSE(cards->getCardDataById(3)->couldJinhua()) << "at its cap but no promote_id";
}

TEST_F(CardModelTest, SameBaseCardAndEvolutionRows) {
    enter({card(1, 101, 1), card(2, 102, 1), card(3, 201, 1), card(4, 102, 1, 0, -1)}, std::nullopt);
    // Cards 1 and 2 are kinds 101 and 102, one evolving into the other, so they count as one base
    // card; card 3 between them is a different one.
    EXPECT_TRUE(CardModel::checkHasSameCard({{1, 1}, {3, 2}, {2, 3}}));
    EXPECT_FALSE(CardModel::checkHasSameCard({{1, 1}, {3, 2}}));
    EXPECT_FALSE(CardModel::checkHasSameCard({{1, 1}, {4, 2}})) << "a deleted card has no base card";
    const auto rows = CardModel::getJinhuaXmlData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->card_id_2, 102);
}

TEST_F(CardModelTest, SlotsFillAtInitFromLiveRecordsFiringNothing) {
    // 2^32 + 1: cut to 32 bits this id would become 1 and hit card 1, so giving both owners pieces
    // and skills proves that ids keep their full width.
    const double big = 4294967297.0;
    enter({card(1, 101, 1), card(big, 201, 1), card(3, 301, 1, 0, -1)}, std::nullopt,
          {equip(11, 2001, 1), equip(12, 2002, big), equip(13, 2003, 1, -1), equip(14, 2003, 3),
           equip(15, 2003, 0), equip(16, 2002, 0)},
          {skill(21, 1, 2), skill(22, big, 3), skill(23, 3, 1), skill(24, 1, 1, -1), skill(25, 0, 0)});
    const auto a = record(1);
    const auto b = record(big);
    EXPECT_EQ(a->wuqiId(), 11);
    EXPECT_EQ(a->yishanId(), -1);
    EXPECT_EQ(a->shoushiId(), -1) << "a deleted piece fills nothing";
    EXPECT_EQ(b->yishanId(), 12);
    EXPECT_EQ(a->skillId1(), -1);
    EXPECT_EQ(a->skillId2(), 21);
    EXPECT_EQ(b->skillId3(), 22);
    EXPECT_EQ(record(3)->shoushiId(), -1) << "a deleted card is passed over";
    EXPECT_EQ(record(3)->skillId1(), -1);
    // A card reply carries no slots: the filled ones stay.
    cardsReply({card(1, 101, 2)});
    EXPECT_EQ(a->wuqiId(), 11);
    EXPECT_EQ(a->skillId2(), 21);
}

TEST_F(CardModelTest, MovedPiecesAndSkillsEmptyTheOldSlotBeforeTheNew) {
    enter({card(1, 101, 1), card(2, 201, 1), card(3, 301, 1, 0, -1)}, std::nullopt, {equip(11, 2001, 1)},
          {skill(21, 1, 2)});
    auto& store = gamevo::GameVOManager::getInstance();
    std::vector<std::string> events;
    const auto a = record(1);
    const auto b = record(2);
    // Both cards' slots are logged at every signal, so the entries show the state in between as
    // well as the order.
    a->update_SN.add(
        [&] { events.push_back("a " + std::to_string(a->wuqiId()) + " " + std::to_string(b->wuqiId())); });
    b->update_SN.add(
        [&] { events.push_back("b " + std::to_string(a->wuqiId()) + " " + std::to_string(b->wuqiId())); });

    // Arguments run piece, new owner, old owner. Card 1 signals first with the piece on neither
    // card, then card 2 with it in place, so no listener sees one piece worn twice.
    cards->updateCardEquip(11, 2, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a -1 -1", "b -1 11"}));
    events.clear();
    cards->updateCardEquip(11, 3, 2);  // onto a deleted card: only the old slot empties
    EXPECT_EQ(events, std::vector<std::string>{"b -1 -1"});
    events.clear();
    cards->updateCardEquip(99, 1, 2);  // no such piece
    EXPECT_TRUE(events.empty());

    // The reply rewrites the stored skill in place, so its old owner and position have to be
    // copied first; without the clone both arguments below would be equal and the slot on card 1
    // could not be found.
    const auto before = std::static_pointer_cast<gamevo::SkillVO>(store.getSkillVOByid(21)->clone());
    msg::VossaS2CProto moved;
    moved.skills = std::vector<msg::SkillS2C>{skill(21, 2, 3)};
    reply(moved);
    cards->updateCardSkill(*before, *store.getSkillVOByid(21));
    EXPECT_EQ(a->skillId2(), -1);
    EXPECT_EQ(b->skillId3(), 21);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CardModelTest, CardCountsSignalEveryMergeAndCountWhileTheRecordExists) {
    enter({}, std::nullopt);
    int changes = 0;
    counts->voArrayChange_SN.add([&] { ++changes; });
    EXPECT_FALSE(models::CardCountModel::hasObtained(101));
    msg::CardcountS2C count;
    count.xid = 101;
    count.num = 1;
    msg::VossaS2CProto r;
    r.cardcounts = std::vector<msg::CardcountS2C>{count};
    reply(r);
    count.num = 0;
    r.cardcounts = std::vector<msg::CardcountS2C>{count};
    reply(r);
    cardsReply({card(1, 101, 1)});
    // Two count merges signal, the second with the number down to 0; the card reply does not.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(models::CardCountModel::hasObtained(101)) << "a count of 0 still counts as obtained";
}

}  // namespace
