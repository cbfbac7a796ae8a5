// The chat of the devserver's game server: its family of the player state (a
// scripted chat ban, the chat item and the two channels' costs) and its six
// handlers on the world's shared chat lines, the world channel's and the
// player's guild's; and the unread-chat mark of the notice poll.
#pragma once

#include <cstdint>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;
struct World;

// Refusals of the chat's requests.
constexpr std::int32_t kChatMutedCode = refusal::kCannotChat;        // a line while the ban runs
constexpr std::int32_t kChatItemsShortCode = refusal::kNotResource;  // fewer chat items than the cost
constexpr std::int32_t kChatNoGuildCode = refusal::kNoGuild;         // the guild's channel without a guild

// The chat family of the player state.
struct ChatState {
    // A ban the chat answers a line with while its end lies ahead of the
    // server time; an end of 0: none.
    msg::JinyanS2C jinyan;
    // The chat item and what one line costs, as the dev data's constants
    // "liaotian_costItemId", "liaotian_cost" and "Banghui_liaotian_hongchun" have them.
    std::int32_t chatItemId = 1007;
    std::int32_t chatCost = 1;
    std::int32_t guildChatCost = 1;
    // How many of a channel's latest lines a reply carries.
    std::size_t chatLinesSent = 30;
    // The index of the world's chat lines up to which this player has read.
    std::size_t chatRead = 0;
};

// Whether a line of a channel the player reads came since the player last
// asked for lines or spoke.
bool hasUnreadChat(const PlayerState& player, const World& world);

// The "chat-ban" chapter's state: a ban for flooding from 1 December 2025,
// 08:00 UTC, to 30 June 2030, 20:00 UTC.
void addChatBanState(PlayerState& player);

// "FirstChatHandler", "RefreshChatHandler", "ActionChatHandler",
// "BanghuiFirstChatHandler", "BanghuiRefreshChatHandler" and
// "BanghuiActionChatHandler".
void addChatOps(GameServer& server);

}  // namespace devserver
