/*
 * Converts a five-star card to another element for cash and sets up the chapter that shows it. The
 * request passes the level, the main card, the minor cards and the cash in that order, and the
 * first failure sets the return code and leaves the player untouched. After that the cost is taken
 * whatever the verdict, which comes from a queue in the player state. The chapter's setup fills
 * that queue and adds the spare cards.
 */
#include "devserver/AttrChangeOps.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/LineupOps.h"

namespace devserver {

namespace {

// A card with a negative modifyType counts as not owned. The pointer leads into the player's card
// list, so adding or removing cards may invalidate it.
msg::CardS2C* liveCard(PlayerState& player, std::int64_t id) {
    for (auto& c : player.cards)
        if (c.id && c.id->value() == id && c.modifyType.value() >= 0) return &c;
    return nullptr;
}

// A kind without a rule has 0 stars and so fails both star limits.
std::int32_t starOf(const PlayerState& player, const msg::CardS2C& card) {
    const auto kind = player.cardRules.kinds.find(card.xid.value());
    return kind == player.cardRules.kinds.end() ? 0 : kind->second.star;
}

// A lineup that can't be read counts as having nobody in it.
bool deployed(const PlayerState& player, std::int64_t id) {
    const auto members = readLineup(player.chuzhen.chuzhenData.value_or(""));
    if (!members) return false;
    return std::any_of(members->begin(), members->end(), [id](const auto& m) { return m.cardId == id; });
}

// The two lowest element numbers other than the given one, in rising order: 2 gives 1 and 3, while
// 3 gives 1 and 2.
std::array<std::int32_t, 2> targetElements(std::int32_t element) {
    std::array<std::int32_t, 2> out{};
    std::size_t found = 0;
    for (std::int32_t e = 1; found < out.size(); ++e)
        if (e != element) out[found++] = e;
    return out;
}

// The minor cards are well formed: one member per target element, each 0 or
// a spare card of four stars or more other than the main card, none twice.
bool minorCardsValid(PlayerState& player, const std::string& text, std::int64_t mainId,
                     std::int32_t element) {
    // Parsing without exceptions turns broken text into a value that is no object, refused below.
    // Two members with both target keys present leave no room for others: element 2 accepts
    // {"1":0,"3":7002}.
    const nlohmann::json members = nlohmann::json::parse(text, nullptr, false);
    if (!members.is_object() || members.size() != 2) return false;
    std::set<std::int64_t> offered;
    for (std::int32_t target : targetElements(element)) {
        const auto found = members.find(std::to_string(target));
        if (found == members.end() || !found->is_number_integer()) return false;
        const auto id = found->get<std::int64_t>();
        if (id == 0) continue;
        const msg::CardS2C* card = liveCard(player, id);
        // The insert stands last, so only a card that passed the other checks is recorded. Zeros
        // skip this step and may fill both places.
        if (!card || id == mainId || starOf(player, *card) < 4 || deployed(player, id) ||
            !offered.insert(id).second)
            return false;
    }
    return true;
}

void convert(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.user.userLevel.value() < player.attrChangeLevel) {
        reply.retCode = kAttrChangeLevelCode;
        return;
    }
    const std::int64_t mainId =
        request.cardChange && request.cardChange->cardId ? request.cardChange->cardId->value() : 0;
    msg::CardS2C* main = liveCard(player, mainId);
    if (!main || starOf(player, *main) < 5) {
        reply.retCode = kAttrChangeInvalidCode;
        return;
    }
    const std::int32_t element = main->wuxing.value();
    const std::string text = request.cardChange->setCards.value_or("");
    if (!minorCardsValid(player, text, mainId, element)) {
        reply.retCode = kAttrChangeInvalidCode;
        return;
    }
    if (player.user.userCash.value() < player.attrChangeCost) {
        reply.retCode = kAttrChangeCashCode;
        return;
    }
    player.user.userCash = player.user.userCash.value() - player.attrChangeCost;
    bool success = true;
    // The front verdict is used up by this conversion; refused requests return earlier and leave
    // the queue alone.
    if (!player.attrChangeOutcomes.empty()) {
        success = player.attrChangeOutcomes.front();
        player.attrChangeOutcomes.pop_front();
    }
    // A success takes the lower target: element 1 becomes 2, while 2 and 3 become 1.
    if (success) main->wuxing = targetElements(element)[0];
    reply.cards.emplace().push_back(*main);
    reply.user.emplace().userCash = player.user.userCash;
}

}  // namespace

void addConversionChapterState(PlayerState& player) {
    // Level and cash are only raised, never lowered.
    player.user.userLevel = std::max(player.user.userLevel.value(), player.attrChangeLevel);
    player.user.userCash = std::max(player.user.userCash.value(), 2 * player.attrChangeCost);
    // Cards the established player does not own: 蔡文姬 (5 stars), 黄月英 and 小乔·觉醒 (4 stars).
    const std::array<std::pair<double, std::int32_t>, 3> kinds = {{{7001, 701}, {7002, 601}, {7003, 202}}};
    const std::array<std::int32_t, 3> elements = {2, 1, 3};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto [id, xid] = kinds[i];
        // Skipping cards already there keeps a second call from adding them twice.
        if (liveCard(player, static_cast<std::int64_t>(id))) continue;
        player.cards.push_back(cardRecord(id, xid, 20, elements[i]));
    }
    player.attrChangeOutcomes = {false, true};
}

void addAttrChangeOps(GameServer& server) {
    server.setOp("CardChangeShuxingHandler", convert);
}

}  // namespace devserver
