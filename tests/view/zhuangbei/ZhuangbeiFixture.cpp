/*
 * Builds the common ground for the equipment window tests: config tables, mediators for the
 * windows, a player with cards and pieces, and server replies made by hand. SetUp parses the
 * tables; enterWith then maps the mediators and brings the player in; after that mergePieces
 * pushes changes into the models and reply answers a request the test has caused. The order
 * matters, since pieces point at equip rows by kind and the windows are opened once their
 * mediators are mapped. A derived fixture can parse further tables after this SetUp.
 */
#include "view/zhuangbei/ZhuangbeiFixture.h"

#include <utility>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/EquipModel.h"
#include "net/support/FakeExchange.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/zhuangbei/CailiaoListWindow.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/MDI_CailiaoList.h"
#include "view/zhuangbei/MDI_EquipLianhua.h"
#include "view/zhuangbei/MDI_EquipXilian.h"
#include "view/zhuangbei/MDI_Qianghua.h"
#include "view/zhuangbei/MDI_Zhuangbei.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"

namespace {

// Fills in the columns the equip rows share and makes the description from the name, so 青龙刀 gets
// 青龙刀的说明. The stats list adds what sets a kind apart; left empty, it makes a piece without a main
// stat.
std::vector<std::pair<std::string, std::string>> equipRow(
    const char* id, const char* type, int star, const char* name,
    std::vector<std::pair<std::string, std::string>> stats) {
    std::vector<std::pair<std::string, std::string>> row{{"id", id},
                                                         {"type", type},
                                                         {"star", std::to_string(star)},
                                                         {"name", name},
                                                         {"icon", "equip_icon"},
                                                         {"desc", std::string(name) + "的说明"},
                                                         {"xilianshi_price", "3"}};
    for (auto& stat : stats) row.push_back(std::move(stat));
    return row;
}

}  // namespace

void ZhuangbeiTest::equipmentTables() {
    // Missing columns count too: 2006 has no stat and 2007 no atk_up. The baoji on 2003 and the
    // shanbi on 2005 are what make the equipment window refuse to strengthen those pieces.
    parseTable(
        "equip",
        {equipRow("2001", "wuqi", 3, "青龙刀", {{"atk", "50"}, {"atk_up", "5"}}),
         equipRow("2002", "yishan", 2, "锦衣", {{"hp", "200"}, {"hp_up", "20"}}),
         equipRow("2003", "shoushi", 4, "玉佩", {{"speed", "20"}, {"speed_up", "2"}, {"baoji", "0.05"}}),
         equipRow("2004", "wuqi", 5, "方天画戟", {{"atk", "120"}, {"atk_up", "12"}}),
         equipRow("2005", "yishan", 3, "灵狐披风", {{"def", "40"}, {"def_up", "4"}, {"shanbi", "0.05"}}),
         equipRow("2006", "shoushi", 4, "空戒", {}), equipRow("2007", "wuqi", 4, "木剑", {{"atk", "10"}})});
    // Row 3, for example, reads +3 with money_price 1500, sell_price 30 and need_lv 3. A level
    // above 12 finds no row here.
    std::vector<Row> levels;
    for (int level = 1; level <= 12; ++level)
        levels.push_back({{"id", std::to_string(level)},
                          {"desc", "+" + std::to_string(level)},
                          {"money_price", std::to_string(500 * level)},
                          {"sell_price", std::to_string(10 * level)},
                          {"star1", "1"},
                          {"star2", "1.2"},
                          {"star3", "1.5"},
                          {"star4", "1.25"},
                          {"star5", "1.5"},
                          {"need_lv", std::to_string(level)}});
    parseTable("equipEnhance", std::move(levels));
    parseTable("item", {{{"id", "1004"},
                         {"name", "洗练石"},
                         {"icon", "item_1004"},
                         {"star", "3"},
                         {"type", "daoju"},
                         {"tag", "xilian"}}});
    // Of the stat names, atk and hp are given here and def and speed are not, so a test that shows
    // those two names parses its own language rows.
    parseTable("language", {{{"id", "卡牌装备中"}, {"value", "{0}装备中"}},
                            {{"id", "攻击增加"}, {"value", "攻击+{0}"}},
                            {{"id", "血量增加"}, {"value", "血量+{0}"}},
                            {{"id", "防御增加"}, {"value", "防御+{0}"}},
                            {{"id", "速度增加"}, {"value", "速度+{0}"}},
                            {{"id", "装备等级"}, {"value", "等级{0}"}},
                            {{"id", "强化等级不足"}, {"value", "需要{0}级"}},
                            {{"id", "atk"}, {"value", "攻击"}},
                            {{"id", "hp"}, {"value", "血量"}}});
}

void ZhuangbeiTest::SetUp() {
    MeirenTest::SetUp();
    equipmentTables();
}

// Hides the base fixture's piece, which takes no level, and sets the level on top of it. A cardId
// of 0 leaves the piece spare.
msg::EquipS2C ZhuangbeiTest::piece(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId) {
    msg::EquipS2C e = MeirenTest::piece(id, xid, cardId);
    e.level = level;
    return e;
}

void ZhuangbeiTest::enterWith(std::int32_t money, std::int32_t level, std::vector<msg::EquipS2C> equips) {
    // Mapped before the player enters, and so before a test opens one of these windows.
    auto& mediators = lightmvc::Context::getInsance().mediatorMap();
    mediators.map<view::ZhuangbeiWindow, view::MDI_Zhuangbei>();
    mediators.map<view::QianghuaWindow, view::MDI_Qianghua>();
    mediators.map<view::EquipLianhuaWindow, view::MDI_EquipLianhua>();
    mediators.map<view::EquipLianhuaChooseWindow, view::MDI_EquipLianhuaChoose>();
    mediators.map<view::CommonRewardWindow, view::MDI_CommonReward>();
    mediators.map<view::EquipXilianWindow, view::MDI_EquipXilian>();
    mediators.map<view::CailiaoListWindow, view::MDI_CailiaoList>();
    Entry entry;
    entry.cards = {card(1, 101, 12), card(2, 201, 3)};
    entry.level = level;
    // An empty list stands for the default six, so a player without pieces cannot be asked for
    // this way.
    entry.equips = equips.empty() ? std::vector<msg::EquipS2C>{piece(1, 2001, 3, 1), piece(2, 2002, 1, 2),
                                                               piece(3, 2004, 1),    piece(4, 2003, 1),
                                                               piece(5, 2005, 1),    piece(6, 2001, 1)}
                                  : std::move(equips);
    enter(std::move(entry));
    // Copper and stones follow in a second merge once the player is in. The user part sets nothing
    // but the copper.
    msg::VossaS2CProto extra;
    msg::UserS2C copper;
    copper.userMoney = money;
    extra.user = copper;
    msg::ItemS2C stones;
    stones.xid = 1004;
    stones.num = 7;
    extra.items.emplace().push_back(stones);
    merge(extra);
}

void ZhuangbeiTest::mergePieces(std::vector<msg::EquipS2C> pieces) {
    msg::VossaS2CProto r;
    // No user or item part is set. The modifyType on a piece decides what becomes of it: 1 adds
    // it, -1 removes it, and left as piece() made it, the piece with that id is updated.
    r.equips.emplace(std::move(pieces));
    merge(r);
}

void ZhuangbeiTest::reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts) {
    // The handler name comes from request i, so i must be the index of a request already sent.
    // User, items and equips are copied over; another part set by the caller is dropped.
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
    r.user = parts.user;
    r.items = parts.items;
    r.equips = parts.equips;
    exchanges->reply(i, r);
    // One frame passes, so work put off until the next frame is done before the test looks.
    frames(1);
}

models::EquipModel& ZhuangbeiTest::equips() const {
    // Asked of the context on each call and not kept, so a test that runs TearDown and SetUp again
    // gets the current model.
    return *lightmvc::Context::getInjectInstance<models::EquipModel>();
}
