/*
 * Applies the arena, prestige, mine and plunder rules to rows that are already loaded. The
 * functions keep no state and change no row: they select rows, order copies of row lists or
 * compute a value from a row and the player's numbers. Text fields holding lists or colours are
 * decoded on each call, and the macros at the end define the row schemas.
 */
#include "xmldata/tables/ArenaTables.h"

#include <algorithm>
#include <cmath>

#include "global/HeldNumber.h"
#include "xmldata/FieldValue.h"
#include "xmldata/JsonText.h"

namespace xmldata {

namespace {

// Rounds half up: 0.125 gives floor(12.5 + 0.5) = 13.
int percentRounded(double fraction) {
    return toInt32(std::floor(fraction * 100 + 0.5));
}

}  // namespace

std::shared_ptr<const Node_rank> rankBand(const RowList<Node_rank>& bands, int rank) {
    return bandOf(bands, rank);
}

std::uint32_t rankBoxFontColor(const Node_rank& band) {
    return static_cast<std::uint32_t>(toInt32(band.box_font_color));
}

bool shengwangAtLimit(const Node_shengwang& goods, int bought) {
    return goods.limit > 0 && bought >= goods.limit;
}

std::vector<std::shared_ptr<const Node_shengwang>> shengwangExchangeList(
    const RowList<Node_shengwang>& goods, const std::unordered_map<int, int>& bought) {
    auto atLimit = [&](const Node_shengwang& g) {
        // Goods absent from the map count as never bought.
        auto it = bought.find(g.id);
        return shengwangAtLimit(g, it == bought.end() ? 0 : it->second);
    };
    // Copies the row pointers, not the rows, so sorting leaves the table's own order alone.
    std::vector<std::shared_ptr<const Node_shengwang>> list(goods.begin(), goods.end());
    // With goods 1, 2 and 3 of which only 1 is at its limit, the order becomes 2, 3, 1. Rows with
    // equal keys keep their file order.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        bool fullA = atLimit(*a), fullB = atLimit(*b);
        if (fullA != fullB) return !fullA;
        return a->id < b->id;
    });
    return list;
}

std::int64_t mineHarvest(const Node_jinkuang& mine, std::int64_t occupiedSeconds, double period) {
    // Written as a negation so that a NaN period is refused too, as well as zero, which would
    // otherwise be a divisor.
    if (!(period > 0) || occupiedSeconds <= 0) return 0;
    // Only whole periods pay: 3700 seconds with a period of 600 make 6 periods, so a chanliang of
    // 50 yields 300.
    double periods = std::floor(static_cast<double>(occupiedSeconds) / period);
    return global::heldInt64(mine.chanliang * periods);
}

std::vector<std::shared_ptr<const Node_jinkuang>> minesOfType(const RowList<Node_jinkuang>& mines, int type) {
    std::vector<std::shared_ptr<const Node_jinkuang>> field;
    for (const auto& mine : mines)
        if (mine->type == type) field.push_back(mine);
    return field;
}

std::vector<int> mineAssistants(const Node_jinkuang& mine) {
    return jsonIntList(mine.fushu);
}

bool isAssistantMine(const Node_jinkuang& mine) {
    return mine.zhu > 0 && mineAssistants(mine).empty();
}

bool mineAreaOpen(const Node_jinkuangrukou& area, int lastArenaRank) {
    // Tested before the bounds are read, so an unranked player gets in whatever the rank text
    // holds.
    if (lastArenaRank <= 0) return true;
    auto bounds = jsonIntList(area.rank);
    // Both bounds are needed; entries after the second are ignored. With [1,100], rank 100 enters
    // and rank 101 does not.
    if (bounds.size() < 2) return false;
    return bounds[0] <= lastArenaRank && lastArenaRank <= bounds[1];
}

std::shared_ptr<const Node_lveduo_pro> plunderLabel(const RowList<Node_lveduo_pro>& labels, double chance) {
    if (labels.empty()) return nullptr;
    int wanted = percentRounded(chance);
    // The first match wins, so the closest label is found only if the rows run from high pro to
    // low. With rows 0.8, 0.5 and 0.2, a chance of 0.499 rounds to 50 and takes the 0.5 row, while
    // 0.1 matches none and falls to the last row.
    for (const auto& label : labels)
        if (percentRounded(label->pro) <= wanted) return label;
    return labels.back();
}

std::uint32_t plunderLabelColor(const Node_lveduo_pro& label) {
    // Eight hexadecimal digits are the most that fit in 32 bits; shorter texts are accepted as
    // well.
    if (label.color.empty() || label.color.size() > 8) return 0;
    std::uint32_t value = 0;
    for (char c : label.color) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return 0;
        // Shifts the earlier digits up one place: "1f" gives 1, then 1 x 16 + 15 = 31.
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_rank, NODE_RANK_FIELDS)
XMLDATA_DEFINE_ROW(Node_shengwang, NODE_SHENGWANG_FIELDS)
XMLDATA_DEFINE_ROW(Node_jinkuang, NODE_JINKUANG_FIELDS)
XMLDATA_DEFINE_ROW(Node_jinkuangrukou, NODE_JINKUANGRUKOU_FIELDS)
XMLDATA_DEFINE_ROW(Node_lveduo_pro, NODE_LVEDUO_PRO_FIELDS)

}  // namespace xmldata
