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

void answerMoney(const PlayerState& player, msg::VossaS2CProto& reply) {
    reply.user.emplace().userMoney = player.user.userMoney;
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
    server.setOp("SkillComposeUpgradeHandler", composeSkill);
    server.setOp("PetLevelUpHandler", levelUpPet);
    server.setOp("PetFangShengHandler", releasePet);
    server.setOp("PetBuzhenHandler", placePet);
    server.setOp("PetRemoveHandler", removePet);
}

}  // namespace devserver
