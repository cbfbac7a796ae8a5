// Row classes of the card tables (kapai, kapai_exp, jinhua, jiban, tujian)
// and the rules their readers share: level stats, experience, chains, bonds.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_KAPAI_FIELDS(F)                                                                             \
    F(int, id) F(int, base_card) F(int, jinhua_card) F(int, promote_id) F(int, promote_need_id)          \
    F(std::string, kapai) F(std::string, kapai_touxiang) F(int, if_limited) F(std::string, name)         \
    F(int, hp) F(int, atk) F(int, def) F(int, speed) F(int, hp_up) F(int, atk_up) F(int, def_up)         \
    F(int, speed_up) F(std::string, tag) F(int, star) F(int, promote_need_num)                           \
    F(int, promote_zhuansheng_num) F(int, lv_init) F(int, lv_max) F(int, exp_base) F(int, hecheng_price) \
    F(int, sell_price) F(int, jinhua_price) F(double, weight) F(int, need_suipian) F(int, hun)           \
    F(int, lianhua) F(std::string, kapai_touxiangkuang) F(std::string, kapai_dikuang)                    \
    F(std::string, fight_dikuang) F(std::string, desc)
XMLDATA_ROW(Node_kapai, NODE_KAPAI_FIELDS)

#define NODE_KAPAI_EXP_FIELDS(F)                                                                         \
    F(int, id) F(int, star1) F(int, star2) F(int, star3) F(int, star4) F(int, star5)
XMLDATA_ROW(Node_kapai_exp, NODE_KAPAI_EXP_FIELDS)

#define NODE_JINHUA_FIELDS(F)                                                                            \
    F(int, id) F(int, card_id_1) F(int, card_id_2) F(int, card_id_3) F(int, card_id_4)
XMLDATA_ROW(Node_jinhua, NODE_JINHUA_FIELDS)

#define NODE_JIBAN_FIELDS(F)                                                                             \
    F(int, id) F(std::string, name) F(std::string, kapai_id) F(double, atk) F(double, def) F(double, hp) \
    F(double, speed) F(std::string, desc_shuxing) F(std::string, desc)
XMLDATA_ROW(Node_jiban, NODE_JIBAN_FIELDS)

#define NODE_TUJIAN_FIELDS(F)                                                                            \
    F(int, id) F(std::string, name) F(std::string, need_card_ids) F(int, reward_cash)                    \
    F(int, reward_money) F(int, reward_item_ids) F(int, reward_item_nums) F(int, reward_card_ids)        \
    F(int, reward_pet_ids) F(int, reward_skill_ids) F(std::string, desc)
XMLDATA_ROW(Node_tujian, NODE_TUJIAN_FIELDS)
// clang-format on

// (table, table name with a capital first letter, key type)
#define XMLDATA_CARD_TABLES(X)   \
    X(jiban, Jiban, int)         \
    X(jinhua, Jinhua, int)       \
    X(kapai, Kapai, int)         \
    X(kapai_exp, Kapai_exp, int) \
    X(tujian, Tujian, int)

// The four stats of a card form at a level: base + (level - 1) x increment.
Stats kapaiStatsAtLevel(const Node_kapai& card, int level);

// The column "star1" to "star5" of an experience row; 0 for another star.
int kapaiExpOfStar(const Node_kapai_exp& row, int star);

// Total experience of an owned card: the experience of its star over the
// levels 1 to level - 1 (rows looked up by level; a missing row adds 0),
// plus the experience inside its level.
int kapaiTotalExp(const RowIndex<Node_kapai_exp, int>& levels, int star, int level, int expInLevel);

// Experience a card gives as level-up fodder: int(total experience x const
// `hecheng_exp_percent`) + `exp_base`.
int kapaiFodderExp(const Node_kapai& card, int totalExp, double hechengExpPercent);

// The card ids from `cardId` along `promote_id` to the final form. The walk
// ends at 0, at an id without a row, and at a form already passed, so data
// with a loop cannot hang a reader.
std::vector<int> kapaiEvolutionChain(const RowIndex<Node_kapai, int>& cards, int cardId);

// The card ids of an evolution-chart row, first to last form; n from 1 to 4.
int jinhuaCardId(const Node_jinhua& row, int n);

// The base cards a bond lists (a JSON array; anything else lists none).
std::vector<int> jibanMembers(const Node_jiban& bond);

// A bond is complete when every member is the base card of a deployed card.
bool jibanComplete(const Node_jiban& bond, const std::unordered_set<int>& deployedBaseCards);

// What one complete bond adds to a card: int(snapshot stat x rate) per stat.
// Bonds act on the same snapshot and do not compound.
Stats jibanBonus(const Node_jiban& bond, const Stats& snapshot);

// Every bond under each base card it lists, bonds of one base card in file order.
std::unordered_map<int, std::vector<std::shared_ptr<const Node_jiban>>> jibanByBaseCard(
    const RowList<Node_jiban>& bonds);

// The card ids a codex entry needs (a JSON array; anything else needs none).
std::vector<int> tujianNeedCards(const Node_tujian& entry);

// A codex entry is complete once every needed card id has ever been owned;
// an entry that needs none is complete at once.
bool tujianComplete(const Node_tujian& entry, const std::unordered_set<int>& everOwnedCards);

}  // namespace xmldata
