#include "devserver/Grants.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>
#include "devserver/ItemOps.h"
#include "devserver/PlayerState.h"

namespace devserver {

namespace {

using PlainJson = nlohmann::json;

std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// A count from the JSON (a number or its text), 0 unless at least 1.
std::int64_t countOf(const PlainJson& value) {
    double n = 0;
    if (value.is_number())
        n = value.get<double>();
    else if (value.is_string())
        n = std::atof(value.get<std::string>().c_str());
    return n >= 1 ? static_cast<std::int64_t>(std::min(n, double{INT32_MAX})) : 0;
}

std::int64_t amount(const PlainJson& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() ? countOf(*it) : 0;
}

// The id-to-count entries of a member, an object or the JSON text of one;
// ids and counts that are not integers above 0 are skipped.
std::vector<std::pair<std::int32_t, std::int32_t>> entries(const PlainJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    const PlainJson inner = it->is_string() ? PlainJson::parse(it->get<std::string>(), nullptr, false) : *it;
    if (!inner.is_object()) return {};
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& [idText, count] : inner.items()) {
        const std::int64_t id = std::atoll(idText.c_str());
        const std::int64_t n = countOf(count);
        if (id > 0 && id <= INT32_MAX && n > 0) out.emplace_back(static_cast<std::int32_t>(id), held32(n));
    }
    return out;
}

void gainLevel(msg::UserS2C& user) {
    user.userLevel = user.userLevel.value() + 1;
    user.currentTili = user.currentTili.value() + kLevelUpTili;
    user.currentYongqi = user.currentYongqi.value() + kLevelUpYongqi;
}

void putLevelFields(const msg::UserS2C& user, msg::UserS2C& changed) {
    changed.userLevel = user.userLevel;
    changed.userExp = user.userExp;
    changed.currentTili = user.currentTili;
    changed.currentYongqi = user.currentYongqi;
}

}  // namespace

std::int32_t playerLevelExp(std::int32_t level) {
    return 100 * level * level;
}

msg::UserS2C& replyUser(msg::VossaS2CProto& reply) {
    return reply.user ? *reply.user : reply.user.emplace();
}

void grantMoney(PlayerState& player, std::int64_t money, msg::VossaS2CProto& reply) {
    player.user.userMoney = held32(std::int64_t{player.user.userMoney.value()} + money);
    replyUser(reply).userMoney = player.user.userMoney;
}

void grantCash(PlayerState& player, std::int64_t cash, msg::VossaS2CProto& reply) {
    player.user.userCash = held32(std::int64_t{player.user.userCash.value()} + cash);
    replyUser(reply).userCash = player.user.userCash;
}

void grantExp(PlayerState& player, std::int64_t exp, msg::VossaS2CProto& reply) {
    msg::UserS2C& user = player.user;
    std::int64_t total = std::int64_t{user.userExp.value()} + std::max<std::int64_t>(0, exp);
    while (total >= playerLevelExp(user.userLevel.value())) {
        total -= playerLevelExp(user.userLevel.value());
        gainLevel(user);
    }
    user.userExp = held32(total);
    putLevelFields(user, replyUser(reply));
}

void raiseLevel(PlayerState& player, std::int32_t level, msg::VossaS2CProto& reply) {
    if (player.user.userLevel.value() >= level) return;
    gainLevel(player.user);
    player.user.userLevel = level;
    putLevelFields(player.user, replyUser(reply));
}

void grantItem(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply) {
    if (xid <= 0 || num <= 0) return;
    msg::ItemS2C& record = itemRecord(player, xid);
    record.num = held32(std::int64_t{record.num.value()} + num);
    if (!reply.items) reply.items.emplace();
    // One record per item: a second grant of it in the same reply replaces the first.
    auto& list = *reply.items;
    const auto listed =
        std::find_if(list.begin(), list.end(), [xid](const msg::ItemS2C& i) { return i.xid.value() == xid; });
    if (listed != list.end())
        *listed = record;
    else
        list.push_back(record);
}

void grantCard(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    double id = 1;
    for (const auto& c : player.cards) id = std::max(id, c.id.value().toNumber() + 1);
    msg::CardS2C card =
        cardRecord(id, kind, 1, 1 + static_cast<std::int32_t>(static_cast<std::int64_t>(id) % 5));
    card.modifyType = 1;
    player.cards.push_back(card);
    if (!reply.cards) reply.cards.emplace();
    reply.cards->push_back(card);
}

void grantPet(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    std::int32_t id = 1;
    for (const auto& p : player.pets) id = std::max(id, p.id.value() + 1);
    msg::PetS2C pet = petRecord(id, kind, 1, 0, 0);
    pet.modifyType = 1;
    player.pets.push_back(pet);
    if (!reply.pets) reply.pets.emplace();
    reply.pets->push_back(pet);
}

void grantSkill(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    std::int32_t id = 1;
    for (const auto& s : player.skills) id = std::max(id, s.id.value() + 1);
    msg::SkillS2C skill = skillRecord(id, kind, 1, 0, 0);
    skill.modifyType = 1;
    player.skills.push_back(skill);
    if (!reply.skills) reply.skills.emplace();
    reply.skills->push_back(skill);
}

void grantRewardText(const std::string& rewards, PlayerState& player, msg::VossaS2CProto& reply) {
    const PlainJson object = PlainJson::parse(rewards, nullptr, false);
    if (!object.is_object()) return;
    msg::UserS2C& user = player.user;
    grantMoney(player, amount(object, "money"), reply);
    grantCash(player, amount(object, "cash"), reply);
    msg::UserS2C& changed = replyUser(reply);
    if (const std::int64_t tili = amount(object, "tili")) {
        user.currentTili = held32(std::int64_t{user.currentTili.value()} + tili);
        changed.currentTili = user.currentTili;
    }
    if (const std::int64_t yongqi = amount(object, "yongqi")) {
        user.currentYongqi = held32(std::int64_t{user.currentYongqi.value()} + yongqi);
        changed.currentYongqi = user.currentYongqi;
    }
    if (const std::int64_t shengwang = amount(object, "shengwang")) {
        user.userShengwang = held32(std::int64_t{user.userShengwang.value()} + shengwang);
        changed.userShengwang = user.userShengwang;
    }
    for (const auto& [xid, count] : entries(object, "item")) grantItem(player, xid, count, reply);
    for (const auto& [kind, count] : entries(object, "kapai"))
        for (std::int32_t i = 0; i < std::min(count, 10); ++i) grantCard(player, kind, reply);
}

}  // namespace devserver
