// Row classes of the guild tables and the rules the guild feature takes from
// them: founding terms, emblems, building levels, purchases left, war rewards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "xmldata/JsonText.h"
#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_BANGHUI_CHUANGJIAN_FIELDS(F)                                                                \
    F(int, id) F(int, lv) F(int, money) F(int, cash) F(int, default_password)                            \
    F(std::string, default_xuanyan) F(std::string, default_gonggao)
XMLDATA_ROW(Node_banghui_chuangjian, NODE_BANGHUI_CHUANGJIAN_FIELDS)

#define NODE_BANGHUI_ICON_FIELDS(F)    F(int, id) F(int, type) F(std::string, img_name)
XMLDATA_ROW(Node_banghui_icon, NODE_BANGHUI_ICON_FIELDS)

#define NODE_BANGHUI_JIANZHULVUP_FIELDS(F)                                                               \
    F(int, id) F(int, banghui_dating) F(int, banghui_renshu) F(int, banghui_shangcheng)                  \
    F(int, banghui_guangongmiao)
XMLDATA_ROW(Node_banghui_jianzhulvup, NODE_BANGHUI_JIANZHULVUP_FIELDS)

#define NODE_BANGHUI_JUANXIAN_FIELDS(F)                                                                  \
    F(int, id) F(std::string, title) F(int, cost) F(std::string, type) F(int, get_banghuijianshe)        \
    F(int, get_gerengongxian)
XMLDATA_ROW(Node_banghui_juanxian, NODE_BANGHUI_JUANXIAN_FIELDS)

#define NODE_BANGHUI_SHANGCHENG_FIELDS(F)                                                                \
    F(int, id) F(std::string, name) F(std::string, item_type) F(int, item_id) F(int, item_num)           \
    F(std::string, price_type) F(int, price) F(int, limit) F(int, shangchen_lv)
XMLDATA_ROW(Node_banghui_shangcheng, NODE_BANGHUI_SHANGCHENG_FIELDS)

#define NODE_BANGHUI_SHANGCHENGZHENPIN_FIELDS(F)    NODE_BANGHUI_SHANGCHENG_FIELDS(F) F(int, weight)
XMLDATA_ROW(Node_banghui_shangchengzhenpin, NODE_BANGHUI_SHANGCHENGZHENPIN_FIELDS)

#define NODE_BANGHUI_GUANGONG_REWARD_FIELDS(F)                                                           \
    F(int, id) F(int, guangong_lv) F(std::string, title_desc) F(int, reward_tili)                        \
    F(int, reward_shengwang) F(int, reward_tongqian) F(int, cost_gongxian)
XMLDATA_ROW(Node_banghui_guangong_reward, NODE_BANGHUI_GUANGONG_REWARD_FIELDS)

#define NODE_BANGHUIZHAN_REWARD_FIELDS(F)                                                                \
    F(int, id) F(int, reward_shengwang) F(int, reward_money) F(std::string, reward_item)                 \
    F(std::string, reward_card) F(double, banghuizhan_buff_percent) F(std::string, desc)                 \
    F(int, reward_cash)
XMLDATA_ROW(Node_banghuizhan_reward, NODE_BANGHUIZHAN_REWARD_FIELDS)
// clang-format on
// clang-format on

// (table, table name with a capital first letter, key type)
#define XMLDATA_GUILD_TABLES(X)                                  \
    X(banghui_chuangjian, Banghui_chuangjian, int)               \
    X(banghui_guangong_reward, Banghui_guangong_reward, int)     \
    X(banghui_icon, Banghui_icon, int)                           \
    X(banghui_jianzhulvup, Banghui_jianzhulvup, int)             \
    X(banghui_juanxian, Banghui_juanxian, int)                   \
    X(banghui_shangcheng, Banghui_shangcheng, int)               \
    X(banghui_shangchengzhenpin, Banghui_shangchengzhenpin, int) \
    X(banghuizhan_reward, Banghuizhan_reward, int)

// The terms of founding a guild: the first row only; null for an empty table.
std::shared_ptr<const Node_banghui_chuangjian> guildFoundingTerms(
    const RowList<Node_banghui_chuangjian>& rows);

enum class GuildFounding {
    Allowed,
    LevelLow,      // "error_等级不够"
    ShortOfMoney,  // "error_铜钱不够"
    ShortOfCash,   // the recharge prompt
};
// The founding checks in order: the player's level, the money, the cash.
GuildFounding guildFoundingCheck(const Node_banghui_chuangjian& terms, int level, int money, int cash);

// The emblem of an emblem number: the first row of that `type`; null when
// there is none (the guild shows no emblem).
std::shared_ptr<const Node_banghui_icon> guildEmblem(const RowList<Node_banghui_icon>& rows, int type);

// The highest building level: the `id` of the last row in file order; 0 for an empty table.
int guildTopLevel(const RowList<Node_banghui_jianzhulvup>& levels);

enum class GuildBuilding { Hall, Shop, Temple };

enum class GuildLevelUp {
    AtTop,          // "建筑已经升至最高等级"
    AboveHall,      // "不能超过大厅等级"
    ShortOfPoints,  // "帮会建筑升级建设度不足提示"
    Allowed,        // "帮会建筑可以升级提示"
};

// The outcome of a building level-up and its cost in construction points:
// the hall and the shop pay `banghui_dating` of the row of their level, the
// temple `banghui_guangongmiao`. A level without a row cannot be raised.
struct GuildLevelUpCheck {
    GuildLevelUp result = GuildLevelUp::AtTop;
    int cost = 0;
};
GuildLevelUpCheck guildLevelUp(const RowList<Node_banghui_jianzhulvup>& levels,
                               const RowIndex<Node_banghui_jianzhulvup, int>& byLevel, GuildBuilding building,
                               int level, int hallLevel, int points);

// The member cap of a guild at a level; 0 without a row.
int guildMemberCap(const RowIndex<Node_banghui_jianzhulvup, int>& byLevel, int level);

// The construction points a donation kind gives; 0 without a row.
int juanxianConstruction(const RowIndex<Node_banghui_juanxian, int>& kinds, int kindId);

enum class GuildDonation {
    Allowed,
    ShortOfCash,   // the recharge prompt
    ShortOfMoney,  // "error_铜钱不够"
};
// A donation costs `cost` in the currency `type`: "cash" and "money" are
// checked, any other currency is not.
GuildDonation juanxianCheck(const Node_banghui_juanxian& kind, int cash, int money);

// Purchases left of a goods or treasure row: `limit` minus the count so
// far, `limit` while there is no count.
int guildPurchasesLeft(int limit, std::optional<int> bought);

enum class GuildPurchase {
    Allowed,
    LimitReached,     // "兑换次数超过上限"
    ShopLevelLow,     // "商城等级未达到要求"
    ShortOfCash,      // the recharge prompt
    ShortOfGongxian,  // "个人贡献不足"
};

// The client's checks of a guild-shop purchase, in order: purchases left,
// the shop level, then the price in "cash" or "gongxian"; another currency
// is not checked.
template <class GoodsRow>
GuildPurchase guildPurchaseCheck(const GoodsRow& goods, std::optional<int> bought, int shopLevel, int cash,
                                 int gongxian) {
    if (guildPurchasesLeft(goods.limit, bought) <= 0) return GuildPurchase::LimitReached;
    if (shopLevel < goods.shangchen_lv) return GuildPurchase::ShopLevelLow;
    if (goods.price_type == "cash" && cash < goods.price) return GuildPurchase::ShortOfCash;
    if (goods.price_type == "gongxian" && gongxian < goods.price) return GuildPurchase::ShortOfGongxian;
    return GuildPurchase::Allowed;
}

// The guild-war reward of a rank: the first row whose `id` is at least the
// rank; null beyond the last row.
std::shared_ptr<const Node_banghuizhan_reward> banghuizhanReward(const RowList<Node_banghuizhan_reward>& rows,
                                                                 int rank);

// The coin buff as a whole percentage: int(banghuizhan_buff_percent x 100).
int banghuizhanBuffPercent(const Node_banghuizhan_reward& row);

// The items and cards of a war reward as the rules list them (every member)
// and as the reward window takes them (members with id and count above 0).
std::vector<IdCount> banghuizhanItems(const Node_banghuizhan_reward& row);
std::vector<IdCount> banghuizhanCards(const Node_banghuizhan_reward& row);
std::vector<IdCount> positiveCounts(const std::vector<IdCount>& members);

}  // namespace xmldata
