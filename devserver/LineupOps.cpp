/*
 * Reads, checks and rewrites the player's line-up, kept as JSON text that maps card ids to slots.
 * Both handlers parse the request with readLineup and store through answerLineup only at the end,
 * so a refusal leaves the old text in place. buzhen replaces the whole line-up after checkLineup,
 * while xiexia removes the named cards from the stored one without that check.
 */
#include "devserver/LineupOps.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"

namespace devserver {

// One bad entry rejects the whole text. An empty object gives an empty list, not nullopt, and the
// handlers refuse that case themselves. {"1101":"1"} reads as card 1101 in slot 1.
std::optional<std::vector<LineupMember>> readLineup(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    std::vector<LineupMember> members;
    for (const auto& [name, value] : object.items()) {
        LineupMember m;
        // Eighteen digits fit in 64 bits, so stoll below cannot overflow; the digit test also
        // rules out signs and spaces.
        if (name.empty() || name.size() > 18 ||
            !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        m.cardId = std::stoll(name);
        double slot = 0;
        if (value.is_number()) {
            slot = value.get<double>();
        } else if (value.is_string()) {
            const std::string digits = value.get<std::string>();
            if (digits.empty() || digits.size() > 2 ||
                !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            slot = std::stoi(digits);
        } else {
            return std::nullopt;
        }
        // A number may come as 2 or 2.0, but 2.5 is refused. The range is tested while slot is
        // still a double, since converting one too large for the integer is undefined.
        if (slot != std::trunc(slot) || slot < 1 || slot > 15) return std::nullopt;
        m.slot = static_cast<std::int32_t>(slot);
        members.push_back(m);
    }
    return members;
}

const msg::CardS2C* ownedCard(const PlayerState& player, std::int64_t cardId) {
    for (const auto& c : player.cards)
        if (c.id && c.id->value() == cardId) return c.modifyType.value() < 0 ? nullptr : &c;
    return nullptr;
}

namespace {

// The line-up as the client's text form writes it: slots ascending, values as text.
std::string writeLineup(std::vector<LineupMember> members) {
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
    // ordered_json keeps the insertion order, where plain json would sort by the id text. Card
    // 1105 in slot 1 and 1101 in slot 2 give {"1105":"1","1101":"2"}.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& m : members) object[std::to_string(m.cardId)] = std::to_string(m.slot);
    return object.dump();
}

std::vector<LineupMember> currentLineup(const PlayerState& player) {
    if (!player.chuzhen.chuzhenData) return {};
    return readLineup(*player.chuzhen.chuzhenData).value_or(std::vector<LineupMember>{});
}

// The whole new line-up: every card owned and live, each slot open and used
// once, one card per base card, at least one card. 1 when it is taken.
std::int32_t checkLineup(const PlayerState& player, const std::vector<LineupMember>& members) {
    if (members.empty()) return kLineupLastCardCode;
    std::set<std::int32_t> slots;
    std::set<std::int32_t> bases;
    for (const auto& m : members) {
        const msg::CardS2C* c = ownedCard(player, m.cardId);
        if (!c) return kLineupCardCode;
        // readLineup already keeps slots at 1 or above, so only the upper bound is tested; insert
        // reports false for a slot used twice.
        if (m.slot > player.openSlots || !slots.insert(m.slot).second) return kLineupSlotCode;
        // A kind missing from baseCards is its own base. The base test also catches one card named
        // twice in two slots, as 1101 and 01101.
        const auto base = player.baseCards.find(c->xid.value());
        const std::int32_t baseCard = base == player.baseCards.end() ? c->xid.value() : base->second;
        if (!bases.insert(baseCard).second) return kLineupSameCardCode;
    }
    return 1;
}

void answerLineup(PlayerState& player, std::vector<LineupMember> members, msg::VossaS2CProto& reply) {
    player.chuzhen.chuzhenData = writeLineup(std::move(members));
    reply.chuzhen = player.chuzhen;
}

void buzhen(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto members = request.buzhen ? readLineup(request.buzhen->indexes) : std::nullopt;
    if (!members) {
        reply.retCode = kLineupTextCode;
        return;
    }
    const std::int32_t code = checkLineup(player, *members);
    if (code != 1) {
        reply.retCode = code;
        return;
    }
    answerLineup(player, *members, reply);
}

void xiexia(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto off = request.buzhen ? readLineup(request.buzhen->indexes) : std::nullopt;
    if (!off || off->empty()) {
        reply.retCode = kLineupTextCode;
        return;
    }
    // Works on a copy, so one failing entry leaves the stored line-up untouched. Card and slot
    // both have to match: with 1101 in slot 1 and 1104 in slot 2, taking 1104 off slot 2 leaves
    // 1101, while naming 1104 in slot 1 is refused.
    std::vector<LineupMember> kept = currentLineup(player);
    for (const auto& m : *off) {
        const auto it = std::find_if(kept.begin(), kept.end(), [&m](const LineupMember& k) {
            return k.cardId == m.cardId && k.slot == m.slot;
        });
        if (it == kept.end()) {
            reply.retCode = kLineupCardCode;
            return;
        }
        kept.erase(it);
    }
    if (kept.empty()) {
        reply.retCode = kLineupLastCardCode;
        return;
    }
    answerLineup(player, std::move(kept), reply);
}

}  // namespace

void addLineupOps(GameServer& server) {
    server.setOp("CardBuzhenHandlerV2", buzhen);
    server.setOp("CardXiexiaHandlerV2", xiexia);
}

}  // namespace devserver
