// The friends of the devserver's game server, on the world's friendships and
// roster: the player's friends (the init reply's list) with their line-ups,
// adding a roster player by name, deleting a friend, collecting a friend's
// courage gift of today, and the random names the add window proposes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct World;

// A name no player bears.
constexpr std::int32_t kFriendUnknownCode = refusal::kFriendNotExists;
// The scripted name of a player on another server.
inline constexpr const char* kOtherServerName = "远方来客";
// The names "GetFriendNameHandler" proposes in turn; after the last, "null".
inline const std::vector<std::string>& randomFriendNames() {
    static const std::vector<std::string> names = {"东方不败", kOtherServerName};
    return names;
}
// Courage gifts a day below VIP level kCourageGiftVip (const.xml's
// "yongqi_lingqu_cishu" and "vip_yongqi"); from it, one per friend with no day's cap.
inline constexpr std::int32_t kCourageGiftsADay = 10;
inline constexpr std::int32_t kCourageGiftVip = 6;

// The player's friends, one entry each, live.
std::vector<msg::FriendS2C> friendEntries(std::int32_t userId, const World& world);

// "AddFriendHandler": the roster player of the name befriended and sent as a
// live entry (modify_type 1); the other server's name refused as such, an
// unknown name (or the player's own) as unknown.
// "DeleteFriendHandler": the friend dropped and sent with modify_type -1.
// "AttachFriendHandler": refused when collected from that friend today or at
// the day's cap; else the friend's uid into `yongqi_send_friends` and
// 3 + level / 10 courage.
// "GetFriendNameHandler": the next scripted name in `rnd_friend`.
void addFriendOps(GameServer& server);

}  // namespace devserver
