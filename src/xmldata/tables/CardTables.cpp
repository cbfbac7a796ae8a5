/*
 * Derives card values from table rows that the caller passes in and keeps no state between calls.
 * Stats and experience are arithmetic on rows, while the evolution chain follows ids from row to
 * row. Bonds and codex entries hold their card ids as text, so their checks first turn that text
 * into a list.
 */
#include "xmldata/tables/CardTables.h"

#include "xmldata/FieldValue.h"
#include "xmldata/JsonText.h"

namespace xmldata {

Stats kapaiStatsAtLevel(const Node_kapai& card, int level) {
    return {levelValue(card.atk, card.atk_up, level), levelValue(card.def, card.def_up, level),
            levelValue(card.hp, card.hp_up, level), levelValue(card.speed, card.speed_up, level)};
}

int kapaiExpOfStar(const Node_kapai_exp& row, int star) {
    return starColumn(row, star);
}

int kapaiTotalExp(const RowIndex<Node_kapai_exp, int>& levels, int star, int level, int expInLevel) {
    // Walks the table, not the levels: a level from a record costs no more than the table.
    double total = expInLevel;
    // Level 3 adds rows 1 and 2; level 1 leaves just expInLevel. Summing in a double keeps a long
    // table from overflowing int on the way.
    for (const auto& [lv, row] : levels)
        if (1 <= lv && lv < level) total += kapaiExpOfStar(*row, star);
    return toInt32(total);
}

// The scaled part is cut to an int before exp_base, itself unscaled, is added: 105 at 0.5 gives
// 52, and an exp_base of 10 makes 62.
int kapaiFodderExp(const Node_kapai& card, int totalExp, double hechengExpPercent) {
    return toInt32(toInt32(totalExp * hechengExpPercent) + static_cast<double>(card.exp_base));
}

std::vector<int> kapaiEvolutionChain(const RowIndex<Node_kapai, int>& cards, int cardId) {
    std::vector<int> chain;
    std::unordered_set<int> seen;
    // A failed insert ends the walk, so 1 to 2 to 3 and back to 1 yields 1, 2, 3. A first id of 0
    // or without a row yields an empty chain.
    for (int id = cardId; id != 0 && seen.insert(id).second;) {
        auto card = rowById(cards, id);
        if (!card) break;
        chain.push_back(id);
        id = card->promote_id;
    }
    return chain;
}

int jinhuaCardId(const Node_jinhua& row, int n) {
    switch (n) {
        case 1:
            return row.card_id_1;
        case 2:
            return row.card_id_2;
        case 3:
            return row.card_id_3;
        case 4:
            return row.card_id_4;
        default:
            return 0;
    }
}

std::vector<int> jibanMembers(const Node_jiban& bond) {
    return jsonIntList(bond.kapai_id);
}

bool jibanComplete(const Node_jiban& bond, const std::unordered_set<int>& deployedBaseCards) {
    for (int member : jibanMembers(bond))
        if (!deployedBaseCards.count(member)) return false;
    return true;
}

// Each bond is cut to an int by itself: two bonds of 0.1 on an atk of 155 add 15 each, so 30 and
// not 31.
Stats jibanBonus(const Node_jiban& bond, const Stats& snapshot) {
    return {toInt32(snapshot.atk * bond.atk), toInt32(snapshot.def * bond.def),
            toInt32(snapshot.hp * bond.hp), toInt32(snapshot.speed * bond.speed)};
}

std::unordered_map<int, std::vector<std::shared_ptr<const Node_jiban>>> jibanByBaseCard(
    const RowList<Node_jiban>& bonds) {
    std::unordered_map<int, std::vector<std::shared_ptr<const Node_jiban>>> byCard;
    // The lists share the rows with the table; a bond that names a card twice stands twice under
    // it.
    for (const auto& bond : bonds)
        for (int member : jibanMembers(*bond)) byCard[member].push_back(bond);
    return byCard;
}

std::vector<int> tujianNeedCards(const Node_tujian& entry) {
    return jsonIntList(entry.need_card_ids);
}

bool tujianComplete(const Node_tujian& entry, const std::unordered_set<int>& everOwnedCards) {
    for (int card : tujianNeedCards(entry))
        if (!everOwnedCards.count(card)) return false;
    return true;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_kapai, NODE_KAPAI_FIELDS)
XMLDATA_DEFINE_ROW(Node_kapai_exp, NODE_KAPAI_EXP_FIELDS)
XMLDATA_DEFINE_ROW(Node_jinhua, NODE_JINHUA_FIELDS)
XMLDATA_DEFINE_ROW(Node_jiban, NODE_JIBAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_tujian, NODE_TUJIAN_FIELDS)

}  // namespace xmldata
