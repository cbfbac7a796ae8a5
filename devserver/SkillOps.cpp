/*
 * Handles the four skill requests on the account's skill records: placing skills on a card, taking
 * one off, devouring others to level one up, and selling. The handlers work in the same order:
 * find the live records, check everything, then edit the records in place and copy the changed
 * ones into the reply. A refusal therefore sets only the result code and leaves the account as it
 * was. A deleted skill keeps its place in the list with a negative `modifyType`, and the lookups
 * treat it as missing.
 */
#include "devserver/SkillOps.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"

namespace devserver {

namespace {

// An absent card id reads as 0, which here means the skill is on no card.
double cardOf(const msg::SkillS2C& s) {
    return s.cardId ? s.cardId->toNumber() : 0;
}

// The first record with the id decides, so a deleted one gives null even if a later record repeats
// the id. The pointer goes into `player.skills` and holds only while nothing is added to or erased
// from that vector.
msg::SkillS2C* liveSkill(PlayerState& player, std::int32_t id) {
    for (auto& s : player.skills)
        if (s.id.value() == id) return s.modifyType.value() < 0 ? nullptr : &s;
    return nullptr;
}

// Only the request's first card counts. Null covers an empty list, an unknown id and a deleted
// card, so a non-null result also proves that `request.cards` has a front element.
const msg::CardS2C* liveCard(const PlayerState& player, const msg::VossaC2SProto& request) {
    if (request.cards.empty()) return nullptr;
    const double id = request.cards.front().id.toNumber();
    for (const auto& c : player.cards)
        if (c.id && c.id->toNumber() == id) return c.modifyType.value() < 0 ? nullptr : &c;
    return nullptr;
}

// Card 0 with slot 0 takes a skill off; any other pair puts it on.
void setOwner(msg::SkillS2C& s, double cardId, std::int32_t posId) {
    s.cardId = proto::Int64::fromNumber(cardId);
    s.posId = posId;
    s.modifyType = 0;
}

// A placement text: skill ids in decimal to slots, as text or numbers.
std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> readPlacement(const std::string& text) {
    // Parsing without exceptions turns malformed text into a value that is no object, so it is
    // refused like any other wrong shape. An empty object is valid and gives an empty list, with
    // which `arm` clears the card.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& [name, value] : object.items()) {
        // Nine digits at most keep `std::stoi` within 32 bits: 999999999 fits, while ten digits
        // might not.
        if (name.empty() || name.size() > 9 ||
            !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // Both 2 and "2" give slot 2. Longer texts are refused here, but whether the slot is open
        // is left to `arm`.
        std::int32_t slot = 0;
        if (value.is_number_integer())
            slot = value.get<std::int32_t>();
        else if (value.is_string() && value.get<std::string>().size() == 1 &&
                 value.get<std::string>()[0] >= '0' && value.get<std::string>()[0] <= '9')
            slot = value.get<std::string>()[0] - '0';
        else
            return std::nullopt;
        // "7" and "07" are different names for the same id 7; `arm` refuses the second because its
        // kind is already placed.
        out.emplace_back(std::stoi(name), slot);
    }
    return out;
}

// Keeps a 64-bit copper sum within 0 and 2147483647 before it is stored in 32 bits.
std::int32_t held32(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

// Works in two passes: the first resolves and checks the whole placement, the second changes
// owners. If the card holds 5 in slot 1 and 6 in slot 2, the text {"6":1,"7":2} takes 5 off, moves
// 6 to slot 1 and puts 7 in slot 2, and the reply lists 5, 6 and 7.
void arm(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const SkillRules& rules = player.skillRules;
    const msg::CardS2C* card = liveCard(player, request);
    const auto& part = request.cards.empty() ? msg::CardC2S{} : request.cards.front();
    const auto placement = part.buzhenSkills ? readPlacement(*part.buzhenSkills) : std::nullopt;
    if (!card || !placement) {
        reply.retCode = kSkillInvalidCode;
        return;
    }
    // With the thresholds 1, 20 and 40, a level 25 card has two open slots, so slot 3 is refused.
    const std::int32_t open = rules.openSlots(card->level.value());
    std::set<std::int32_t> slots;
    std::set<std::int32_t> kinds;
    std::vector<std::pair<msg::SkillS2C*, std::int32_t>> placed;
    for (const auto& [id, slot] : *placement) {
        msg::SkillS2C* s = liveSkill(player, id);
        if (!s) {
            reply.retCode = kSkillNotExistsCode;
            return;
        }
        // The inserts both record and test: a slot used twice or a second skill of the same `xid`
        // fails here.
        if (slot < 1 || slot > open || !slots.insert(slot).second || !kinds.insert(s->xid.value()).second) {
            reply.retCode = kSkillInvalidCode;
            return;
        }
        placed.emplace_back(s, slot);
    }
    const double cardId = card->id->toNumber();
    // The list is set even when nothing changes, so repeating the current placement answers with
    // an empty list rather than none.
    auto& changed = reply.skills.emplace();
    // The card's skills the text leaves out come off first, so the wire order leaves the new ones on.
    for (auto& s : player.skills) {
        if (s.modifyType.value() < 0 || cardOf(s) != cardId) continue;
        // Compares addresses, which works because `placed` points into this same vector.
        if (std::any_of(placed.begin(), placed.end(), [&](const auto& p) { return p.first == &s; })) continue;
        setOwner(s, 0, 0);
        changed.push_back(s);
    }
    for (const auto& [s, slot] : placed) {
        // A skill already in its slot is left out of the reply. One on another card is simply
        // given the new owner, which also takes it off the old card.
        if (cardOf(*s) == cardId && s->posId.value() == slot) continue;
        setOwner(*s, cardId, slot);
        changed.push_back(*s);
    }
}

void remove(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* card = liveCard(player, request);
    if (!card) {
        reply.retCode = kSkillInvalidCode;
        return;
    }
    const auto& part = request.cards.front();
    msg::SkillS2C* s = part.removeSkillId ? liveSkill(player, part.removeSkillId.value()) : nullptr;
    if (!s) {
        reply.retCode = kSkillNotExistsCode;
        return;
    }
    // The skill must be on the card the request names, so a spare skill or another card's is
    // refused.
    if (cardOf(*s) != card->id->toNumber()) {
        reply.retCode = kSkillInvalidCode;
        return;
    }
    setOwner(*s, 0, 0);
    reply.skills.emplace().push_back(*s);
}

void upgrade(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const SkillRules& rules = player.skillRules;
    msg::SkillS2C* main =
        request.skill && request.skill->skillId ? liveSkill(player, request.skill->skillId.value()) : nullptr;
    if (!main) {
        reply.retCode = kSkillNotExistsCode;
        return;
    }
    // `main` can only have been found through `request.skill`, so it is present from here on.
    const nlohmann::json ids =
        nlohmann::json::parse(request.skill->skillIndexes.value_or(""), nullptr, false);
    if (main->level.value() >= rules.topLevel() || !ids.is_array() || ids.empty()) {
        reply.retCode = kSkillInvalidCode;
        return;
    }
    // All fodder is checked and summed before any is deleted, so one bad id in the list costs the
    // player nothing.
    std::vector<msg::SkillS2C*> fodder;
    std::int64_t gain = 0;
    std::int64_t cost = 0;
    for (const auto& id : ids) {
        msg::SkillS2C* s = id.is_number_integer() ? liveSkill(player, id.get<std::int32_t>()) : nullptr;
        if (!s) {
            reply.retCode = kSkillNotExistsCode;
            return;
        }
        // The main skill cannot devour itself, and an armed skill must come off first. The search
        // stops an id listed twice from giving its experience twice.
        if (s == main || cardOf(*s) > 0 || std::find(fodder.begin(), fodder.end(), s) != fodder.end()) {
            reply.retCode = kSkillInvalidCode;
            return;
        }
        fodder.push_back(s);
        // A level 2 skill of kind 1004 with 50 experience has a total of 100 + 50 = 150, and gives
        // 150 x 0.8 + 60 = 180.
        gain += rules.devourExp(s->xid.value(), s->level.value(), s->exp.value());
        const auto kind = rules.kinds.find(s->xid.value());
        cost += kind == rules.kinds.end() ? 0 : kind->second.costMoney;
    }
    if (cost > player.user.userMoney.value()) {
        reply.retCode = kSkillMoneyLowCode;
        return;
    }
    player.user.userMoney = held32(player.user.userMoney.value() - cost);
    reply.user.emplace().userMoney = player.user.userMoney;
    auto& changed = reply.skills.emplace();
    // The fodder is deleted and the copper taken before the outcome is known, so a failed upgrade
    // still uses up both.
    for (msg::SkillS2C* s : fodder) {
        s->modifyType = -1;
        changed.push_back(*s);
    }
    auto& outcomes = player.skillUpgradeFails;
    // Reading the flag also clears it. A queued outcome is taken in the same upgrade even when the
    // flag already decides it, so the flag does not push the queue back by one.
    bool fails = std::exchange(player.failNextSkillUpgrade, false);
    if (!outcomes.empty()) {
        fails = fails || outcomes.front();
        outcomes.pop_front();
    }
    if (fails) {
        reply.retCode = kSkillUpgradeFailed;
        return;
    }
    // A level 1 skill without experience that gains 180 passes the 100 of level 1 and ends at
    // level 2 with 80.
    const auto [level, exp] = rules.levelOf(rules.totalExp(main->level.value(), main->exp.value()) + gain);
    main->level = level;
    main->exp = exp;
    main->modifyType = 0;
    changed.push_back(*main);
    reply.retCode = kSkillUpgradeSuccess;
}

void sell(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const SkillRules& rules = player.skillRules;
    msg::SkillS2C* s =
        request.skill && request.skill->skillId ? liveSkill(player, request.skill->skillId.value()) : nullptr;
    if (!s) {
        reply.retCode = kSkillNotExistsCode;
        return;
    }
    // An armed skill must be taken off its card before it can be sold.
    if (cardOf(*s) > 0) {
        reply.retCode = kSkillInvalidCode;
        return;
    }
    // A kind without a rule sells for 0; the skill is still deleted.
    const auto kind = rules.kinds.find(s->xid.value());
    const std::int64_t price = kind == rules.kinds.end() ? 0 : kind->second.sellPrice;
    s->modifyType = -1;
    reply.skills.emplace().push_back(*s);
    player.user.userMoney = held32(static_cast<std::int64_t>(player.user.userMoney.value()) + price);
    reply.user.emplace().userMoney = player.user.userMoney;
}

// The card id is left unset, which `cardOf` reads as unarmed, so the skill can be armed, devoured
// or sold at once.
msg::SkillS2C spareSkill(std::int32_t id, std::int32_t xid) {
    msg::SkillS2C s;
    s.id = id;
    s.xid = xid;
    s.level = 1;
    s.exp = 0;
    s.posId = 0;
    s.modifyType = 0;
    return s;
}

}  // namespace

void addSkillsChapterState(PlayerState& player) {
    constexpr std::pair<std::int32_t, std::int32_t> spares[] = {
        {5, 1004}, {6, 1101}, {7, 1005}, {8, 1006}, {9, 1101}};
    // An id the player already has is skipped, even if its record is deleted, so a second call
    // adds no duplicates.
    for (const auto& [id, xid] : spares)
        if (std::none_of(player.skills.begin(), player.skills.end(),
                         [id](const auto& s) { return s.id.value() == id; }))
            player.skills.push_back(spareSkill(id, xid));
    // Replaces any queued outcomes: the next upgrade succeeds, the one after fails, and later ones
    // succeed because an empty queue means no failure.
    player.skillUpgradeFails = {false, true};
}

void addSkillOps(GameServer& server) {
    server.setOp("SkillArmHandler", arm);
    server.setOp("SkillRemoveHandler", remove);
    server.setOp("SkillUpgradeHandler", upgrade);
    server.setOp("SkillSellhandler", sell);
}

}  // namespace devserver
