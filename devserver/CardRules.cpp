/*
 * Builds the wire records of cards, equipment, skills and mounts, and fills a player's card state
 * with the dev data's rules. The record builders start each record with `modifyType` 0, which the
 * card handlers read as live. The rules are plain tables keyed by kind or codex entry, which
 * handlers such as the sale and the codex claim look up per request.
 */
#include "devserver/CardRules.h"

#include "devserver/CardGrowthOps.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"

namespace devserver {

// A double holds whole numbers exactly up to 2^53, so ids beyond 32 bits, such as 4294967297, keep
// their value.
msg::CardS2C cardRecord(double id, std::int32_t xid, std::int32_t level, std::int32_t wuxing) {
    msg::CardS2C c;
    c.id = proto::Int64::fromNumber(id);
    c.xid = xid;
    c.level = level;
    c.exp = 0;
    c.modifyType = 0;
    c.wuxing = wuxing;
    return c;
}

// A piece of equipment; worn by the card `cardId`, in the bag when it is 0.
msg::EquipS2C equipRecord(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = xid;
    e.level = level;
    // Left unset for a piece in the bag, rather than sent as 0.
    if (cardId > 0) e.cardId = proto::Int64::fromNumber(cardId);
    e.modifyType = 0;
    return e;
}

// A skill; armed in slot `posId` of the card `cardId` when that is above 0.
msg::SkillS2C skillRecord(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId,
                          std::int32_t posId) {
    msg::SkillS2C s;
    s.id = id;
    s.xid = xid;
    s.level = level;
    if (cardId > 0) s.cardId = proto::Int64::fromNumber(cardId);
    s.posId = posId;
    s.exp = 0;
    s.modifyType = 0;
    return s;
}

// A mount; in stable slot `posId` when that is above 0.
msg::PetS2C petRecord(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId,
                      double rate) {
    msg::PetS2C p;
    p.id = id;
    p.xid = xid;
    p.level = level;
    p.posId = posId;
    p.rate = rate;
    p.modifyType = 0;
    return p;
}

void addCardRules(CardState& p) {
    // Kinds that share a base exclude each other in the line-up: 101, 102 and 103 all map to 101,
    // while 901 and 902 are each their own base.
    p.baseCards = {{101, 101}, {102, 101}, {103, 101}, {201, 201}, {202, 201}, {301, 301},
                   {401, 401}, {402, 401}, {403, 401}, {404, 401}, {501, 501}, {502, 501},
                   {601, 601}, {701, 701}, {801, 801}, {901, 901}, {902, 902}};
    p.growth.equipTypes = {{2001, "wuqi"},   {2002, "yishan"},  {2003, "shoushi"}, {2004, "wuqi"},
                           {2005, "yishan"}, {2006, "shoushi"}, {2007, "wuqi"},    {2008, "yishan"}};
    // The skill table's own rows, read once.
    static const auto fragments = skillFragmentRows(defaultDevdataSource());
    // Each state gets its own copy, so a change to one player's rules does not reach another's.
    p.growth.skillFragments = fragments;
    p.cardRules.sellPrice = {{101, 600}, {102, 800}, {103, 1000}, {201, 600}, {202, 800}, {301, 400},
                             {401, 400}, {501, 600}, {801, 200},  {901, 200}, {902, 200}};
    p.cardRules.kinds = devCardKinds();
    // Fields run needs, copper, cash, item, item count, card, mount, skill. Entry 3 thus needs 401
    // to 404 and gives 10000 copper, one of item 1005 and mount kind 2.
    p.cardRules.tujian = {{1, {{101, 102}, 5000, 50, 0, 0, 301, 0, 0}},
                          {2, {{}, 1000, 10, 0, 0, 0, 0, 0}},
                          {3, {{401, 402, 403, 404}, 10000, 0, 1005, 1, 0, 2, 0}},
                          {4, {{601, 701}, 8000, 80, 0, 0, 0, 0, 1004}}};
}

}  // namespace devserver
