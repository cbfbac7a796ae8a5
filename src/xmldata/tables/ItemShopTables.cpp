/*
 * Holds the rules for items, VIP levels, player levels, the maid and chests, each worked out from
 * rows the caller passes in. Item rules match the text columns `type` and `tag` exactly, so a
 * value not named here falls to the default branch. bagClass ranks items for bagOrderBefore, the
 * comparator that orders what shownInBag lets through. Limits that add a VIP bonus take the VIP
 * row as a pointer, where null means no bonus. Sums are made in double and converted at the end,
 * so that adding cannot overflow an int.
 */
#include "xmldata/tables/ItemShopTables.h"

#include <algorithm>

#include "xmldata/FieldValue.h"
#include "xmldata/JsonText.h"

namespace xmldata {

namespace {

int bagClass(const Node_item& item) {
    if (item.type == "libao") return 0;
    if (item.type == "daoju") return 1;
    if (item.type == "cailiao") return 2;
    return 3;
}

}  // namespace

std::optional<int> itemEffectAmount(const Node_item& item, const std::string& key) {
    return jsonIntMember(item.effect, key);
}

std::optional<CardFragment> cardFragmentOf(const Node_item& item) {
    if (item.tag != "card_suipian") return std::nullopt;
    // Members after the first are ignored: (12, 30) followed by (15, 10) means card 12 from 30
    // pieces.
    auto members = jsonIdCounts(item.effect);
    if (members.empty()) return std::nullopt;
    return CardFragment{members.front().id, members.front().count};
}

bool inItemShop(const Node_item& item) {
    return (item.type == "daoju" || item.type == "suipian") && item.buyable == 1;
}

bool vipAllowsBuy(const Node_item& item, int vipLevel) {
    return item.vip_limit <= vipLevel;
}

// Tests `tag`, while inItemShop tests `type`; an item of type "suipian" with some other tag is
// therefore still listed.
bool shownInBag(const Node_item& item) {
    return item.tag != "suipian" && item.tag != "card_suipian";
}

bool bagOrderBefore(const Node_item& a, const Node_item& b) {
    int ca = bagClass(a), cb = bagClass(b);
    if (ca != cb) return ca < cb;
    // The strict comparison makes equal items compare false both ways, as the standard sorts
    // require.
    return a.id > b.id;
}

int levelOpeningSlot(const RowList<Node_level>& levels, int slot) {
    // The first match is the lowest level only if rows rise by level. With `chuzhen` 1, 1, 2 at
    // levels 1, 2, 3, slot 2 opens at level 3.
    for (const auto& row : levels)
        if (row->chuzhen >= slot) return row->id;
    return 100;
}

int cardCapacity(const Node_level& level, const Node_vip* vip) {
    return toInt32(static_cast<double>(level.chikashu) + (vip ? vip->chikashu : 0));
}

int tiliItemLimit(double constLimit, const Node_vip* vip) {
    // The constant comes as a double and is made an int before the VIP part is added.
    return toInt32(toInt32(constLimit) + static_cast<double>(vip ? vip->tili_item_limit : 0));
}

int vipRewardLevel(int vipLevel) {
    return vipLevel > 0 ? vipLevel : 1;
}

int vipLevelUpMoney(const RowIndex<Node_vip, int>& vips, int from, int to) {
    double sum = 0;
    for (const auto& [lv, row] : vips)
        if (from < lv && lv <= to) sum += row->reward_money;
    return toInt32(sum);
}

const std::string& vipDesc(const Node_vip& vip, int n) {
    // Static because the function returns a reference, which must not point to a dead local. The
    // other cases refer into `vip`, so that row must outlive the result.
    static const std::string none;
    switch (n) {
        case 1:
            return vip.desc1;
        case 2:
            return vip.desc2;
        case 3:
            return vip.desc3;
        case 4:
            return vip.desc4;
        case 5:
            return vip.desc5;
        default:
            return none;
    }
}

bool nvpuAtTop(const RowIndex<Node_nvpu, int>& levels, int level) {
    return rowById(levels, level + 1) == nullptr;
}

std::vector<std::shared_ptr<const Node_reward_box>> rewardBoxContents(const RowList<Node_reward_box>& rows,
                                                                      int chest) {
    // The chest number selects a column once, as a pointer to member, so one loop serves the three
    // chests. Null marks an unknown chest and must be caught before the loop dereferences it.
    int Node_reward_box::*column = chest == 1   ? &Node_reward_box::jin_box
                                   : chest == 2 ? &Node_reward_box::yin_box
                                   : chest == 3 ? &Node_reward_box::tong_box
                                                : nullptr;
    std::vector<std::shared_ptr<const Node_reward_box>> out;
    if (!column) return out;
    // A 0 in the column still counts as held; a negative value leaves the row out.
    for (const auto& row : rows)
        if ((*row).*column >= 0) out.push_back(row);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return out;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_item, NODE_ITEM_FIELDS)
XMLDATA_DEFINE_ROW(Node_libao, NODE_LIBAO_FIELDS)
XMLDATA_DEFINE_ROW(Node_chongzhi, NODE_CHONGZHI_FIELDS)
XMLDATA_DEFINE_ROW(Node_chongzhilibao, NODE_CHONGZHILIBAO_FIELDS)
XMLDATA_DEFINE_ROW(Node_vip, NODE_VIP_FIELDS)
XMLDATA_DEFINE_ROW(Node_tuangou, NODE_TUANGOU_FIELDS)
XMLDATA_DEFINE_ROW(Node_shenmishangdian, NODE_SHENMISHANGDIAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_chouka, NODE_CHOUKA_FIELDS)
XMLDATA_DEFINE_ROW(Node_tili, NODE_TILI_FIELDS)
XMLDATA_DEFINE_ROW(Node_nvpu, NODE_NVPU_FIELDS)
XMLDATA_DEFINE_ROW(Node_level, NODE_LEVEL_FIELDS)
XMLDATA_DEFINE_ROW(Node_reward_box, NODE_REWARD_BOX_FIELDS)

}  // namespace xmldata
