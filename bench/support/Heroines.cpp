/*
 * Feeds the heroine benchmarks a made-up player without a server or data files. The tables are
 * built row by row and handed to the XML data manager, and the player arrives as an init reply put
 * in the message store and announced by a signal. Card kinds in the roster match the ids in the
 * card table, so the tables should be loaded before the player enters.
 */
#include "support/Heroines.h"

#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/CardCountModel.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/EquipModel.h"
#include "models/JibanModel.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/S2CHanlder.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace benchsupport {

namespace {
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;
}  // namespace

void heroineTables(const std::vector<std::pair<std::string, std::string>>& moreConstants) {
    std::vector<Row> kinds;
    // The id and the star both follow from k: k = 0 is kind 101 with star 1, k = 19 is kind 120
    // with star 1 + 19 % 5 = 5.
    for (int k = 0; k < 20; ++k) {
        const std::string id = std::to_string(101 + k);
        kinds.push_back({{"id", id},
                         {"base_card", id},
                         {"star", std::to_string(1 + k % 5)},
                         {"name", "美人" + id},
                         {"lv_max", "40"},
                         {"atk", "100"},
                         {"atk_up", "10"},
                         {"hp", "1000"},
                         {"hp_up", "50"},
                         {"def", "50"},
                         {"def_up", "5"},
                         {"speed", "10"},
                         {"speed_up", "1"},
                         {"kapai_touxiang", "touxiang_101"},
                         {"kapai_touxiangkuang", "touxiangkuang_3"}});
    }
    xmldata::XMLDataManager::parseXml(Table(std::move(kinds)), "kapai");
    std::vector<Row> levels;
    // Rows exist for levels 1 to 30 only, so a player level passed to `enterWithCards` should stay
    // in that range.
    for (int level = 1; level <= 30; ++level)
        levels.push_back({{"id", std::to_string(level)}, {"chikashu", "400"}, {"chuzhen", "15"}});
    xmldata::XMLDataManager::parseXml(Table(std::move(levels)), "level");
    xmldata::XMLDataManager::parseXml(
        Table({{{"id", "1"}, {"image", "wuxing_1"}}, {{"id", "2"}, {"image", "wuxing_2"}}}), "wuxing");
    std::vector<Row> constants{{{"id", "skill_unlock_lv1"}, {"value", "1"}},
                               {{"id", "skill_unlock_lv2"}, {"value", "5"}},
                               {{"id", "skill_unlock_lv3"}, {"value", "10"}},
                               {{"id", "zuoqi_jiesuo"}, {"value", "5"}}};
    for (const auto& [id, value] : moreConstants) constants.push_back({{"id", id}, {"value", value}});
    xmldata::XMLDataManager::parseXml(Table(std::move(constants)), "const");
}

void enterWithCards(int level, int count, const std::string& lineUp) {
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.map<models::UserModel>();
    map.map<models::CardModel>();
    map.map<models::CardCountModel>();
    map.map<models::ChuzhenModel>();
    map.map<models::JibanModel>();
    map.map<models::EquipModel>();
    map.map<models::SkillModel>();
    map.map<models::ZuoqiModel>();
    msg::VossaS2CProto init;
    msg::UserS2C user;
    user.userLevel = level;
    user.vipLevel = 0;
    init.user = user;
    std::vector<msg::CardS2C> cards;
    // Everything derives from i, so rosters are the same on each run: i = 18 is card 1018 of kind
    // 119, level 19, element 1. As 20 is even, cards of one kind share one element, and levels
    // stop at 40, the cap in the card table.
    for (int i = 0; i < count; ++i) {
        msg::CardS2C c;
        c.id = proto::Int64::fromNumber(1000 + i);
        c.xid = 101 + i % 20;
        c.level = 1 + i % 40;
        c.exp = 0;
        c.modifyType = 0;
        c.wuxing = 1 + i % 2;
        cards.push_back(c);
    }
    init.cards.emplace(std::move(cards));
    msg::ChuzhenS2C part;
    part.chuzhenData = lineUp;
    init.chuzhen = part;
    // The signal carries no data, so the reply must be in the store, and the models mapped, before
    // it is dispatched.
    gamevo::GameVOManager::getInstance().setMessage(init);
    net::S2CHanlder::instance().initCom_SN.dispatch();
}

// Card ids are the keys and slots the values, both quoted: `lineUpOf(1012, 2)` gives
// {"1012":"1","1013":"2"}, and n = 0 gives {}.
std::string lineUpOf(int firstId, int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(firstId + i) + "\":\"" + std::to_string(i + 1) + "\"";
    return text + "}";
}

}  // namespace benchsupport
