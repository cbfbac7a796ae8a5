/*
 * Answers the friend requests from the world's roster and friendships. Adding, deleting and
 * collecting first find the roster player, then check the request, and change state only once no
 * refusal applies. The entries sent back are built by one function from the roster player, with a
 * modify type of 0 in the full list, 1 for an added friend and -1 for a deleted one.
 */
#include "devserver/FriendOps.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/RankHandlers.h"

namespace devserver {

namespace {

// The line-up as the client reads it: position to card id.
std::string kapaisOf(const RosterPlayer& other, const World& world) {
    // A text stored for this player wins over the roster's line-up and is sent unparsed.
    if (const auto text = world.friendLineups.find(other.userId); text != world.friendLineups.end())
        return text->second;
    nlohmann::json slots = nlohmann::json::object();
    // Positions count from 1, so the card at index 0 goes under the key "1".
    for (std::size_t i = 0; i < other.lineup.size(); ++i) slots[std::to_string(i + 1)] = other.lineup[i].xid;
    return slots.dump();
}

msg::FriendS2C entryOf(const RosterPlayer& other, std::int32_t modifyType, const World& world) {
    msg::FriendS2C entry;
    entry.uid = other.userId;
    entry.userName = other.name;
    entry.userLevel = other.level;
    entry.modifyType = modifyType;
    entry.userRank = rosterArenaRank(world, other.userId);
    entry.kapais = kapaisOf(other, world);
    return entry;
}

// A request without a friend part or an id gives 0, which the callers look up in the roster like
// another id.
std::int32_t requestedId(const msg::VossaC2SProto& request) {
    return request.friend_ && request.friend_->id ? request.friend_->id.value() : 0;
}

// The uids of `yongqi_send_friends`; none for a text that is no array of numbers.
std::vector<std::int32_t> collectedToday(const PlayerState& player) {
    std::vector<std::int32_t> ids;
    // Parsing with exceptions off turns an empty or broken text into a discarded value, which is
    // no array and so gives an empty list.
    const nlohmann::json list =
        nlohmann::json::parse(player.user.yongqiSendFriends.value_or(""), nullptr, false);
    if (!list.is_array()) return ids;
    for (const nlohmann::json& id : list)
        if (id.is_number_integer()) ids.push_back(id.get<std::int32_t>());
    return ids;
}

void addFriend(const msg::VossaC2SProto& request, PlayerState& player, World& world,
               msg::VossaS2CProto& reply) {
    const std::string name =
        request.friend_ && request.friend_->name ? *request.friend_->name : std::string();
    // Tested before the roster, so this name is refused even if a roster player bears it.
    if (name == kOtherServerName) {
        reply.retCode = refusal::kFriendOtherServer;
        return;
    }
    for (const RosterPlayer& other : world.roster) {
        // The first match in roster order wins. The player's own entry is skipped, and the search
        // goes on for a namesake.
        if (other.name != name || other.userId == player.userId) continue;
        world.befriend(player.userId, other.userId);
        reply.friends.emplace().push_back(entryOf(other, 1, world));
        return;
    }
    reply.retCode = kFriendUnknownCode;
}

void deleteFriend(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                  msg::VossaS2CProto& reply) {
    const RosterPlayer* other = world.rosterPlayer(requestedId(request));
    if (!other || !world.friends(player.userId, other->userId)) {
        reply.retCode = kFriendUnknownCode;
        return;
    }
    // Friendships are keyed with the smaller id first, so players 12 and 5 erase (5, 12) whichever
    // of them asks.
    world.friendships.erase(std::minmax(player.userId, other->userId));
    reply.friends.emplace().push_back(entryOf(*other, -1, world));
}

void collectGift(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                 msg::VossaS2CProto& reply) {
    const RosterPlayer* other = world.rosterPlayer(requestedId(request));
    if (!other || !world.friends(player.userId, other->userId)) {
        reply.retCode = kFriendUnknownCode;
        return;
    }
    // A repeat is tested before the cap, so a player with ten gifts who asks the same friend again
    // gets the "collected" code.
    std::vector<std::int32_t> collected = collectedToday(player);
    if (std::find(collected.begin(), collected.end(), other->userId) != collected.end()) {
        reply.retCode = refusal::kFriendGiftCollected;
        return;
    }
    const bool unlimited = player.user.vipLevel.value() >= kCourageGiftVip;
    // With ten uids listed, VIP level 5 is refused and level 6 goes on.
    if (!unlimited && static_cast<std::int32_t>(collected.size()) >= kCourageGiftsADay) {
        reply.retCode = refusal::kFriendGiftCapReached;
        return;
    }
    collected.push_back(other->userId);
    player.user.yongqiSendFriends = nlohmann::json(collected).dump();
    // Integer division: a friend of level 29 gives 3 + 2 = 5.
    grantYongqi(player, 3 + other->level / 10, reply);
    replyUser(reply).yongqiSendFriends = player.user.yongqiSendFriends;
}

void randomName(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto& names = randomFriendNames();
    const std::string last = player.extrdata.rndFriend.value_or("");
    const auto at = std::find(names.begin(), names.end(), last);
    // After the last name "null"; after "null" (or at first) the first name again.
    std::string next = names.front();
    if (at != names.end()) next = std::next(at) == names.end() ? std::string("null") : *std::next(at);
    // Kept in the player's state, so the next request goes on from this name.
    player.extrdata.rndFriend = next;
    reply.extrdata.emplace().rndFriend = next;
}

}  // namespace

std::vector<msg::FriendS2C> friendEntries(std::int32_t userId, const World& world) {
    std::vector<msg::FriendS2C> entries;
    // Entries follow the roster's order, and a friendship with an id the roster lacks yields none.
    for (const RosterPlayer& other : world.roster)
        if (world.friends(userId, other.userId)) entries.push_back(entryOf(other, 0, world));
    return entries;
}

void addFriendOps(GameServer& server) {
    server.setWorldOp("AddFriendHandler", addFriend);
    server.setWorldOp("DeleteFriendHandler", deleteFriend);
    server.setWorldOp("AttachFriendHandler", collectGift);
    server.setOp("GetFriendNameHandler", randomName);
}

}  // namespace devserver
