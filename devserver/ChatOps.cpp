/*
 * Serves the world and guild chat from one shared list of lines, in which a line's guild id names
 * its channel and 0 is the world channel. A read request gets the latest lines of its channel; a
 * spoken line must pass the ban check and then the item check before it is paid for and stored.
 * Both paths end in answerLines, which moves the player's read index to the end of the shared
 * list, and hasUnreadChat looks for lines beyond that index.
 */
#include "devserver/ChatOps.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/GameServer.h"

namespace devserver {

namespace {

// The zone the stand-in's players are on.
constexpr std::int32_t kZoneId = 1;

// The time comes from the reply's own stamp, so the stamp has to be set before a chat handler
// runs.
std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

// An absent guild id becomes 0, the value that also marks a world line, so it must be tested for
// above 0 before it is used as a channel.
std::int32_t guildOf(const PlayerState& player) {
    return player.banghuiselfdata.bid.has() ? player.banghuiselfdata.bid.value() : 0;
}

// With guild 7, lines marked 0 and 7 count and a line marked 9 does not; without a guild, world
// lines alone count.
bool reads(const ChatLine& line, std::int32_t guild) {
    return line.guild == 0 || (guild > 0 && line.guild == guild);
}

// The speaker as the line shows it: the account's own record for the
// player, the roster's for the others.
struct Speaker {
    std::string name;
    std::int32_t level = 0;
    std::int32_t vip = 0;
};

Speaker speakerOf(std::int32_t userId, const PlayerState& player, const World& world) {
    if (userId == player.userId)
        return {player.name, player.user.userLevel.value(), player.user.vipLevel.value()};
    if (const RosterPlayer* other = world.rosterPlayer(userId))
        return {other->name, other->level, other->vip};
    // A speaker found in neither place still gets a line, with an empty name, instead of failing
    // the whole reply.
    return {"", 1, 0};
}

// Name, level and VIP are looked up for each reply, so an old line shows its speaker's present
// values.
std::string infoOf(const ChatLine& line, const PlayerState& player, World& world) {
    const Speaker speaker = speakerOf(line.from, player, world);
    nlohmann::json info = {{"level", speaker.level}, {"name", speaker.name}, {"time", line.time},
                           {"uid", line.from},       {"vip", speaker.vip},   {"info", line.text},
                           {"zoneId", kZoneId}};
    // A guild that is not found gives 0, the same as a speaker who is not its leader.
    if (line.guild > 0) {
        const Guild* guild = world.guild(line.guild);
        info["pos"] = guild && guild->leader == line.from ? 1 : 0;
    }
    return info.dump();
}

// The channel's latest lines, as the world holds them.
std::vector<const ChatLine*> latest(const PlayerState& player, const World& world, std::int32_t guild) {
    std::vector<const ChatLine*> lines;
    for (const ChatLine& line : world.chat)
        if (line.guild == guild) lines.push_back(&line);
    // Drops the oldest from the front: 35 lines with a limit of 30 lose the first 5. The size test
    // keeps the erase range from starting before the list does.
    if (lines.size() > player.chatLinesSent)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(player.chatLinesSent));
    return lines;
}

// One body fills both channels' message types. A deleted line is still sent, marked -1, and takes
// one of the places in the latest lines.
template <class Line>
Line lineOf(const ChatLine& line, const PlayerState& player, World& world) {
    Line out;
    out.chatInfo = infoOf(line, player, world);
    out.modifyType = line.deleted ? -1 : 1;
    out.id = proto::UInt64::fromValue(line.id);
    return out;
}

void answerLines(PlayerState& player, World& world, msg::VossaS2CProto& reply, std::int32_t guild) {
    if (guild == 0) {
        auto& out = reply.chats.emplace();
        for (const ChatLine* line : latest(player, world, 0))
            out.push_back(lineOf<msg::ChatS2C>(*line, player, world));
    } else {
        auto& out = reply.banghuichats.emplace();
        for (const ChatLine* line : latest(player, world, guild))
            out.push_back(lineOf<msg::BanghuichatS2C>(*line, player, world));
    }
    // One index covers both channels, so reading either marks the lines of both as read.
    player.chatRead = world.chat.size();
}

// A missing end time counts as 0, no ban. The ban is over once the clock equals its end.
bool muted(const PlayerState& player, std::uint64_t now) {
    const std::uint64_t end = player.jinyan.endTime.has_value() ? player.jinyan.endTime->value() : 0;
    return end != 0 && end > now;
}

// Points into the player's own items, so that the caller can lower the count in place; null when
// the player has no record of the chat item.
msg::ItemS2C* chatItems(PlayerState& player) {
    for (auto& item : player.items)
        if (item.xid.value() == player.chatItemId) return &item;
    return nullptr;
}

// A line of a channel: refused while muted or short of chat items, else the
// items spent and the line said, stamped with the server time.
void say(const std::string& text, std::int32_t cost, PlayerState& player, World& world,
         msg::VossaS2CProto& reply, std::int32_t guild) {
    const std::uint64_t now = nowOf(reply);
    if (muted(player, now)) {
        reply.retCode = kChatMutedCode;
        reply.jinyan = player.jinyan;
        return;
    }
    msg::ItemS2C* items = chatItems(player);
    if (!items || items->num.value() < cost) {
        reply.retCode = kChatItemsShortCode;
        return;
    }
    // Paid after both refusals, so a refused line costs nothing. The record is copied after the
    // subtraction: 5 items at a cost of 1 are reported as 4.
    items->num = items->num.value() - cost;
    reply.items.emplace().push_back(*items);
    world.say(player.userId, text, now, guild);
    answerLines(player, world, reply, guild);
}

void worldLines(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    answerLines(player, world, reply, 0);
}

// A request without its chat part is said as an empty text, with the same checks and cost.
void worldLine(const msg::VossaC2SProto& request, PlayerState& player, World& world,
               msg::VossaS2CProto& reply) {
    say(request.chat ? request.chat->info : std::string(), player.chatCost, player, world, reply, 0);
}

// Sets the refusal code itself, so a caller that gets false has only to return.
bool inGuild(const PlayerState& player, msg::VossaS2CProto& reply) {
    if (guildOf(player) > 0) return true;
    reply.retCode = kChatNoGuildCode;
    return false;
}

void guildLines(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    if (inGuild(player, reply)) answerLines(player, world, reply, guildOf(player));
}

void guildLine(const msg::VossaC2SProto& request, PlayerState& player, World& world,
               msg::VossaS2CProto& reply) {
    if (!inGuild(player, reply)) return;
    say(request.banghuiChat ? request.banghuiChat->info : std::string(), player.guildChatCost, player, world,
        reply, guildOf(player));
}

}  // namespace

bool hasUnreadChat(const PlayerState& player, const World& world) {
    const std::int32_t guild = guildOf(player);
    for (std::size_t i = player.chatRead; i < world.chat.size(); ++i)
        if (reads(world.chat[i], guild)) return true;
    return false;
}

// The ban check reads the end time alone; the other fields go out with the refusal.
void addChatBanState(PlayerState& player) {
    player.jinyan.startTime = proto::UInt64::fromValue(1764576000000);
    player.jinyan.endTime = proto::UInt64::fromValue(1909080000000);
    player.jinyan.jinyanShijie = 1;
    player.jinyan.jinyanBanghui = 1;
    player.jinyan.desc = std::string("刷屏");
}

// The first and refresh requests share a handler: a refresh gets the latest lines again, not just
// those added since.
void addChatOps(GameServer& server) {
    server.setWorldOp("FirstChatHandler", worldLines);
    server.setWorldOp("RefreshChatHandler", worldLines);
    server.setWorldOp("ActionChatHandler", worldLine);
    server.setWorldOp("BanghuiFirstChatHandler", guildLines);
    server.setWorldOp("BanghuiRefreshChatHandler", guildLines);
    server.setWorldOp("BanghuiActionChatHandler", guildLine);
}

}  // namespace devserver
