// The friends of the devserver's game server, as far as the chat needs them:
// the player's friends from the world's friendships (the init reply's list)
// and "AddFriendHandler" by a roster player's name.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct World;

// A name no player bears.
constexpr std::int32_t kFriendUnknownCode = refusal::kFriendNotExists;

// The player's friends, one entry each, live.
std::vector<msg::FriendS2C> friendEntries(std::int32_t userId, const World& world);

// "AddFriendHandler": the roster player of the name befriended and sent as a
// live entry; an unknown name (or the player's own) refused.
void addFriendOps(GameServer& server);

}  // namespace devserver
