/*
 * Turns guild table rows into the answers the guild feature needs: whether a founding, a building
 * level-up or a donation is possible, and what a level or a war rank gives. The functions keep no
 * state; callers pass in the row list, the index by id or the single row, plus the player's
 * current values. Checks return the first reason that fails, so the order of their tests decides
 * what the player is told. A single-row lookup without a match gives null, and a number read from
 * a missing row is 0.
 */
#include "xmldata/tables/GuildTables.h"

#include "xmldata/FieldValue.h"

namespace xmldata {

std::shared_ptr<const Node_banghui_chuangjian> guildFoundingTerms(
    const RowList<Node_banghui_chuangjian>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

GuildFounding guildFoundingCheck(const Node_banghui_chuangjian& terms, int level, int money, int cash) {
    // The terms are inclusive minimums: with `lv` 20, level 20 passes and 19 is LevelLow, whatever
    // the money and cash are.
    if (level < terms.lv) return GuildFounding::LevelLow;
    if (money < terms.money) return GuildFounding::ShortOfMoney;
    if (cash < terms.cash) return GuildFounding::ShortOfCash;
    return GuildFounding::Allowed;
}

std::shared_ptr<const Node_banghui_icon> guildEmblem(const RowList<Node_banghui_icon>& rows, int type) {
    for (const auto& row : rows)
        if (row->type == type) return row;
    return nullptr;
}

int guildTopLevel(const RowList<Node_banghui_jianzhulvup>& levels) {
    // Takes the last row, not the largest id, so the table must be listed in rising order: ids 1,
    // 2, 10, 9 would give 9.
    return levels.empty() ? 0 : levels.back()->id;
}

GuildLevelUpCheck guildLevelUp(const RowList<Node_banghui_jianzhulvup>& levels,
                               const RowIndex<Node_banghui_jianzhulvup, int>& byLevel, GuildBuilding building,
                               int level, int hallLevel, int points) {
    // Also covers an empty table, whose top is 0: level 0 is then already AtTop.
    if (level >= guildTopLevel(levels)) return {GuildLevelUp::AtTop, 0};
    // The hall is exempt because it is the limit for the others. Equality blocks too: a shop at 5
    // under a hall at 5 is refused, at 4 it may go on.
    if (building != GuildBuilding::Hall && level >= hallLevel) return {GuildLevelUp::AboveHall, 0};
    auto row = rowById(byLevel, level);
    // A gap in the ids below the top ends here, before the row is read.
    if (!row) return {GuildLevelUp::AtTop, 0};
    // The price stands in the row of the current level, not the target: going from 3 to 4 pays
    // what row 3 says.
    int cost = building == GuildBuilding::Temple ? row->banghui_guangongmiao : row->banghui_dating;
    // The cost is returned even when points are short. Points equal to the cost are enough.
    return {points < cost ? GuildLevelUp::ShortOfPoints : GuildLevelUp::Allowed, cost};
}

int guildMemberCap(const RowIndex<Node_banghui_jianzhulvup, int>& byLevel, int level) {
    auto row = rowById(byLevel, level);
    return row ? row->banghui_renshu : 0;
}

int juanxianConstruction(const RowIndex<Node_banghui_juanxian, int>& kinds, int kindId) {
    auto row = rowById(kinds, kindId);
    return row ? row->get_banghuijianshe : 0;
}

GuildDonation juanxianCheck(const Node_banghui_juanxian& kind, int cash, int money) {
    if (kind.type == "cash" && cash < kind.cost) return GuildDonation::ShortOfCash;
    if (kind.type == "money" && money < kind.cost) return GuildDonation::ShortOfMoney;
    return GuildDonation::Allowed;
}

int guildPurchasesLeft(int limit, std::optional<int> bought) {
    // Subtracting in double avoids int overflow at extreme values. The result is not clamped:
    // limit 5 with 7 bought gives -2, which guildPurchaseCheck treats as LimitReached.
    return bought ? toInt32(static_cast<double>(limit) - *bought) : limit;
}

std::shared_ptr<const Node_banghuizhan_reward> banghuizhanReward(const RowList<Node_banghuizhan_reward>& rows,
                                                                 int rank) {
    return bandOf(rows, rank);
}

int banghuizhanBuffPercent(const Node_banghuizhan_reward& row) {
    // The column holds a fraction, so 0.25 gives 25.
    return toInt32(row.banghuizhan_buff_percent * 100);
}

std::vector<IdCount> banghuizhanItems(const Node_banghuizhan_reward& row) {
    return jsonIdCounts(row.reward_item);
}

std::vector<IdCount> banghuizhanCards(const Node_banghuizhan_reward& row) {
    return jsonIdCounts(row.reward_card);
}

std::vector<IdCount> positiveCounts(const std::vector<IdCount>& members) {
    std::vector<IdCount> out;
    // Order and duplicates are kept: (5, 2), (0, 3), (7, 0) leaves just (5, 2).
    for (const auto& m : members)
        if (m.id > 0 && m.count > 0) out.push_back(m);
    return out;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_banghui_chuangjian, NODE_BANGHUI_CHUANGJIAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghui_icon, NODE_BANGHUI_ICON_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghui_jianzhulvup, NODE_BANGHUI_JIANZHULVUP_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghui_juanxian, NODE_BANGHUI_JUANXIAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghui_shangcheng, NODE_BANGHUI_SHANGCHENG_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghui_shangchengzhenpin, NODE_BANGHUI_SHANGCHENGZHENPIN_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghui_guangong_reward, NODE_BANGHUI_GUANGONG_REWARD_FIELDS)
XMLDATA_DEFINE_ROW(Node_banghuizhan_reward, NODE_BANGHUIZHAN_REWARD_FIELDS)

}  // namespace xmldata
