// Row classes of the event tables and the rules the event pages take from
// them: hub order, wheel slots, prizes, bets, collection exchanges, chests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xmldata/JsonText.h"
#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_HUODONG_FIELDS(F)                                                                           \
    F(int, id) F(int, priority) F(std::string, type) F(std::string, name) F(std::string, desc)           \
    F(int, time) F(int, kaifu) F(std::string, icon)
XMLDATA_ROW(Node_huodong, NODE_HUODONG_FIELDS)

#define NODE_HUODONG_LV_FIELDS(F)                                                                        \
    F(int, id) F(int, lv) F(std::string, item_id) F(std::string, item_num) F(int, cash) F(int, money)
XMLDATA_ROW(Node_huodong_lv, NODE_HUODONG_LV_FIELDS)

#define NODE_HUODONG_CHONGZHI_FIELDS(F)                                                                  \
    F(int, id) F(int, chongzhi_cash) F(std::string, item_id) F(std::string, item_num) F(int, kapai_id)   \
    F(int, kapai_num) F(std::string, reward_desc) F(int, cash) F(int, money)
XMLDATA_ROW(Node_huodong_chongzhi, NODE_HUODONG_CHONGZHI_FIELDS)

#define NODE_HUODONG_CAISHENXIAFAN_FIELDS(F)                                                             \
    F(int, id) F(int, cost_cash) F(int, reward_min) F(int, reward_max)
XMLDATA_ROW(Node_huodong_caishenxiafan, NODE_HUODONG_CAISHENXIAFAN_FIELDS)

#define NODE_HUODONG_ZHUANPAN_FIELDS(F)                                                                  \
    F(int, id) F(int, name) F(std::string, reward_type) F(int, item_id) F(int, item_num) F(int, cash)    \
    F(int, money) F(std::string, need_type) F(int, need_num) F(int, server_need_num)
XMLDATA_ROW(Node_huodong_zhuanpan, NODE_HUODONG_ZHUANPAN_FIELDS)

#define NODE_HUODONG_GUAGUALE_FIELDS(F)                                                                  \
    F(int, id) F(int, item_type) F(std::string, reward_type) F(int, item_id) F(int, item_num)            \
    F(int, cash) F(int, money) F(int, drop_weight)
XMLDATA_ROW(Node_huodong_guaguale, NODE_HUODONG_GUAGUALE_FIELDS)

#define NODE_HUODONG_SHOUJI_DUIHUAN_FIELDS(F)                                                            \
    F(int, id) F(int, shouji_id) F(std::string, shouji_name) F(int, shouji_num) F(int, duihuan_id)       \
    F(std::string, duihuan_type) F(std::string, duihuan_name) F(int, duihuan_num) F(int, shouji_wupin)   \
    F(int, active)
XMLDATA_ROW(Node_huodong_shouji_duihuan, NODE_HUODONG_SHOUJI_DUIHUAN_FIELDS)

#define NODE_HUODONG_SHOUJI_NPC_FIELDS(F)    F(int, id) F(std::string, desc)
XMLDATA_ROW(Node_huodong_shouji_npc, NODE_HUODONG_SHOUJI_NPC_FIELDS)

#define NODE_HUODONG_SHENMIBAOXIANG_FIELDS(F)                                                            \
    F(int, id) F(std::string, baoxiang_name) F(int, drop_num_for_onece) F(int, baoxiang_price)           \
    F(std::string, drop_type_list) F(std::string, drop_id_list) F(std::string, drop_num_list)            \
    F(std::string, drop_pro_list) F(std::string, desc) F(int, kaifang)
XMLDATA_ROW(Node_huodong_shenmibaoxiang, NODE_HUODONG_SHENMIBAOXIANG_FIELDS)

#define NODE_HUODONG_JIFENSHANGCHENG_FIELDS(F)                                                           \
    F(int, id) F(std::string, name) F(std::string, desc) F(std::string, item_type) F(int, item_id)       \
    F(int, item_num) F(std::string, price_type) F(int, price)
XMLDATA_ROW(Node_huodong_jifenshangcheng, NODE_HUODONG_JIFENSHANGCHENG_FIELDS)

#define NODE_HUODONG_CHOUKA_FIELDS(F)                                                                    \
    F(int, id) F(int, base_card) F(std::string, name) F(int, star) F(double, weight)
XMLDATA_ROW(Node_huodong_chouka, NODE_HUODONG_CHOUKA_FIELDS)

#define NODE_HUODONGZONGPEIZHI_FIELDS(F)                                                                 \
    F(int, id) F(std::string, type) F(std::string, plat) F(std::string, server) F(std::string, icon)     \
    F(std::string, name) F(std::string, desc) F(int, args) F(int, kaifang)
XMLDATA_ROW(Node_huodongzongpeizhi, NODE_HUODONGZONGPEIZHI_FIELDS)
// clang-format on

XMLDATA_ROW(Node_jifenshangcheng, NODE_HUODONG_JIFENSHANGCHENG_FIELDS)

// (table, table name with a capital first letter, key type), in two lists
// whose storage two sources define, so that neither unit grows heavy.
#define XMLDATA_EVENT_TABLES_1(X)                            \
    X(huodong, Huodong, int)                                 \
    X(huodong_caishenxiafan, Huodong_caishenxiafan, int)     \
    X(huodong_chongzhi, Huodong_chongzhi, int)               \
    X(huodong_chouka, Huodong_chouka, int)                   \
    X(huodong_guaguale, Huodong_guaguale, int)               \
    X(huodong_jifenshangcheng, Huodong_jifenshangcheng, int) \
    X(huodong_lv, Huodong_lv, int)

#define XMLDATA_EVENT_TABLES_2(X)                          \
    X(huodong_shenmibaoxiang, Huodong_shenmibaoxiang, int) \
    X(huodong_shouji_duihuan, Huodong_shouji_duihuan, int) \
    X(huodong_shouji_npc, Huodong_shouji_npc, int)         \
    X(huodong_zhuanpan, Huodong_zhuanpan, int)             \
    X(huodongzongpeizhi, Huodongzongpeizhi, int)           \
    X(jifenshangcheng, Jifenshangcheng, int)

#define XMLDATA_EVENT_TABLES(X) XMLDATA_EVENT_TABLES_1(X) XMLDATA_EVENT_TABLES_2(X)

// ---- the hub

// Events in the order of the hub's pages: ascending `priority`, ties in the given order.
std::vector<std::shared_ptr<const Node_huodong>> huodongHubOrder(
    std::vector<std::shared_ptr<const Node_huodong>> events);

// Whether an event kind has a page: "tili", "canbai", "chongji", "chongzhi",
// "laba", "zhuanpan", "fanpai", "guaguale".
bool huodongHasPage(std::string_view type);

// ---- level race and recharge rewards

// The items of a reward row: `item_id` and `item_num` paired by position.
std::vector<IdCount> huodongLvItems(const Node_huodong_lv& row);
std::vector<IdCount> huodongChongzhiItems(const Node_huodong_chongzhi& row);

// ---- bet event

// The stake row of the next bet: id `laba_times` + 1; null when no bet is left.
std::shared_ptr<const Node_huodong_caishenxiafan> nextBet(
    const RowIndex<Node_huodong_caishenxiafan, int>& bets, int labaTimes);

// A bet is left while the bets made are fewer than the rows.
bool betsLeft(const RowList<Node_huodong_caishenxiafan>& bets, int labaTimes);

// ---- wheel

// The angle of wheel slot s: -(s - 1) x 36 degrees.
double wheelSlotAngle(int slot);

// The slot of prize i: entry i (from 1) of the const `zhuanpan_weizhi` list;
// 0 when the list has no such entry.
int wheelPrizeSlot(const std::vector<int>& zhuanpanWeizhi, int prizeId);

// The count a prize shows: `cash` for "cash", `money` for "money", else `item_num`.
int zhuanpanPrizeCount(const Node_huodong_zhuanpan& prize);

// The reward row of a won prize {reward_type, item_id, the shown count}.
RewardRow zhuanpanRewardRow(const Node_huodong_zhuanpan& prize);

// ---- scratch card

// The amount a prize slot shows: `item_num`, replaced by `cash` when above 0
// and then by `money` when above 0.
int guagualeShownAmount(const Node_huodong_guaguale& prize);

// The reward row of a won prize: cash when above 0, else copper when above
// 0, else {reward_type, item_id, item_num}.
RewardRow guagualeRewardRow(const Node_huodong_guaguale& prize);

// ---- collection event

// The exchange needs as many pieces as `shouji_num`.
bool shoujiExchangeReady(const Node_huodong_shouji_duihuan& row, int held);

// A fill-up costs `shouji_wupin` x max(0, shouji_num - held) premium currency.
int shoujiFillUpCost(const Node_huodong_shouji_duihuan& row, int held);

// The merchant's list: the rows with `active` above 0, in file order.
std::vector<std::shared_ptr<const Node_huodong_shouji_duihuan>> shoujiMerchantList(
    const RowList<Node_huodong_shouji_duihuan>& rows);

// The reward row of an exchange {duihuan_type, duihuan_id, duihuan_num}.
RewardRow shoujiRewardRow(const Node_huodong_shouji_duihuan& row);

// The merchant's line for a random number in [0, 1): index int(random x
// 1000000) modulo the number of lines; nothing without lines or for a
// number outside [0, 1).
std::optional<std::size_t> shoujiNpcLineIndex(double random, std::size_t lines);

// ---- mystery chests

// The prizes of an opened chest: index k of the reply's list gives entry k
// of the three drop lists; an index outside the lists gives nothing.
std::vector<RewardRow> baoxiangPrizes(const Node_huodong_shenmibaoxiang& chest,
                                      const std::vector<int>& indexes);

}  // namespace xmldata
