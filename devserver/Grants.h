// What the game server's handlers give a player, folded into the player state
// and into the reply's own player and list parts at once, so that a reply
// never announces a reward its parts do not carry: copper, cash, stamina,
// courage, prestige, experience (with the level-ups it brings, each with the
// stamina and courage the dev data's constants give), items, cards, mounts,
// skills, equipment, the typed goods of shops and prize rows, and the reward
// texts of mails and gift codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "messages/VossaS2CProto.h"

namespace devserver {

struct PlayerState;

// The dev data's level-up gifts: constants "lvup_tili" and "lvup_yongqi".
std::int32_t levelUpTili();
std::int32_t levelUpYongqi();

// The share of a won fight's copper and experience that a lost one gives
// (stages, arena): constant "Fight_Shibai_Modulus".
double defeatShare();

// The experience that leaves a level (the dev data's level table).
std::int32_t playerLevelExp(std::int32_t level);

// The reply's player part, made empty when the reply has none yet; the
// fields other steps of the handler put there stay.
msg::UserS2C& replyUser(msg::VossaS2CProto& reply);

// Adds copper (cash) to the purse and the reply's player part.
void grantMoney(PlayerState& player, std::int64_t money, msg::VossaS2CProto& reply);
void grantCash(PlayerState& player, std::int64_t cash, msg::VossaS2CProto& reply);
// Adds stamina, courage or prestige to the player and the reply's player part.
void grantTili(PlayerState& player, std::int64_t tili, msg::VossaS2CProto& reply);
void grantYongqi(PlayerState& player, std::int64_t yongqi, msg::VossaS2CProto& reply);
void grantShengwang(PlayerState& player, std::int64_t shengwang, msg::VossaS2CProto& reply);
// The prestige of a rank reward (the bosses' rank, the arena's chest): twice
// from the VIP level of constant "vip_shengwang" on, as the client's window
// shows it a second time there.
void grantRankShengwang(PlayerState& player, std::int64_t shengwang, msg::VossaS2CProto& reply);
// Adds experience; each level it covers raises the level and gives its
// stamina and courage. The reply's player part carries all four.
void grantExp(PlayerState& player, std::int64_t exp, msg::VossaS2CProto& reply);
// Raises the level to `level` (a scripted level-up) with one level's gifts,
// as the client's level-up window shows a scripted jump: from the level
// before to the new one; nothing for a level not above the player's.
void raiseLevel(PlayerState& player, std::int32_t level, msg::VossaS2CProto& reply);
// Adds `num` of the item to the bag and its record to the reply's list.
void grantItem(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply);
// Takes `num` of the item out of the bag (never below none) and lists its record.
void takeItem(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply);
// Adds a card, a mount (out of the stable), a skill or a piece of equipment
// (unarmed) of the kind at level 1, its record to the reply's list marked as
// added (modify kind 1); the state keeps it as a plain record.
void grantCard(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply);
void grantPet(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply);
void grantSkill(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply);
void grantEquip(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply);

// A good as the dev data's shop and prize rows name it: `num` of an "item",
// `num` (at least one) of a "card" (or "kapai"), "pet", "skill" or "equip"
// of kind `id`, or `num` of "money", "cash", "tili", "yongqi" or
// "shengwang". False, giving nothing, for another type.
bool grantGoods(PlayerState& player, std::string_view type, std::int32_t id, std::int32_t num,
                msg::VossaS2CProto& reply);

// A reward text as mails and gift codes carry it: a JSON object of "money",
// "cash", "tili", "yongqi", "shengwang" amounts and "item" / "kapai" members
// of id-to-count (an object or the JSON text of one). Anything else is skipped.
void grantRewardText(const std::string& rewards, PlayerState& player, msg::VossaS2CProto& reply);

}  // namespace devserver
