/*
 * Answers two requests, a card sale and a codex claim, by changing the player state and putting
 * the same change in the reply. Both handlers finish their checks first and return with a refusal
 * code before anything changes, so a refused request leaves the player as it was. Copper and
 * rewards then go through the grant functions, which take the player and the reply together.
 */
#include "devserver/CardOps.h"

#include <algorithm>

#include "devserver/Grants.h"

namespace devserver {

// The pointer leads into `player.cards`, so it holds only until that vector grows or is erased
// from.
msg::CardS2C* liveCard(PlayerState& player, std::int64_t id) {
    for (auto& c : player.cards)
        if (c.id && c.id->value() == id && c.modifyType.value() >= 0) return &c;
    return nullptr;
}

bool deployed(const PlayerState& player, std::int64_t id) {
    if (!player.chuzhen.chuzhenData) return false;
    // The quotes keep id 100 from matching inside "1001". In {"1001":"1"} id 1 is found only as a
    // slot value, with no colon after it, and so does not count as deployed.
    const std::string key = "\"" + std::to_string(id) + "\"";
    const std::string& text = *player.chuzhen.chuzhenData;
    // Keys are the ones before a colon.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        if (at + key.size() < text.size() && text[at + key.size()] == ':') return true;
    return false;
}

namespace {

void sell(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::CardS2C* card = request.cards.empty() ? nullptr : liveCard(player, request.cards[0].id.value());
    if (!card) {
        reply.retCode = kSellNoCardCode;
        return;
    }
    if (deployed(player, card->id->value())) {
        reply.retCode = kSellDeployedCode;
        return;
    }
    const auto price = player.cardRules.sellPrice.find(card->xid.value());
    // A kind without a price row still sells, for 0 copper.
    const std::int32_t copper = price == player.cardRules.sellPrice.end() ? 0 : price->second;
    card->modifyType = -1;
    // Copied after the mark, so the reply carries the deletion, and before the erase, which leaves
    // `card` dangling.
    msg::CardS2C gone = *card;
    reply.cards.emplace(std::vector<msg::CardS2C>{gone});
    player.cards.erase(std::remove_if(player.cards.begin(), player.cards.end(),
                                      [](const msg::CardS2C& c) { return c.modifyType.value() < 0; }),
                       player.cards.end());
    grantMoney(player, copper, reply);
}

// Reads the record of obtained kinds, not the cards held, so a card sold since still counts.
bool obtained(const PlayerState& player, std::int32_t kind) {
    return std::any_of(player.cardcounts.begin(), player.cardcounts.end(),
                       [kind](const msg::CardcountS2C& c) { return c.xid.value() == kind; });
}

void claimTujian(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t xid = request.tujian ? request.tujian->tujianXid : 0;
    const auto entry = player.cardRules.tujian.find(xid);
    if (entry == player.cardRules.tujian.end()) {
        reply.retCode = kTujianUnknownCode;
        return;
    }
    if (std::any_of(player.tujians.begin(), player.tujians.end(),
                    [xid](const msg::TujianS2C& t) { return t.xid.value() == xid; })) {
        reply.retCode = kTujianClaimedCode;
        return;
    }
    // One missing kind refuses the claim; an entry with no needs passes straight through.
    for (const std::int32_t kind : entry->second.needs)
        if (!obtained(player, kind)) {
            reply.retCode = kTujianIncompleteCode;
            return;
        }
    msg::TujianS2C claim;
    claim.xid = xid;
    claim.status = 1;
    // This record is what the check above finds on a second claim of the same entry.
    player.tujians.push_back(claim);
    reply.tujians.emplace(std::vector<msg::TujianS2C>{claim});
    grantMoney(player, entry->second.money, reply);
    grantCash(player, entry->second.cash, reply);
    grantItem(player, entry->second.item, entry->second.itemNum, reply);
    if (entry->second.card > 0) grantCard(player, entry->second.card, reply);
    if (entry->second.pet > 0) grantPet(player, entry->second.pet, reply);
    if (entry->second.skill > 0) grantSkill(player, entry->second.skill, reply);
}

}  // namespace

void addCardOps(GameServer& server) {
    server.setOp("CardSellHandler", sell);
    server.setOp("LingquTujianHandler", claimTujian);
}

}  // namespace devserver
