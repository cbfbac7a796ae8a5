/*
 * Turns event table rows and a player's counters into what the event pages show and pay out. The
 * functions keep no state between calls: the caller supplies rows, bets made, pieces held, random
 * numbers and chest indexes. Wheel, scratch card, exchange and chest prizes all end as a RewardRow
 * of type, id and count, whichever columns they came from.
 */
#include "xmldata/tables/EventTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "xmldata/FieldValue.h"

namespace xmldata {

std::vector<std::shared_ptr<const Node_huodong>> huodongHubOrder(
    std::vector<std::shared_ptr<const Node_huodong>> events) {
    // The sort must be stable to keep ties in place, and it reads through each pointer, so none
    // may be null. The list is taken by value, which leaves the caller's order alone.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    return events;
}

bool huodongHasPage(std::string_view type) {
    // The size must equal the number of names: a larger one would add empty entries, and an empty
    // type would then match.
    static constexpr std::array<std::string_view, 8> kinds = {"tili", "canbai",   "chongji", "chongzhi",
                                                              "laba", "zhuanpan", "fanpai",  "guaguale"};
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

std::vector<IdCount> huodongLvItems(const Node_huodong_lv& row) {
    return pairLists(jsonIntList(row.item_id), jsonIntList(row.item_num));
}

std::vector<IdCount> huodongChongzhiItems(const Node_huodong_chongzhi& row) {
    return pairLists(jsonIntList(row.item_id), jsonIntList(row.item_num));
}

std::shared_ptr<const Node_huodong_caishenxiafan> nextBet(
    const RowIndex<Node_huodong_caishenxiafan, int>& bets, int labaTimes) {
    // The lookup goes by id while betsLeft goes by row count, so the two agree only when ids run
    // from 1 without gaps. Adding 1.0 does the sum in double, where the largest int cannot
    // overflow.
    return rowById(bets, toInt32(labaTimes + 1.0));
}

bool betsLeft(const RowList<Node_huodong_caishenxiafan>& bets, int labaTimes) {
    return labaTimes < static_cast<long long>(bets.size());
}

// Slot 3 gives -72, and ten slots make a full turn. The 0 that wheelPrizeSlot returns for a
// missing entry would give 36, so test for it first.
double wheelSlotAngle(int slot) {
    return -(static_cast<double>(slot) - 1) * 36;
}

int wheelPrizeSlot(const std::vector<int>& zhuanpanWeizhi, int prizeId) {
    if (prizeId < 1 || prizeId > static_cast<long long>(zhuanpanWeizhi.size())) return 0;
    return zhuanpanWeizhi[prizeId - 1];
}

int zhuanpanPrizeCount(const Node_huodong_zhuanpan& prize) {
    if (prize.reward_type == "cash") return prize.cash;
    if (prize.reward_type == "money") return prize.money;
    return prize.item_num;
}

// The item_id goes along even for cash and money prizes, unlike guagualeRewardRow, which puts 0
// there.
RewardRow zhuanpanRewardRow(const Node_huodong_zhuanpan& prize) {
    return {prize.reward_type, prize.item_id, zhuanpanPrizeCount(prize)};
}

int guagualeShownAmount(const Node_huodong_guaguale& prize) {
    int amount = prize.item_num;
    if (prize.cash > 0) amount = prize.cash;
    if (prize.money > 0) amount = prize.money;
    return amount;
}

RewardRow guagualeRewardRow(const Node_huodong_guaguale& prize) {
    if (prize.cash > 0) return {"cash", 0, prize.cash};
    if (prize.money > 0) return {"money", 0, prize.money};
    return {prize.reward_type, prize.item_id, prize.item_num};
}

bool shoujiExchangeReady(const Node_huodong_shouji_duihuan& row, int held) {
    return held >= row.shouji_num;
}

int shoujiFillUpCost(const Node_huodong_shouji_duihuan& row, int held) {
    // With 10 needed, 7 held and a shouji_wupin of 5, the cost is 15; holding more than needed
    // costs 0. Working in double keeps the difference and the product from overflowing int.
    double missing = std::max(0.0, static_cast<double>(row.shouji_num) - held);
    return toInt32(row.shouji_wupin * missing);
}

std::vector<std::shared_ptr<const Node_huodong_shouji_duihuan>> shoujiMerchantList(
    const RowList<Node_huodong_shouji_duihuan>& rows) {
    std::vector<std::shared_ptr<const Node_huodong_shouji_duihuan>> list;
    for (const auto& row : rows)
        if (row->active > 0) list.push_back(row);
    return list;
}

RewardRow shoujiRewardRow(const Node_huodong_shouji_duihuan& row) {
    return {row.duihuan_type, row.duihuan_id, row.duihuan_num};
}

std::optional<std::size_t> shoujiNpcLineIndex(double random, std::size_t lines) {
    // The range test is written as a negation so that NaN, which fails both comparisons, is turned
    // away too. The test for 0 lines guards the modulo below. For example, 0.5 with 3 lines gives
    // 500000 modulo 3, index 2.
    if (lines == 0 || !(random >= 0 && random < 1)) return std::nullopt;
    auto scaled = static_cast<std::uint64_t>(std::trunc(random * 1000000));
    return static_cast<std::size_t>(scaled % lines);
}

std::vector<RewardRow> baoxiangPrizes(const Node_huodong_shenmibaoxiang& chest,
                                      const std::vector<int>& indexes) {
    auto types = jsonTextList(chest.drop_type_list);
    auto ids = jsonIntList(chest.drop_id_list);
    auto nums = jsonIntList(chest.drop_num_list);
    std::vector<RewardRow> prizes;
    // Prizes follow the order of the indexes, and a repeated index pays again: 2, 2, 9 on lists of
    // three entries gives the third prize twice. The lists may differ in length, so an index has
    // to fit all three.
    for (int k : indexes) {
        if (k < 0) continue;
        auto i = static_cast<std::size_t>(k);
        if (i >= types.size() || i >= ids.size() || i >= nums.size()) continue;
        prizes.push_back({types[i], ids[i], nums[i]});
    }
    return prizes;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_huodong, NODE_HUODONG_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_lv, NODE_HUODONG_LV_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_chongzhi, NODE_HUODONG_CHONGZHI_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_caishenxiafan, NODE_HUODONG_CAISHENXIAFAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_zhuanpan, NODE_HUODONG_ZHUANPAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_guaguale, NODE_HUODONG_GUAGUALE_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_shouji_duihuan, NODE_HUODONG_SHOUJI_DUIHUAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_shouji_npc, NODE_HUODONG_SHOUJI_NPC_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_shenmibaoxiang, NODE_HUODONG_SHENMIBAOXIANG_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_jifenshangcheng, NODE_HUODONG_JIFENSHANGCHENG_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodong_chouka, NODE_HUODONG_CHOUKA_FIELDS)
XMLDATA_DEFINE_ROW(Node_huodongzongpeizhi, NODE_HUODONGZONGPEIZHI_FIELDS)
XMLDATA_DEFINE_ROW(Node_jifenshangcheng, NODE_HUODONG_JIFENSHANGCHENG_FIELDS)

}  // namespace xmldata
