// Row classes of the item, shop, recharge, VIP and player tables and the
// rules their readers share: item effects, shop lists, capacities, chests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_ITEM_FIELDS(F)                                                                              \
    F(int, id) F(std::string, name) F(std::string, effect) F(int, star) F(std::string, icon)             \
    F(std::string, desc) F(std::string, type) F(int, vip_limit) F(int, buyable) F(int, sellable)         \
    F(std::string, sell_type) F(int, sell_price) F(std::string, price_type) F(int, price)                \
    F(std::string, tag)
XMLDATA_ROW(Node_item, NODE_ITEM_FIELDS)

#define NODE_LIBAO_FIELDS(F)                                                                             \
    F(int, id) F(std::string, name) F(int, bonus_money) F(int, bouns_cash) F(int, bouns_item_id)         \
    F(int, bouns_item_num) F(int, bouns_kapai_id) F(int, bouns_kapai_num) F(int, bouns_pet_id)
XMLDATA_ROW(Node_libao, NODE_LIBAO_FIELDS)

#define NODE_CHONGZHI_FIELDS(F)                                                                          \
    F(int, id) F(std::string, ios_id) F(int, rmb) F(int, cash) F(std::string, desc) F(std::string, name) \
    F(int, add_extra) F(int, product_id) F(int, tree) F(std::string, add) F(std::string, icon)           \
    F(std::string, ids) F(int, shenmilibao)
XMLDATA_ROW(Node_chongzhi, NODE_CHONGZHI_FIELDS)

#define NODE_CHONGZHILIBAO_FIELDS(F)                                                                     \
    F(int, id) F(std::string, name) F(int, bonus_money) F(int, bouns_cash) F(int, bouns_item_id)         \
    F(int, bouns_item_num) F(int, bouns_kapai_id) F(int, bouns_pet_id) F(std::string, desc)              \
    F(std::string, image)
XMLDATA_ROW(Node_chongzhilibao, NODE_CHONGZHILIBAO_FIELDS)

#define NODE_VIP_FIELDS(F)                                                                               \
    F(int, id) F(std::string, name) F(int, chikashu) F(int, tili_item_limit) F(std::string, desc1)       \
    F(std::string, desc2) F(int, monvt_cishu) F(std::string, desc3) F(std::string, desc4)                \
    F(int, cash_limit) F(int, lv_limit) F(std::string, icon) F(int, reward_money) F(int, reward_item1)   \
    F(int, reward_item_num1) F(int, reward_item2) F(int, reward_item_num2) F(std::string, desc5)
XMLDATA_ROW(Node_vip, NODE_VIP_FIELDS)

#define NODE_TUANGOU_FIELDS(F)                                                                           \
    F(int, id) F(std::string, item_type) F(int, item_id) F(int, weight) F(std::string, price_type)       \
    F(int, price)
XMLDATA_ROW(Node_tuangou, NODE_TUANGOU_FIELDS)

#define NODE_SHENMISHANGDIAN_FIELDS(F)                                                                   \
    F(int, id) F(std::string, name) F(std::string, desc) F(std::string, item_type) F(int, item_id)       \
    F(int, item_num) F(int, weight) F(std::string, price_type) F(int, price)
XMLDATA_ROW(Node_shenmishangdian, NODE_SHENMISHANGDIAN_FIELDS)

#define NODE_CHOUKA_FIELDS(F)    F(int, id) F(double, pro)
XMLDATA_ROW(Node_chouka, NODE_CHOUKA_FIELDS)

#define NODE_TILI_FIELDS(F)    F(int, id) F(int, item)
XMLDATA_ROW(Node_tili, NODE_TILI_FIELDS)

#define NODE_NVPU_FIELDS(F)                                                                              \
    F(int, id) F(int, level) F(int, need_level) F(std::string, name) F(int, money_num)                   \
    F(int, chanmian_cishu) F(int, chanmian_huifu) F(int, cost_lv_up) F(int, cost_lv_up_cash)
XMLDATA_ROW(Node_nvpu, NODE_NVPU_FIELDS)

#define NODE_LEVEL_FIELDS(F)                                                                             \
    F(int, id) F(int, exp) F(int, tili) F(int, yongqi) F(int, meili) F(int, chikashu) F(int, xuanxiu)    \
    F(int, yaoqianshu) F(int, friend_, "friend") F(int, chuzhen) F(int, pet_count) F(int, xilian_money)
XMLDATA_ROW(Node_level, NODE_LEVEL_FIELDS)

#define NODE_REWARD_BOX_FIELDS(F)                                                                        \
    F(int, id) F(std::string, name) F(std::string, type) F(int, type_id) F(int, jin_box) F(int, yin_box) \
    F(int, tong_box)
XMLDATA_ROW(Node_reward_box, NODE_REWARD_BOX_FIELDS)
// clang-format on

// (table, table name with a capital first letter, key type), in two lists
// whose storage two sources define, so that neither unit grows heavy.
#define XMLDATA_ITEM_SHOP_TABLES_1(X)    \
    X(chongzhi, Chongzhi, int)           \
    X(chongzhilibao, Chongzhilibao, int) \
    X(chouka, Chouka, int)               \
    X(item, Item, int)                   \
    X(level, Level, int)                 \
    X(libao, Libao, int)

#define XMLDATA_ITEM_SHOP_TABLES_2(X)        \
    X(nvpu, Nvpu, int)                       \
    X(reward_box, Reward_box, int)           \
    X(shenmishangdian, Shenmishangdian, int) \
    X(tili, Tili, int)                       \
    X(tuangou, Tuangou, int)                 \
    X(vip, Vip, int)

#define XMLDATA_ITEM_SHOP_TABLES(X) XMLDATA_ITEM_SHOP_TABLES_1(X) XMLDATA_ITEM_SHOP_TABLES_2(X)

// ---- items

// The amount an item's `effect` object holds under a key ("exp", "tili",
// "qizhi"); nothing when the effect is not an object with that key.
std::optional<int> itemEffectAmount(const Node_item& item, const std::string& key);

// A card fragment: the card it makes and the pieces that make it.
struct CardFragment {
    int cardId = 0;
    int count = 0;
    bool operator==(const CardFragment&) const = default;
};
// The first member of the `effect` of a "card_suipian" item; nothing for
// another tag or an effect without members.
std::optional<CardFragment> cardFragmentOf(const Node_item& item);

// The item shop sells props and fragments with `buyable` 1.
bool inItemShop(const Node_item& item);

// Whether the player's VIP level reaches an item's `vip_limit`.
bool vipAllowsBuy(const Node_item& item, int vipLevel);

// The bag lists every item but fragments ("suipian", "card_suipian" tags),
// gift packs first, then props, then materials, then the rest, higher id
// first within a class.
bool shownInBag(const Node_item& item);
bool bagOrderBefore(const Node_item& a, const Node_item& b);

// ---- player levels and VIP

// The player level that opens line-up slot n: the first row (rising level
// order) with `chuzhen` at least n; 100 when none does.
int levelOpeningSlot(const RowList<Node_level>& levels, int slot);

// Card capacity: the level row's `chikashu` plus the VIP row's (none at VIP 0).
int cardCapacity(const Node_level& level, const Node_vip* vip);

// Cap of stamina potions used: const `tili_item_limit` plus the VIP row's
// `tili_item_limit` (none at VIP 0).
int tiliItemLimit(double constLimit, const Node_vip* vip);

// The VIP level whose daily reward the VIP window shows: the player's, or 1 without one.
int vipRewardLevel(int vipLevel);

// Copper of a VIP level-up: `reward_money` of every level above `from` up to `to`.
int vipLevelUpMoney(const RowIndex<Node_vip, int>& vips, int from, int to);

// Privilege line n (1 to 5) of a VIP level; empty for another n.
const std::string& vipDesc(const Node_vip& vip, int n);

// ---- maid

// The maid cannot be raised from a level without a next row.
bool nvpuAtTop(const RowIndex<Node_nvpu, int>& levels, int level);

// ---- chests

// The rows a chest holds (1 gold, 2 silver, 3 copper): those whose column of
// the chest is 0 or more, sorted by id; none for another chest number.
std::vector<std::shared_ptr<const Node_reward_box>> rewardBoxContents(const RowList<Node_reward_box>& rows,
                                                                      int chest);

}  // namespace xmldata
