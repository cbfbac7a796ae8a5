#include "devserver/GameServer.h"

#include "devserver/CardGrowthOps.h"
#include "devserver/CardOps.h"
#include "devserver/EquipOps.h"
#include "devserver/GiftCodeOps.h"
#include "devserver/HomeOps.h"
#include "devserver/ItemOps.h"
#include "devserver/MaoxianOps.h"
#include "devserver/NvpuOps.h"
#include "devserver/ZhanyouOps.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/BattleHandlers.h"
#include "devserver/BossHandlers.h"
#include "devserver/CopyBoxHandlers.h"
#include "devserver/StageHandlers.h"
#include "devserver/TowerHandlers.h"
#include "proto/Codec.h"
#include "proto/Exceptions.h"

namespace devserver {

namespace {

std::uint64_t systemNowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

msg::CardS2C card(double id, std::int32_t xid, std::int32_t level, std::int32_t wuxing) {
    msg::CardS2C c;
    c.id = proto::Int64::fromNumber(id);
    c.xid = xid;
    c.level = level;
    c.exp = 0;
    c.modifyType = 0;
    c.wuxing = wuxing;
    return c;
}

msg::ItemS2C item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

// A piece of equipment; worn by the card `cardId`, in the bag when it is 0.
msg::EquipS2C equip(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = xid;
    e.level = level;
    if (cardId > 0) e.cardId = proto::Int64::fromNumber(cardId);
    e.modifyType = 0;
    return e;
}

// A skill; armed in slot `posId` of the card `cardId` when that is above 0.
msg::SkillS2C skill(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId,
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
msg::PetS2C pet(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId, double rate) {
    msg::PetS2C p;
    p.id = id;
    p.xid = xid;
    p.level = level;
    p.posId = posId;
    p.rate = rate;
    p.modifyType = 0;
    return p;
}

msg::CopyS2C clearedStage(std::int32_t xid) {
    msg::CopyS2C c;
    c.xid = xid;
    c.count = 0;
    c.status = 1;
    c.modifyType = 0;
    return c;
}

// Long past, so the client asks for fresh war flags at once.
constexpr std::uint64_t kFlagRefreshDue = 1600000000000;

msg::CardcountS2C cardcount(std::int32_t xid, std::int32_t num) {
    msg::CardcountS2C c;
    c.xid = xid;
    c.num = num;
    return c;
}

msg::TujianS2C claimedEntry(std::int32_t xid) {
    msg::TujianS2C t;
    t.xid = xid;
    t.status = 1;
    return t;
}

// One member of a line-up text: the card id as the client wrote it and its slot.
struct LineupMember {
    std::int64_t cardId = 0;
    std::int32_t slot = 0;
};

// A line-up text read as a server reads it: an object whose names are card
// ids in decimal and whose values are whole slots, as text or as numbers.
std::optional<std::vector<LineupMember>> readLineup(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    std::vector<LineupMember> members;
    for (const auto& [name, value] : object.items()) {
        LineupMember m;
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
        if (slot != std::trunc(slot) || slot < 1 || slot > 15) return std::nullopt;
        m.slot = static_cast<std::int32_t>(slot);
        members.push_back(m);
    }
    return members;
}

// The line-up as the client's text form writes it: slots ascending, values as text.
std::string writeLineup(std::vector<LineupMember> members) {
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& m : members) object[std::to_string(m.cardId)] = std::to_string(m.slot);
    return object.dump();
}

const msg::CardS2C* ownedCard(const PlayerState& player, std::int64_t cardId) {
    for (const auto& c : player.cards)
        if (c.id && c.id->value() == cardId) return c.modifyType.value() < 0 ? nullptr : &c;
    return nullptr;
}

std::vector<LineupMember> currentLineup(const PlayerState& player) {
    if (!player.chuzhen.chuzhenData) return {};
    return readLineup(*player.chuzhen.chuzhenData).value_or(std::vector<LineupMember>{});
}

// The whole new line-up: every card owned and live, each slot open and used
// once, one card per base card, at least one card. 1 when it is taken.
std::int32_t checkLineup(const PlayerState& player, const std::vector<LineupMember>& members) {
    if (members.empty()) return GameServer::kLineupLastCardCode;
    std::set<std::int32_t> slots;
    std::set<std::int32_t> bases;
    for (const auto& m : members) {
        const msg::CardS2C* c = ownedCard(player, m.cardId);
        if (!c) return GameServer::kLineupCardCode;
        if (m.slot > player.openSlots || !slots.insert(m.slot).second) return GameServer::kLineupSlotCode;
        const auto base = player.baseCards.find(c->xid.value());
        const std::int32_t baseCard = base == player.baseCards.end() ? c->xid.value() : base->second;
        if (!bases.insert(baseCard).second) return GameServer::kLineupSameCardCode;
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
        reply.retCode = GameServer::kLineupTextCode;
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
        reply.retCode = GameServer::kLineupTextCode;
        return;
    }
    std::vector<LineupMember> kept = currentLineup(player);
    for (const auto& m : *off) {
        const auto it = std::find_if(kept.begin(), kept.end(), [&m](const LineupMember& k) {
            return k.cardId == m.cardId && k.slot == m.slot;
        });
        if (it == kept.end()) {
            reply.retCode = GameServer::kLineupCardCode;
            return;
        }
        kept.erase(it);
    }
    if (kept.empty()) {
        reply.retCode = GameServer::kLineupLastCardCode;
        return;
    }
    answerLineup(player, std::move(kept), reply);
}

// ---- equipment, skills and mounts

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
    return player.items.emplace_back(item(xid, 0));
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
    if (!c) reply.retCode = GameServer::kGrowthCardCode;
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
        reply.retCode = GameServer::kGrowthRecordCode;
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
        reply.retCode = GameServer::kGrowthRecordCode;
        return;
    }
    if (cardIdOf(piece->cardId) != static_cast<double>(c->id->value())) {
        reply.retCode = GameServer::kGrowthInUseCode;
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
        reply.retCode = GameServer::kGrowthRuleCode;
        return;
    }
    const std::int32_t open = openSkillPositions(player, c->level.value());
    std::set<std::int32_t> positions;
    std::set<std::int32_t> kinds;
    std::vector<msg::SkillS2C*> placed;
    for (const auto& m : *members) {
        msg::SkillS2C* s = findSkill(player, static_cast<std::int32_t>(m.cardId));
        if (!s) {
            reply.retCode = GameServer::kGrowthRecordCode;
            return;
        }
        if (m.slot > open || !positions.insert(m.slot).second || !kinds.insert(s->xid.value()).second) {
            reply.retCode = GameServer::kGrowthRuleCode;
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
        reply.retCode = GameServer::kGrowthRecordCode;
        return;
    }
    if (cardIdOf(s->cardId) != static_cast<double>(c->id->value())) {
        reply.retCode = GameServer::kGrowthInUseCode;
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
        reply.retCode = GameServer::kGrowthRecordCode;
        return;
    }
    for (const std::int32_t f : fragments->second)
        if (itemCount(player, f) < 1) {
            reply.retCode = GameServer::kGrowthShortCode;
            return;
        }
    auto& items = reply.items.emplace();
    for (const std::int32_t f : fragments->second) {
        auto& record = itemRecord(player, f);
        record.num = record.num.value() - 1;
        items.push_back(record);
    }
    msg::SkillS2C made = skill(nextSkillId(player), kind, 1, 0, 0);
    made.modifyType = 1;
    player.skills.push_back(made);
    reply.skills.emplace().push_back(made);
}

void upgradeSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::SkillS2C* main =
        request.skill && request.skill->skillId ? findSkill(player, request.skill->skillId.value()) : nullptr;
    if (!main) {
        reply.retCode = GameServer::kGrowthRecordCode;
        return;
    }
    if (main->level.value() >= player.growth.skillMaxLevel) {
        reply.retCode = GameServer::kGrowthTopCode;
        return;
    }
    const nlohmann::json ids =
        nlohmann::json::parse(request.skill->skillIndexes.value_or(""), nullptr, false);
    if (!ids.is_array() || ids.empty()) {
        reply.retCode = GameServer::kGrowthRuleCode;
        return;
    }
    std::vector<msg::SkillS2C*> fodder;
    for (const auto& id : ids) {
        msg::SkillS2C* s = id.is_number_integer() ? findSkill(player, id.get<std::int32_t>()) : nullptr;
        if (!s || s == main || std::find(fodder.begin(), fodder.end(), s) != fodder.end()) {
            reply.retCode = GameServer::kGrowthRecordCode;
            return;
        }
        if (cardIdOf(s->cardId) > 0) {
            reply.retCode = GameServer::kGrowthInUseCode;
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
        reply.retCode = GameServer::kSkillUpgradeFailed;
        return;
    }
    main->level = main->level.value() + 1;
    main->exp = 0;
    main->modifyType = 0;
    changed.push_back(*main);
    reply.retCode = GameServer::kSkillUpgradeSuccess;
}

void sellSkill(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::SkillS2C* s =
        request.skill && request.skill->skillId ? findSkill(player, request.skill->skillId.value()) : nullptr;
    if (!s) {
        reply.retCode = GameServer::kGrowthRecordCode;
        return;
    }
    if (cardIdOf(s->cardId) > 0) {
        reply.retCode = GameServer::kGrowthInUseCode;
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
    if (!p) reply.retCode = GameServer::kGrowthRecordCode;
    return p;
}

void levelUpPet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    const std::int32_t level = p->level.value();
    const std::int32_t pills = level;
    const std::int32_t price = 1000 * level;
    if (level >= player.growth.petMaxLevel) {
        reply.retCode = GameServer::kGrowthTopCode;
        return;
    }
    if (itemCount(player, player.growth.petPillItem) < pills || player.user.userMoney.value() < price) {
        reply.retCode = GameServer::kGrowthShortCode;
        return;
    }
    auto& record = itemRecord(player, player.growth.petPillItem);
    record.num = record.num.value() - pills;
    reply.items.emplace().push_back(record);
    player.user.userMoney = player.user.userMoney.value() - price;
    answerMoney(player, reply);
    if (std::exchange(player.growth.failNextPetLevelUp, false)) {
        reply.retCode = GameServer::kPetLevelUpFailed;
        return;
    }
    p->level = level + 1;
    p->modifyType = 0;
    reply.pets.emplace().push_back(*p);
    reply.retCode = GameServer::kPetLevelUpSuccess;
}

void releasePet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    if (p->posId.value() > 0) {
        reply.retCode = GameServer::kGrowthInUseCode;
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
        reply.retCode = GameServer::kGrowthRuleCode;
        return;
    }
    const auto [petId, slot] = members->front();
    msg::PetS2C* p = findPet(player, static_cast<std::int32_t>(petId));
    if (!p) {
        reply.retCode = GameServer::kGrowthRecordCode;
        return;
    }
    if (!stableSlotOpen(player, slot)) {
        reply.retCode = GameServer::kGrowthRuleCode;
        return;
    }
    // One stabled mount per kind; a stabled mount may move.
    if (p->posId.value() <= 0)
        for (const auto& other : player.pets)
            if (other.modifyType.value() >= 0 && other.posId.value() > 0 &&
                other.xid.value() == p->xid.value() && other.id.value() != p->id.value()) {
                reply.retCode = GameServer::kGrowthRuleCode;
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
        reply.retCode = GameServer::kGrowthInUseCode;
        return;
    }
    p->posId = 0;
    reply.pets.emplace().push_back(*p);
}

std::string asString(const proto::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

PlayerState defaultPlayer() {
    PlayerState p;
    p.user.userLevel = 9;
    p.user.userExp = 3000;
    p.user.userMoney = 50000;
    p.user.userCash = 500;
    p.user.currentTili = 80;
    p.user.tiliLimit = 100;
    p.user.currentYongqi = 15;
    p.user.yongqiLimit = 20;
    p.user.currentFlag = 2;
    p.user.flagLimit = 10;
    p.user.flagRefreshTime = proto::UInt64::fromValue(kFlagRefreshDue);
    p.user.yongqiRefreshTime = proto::UInt64::fromValue(0);
    p.user.tiliRefreshTime = proto::UInt64::fromValue(0);
    p.user.yongqiGoumaiCount = 0;
    p.maoxianStages = defaultMaoxianStages();
    p.maoxians = defaultMaoxians();
    // The ordinary adventure challenges: extra exp, a chest of an item, the base reward, extra money.
    p.maoxianOutcomes = {{2, 0}, {4, 3}, {1, 0}, {3, 0}};
    // Stable slots 1 and 2 are open; one friend gave courage today.
    p.user.jieshuoLanwei = "[1,2]";
    p.user.yongqiSendFriends = "[10002]";
    p.user.chongzhiItemCount = "{}";
    p.user.vipLevel = 2;
    p.user.vipExp = 600;
    p.user.loginDays = 7;
    p.user.userHun = 200;
    p.user.userShengwang = 300;
    // The last step of the tutorial table: the tutorial is over.
    p.user.step = 1041;
    // Card 101 stands at its level cap with the material card 902 beside it,
    // so it can evolve; the maid card's id needs the high word of 64 bits.
    p.cards = {card(1001, 101, 20, 1), card(1002, 201, 8, 2), card(1003, 902, 1, 0),
               card(1004, 301, 5, 3),  card(1005, 401, 3, 4), card(4294967297.0, 901, 1, 5)};
    p.chuzhen.chuzhenData = R"({"1001":"1","1002":"2"})";
    // Every kind the player holds has been obtained; the codex entry that needs no card is claimed.
    p.cardcounts = {cardcount(101, 1), cardcount(201, 1), cardcount(902, 1),
                    cardcount(301, 1), cardcount(401, 1), cardcount(901, 1)};
    p.tujians = {claimedEntry(2)};
    p.baseCards = {{101, 101}, {102, 101}, {103, 101}, {201, 201}, {202, 201}, {301, 301},
                   {401, 401}, {402, 401}, {403, 401}, {404, 401}, {501, 501}, {502, 501},
                   {601, 601}, {701, 701}, {801, 801}, {901, 901}, {902, 902}};
    // Level 9 opens three slots.
    p.openSlots = 3;
    p.items = {item(1001, 5), item(1002, 3), item(1003, 2),  item(1004, 10), item(1005, 1), item(1006, 2),
               item(1007, 5), item(1008, 1), item(1011, 1),  item(1101, 1),  item(3001, 1), item(3002, 1),
               item(3003, 1), item(3101, 5), item(3201, 12), item(4001, 3),  item(4002, 2)};
    // Worn and spare pieces of each type; card 1002's weapon slot is empty.
    // The spare pieces 7 and 8 are the refining's (listed before 4, which the
    // heroines' walk puts on); the weapon 1's next strengthens succeed, then crit by six.
    p.equips = {equip(1, 2001, 3, 1001), equip(2, 2002, 2, 1001), equip(3, 2003, 1, 1002),
                equip(7, 2007, 1, 0),    equip(8, 2008, 1, 0),    equip(4, 2004, 1, 0),
                equip(5, 2005, 1, 0),    equip(6, 2006, 1, 0)};
    p.skills = {skill(1, 1001, 2, 1001, 1), skill(2, 1002, 1, 1002, 1), skill(3, 1003, 1, 0, 0),
                skill(4, 1101, 1, 0, 0)};
    p.pets = {pet(1, 1, 2, 1, 0.3), pet(2, 2, 1, 0, 0)};
    p.nvpu.level = 1;
    p.nvpu.chanmianCount = 1;
    p.nvpu.songhuaCount = 0;
    p.nvpu.refreshTime = proto::UInt64::fromValue(0);
    p.nvpu.songhuaCostCash = 10;
    p.usertree.treeTime = proto::UInt64::fromValue(0);
    p.usertree.usableTreeCount = 5;
    p.usertree.vipTreeTime = proto::UInt64::fromValue(0);
    for (std::int32_t stage = 1001; stage <= 1009; ++stage) p.copys.push_back(clearedStage(stage));
    p.yunshi.yids = "[1,2,3,4,5,6,7,8,9,10,11,12]";
    p.extrdata.copy = 1008;
    p.extrdata.mailCount = 2;
    p.extrdata.hasNewChat = 0;
    p.growth.equipTypes = {{2001, "wuqi"},   {2002, "yishan"},  {2003, "shoushi"}, {2004, "wuqi"},
                           {2005, "yishan"}, {2006, "shoushi"}, {2007, "wuqi"},    {2008, "yishan"}};
    p.growth.skillFragments = {
        {1001, {3002, 3003, 3001}}, {1002, {3003, 3001, 3002}}, {1003, {3001, 3002, 3003}}};
    p.growth.petFangsheng = {{1, 5}, {2, 3}, {3, 8}, {4, 2}};
    addHomeState(p);
    addGiftCodeState(p);
    addItemState(p);
    // Card 102's kind counts as obtained: the codex entry 1 can be claimed.
    p.cardcounts.push_back(cardcount(102, 0));
    p.cardRules.sellPrice = {{101, 600}, {102, 800}, {103, 1000}, {201, 600}, {202, 800}, {301, 400},
                             {401, 400}, {501, 600}, {801, 200},  {901, 200}, {902, 200}};
    p.cardRules.kinds = devCardKinds();
    p.equipRules = devEquipRules();
    p.equipRules.outcomes = {{12, 1}, {13, 6}};
    p.cardRules.tujian = {{1, {{101, 102}, 5000, 50}},
                          {2, {{}, 1000, 10}},
                          {3, {{401, 402, 403, 404}, 10000, 100}},
                          {4, {{601, 701}, 8000, 80}}};
    return p;
}

GameServer::GameServer(PlayerState state) : state_(std::make_shared<State>()) {
    state_->player = std::move(state);
    state_->clock = systemNowMs;
    state_->timeStart = systemNowMs();
    state_->ops.set("GetUserInitHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        reply.user = player.user;
                        reply.cards = player.cards;
                        reply.items = player.items;
                        reply.equips = player.equips;
                        reply.skills = player.skills;
                        reply.pets = player.pets;
                        reply.chuzhen = player.chuzhen;
                        reply.cardcounts = player.cardcounts;
                        reply.tujians = player.tujians;
                        reply.nvpu = player.nvpu;
                        reply.usertree = player.usertree;
                        reply.copys = player.copys;
                        reply.yunshi = player.yunshi;
                        reply.extrdata = player.extrdata;
                        reply.copyboxs = player.copyboxs;
                        reply.rewards = player.rewards;
                        reply.banghuiselfdata = player.banghuiselfdata;
                    });
    addHomeOps(state_->ops);
    addMaoxianOps(state_->ops);
    addGiftCodeOps(state_->ops);
    addItemOps(state_->ops);
    addNvpuOps(state_->ops);
    addCardOps(state_->ops);
    addCardGrowthOps(state_->ops);
    addEquipOps(state_->ops);
    addZhanyouOps(state_->ops);
    state_->ops.set("CardBuzhenHandlerV2", buzhen);
    state_->ops.set("CardXiexiaHandlerV2", xiexia);
    state_->ops.set("CardArmEquiphandler", armEquip);
    state_->ops.set("CardRemoveEquipHandler", removeEquip);
    state_->ops.set("SkillArmHandler", armSkill);
    state_->ops.set("SkillRemoveHandler", removeSkill);
    state_->ops.set("SkillComposeUpgradeHandler", composeSkill);
    state_->ops.set("SkillUpgradeHandler", upgradeSkill);
    state_->ops.set("SkillSellhandler", sellSkill);
    state_->ops.set("PetLevelUpHandler", levelUpPet);
    state_->ops.set("PetFangShengHandler", releasePet);
    state_->ops.set("PetBuzhenHandler", placePet);
    state_->ops.set("PetRemoveHandler", removePet);
    state_->ops.set("GetUserFlagHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        player.user.currentFlag = player.user.flagLimit.value();
                        player.user.flagRefreshTime = proto::UInt64::fromValue(0);
                        msg::UserS2C& flags = reply.user.emplace();
                        flags.currentFlag = player.user.currentFlag;
                        flags.flagLimit = player.user.flagLimit;
                        flags.flagRefreshTime = player.user.flagRefreshTime;
                    });
    state_->ops.set("GetYongqiHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        player.user.currentYongqi = player.user.yongqiLimit.value();
                        player.user.yongqiRefreshTime = proto::UInt64::fromValue(0);
                        msg::UserS2C& courage = reply.user.emplace();
                        courage.currentYongqi = player.user.currentYongqi;
                        courage.yongqiLimit = player.user.yongqiLimit;
                        courage.yongqiRefreshTime = player.user.yongqiRefreshTime;
                    });
    state_->ops.set("BuYongqiHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        msg::UserS2C& u = player.user;
                        const std::int32_t bought = u.yongqiGoumaiCount.value();
                        const std::int32_t price = (bought + 1) * 20;
                        if (bought >= player.yongqiBuyCap) {
                            reply.retCode = kBuyCapCode;
                        } else if (u.currentYongqi.value() >= u.yongqiLimit.value()) {
                            reply.retCode = kCourageFullCode;
                        } else if (u.userCash.value() < price) {
                            reply.retCode = kCashShortCode;
                        } else {
                            u.userCash = u.userCash.value() - price;
                            u.yongqiGoumaiCount = bought + 1;
                            u.currentYongqi = u.yongqiLimit.value();
                            msg::UserS2C& changed = reply.user.emplace();
                            changed.currentYongqi = u.currentYongqi;
                            changed.yongqiGoumaiCount = u.yongqiGoumaiCount;
                            changed.userCash = u.userCash;
                        }
                    });
    addBattleHandlers(*this);
    addTowerHandlers(*this);
    addStageHandlers(*this);
    addCopyBoxHandlers(*this);
    addBossHandlers(*this);
}

GameHandler GameServer::handler() const {
    std::shared_ptr<State> state = state_;
    return [state](const std::string& body) { return answer(*state, body); };
}

BinaryReply GameServer::handle(const std::string& body) const {
    return answer(*state_, body);
}

void GameServer::setOp(const std::string& handlerName, GameOp op) {
    state_->ops.set(handlerName, std::move(op));
}

bool GameServer::hasOp(const std::string& handlerName) const {
    const std::lock_guard lock(state_->mutex);
    return state_->ops.find(handlerName).has_value();
}

void GameServer::editPlayer(const std::function<void(PlayerState&)>& edit) {
    const std::lock_guard lock(state_->mutex);
    edit(state_->player);
}

void GameServer::setTimeStart(std::uint64_t ms) {
    const std::lock_guard lock(state_->mutex);
    state_->timeStart = ms;
}

void GameServer::setClock(std::function<std::uint64_t()> nowMs) {
    const std::lock_guard lock(state_->mutex);
    state_->clock = std::move(nowMs);
}

void GameServer::expectAuthkey(std::optional<std::string> authkey) {
    const std::lock_guard lock(state_->mutex);
    state_->authkey = std::move(authkey);
}

void GameServer::scriptReply(std::function<void(msg::VossaS2CProto&)> edit) {
    const std::lock_guard lock(state_->mutex);
    state_->scripts.push_back(Script{std::move(edit), std::nullopt});
}

void GameServer::scriptAnswer(int status, std::string body) {
    const std::lock_guard lock(state_->mutex);
    state_->scripts.push_back(Script{nullptr, BinaryReply{status, std::move(body)}});
}

std::vector<msg::VossaC2SProto> GameServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->received;
}

BinaryReply GameServer::answer(State& state, const std::string& body) {
    msg::VossaC2SProto request;
    try {
        request = proto::decode<msg::VossaC2SProto>(proto::asBytes(body));
    } catch (const proto::DecodeError&) {
        return BinaryReply{400, ""};
    }
    const std::optional<GameOp> op = state.ops.find(request.req);

    const std::lock_guard lock(state.mutex);
    state.received.push_back(request);
    std::optional<Script> script;
    if (!state.scripts.empty()) {
        script = std::move(state.scripts.front());
        state.scripts.pop_front();
    }
    if (script && script->answer) return *script->answer;

    msg::VossaS2CProto reply;
    reply.rce = request.req;
    reply.retCode = 1;
    reply.timeStamp = proto::UInt64::fromValue(state.clock());
    reply.timeStart = proto::UInt64::fromValue(state.timeStart);
    if (state.authkey && request.authkey != *state.authkey) {
        reply.retCode = kAuthkeyWrongCode;
    } else if (!op) {
        reply.retCode = kUnknownHandlerCode;
    } else {
        (*op)(request, state.player, reply);
    }
    if (script && script->edit) script->edit(reply);
    // The envelope's own write() is empty: a reply is made through its field table.
    return BinaryReply{200, asString(proto::encode(reply))};
}

}  // namespace devserver
