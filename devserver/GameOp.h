// What a handler of the game server is: it fills the reply to one request
// from the state of the account that sent it, and, for what players share
// (other players, chat, mail, friendships, guilds), from the world.
#pragma once

#include <functional>

#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

struct PlayerState;
struct World;

// Fills the reply to one request; the header (rce, result code 1, time stamp,
// start time) is filled before and may be changed.
using GameOp =
    std::function<void(const msg::VossaC2SProto& request, PlayerState& state, msg::VossaS2CProto& reply)>;
using WorldOp = std::function<void(const msg::VossaC2SProto& request, PlayerState& state, World& world,
                                   msg::VossaS2CProto& reply)>;

}  // namespace devserver
