/*
 * Melts spare cards into souls and composes cards from fragments, by rules read from the dev data
 * tables. Both handlers finish their checks before they take or give anything. A melted card stays
 * in player.cards with modifyType -1; ownedCard and liveCardCount pass over it, and other code
 * that walks the cards has to test that mark too.
 */
#include "devserver/LianhuaOps.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/CardRules.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/ItemOps.h"
#include "devserver/LineupOps.h"

namespace devserver {

namespace {

// A line-up text that readLineup rejects counts as no card deployed.
bool deployed(const PlayerState& player, std::int64_t cardId) {
    const auto members = readLineup(player.chuzhen.chuzhenData.value_or(""));
    if (!members) return false;
    return std::any_of(members->begin(), members->end(),
                       [cardId](const LineupMember& m) { return m.cardId == cardId; });
}

void melt(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const LianhuaRules& rules = player.lianhuaRules;
    if (player.user.userLevel.value() < rules.furnaceLevel) {
        reply.retCode = kLianhuaLevelLowCode;
        return;
    }
    const std::int64_t id = request.lianhua ? request.lianhua->cardId.value() : 0;
    const msg::CardS2C* owned = ownedCard(player, id);
    const auto kind = owned ? rules.kinds.find(owned->xid.value()) : rules.kinds.end();
    // A deployed card is refused because the line-up would otherwise go on naming a card that
    // ownedCard no longer returns.
    if (!owned || deployed(player, id) || kind == rules.kinds.end() || kind->second.hun <= 0) {
        reply.retCode = kLianhuaInvalidCode;
        return;
    }
    if (player.user.userMoney.value() < kind->second.fee) {
        reply.retCode = kLianhuaMoneyShortCode;
        return;
    }
    // ownedCard gives a read-only pointer, so the record is found again to be marked. The mark is
    // set before the record is copied into the reply, so the client receives the -1.
    for (auto& c : player.cards)
        if (c.id && c.id->value() == id) {
            c.modifyType = -1;
            reply.cards.emplace().push_back(c);
        }
    // With 400 souls and 20000 copper, a kind worth 20 souls for a fee of 500 leaves 420 and
    // 19500. The fee test above keeps the copper from falling below 0.
    player.user.userHun = player.user.userHun.value() + kind->second.hun;
    player.user.userMoney = player.user.userMoney.value() - kind->second.fee;
    auto& user = reply.user.emplace();
    user.userHun = player.user.userHun;
    user.userMoney = player.user.userMoney;
}

void compose(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t xid = request.items.empty() ? 0 : request.items.front().xid;
    const auto rule = player.lianhuaRules.fragments.find(xid);
    if (rule == player.lianhuaRules.fragments.end()) {
        reply.retCode = kLianhuaInvalidCode;
        return;
    }
    // The rule is looked up first, so a kind that composes nothing adds no record to the bag. For
    // a fragment not held, itemRecord adds a record of 0, which falls short of any positive need.
    msg::ItemS2C& held = itemRecord(player, xid);
    if (held.num.value() < rule->second.need) {
        reply.retCode = kLianhuaFragmentsShortCode;
        return;
    }
    // Tested before the fragments are spent, so a refusal costs none. With room for 50, the 50th
    // card is composed and a 51st refused.
    if (liveCardCount(player) >= player.xuanxiuCardCapacity) {
        reply.retCode = kLianhuaCapacityCode;
        return;
    }
    held.num = held.num.value() - rule->second.need;
    reply.items.emplace().push_back(held);
    grantCard(player, rule->second.card, reply);
}

}  // namespace

std::int32_t liveCardCount(const PlayerState& player) {
    return static_cast<std::int32_t>(std::count_if(player.cards.begin(), player.cards.end(),
                                                   [](const auto& c) { return c.modifyType.value() >= 0; }));
}

LianhuaRules devLianhuaRules() {
    // Built on the first call and kept for the life of the process, so the tables are parsed once
    // and later edits to them need a restart.
    static const LianhuaRules rules = [] {
        LianhuaRules r;
        const auto root = defaultDevdataSource();
        for (const DevRow& row : readDevRows(root / "kapai.xml"))
            if (const std::int32_t id = rowNumber(row, "id"); id > 0)
                r.kinds[id] = {rowNumber(row, "hun"), rowNumber(row, "lianhua")};
        for (const DevRow& row : readDevRows(root / "item.xml")) {
            const auto tag = row.find("tag");
            const auto effect = row.find("effect");
            if (tag == row.end() || tag->second != "card_suipian" || effect == row.end()) continue;
            // With exceptions off, a malformed effect becomes a discarded value, which is_object
            // rejects. The single pair maps card kind to count: {"801": 10} composes card 801 from
            // ten fragments.
            const nlohmann::json pair = nlohmann::json::parse(effect->second, nullptr, false);
            if (!pair.is_object() || pair.size() != 1 || !pair.begin().value().is_number_integer()) continue;
            try {
                r.fragments[rowNumber(row, "id")] = {std::stoi(pair.begin().key()),
                                                     pair.begin().value().get<std::int32_t>()};
            } catch (const std::exception&) {
                // A key that names no card composes nothing.
            }
        }
        for (const DevRow& row : readDevRows(root / "const.xml"))
            if (row.count("id") && row.at("id") == "lainhualu_lv")
                r.furnaceLevel = rowNumber(row, "value", 12);
        return r;
    }();
    return rules;
}

void addFurnaceChapterState(PlayerState& player) {
    // Raising with max leaves a richer player alone: 50000 copper stays, while 5000 becomes 20000.
    player.user.userLevel = std::max(player.user.userLevel.value(), 30);
    player.user.userMoney = std::max(player.user.userMoney.value(), 20000);
    player.user.userHun = std::max(player.user.userHun.value(), 400);
    player.user.userCash = std::max(player.user.userCash.value(), 100);
    if (std::none_of(player.cards.begin(), player.cards.end(),
                     [](const auto& c) { return c.xid.value() == 801 && c.modifyType.value() >= 0; }))
        player.cards.push_back(cardRecord(1801, 801, 1, 1));
    auto& fragments = itemRecord(player, 3203);
    fragments.num = std::max(fragments.num.value(), 10);
    player.shenmishangdian.refreshTime = 0;
}

void addLianhuaOps(GameServer& server) {
    server.setOp("LianhuaCardHandler", melt);
    server.setOp("CardComposeHandler", compose);
}

}  // namespace devserver
