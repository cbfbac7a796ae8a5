/*
 * Sets up a small card world for the model tests and builds the messages that fill it. SetUp loads
 * the tables and maps the five shared models into the context; a test then calls enter once to
 * send the init reply, and cardsReply or lineUpReply for later changes. The context, the log sink
 * and the tables are shared by the whole process, so TearDown undoes the setup in reverse.
 */
#include "CardFixture.h"

#include <memory>
#include <utility>

#include "lightmvc/Context.h"
#include "models/CardCountModel.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/JibanModel.h"
#include "models/UserModel.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace models::test {

namespace {

using xmldata::XMLDataManager;
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// A promote id of 0 marks a card with no further stage. Cards with the same base are one family.
Row kapai(int id, int base, int star, int lvMax, int promote, const char* tag, int expBase = 100) {
    return {{"id", std::to_string(id)},
            {"base_card", std::to_string(base)},
            {"star", std::to_string(star)},
            {"lv_max", std::to_string(lvMax)},
            {"promote_id", std::to_string(promote)},
            {"tag", tag},
            {"exp_base", std::to_string(expBase)},
            {"name", "card" + std::to_string(id)}};
}

// The tables refer to each other by card id: bonds and promotions name cards that the card table
// must also hold.
void cardTables() {
    // 101 and 102 are one family (base 101); 501 is in no bond.
    XMLDataManager::parseXml(
        Table({kapai(101, 101, 3, 10, 102, ""), kapai(102, 101, 4, 20, 0, ""), kapai(201, 201, 3, 10, 0, ""),
               kapai(301, 301, 2, 8, 0, ""), kapai(501, 501, 1, 5, 0, ""), kapai(901, 901, 1, 5, 0, "nvpu"),
               kapai(902, 902, 5, 5, 0, "jinhua")}),
        "kapai");
    // Twenty levels cover the highest lv_max above, that of card 102. The values come from expAt,
    // so tests can work out the expected experience with the same function.
    std::vector<Row> levels;
    for (int level = 1; level <= 20; ++level) {
        Row row{{"id", std::to_string(level)}};
        for (int star = 1; star <= 5; ++star)
            row.emplace_back("star" + std::to_string(star), std::to_string(CardFixture::expAt(level, star)));
        levels.push_back(std::move(row));
    }
    XMLDataManager::parseXml(Table(std::move(levels)), "kapai_exp");
    // Each of 101, 201 and 301 is in two of the three bonds, so fielding any two of them completes
    // exactly one bond and all three complete every one.
    XMLDataManager::parseXml(Table({{{"id", "1"}, {"name", "甲"}, {"kapai_id", "[101,201]"}, {"atk", "0.1"}},
                                    {{"id", "2"}, {"name", "乙"}, {"kapai_id", "[301,101]"}, {"def", "0.1"}},
                                    {{"id", "3"}, {"name", "丙"}, {"kapai_id", "[201,301]"}, {"hp", "0.1"}}}),
                             "jiban");
    // The second row leaves out card_id_2, a family with a single stage.
    XMLDataManager::parseXml(Table({{{"id", "1"}, {"card_id_1", "101"}, {"card_id_2", "102"}},
                                    {{"id", "2"}, {"card_id_1", "201"}}}),
                             "jinhua");
    XMLDataManager::parseXml(Table({{{"id", "2001"}, {"type", "wuqi"}},
                                    {{"id", "2002"}, {"type", "yishan"}},
                                    {{"id", "2003"}, {"type", "shoushi"}}}),
                             "equip");
    // The shared fixture's constants, and the devour factor.
    XMLDataManager::parseXml(Table({{{"id", "zuoqi_jiesuo"}, {"value", "5"}},
                                    {{"id", "tili_item_limit"}, {"value", "3"}},
                                    {{"id", "yongqi_limit"}, {"value", "5"}},
                                    {{"id", "vip_yongqi"}, {"value", "6"}},
                                    {{"id", "FubenCishu"}, {"value", "10"}},
                                    {{"id", "yuanbaoshuItemId"}, {"value", "8"}},
                                    {{"id", "hecheng_exp_percent"}, {"value", "0.35"}}}),
                             "const");
}

}  // namespace

// Tables come before the models, and the context is reset so that no model from an earlier test is
// still mapped.
void CardFixture::SetUp() {
    ModelFixture::SetUp();
    cardTables();
    lightmvc::Context::reset();
    // Log entries of level 4 are collected in errors for tests to check. The sink captures this
    // fixture, which is why TearDown has to take it away.
    lightmvc::Logger::setSink([this](const lightmvc::LogEntry& entry) {
        if (entry.level == 4) errors.push_back(entry.text);
    });
    // The core module's order: the player first, then the cards, their
    // counts, the line-up and the bonds that read it.
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.map<UserModel>();
    map.map<CardModel>();
    map.map<CardCountModel>();
    map.map<ChuzhenModel>();
    map.map<JibanModel>();
    user = lightmvc::Context::getInjectInstance<UserModel>();
    cards = lightmvc::Context::getInjectInstance<CardModel>();
    counts = lightmvc::Context::getInjectInstance<CardCountModel>();
    chuzhen = lightmvc::Context::getInjectInstance<ChuzhenModel>();
    jiban = lightmvc::Context::getInjectInstance<JibanModel>();
}

// Models are unmapped in the reverse of their mapping order, so each one goes before those it was
// built upon.
void CardFixture::TearDown() {
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.unmap<JibanModel>();
    map.unmap<ChuzhenModel>();
    map.unmap<CardCountModel>();
    map.unmap<CardModel>();
    map.unmap<UserModel>();
    lightmvc::Context::reset();
    lightmvc::Logger::setSink(nullptr);
    ModelFixture::TearDown();
}

// The id tells one owned card from another, while xid is its kind in the card table: card(1, 102,
// 1) is card 1 of kind 102 at level 1.
msg::CardS2C CardFixture::card(double id, std::int32_t xid, std::int32_t level, std::int32_t exp,
                               std::int32_t modifyType) {
    msg::CardS2C c;
    c.id = proto::Int64::fromNumber(id);
    c.xid = xid;
    c.level = level;
    c.exp = exp;
    c.modifyType = modifyType;
    c.wuxing = 1;
    return c;
}

msg::EquipS2C CardFixture::equip(std::int32_t id, std::int32_t xid, double cardId, std::int32_t modifyType) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = xid;
    e.level = 1;
    // A card id of 0 or less leaves the field unset, so the item is sent as worn by no card.
    if (cardId > 0) e.cardId = proto::Int64::fromNumber(cardId);
    e.modifyType = modifyType;
    return e;
}

msg::SkillS2C CardFixture::skill(std::int32_t id, double cardId, std::int32_t posId,
                                 std::int32_t modifyType) {
    msg::SkillS2C s;
    s.id = id;
    // The kind is derived from the id, so skill 5 gets xid 1005 and the two numbers cannot be
    // mixed up unnoticed.
    s.xid = 1000 + id;
    s.level = 1;
    if (cardId > 0) s.cardId = proto::Int64::fromNumber(cardId);
    s.posId = posId;
    s.modifyType = modifyType;
    return s;
}

// Without text the part is still there but its field is unset, which is a different message from a
// reply with no line-up part.
msg::ChuzhenS2C CardFixture::lineUp(std::optional<std::string> text) {
    msg::ChuzhenS2C part;
    if (text) part.chuzhenData = *text;
    return part;
}

// Everything goes out in one init reply, as the player enters the game with it.
void CardFixture::enter(std::vector<msg::CardS2C> cardList, std::optional<std::string> lineUpText,
                        std::vector<msg::EquipS2C> equips, std::vector<msg::SkillS2C> skills,
                        std::int32_t level) {
    msg::VossaS2CProto init{};
    msg::UserS2C u{};
    u.userLevel = level;
    u.vipLevel = 0;
    init.user = u;
    // The card list is set even when empty, whereas empty equipment and skill lists are left out
    // of the reply altogether. Without a line-up text the whole line-up part is missing.
    init.cards.emplace(std::move(cardList));
    if (!equips.empty()) init.equips.emplace(std::move(equips));
    if (!skills.empty()) init.skills.emplace(std::move(skills));
    if (lineUpText) init.chuzhen = lineUp(lineUpText);
    initReply(init);
}

// An ordinary reply, not an init one: it carries cards alone, and modifyType on each card travels
// with it.
void CardFixture::cardsReply(std::vector<msg::CardS2C> cardList) {
    auto r = std::make_unique<msg::VossaS2CProto>();
    r->cards.emplace(std::move(cardList));
    reply(*r);
}

// Passing nullopt sends the line-up part with its text missing, a case that enter cannot produce.
void CardFixture::lineUpReply(std::optional<std::string> text) {
    msg::VossaS2CProto r{};
    r.chuzhen = lineUp(std::move(text));
    reply(r);
}

}  // namespace models::test
