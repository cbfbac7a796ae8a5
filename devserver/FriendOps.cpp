#include "devserver/FriendOps.h"

#include "devserver/GameServer.h"

namespace devserver {

namespace {

msg::FriendS2C entryOf(const RosterPlayer& other) {
    msg::FriendS2C entry;
    entry.uid = other.userId;
    entry.userName = other.name;
    entry.userLevel = other.level;
    entry.modifyType = 1;
    entry.userRank = 0;
    entry.kapais = std::string("{}");
    return entry;
}

void addFriend(const msg::VossaC2SProto& request, PlayerState& player, World& world,
               msg::VossaS2CProto& reply) {
    const std::string name =
        request.friend_ && request.friend_->name ? *request.friend_->name : std::string();
    for (const RosterPlayer& other : world.roster) {
        if (other.name != name || other.userId == player.userId) continue;
        world.befriend(player.userId, other.userId);
        reply.friends.emplace().push_back(entryOf(other));
        return;
    }
    reply.retCode = kFriendUnknownCode;
}

}  // namespace

std::vector<msg::FriendS2C> friendEntries(std::int32_t userId, const World& world) {
    std::vector<msg::FriendS2C> entries;
    for (const RosterPlayer& other : world.roster)
        if (world.friends(userId, other.userId)) entries.push_back(entryOf(other));
    return entries;
}

void addFriendOps(GameServer& server) {
    server.setWorldOp("AddFriendHandler", addFriend);
}

}  // namespace devserver
