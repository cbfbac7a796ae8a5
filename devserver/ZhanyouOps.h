// The comrade recruitment of the devserver's game server: the account's
// recruitment record (its own code "VS" and its user id, no recruiter, two
// roster comrades waiting on one level milestone and one on a recharge
// milestone), binding a recruiter's code, and claiming a waiting reward.
#pragma once

#include <cstdint>
#include <string>

#include "devserver/GameServer.h"

namespace devserver {

// A player's invitation code (accounts and roster players alike).
std::string invitationCode(std::int32_t userId);

// "GetDataHandler" and "GetPromoterRewardListHandler": the record.
// "InputPromoterKeyHandler": refused once a recruiter is bound, for the own
// code and for a code nobody has; else the code's owner bound as recruiter
// and the item of const.xml's "xiaohuoban_libao" given.
// "GetPromoterRewardHandler": the row's rewards given and the comrade's entry
// dropped; refused when no such entry waits.
void addZhanyouOps(GameServer& server);

}  // namespace devserver
