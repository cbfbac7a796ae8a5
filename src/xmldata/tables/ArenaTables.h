// Row classes of the arena, prestige, gold-mine and plunder tables and the
// rules their readers share: rank bands, list order, harvest, entry, labels.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_RANK_FIELDS(F)                                                                              \
    F(int, id) F(std::string, name) F(int, reward_shengwang) F(int, reward_money) F(int, reward_exp)     \
    F(int, reward_item) F(int, reward_item_num) F(int, box_money) F(int, box_item) F(int, box_item_num)  \
    F(double, box_font_color) F(std::string, box_image) F(std::string, desc)
XMLDATA_ROW(Node_rank, NODE_RANK_FIELDS)

#define NODE_SHENGWANG_FIELDS(F)                                                                         \
    F(int, id) F(std::string, name) F(std::string, desc) F(std::string, item_type) F(int, item_id)       \
    F(int, item_num) F(std::string, price_type) F(int, price) F(int, limit)
XMLDATA_ROW(Node_shengwang, NODE_SHENGWANG_FIELDS)

#define NODE_JINKUANG_FIELDS(F)                                                                          \
    F(int, id) F(std::string, name) F(int, star) F(int, chanliang) F(std::string, image) F(int, zhu)     \
    F(int, vip_limit) F(std::string, fushu) F(int, type)
XMLDATA_ROW(Node_jinkuang, NODE_JINKUANG_FIELDS)

#define NODE_JINKUANGRUKOU_FIELDS(F)                                                                     \
    F(int, id) F(std::string, name) F(std::string, desc) F(int, type) F(std::string, image)              \
    F(std::string, rank)
XMLDATA_ROW(Node_jinkuangrukou, NODE_JINKUANGRUKOU_FIELDS)

#define NODE_LVEDUO_PRO_FIELDS(F)                                                                        \
    F(int, id) F(double, pro) F(std::string, desc) F(std::string, color)
XMLDATA_ROW(Node_lveduo_pro, NODE_LVEDUO_PRO_FIELDS)
// clang-format on

// (table, table name with a capital first letter, key type)
#define XMLDATA_ARENA_TABLES(X)          \
    X(jinkuang, Jinkuang, int)           \
    X(jinkuangrukou, Jinkuangrukou, int) \
    X(lveduo_pro, Lveduo_pro, int)       \
    X(rank, Rank, int)                   \
    X(shengwang, Shengwang, int)

// The band of an arena rank: the first row in file order whose `id` (the
// band's last rank) is at least the rank; null beyond the last band.
std::shared_ptr<const Node_rank> rankBand(const RowList<Node_rank>& bands, int rank);

// The colour of a rank chest's name: the integer value of `box_font_color`
// as 0xRRGGBB (0 for a value that is not a number).
std::uint32_t rankBoxFontColor(const Node_rank& band);

// Goods at their limit: `limit` above 0 and the purchases so far reach it.
bool shengwangAtLimit(const Node_shengwang& goods, int bought);

// The prestige exchange list: a copy of the goods, those under their limit
// (or without one) before those at it, then by ascending id. `bought` maps
// a goods id to the purchases so far.
std::vector<std::shared_ptr<const Node_shengwang>> shengwangExchangeList(
    const RowList<Node_shengwang>& goods, const std::unordered_map<int, int>& bought);

// The copper an occupied mine has yielded: chanliang x floor(occupied
// seconds / const `jiesuan_zhouqi`). Nothing before a whole period, and
// nothing for a period that is not positive.
std::int64_t mineHarvest(const Node_jinkuang& mine, std::int64_t occupiedSeconds, double period);

// The mines of an area type, every one in file order (the field window
// shows as many as it has cells).
std::vector<std::shared_ptr<const Node_jinkuang>> minesOfType(const RowList<Node_jinkuang>& mines, int type);

// The ids of the mines that assist a mine (`fushu`).
std::vector<int> mineAssistants(const Node_jinkuang& mine);

// An assistant mine has a main mine (`zhu` above 0) and no assistants of its own.
bool isAssistantMine(const Node_jinkuang& mine);

// A mine area opens when the player's last arena rank lies within `rank`
// [first, last], both included, or when the player has no rank (0 or less).
bool mineAreaOpen(const Node_jinkuangrukou& area, int lastArenaRank);

// The label of a plunder success chance: the first row whose `pro` is at
// most the chance, both as whole percentages rounded half up; the last row
// when none is; null for an empty table.
std::shared_ptr<const Node_lveduo_pro> plunderLabel(const RowList<Node_lveduo_pro>& labels, double chance);

// The colour of a plunder label: `color` as six hexadecimal digits RRGGBB;
// 0 (black) for a text that is not hexadecimal.
std::uint32_t plunderLabelColor(const Node_lveduo_pro& label);

}  // namespace xmldata
