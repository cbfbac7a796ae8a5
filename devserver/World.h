// What the accounts of one stand-in share: the roster of scripted other
// players (opponents, ranked players, friends, guild members and applicants,
// chat and mail senders), and what players share with each other, accounts
// and roster alike: guilds and their applications, chat lines, mail,
// friendships and friend requests, the server's notices. A change one account
// makes here is what every other account sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/GuildWorld.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

// One scripted other player; its line-up holds real cards of the dev data.
struct RosterPlayer {
    struct Card {
        std::int32_t xid = 0;
        std::int32_t level = 1;
    };
    std::int32_t userId = 0;
    std::string name;
    std::int32_t level = 1;
    std::int32_t vip = 0;
    std::vector<Card> lineup;  // slot 1 first
    std::int32_t guild = 0;    // 0: none
};

struct ChatLine {
    std::int32_t from = 0;
    std::string text;
    std::uint64_t time = 0;
    // The line's id (the order the client lists lines in); 0: the next one.
    std::uint64_t id = 0;
    // The guild whose channel carries the line; 0: the world channel.
    std::int32_t guild = 0;
    // Deleted by the server: still sent, marked as such.
    bool deleted = false;
};

struct Mail {
    std::int32_t id = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::string title;
    std::string text;
    bool read = false;
    // When it was sent (server milliseconds; 0 for the roster's) and the
    // sender's name when the sender is an account rather than a roster player.
    std::uint64_t time = 0;
    std::string fromName;
};

struct World {
    std::vector<RosterPlayer> roster;
    std::vector<Guild> guilds;
    std::vector<ChatLine> chat;
    std::vector<Mail> mails;
    // Friendships as (lower id, higher id); requests as (from, to).
    std::set<std::pair<std::int32_t, std::int32_t>> friendships;
    std::set<std::pair<std::int32_t, std::int32_t>> friendRequests;
    std::vector<msg::TongzhiS2C> notices;
    // The line-up text a player's friend entry shows in place of its slots, by user id.
    std::map<std::int32_t, std::string> friendLineups;

    const RosterPlayer* rosterPlayer(std::int32_t userId) const;
    Guild* guild(std::int32_t id);
    // The guild list's row of a guild: its member count, level, emblem and leader.
    msg::BanghuiliebiaoS2C guildRow(const Guild& guild) const;
    // Mail to the player not read yet.
    std::int32_t unreadMail(std::int32_t userId) const;
    void sendMail(std::int32_t from, std::int32_t to, std::string title, std::string text);
    // Appends a world line (or a line of the guild's channel) with the next id.
    void say(std::int32_t from, std::string text, std::uint64_t time, std::int32_t guild = 0);
    void befriend(std::int32_t a, std::int32_t b);
    bool friends(std::int32_t a, std::int32_t b) const;
    // Joins the guild (leaving any application to it); false for no such guild.
    bool join(std::int32_t guildId, std::int32_t userId);
};

// The stand-in's roster file, assets/devdata/standin/roster.xml.
std::filesystem::path defaultRosterFile();

// The world as the roster file sets it up (its players, guilds, mail and
// friendships; rows of other kinds are skipped), with the server's notices.
// Throws std::runtime_error when the file cannot be read: the stand-in has no
// other players without it.
World readWorld(const std::filesystem::path& rosterFile = defaultRosterFile());

}  // namespace devserver
