// Named battle records the game server can answer with, built on the dev
// data's cards, monsters and skills: a stage won, an arena battle lost, the
// records that walk every skill rule, a long record, and records the client
// must refuse. Tests script them as the reply to a battle request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "messages/BattleMessages.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

// The user id of the player's side in the scripted records.
inline constexpr std::int32_t kBattlePlayerUserId = 10001;

struct BattleRecord {
    std::string name;
    // The mode it is fought in, as the battle manager numbers them (1 stage,
    // 2 plunder, 3 arena, ...).
    std::int32_t battleType = 1;
    // True for a record that breaks the record rules and cannot be replayed.
    bool refused = false;
    msg::BattleS2C battle;
    std::vector<msg::BattlekapaiS2C> kapais;
    std::vector<msg::RoundresultS2C> rounds;
};

// Every named record, in a fixed order.
const std::vector<BattleRecord>& battleScripts();
// The record of that name. Throws std::out_of_range for an unknown name.
const BattleRecord& battleScript(const std::string& name);

// Puts the record's three parts into a reply.
void putBattle(const BattleRecord& record, msg::VossaS2CProto& reply);
// The same with the scripted player's sides (kBattlePlayerUserId) given to
// the asking player, whose id a new account does not share with the records;
// a request without an id keeps the scripted one.
void putBattle(BattleRecord record, msg::VossaS2CProto& reply, std::int32_t self);
// An edit for GameServer::scriptReply: the named record's parts, result code 1.
std::function<void(msg::VossaS2CProto&)> battleReply(const std::string& name);

}  // namespace devserver
