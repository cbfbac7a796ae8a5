#include "devserver/GearOps.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/LineupOps.h"

namespace devserver {

namespace {

double cardIdOf(const std::optional<proto::Int64>& id) {
    return id ? static_cast<double>(id->value()) : 0;
}

msg::EquipS2C* findEquip(PlayerState& player, std::int32_t id) {
    for (auto& e : player.equips)
        if (e.id.value() == id) return e.modifyType.value() < 0 ? nullptr : &e;
    return nullptr;
}

msg::SkillS2C* findSkill(PlayerState& player, std::int32_t id) {
    for (auto& s : player.skills)
        if (s.id.value() == id) return s.modifyType.value() < 0 ? nullptr : &s;
    return nullptr;
}

msg::PetS2C* findPet(PlayerState& player, std::int32_t id) {
    for (auto& p : player.pets)
        if (p.id.value() == id) return p.modifyType.value() < 0 ? nullptr : &p;
    return nullptr;
}

msg::ItemS2C& itemRecord(PlayerState& player, std::int32_t xid) {
    for (auto& i : player.items)
        if (i.xid.value() == xid) return i;
    msg::ItemS2C& fresh = player.items.emplace_back();
    fresh.xid = xid;
    fresh.num = 0;
    return fresh;
}

std::int32_t itemCount(const PlayerState& player, std::int32_t xid) {
    for (const auto& i : player.items)
        if (i.xid.value() == xid) return i.num.value();
    return 0;
}

// Worn, armed, or off: a card id of 0 names no card.
void setOwner(msg::EquipS2C& e, double cardId) {
    e.cardId = proto::Int64::fromNumber(cardId);
}

void setOwner(msg::SkillS2C& s, double cardId, std::int32_t posId) {
    s.cardId = proto::Int64::fromNumber(cardId);
    s.posId = posId;
}

void answerMoney(const PlayerState& player, msg::VossaS2CProto& reply) {
    reply.user.emplace().userMoney = player.user.userMoney;
}

// A refusal, or the card of the request's first `cards` entry.
const msg::CardS2C* requestCard(const msg::VossaC2SProto& request, const PlayerState& player,
                                msg::VossaS2CProto& reply) {
    const msg::CardS2C* c =
        request.cards.empty() ? nullptr : ownedCard(player, request.cards.front().id.value());
    if (!c) reply.retCode = kGrowthCardCode;
    return c;
}

void armEquip(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    msg::EquipS2C* piece =
        request.equip.empty() ? nullptr : findEquip(player, request.equip.front().id.value());
    const auto type =
        piece ? player.growth.equipTypes.find(piece->xid.value()) : player.growth.equipTypes.end();
    if (!piece || type == player.growth.equipTypes.end()) {
        reply.retCode = kGrowthEquipMissingCode;
        return;
    }
    const double cardId = static_cast<double>(c->id->value());
    auto& changed = reply.equips.emplace();
    // The card's piece of that type comes off first, so the wire order leaves the new one on.
    for (auto& other : player.equips) {
        if (&other == piece || other.modifyType.value() < 0 || cardIdOf(other.cardId) != cardId) continue;
        const auto otherType = player.growth.equipTypes.find(other.xid.value());
        if (otherType == player.growth.equipTypes.end() || otherType->second != type->second) continue;
        setOwner(other, 0);
        changed.push_back(other);
    }
    setOwner(*piece, cardId);
    changed.push_back(*piece);
}

void removeEquip(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    msg::EquipS2C* piece =
        request.equip.empty() ? nullptr : findEquip(player, request.equip.front().id.value());
    if (!piece) {
        reply.retCode = kGrowthEquipMissingCode;
        return;
    }
    if (cardIdOf(piece->cardId) != static_cast<double>(c->id->value())) {
        reply.retCode = kGrowthInUseCode;
        return;
    }
    setOwner(*piece, 0);
    reply.equips.emplace().push_back(*piece);
}

std::int32_t openSkillPositions(const PlayerState& player, std::int32_t cardLevel) {
    std::int32_t open = 0;
    for (const std::int32_t need : player.growth.skillOpenLevels)
        if (cardLevel >= need) ++open;
    return open;
}

void armSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    const auto& part = request.cards.front();
    const auto members = part.buzhenSkills ? readLineup(*part.buzhenSkills) : std::nullopt;
    if (!members || members->empty()) {
        reply.retCode = kGrowthRuleCode;
        return;
    }
    const std::int32_t open = openSkillPositions(player, c->level.value());
    std::set<std::int32_t> positions;
    std::set<std::int32_t> kinds;
    std::vector<msg::SkillS2C*> placed;
    for (const auto& m : *members) {
        msg::SkillS2C* s = findSkill(player, static_cast<std::int32_t>(m.cardId));
        if (!s) {
            reply.retCode = kGrowthSkillMissingCode;
            return;
        }
        if (m.slot > open || !positions.insert(m.slot).second || !kinds.insert(s->xid.value()).second) {
            reply.retCode = kGrowthRuleCode;
            return;
        }
        placed.push_back(s);
    }
    const double cardId = static_cast<double>(c->id->value());
    auto& changed = reply.skills.emplace();
    // Skills of the card that the text leaves out come off first.
    for (auto& s : player.skills) {
        if (s.modifyType.value() < 0 || cardIdOf(s.cardId) != cardId) continue;
        if (std::find(placed.begin(), placed.end(), &s) != placed.end()) continue;
        setOwner(s, 0, 0);
        changed.push_back(s);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        msg::SkillS2C& s = *placed[i];
        if (cardIdOf(s.cardId) == cardId && s.posId.value() == (*members)[i].slot) continue;
        setOwner(s, cardId, (*members)[i].slot);
        changed.push_back(s);
    }
}

void removeSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    const auto& part = request.cards.front();
    msg::SkillS2C* s = part.removeSkillId ? findSkill(player, part.removeSkillId.value()) : nullptr;
    if (!s) {
        reply.retCode = kGrowthSkillMissingCode;
        return;
    }
    if (cardIdOf(s->cardId) != static_cast<double>(c->id->value())) {
        reply.retCode = kGrowthInUseCode;
        return;
    }
    setOwner(*s, 0, 0);
    reply.skills.emplace().push_back(*s);
}

std::int32_t nextSkillId(const PlayerState& player) {
    std::int32_t top = 0;
    for (const auto& s : player.skills) top = std::max(top, s.id.value());
    return top + 1;
}

void composeSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t kind = request.skill ? request.skill->composeSkillXid.value() : 0;
    const auto fragments = player.growth.skillFragments.find(kind);
    if (fragments == player.growth.skillFragments.end()) {
        reply.retCode = kGrowthSkillMissingCode;
        return;
    }
    for (const std::int32_t f : fragments->second)
        if (itemCount(player, f) < 1) {
            reply.retCode = kGrowthFragmentsShortCode;
            return;
        }
    auto& items = reply.items.emplace();
    for (const std::int32_t f : fragments->second) {
        auto& record = itemRecord(player, f);
        record.num = record.num.value() - 1;
        items.push_back(record);
    }
    msg::SkillS2C made = skillRecord(nextSkillId(player), kind, 1, 0, 0);
    made.modifyType = 1;
    player.skills.push_back(made);
    reply.skills.emplace().push_back(made);
}

void upgradeSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::SkillS2C* main =
        request.skill && request.skill->skillId ? findSkill(player, request.skill->skillId.value()) : nullptr;
    if (!main) {
        reply.retCode = kGrowthSkillMissingCode;
        return;
    }
    if (main->level.value() >= player.growth.skillMaxLevel) {
        reply.retCode = kGrowthTopCode;
        return;
    }
    const nlohmann::json ids =
        nlohmann::json::parse(request.skill->skillIndexes.value_or(""), nullptr, false);
    if (!ids.is_array() || ids.empty()) {
        reply.retCode = kGrowthRuleCode;
        return;
    }
    std::vector<msg::SkillS2C*> fodder;
    for (const auto& id : ids) {
        msg::SkillS2C* s = id.is_number_integer() ? findSkill(player, id.get<std::int32_t>()) : nullptr;
        if (!s || s == main || std::find(fodder.begin(), fodder.end(), s) != fodder.end()) {
            reply.retCode = kGrowthSkillMissingCode;
            return;
        }
        if (cardIdOf(s->cardId) > 0) {
            reply.retCode = kGrowthInUseCode;
            return;
        }
        fodder.push_back(s);
    }
    auto& changed = reply.skills.emplace();
    for (msg::SkillS2C* s : fodder) {
        s->modifyType = -1;
        changed.push_back(*s);
    }
    if (std::exchange(player.growth.failNextSkillUpgrade, false)) {
        reply.retCode = kSkillUpgradeFailed;
        return;
    }
    main->level = main->level.value() + 1;
    main->exp = 0;
    main->modifyType = 0;
    changed.push_back(*main);
    reply.retCode = kSkillUpgradeSuccess;
}

void sellSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::SkillS2C* s =
        request.skill && request.skill->skillId ? findSkill(player, request.skill->skillId.value()) : nullptr;
    if (!s) {
        reply.retCode = kGrowthSkillMissingCode;
        return;
    }
    if (cardIdOf(s->cardId) > 0) {
        reply.retCode = kGrowthInUseCode;
        return;
    }
    s->modifyType = -1;
    reply.skills.emplace().push_back(*s);
    player.user.userMoney = player.user.userMoney.value() + player.growth.skillSellPrice;
    answerMoney(player, reply);
}

msg::PetS2C* requestPet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p =
        request.pet && request.pet->petId ? findPet(player, request.pet->petId.value()) : nullptr;
    if (!p) reply.retCode = kGrowthPetMissingCode;
    return p;
}

void levelUpPet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    const std::int32_t level = p->level.value();
    const std::int32_t pills = level;
    const std::int32_t price = 1000 * level;
    if (level >= player.growth.petMaxLevel) {
        reply.retCode = kGrowthTopCode;
        return;
    }
    if (itemCount(player, player.growth.petPillItem) < pills) {
        reply.retCode = kGrowthPillsShortCode;
        return;
    }
    if (player.user.userMoney.value() < price) {
        reply.retCode = kGrowthMoneyShortCode;
        return;
    }
    auto& record = itemRecord(player, player.growth.petPillItem);
    record.num = record.num.value() - pills;
    reply.items.emplace().push_back(record);
    player.user.userMoney = player.user.userMoney.value() - price;
    answerMoney(player, reply);
    if (std::exchange(player.growth.failNextPetLevelUp, false)) {
        reply.retCode = kPetLevelUpFailed;
        return;
    }
    p->level = level + 1;
    p->modifyType = 0;
    reply.pets.emplace().push_back(*p);
    reply.retCode = kPetLevelUpSuccess;
}

void releasePet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    if (p->posId.value() > 0) {
        reply.retCode = kGrowthInUseCode;
        return;
    }
    // fangsheng_num plus twice the pills spent on the levels below.
    std::int32_t spent = 0;
    for (std::int32_t level = 1; level < p->level.value(); ++level) spent += level;
    const auto base = player.growth.petFangsheng.find(p->xid.value());
    const std::int32_t refund = (base == player.growth.petFangsheng.end() ? 0 : base->second) + 2 * spent;
    p->modifyType = -1;
    reply.pets.emplace().push_back(*p);
    auto& record = itemRecord(player, player.growth.petPillItem);
    record.num = record.num.value() + refund;
    reply.items.emplace().push_back(record);
}

bool stableSlotOpen(const PlayerState& player, std::int32_t slot) {
    const nlohmann::json open = nlohmann::json::parse(player.user.jieshuoLanwei.value_or(""), nullptr, false);
    if (!open.is_array()) return false;
    return std::any_of(open.begin(), open.end(), [slot](const nlohmann::json& v) { return v == slot; });
}

void placePet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto members =
        request.pet && request.pet->buzhenIndexes ? readLineup(*request.pet->buzhenIndexes) : std::nullopt;
    if (!members || members->size() != 1) {
        reply.retCode = kGrowthRuleCode;
        return;
    }
    const auto [petId, slot] = members->front();
    msg::PetS2C* p = findPet(player, static_cast<std::int32_t>(petId));
    if (!p) {
        reply.retCode = kGrowthPetMissingCode;
        return;
    }
    if (!stableSlotOpen(player, slot)) {
        reply.retCode = kGrowthStableLockedCode;
        return;
    }
    // One stabled mount per kind; a stabled mount may move.
    if (p->posId.value() <= 0)
        for (const auto& other : player.pets)
            if (other.modifyType.value() >= 0 && other.posId.value() > 0 &&
                other.xid.value() == p->xid.value() && other.id.value() != p->id.value()) {
                reply.retCode = kGrowthRuleCode;
                return;
            }
    auto& changed = reply.pets.emplace();
    for (auto& other : player.pets)
        if (&other != p && other.modifyType.value() >= 0 && other.posId.value() == slot) {
            other.posId = 0;
            changed.push_back(other);
        }
    p->posId = slot;
    changed.push_back(*p);
}

void removePet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    if (p->posId.value() <= 0) {
        reply.retCode = kGrowthNotStabledCode;
        return;
    }
    p->posId = 0;
    reply.pets.emplace().push_back(*p);
}

}  // namespace

void addGearOps(GameServer& server) {
    server.setOp("CardArmEquiphandler", armEquip);
    server.setOp("CardRemoveEquipHandler", removeEquip);
    server.setOp("SkillArmHandler", armSkill);
    server.setOp("SkillRemoveHandler", removeSkill);
    server.setOp("SkillComposeUpgradeHandler", composeSkill);
    server.setOp("SkillUpgradeHandler", upgradeSkill);
    server.setOp("SkillSellhandler", sellSkill);
    server.setOp("PetLevelUpHandler", levelUpPet);
    server.setOp("PetFangShengHandler", releasePet);
    server.setOp("PetBuzhenHandler", placePet);
    server.setOp("PetRemoveHandler", removePet);
}

}  // namespace devserver
