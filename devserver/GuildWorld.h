// The guild family of the devserver's game server: the guilds that accounts
// and roster players share (held in the World), each account's membership
// in its own state, the terms the handlers check, the reply parts they
// build, and the named starting states the walk's guild chapters begin from.
// Later guild features add their fields to Guild and GuildState and their
// handlers beside these (GuildHandlers.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "devserver/DevData.h"
#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;
struct World;

// Refusals of the guild's requests.
constexpr std::int32_t kGuildNoneCode = refusal::kNoGuild;                 // not in a guild
constexpr std::int32_t kGuildAlreadyInCode = refusal::kGuildAlreadyIn;     // already in a guild
constexpr std::int32_t kGuildAppliedCode = refusal::kGuildAlreadyApplied;  // applied to it already
constexpr std::int32_t kGuildApplyLimitCode =
    refusal::kGuildApplyLimit;                                        // the open applications at the limit
constexpr std::int32_t kGuildNotExistCode = refusal::kGuildNotExist;  // no such guild
constexpr std::int32_t kGuildApplicantsFullCode = refusal::kGuildApplicantsFull;  // its applicants at the cap
constexpr std::int32_t kGuildNotAppliedCode = refusal::kGuildNotApplied;  // a withdrawal without application
constexpr std::int32_t kGuildNameTakenCode = refusal::kGuildNameTaken;    // another guild has the name
constexpr std::int32_t kGuildNameInvalidCode = refusal::kInvalidOper;     // empty, or over kGuildNameMax
constexpr std::int32_t kGuildLevelLowCode = refusal::kUserLevelLow;
constexpr std::int32_t kGuildCopperShortCode = refusal::kUserMoneyLow;
constexpr std::int32_t kGuildCashShortCode = refusal::kUserCashLow;

// The terms as the dev data's tables and constants set them: the founding
// row of "banghui_chuangjian", "MaxShenqingGonghuiNum", the longest name the
// client lets be typed, and how many applicants one guild holds.
constexpr std::int32_t kGuildFoundingLevel = 20;
constexpr std::int32_t kGuildFoundingCopper = 10000;
constexpr std::int32_t kGuildFoundingCash = 50;
constexpr std::size_t kGuildApplicationsMax = 3;
constexpr std::size_t kGuildNameMax = 7;
constexpr std::size_t kGuildApplicantsMax = 20;

// A guild's part of the guild war (GuildWarHandlers.cpp).
struct GuildWar {
    // The sign-up, battle and reward start times in server seconds. A
    // starting state gives them as offsets from the first clock reading that
    // sends the guild record (`relative`), which settles them.
    std::int64_t signUp = 0;
    std::int64_t battle = 0;
    std::int64_t reward = 0;
    bool relative = false;
    bool signedUp = false;
    // The place on the score board (0: not on it) and the points.
    std::int32_t rank = 0;
    std::int32_t points = 0;
    // The guild's matches: opponent's name, place in the report, result
    // (0 not fought, 1 won, 2 lost).
    struct Match {
        std::int32_t tid = 0;
        std::string opponent;
        std::int32_t order = 0;
        std::int32_t result = 0;
    };
    std::vector<Match> matches;
    // The members' personal records by user id; `claimed` is 1 once the
    // member took the war's reward.
    struct Record {
        std::string name;
        std::int32_t kills = 0;
        std::int32_t damage = 0;
        std::int32_t claimed = 0;
    };
    std::map<std::int32_t, Record> records;
};

struct Guild {
    std::int32_t id = 0;
    std::string name;
    std::int32_t level = 1;
    std::int32_t leader = 0;
    // The leader's name when the leader is an account (the roster's names
    // come from the roster).
    std::string leaderName;
    std::vector<std::int32_t> members;     // user ids, the leader first
    std::vector<std::int32_t> applicants;  // user ids, in order of application
    std::int32_t icon = 1;                 // the emblem type
    // The leader's password for disbanding; never sent to a client.
    std::string password;
    std::string gonggao;           // the announcement
    std::string xuanyan;           // the declaration
    std::uint64_t createTime = 0;  // ms
    std::int32_t datingLevel = 1;
    std::int32_t shangchengLevel = 1;
    std::int32_t guangongmiaoLevel = 1;
    std::int32_t jiangshedu = 0;  // construction points
    // The donation log: one entry per member name, the latest donation's
    // kind and time (ms).
    struct Donation {
        std::string name;
        std::int32_t kind = 0;
        std::uint64_t time = 0;
    };
    std::vector<Donation> donations;
    std::int32_t canbaiCount = 0;  // the guild's worships today
    double coinBuff = 0;           // percent
    // The roster members' books: total and remaining contribution, arena
    // rank, guild-war mark (an account's come from its own state).
    struct Book {
        std::int32_t total = 0;
        std::int32_t left = 0;
        std::int32_t rank = 0;
        std::int32_t war = 0;
    };
    std::map<std::int32_t, Book> books;
    // The treasure offer: the rows on offer with the guild's purchases of
    // each today, the time it is drawn anew (ms; 0: never drawn) and the
    // seeded source it is drawn from.
    std::map<std::int32_t, std::int32_t> zhenpinOffer;
    std::uint64_t zhenpinRefresh = 0;
    std::mt19937 shopRandom{20261230};
    // The red packets of members' recharges, the recharge log and the claim
    // log, oldest first.
    struct RedPacket {
        std::int32_t id = 0;
        std::int32_t from = 0;  // the recharging member's uid
        std::string name;
        std::int32_t cash = 0;
        std::int32_t left = 0;  // shares left
        std::vector<std::int32_t> claimers;
        std::int64_t paid = 0;  // cash the claimed shares took
    };
    std::vector<RedPacket> packets;
    struct Recharge {
        std::int32_t id = 0;
        std::string name;
        std::int32_t cash = 0;
    };
    std::vector<Recharge> recharges;
    struct Claim {
        std::int32_t id = 0;
        std::string name;
        std::string from;
        std::int32_t cash = 0;
    };
    std::vector<Claim> claims;
    GuildWar war;
};

// The guild family of the player state: the account's membership record;
// `bid` 0 is no guild. Its open applications live in the guilds' applicant
// lists, so every reply reads them from there.
struct GuildState {
    msg::BanghuiselfdataS2C banghuiselfdata;
    // The everyday goods bought today, by row id.
    std::map<std::int32_t, std::int32_t> daojuBought;
};

// A guild's fields from a roster row of kind "guild" (id, name, level,
// leader, icon, xuanyan, gonggao, password, created).
void readGuild(Guild& guild, const DevRow& row);

// The player's guild, or null without one (or when it is gone).
Guild* ownGuild(const PlayerState& player, World& world);
// The player's guild when the player leads it; null otherwise. Every
// leader request asks this again.
Guild* ledGuild(const PlayerState& player, World& world);

// The membership record as a reply carries it: the account's own, with the
// open applications as a JSON array of guild ids.
msg::BanghuiselfdataS2C selfPart(const PlayerState& player, const World& world);
// The guild record of a guild as its members see it.
msg::GonghuiS2C guildPart(const World& world, const Guild& guild);
// What a guild's outsiders see of it in the details view.
msg::BanghuixiangqingS2C detailsPart(const World& world, const Guild& guild);

// The init reply's guild parts: the membership, and the guild's record for a member.
void addGuildInitParts(const PlayerState& player, World& world, msg::VossaS2CProto& reply);

// Named starting states. noGuildState: the player in no guild with no open
// application, the guilds it founded gone. ledGuildState: on top of that the
// player leads "青龙会" (id kLedGuildId) of level 3 (hall 3, shop 2, temple
// 2, 2,500 points) with its own password, two roster members and two roster
// applicants (one whose name holds markup), and 800 contribution to spend;
// a coin buff of 12.5% and two members' donations in the log.
// guildSeekerState: no guild, at level 30 with 20,000 copper and 100 cash
// (the founding terms and some to spare).
constexpr std::int32_t kLedGuildId = 31;
void noGuildState(PlayerState& player, World& world);
void ledGuildState(PlayerState& player, World& world);
void guildSeekerState(PlayerState& player, World& world);

// The name the walk founds its guild with.
inline constexpr const char* kWalkGuildName = "天下会";

// The hub's handlers (GuildHubHandlers.cpp): quit, the three level-ups, the
// member and applicant lists, the review and the expel, disband, the
// password, announcement and declaration changes, the hall's donation and the
// temple's worship, with the terms below (the dev data's building, donation
// and temple tables and constants).
void addGuildHubOps(GameServer& server);
// The member cap of a hall level (its "banghui_renshu").
std::int32_t guildMemberCap(std::int32_t hallLevel);
// Announcement and declaration: the most characters kept.
constexpr std::size_t kGuildNoticeMax = 50;
constexpr std::int32_t kGuildTopLevel = 10;
constexpr std::int32_t kGuildWorshipsPerDay = 3;  // "MaxCanbaiNum"

// The shop's handlers (GuildShopHandlers.cpp): the treasure offer, drawn by
// weight from the guild's seeded source and drawn anew once its refresh time
// has passed (the time then moves kGuildShopPeriodMs on), and the purchases
// of treasures and everyday goods.
void addGuildShopOps(GameServer& server);
constexpr std::uint64_t kGuildShopPeriodMs = 4ull * 3600 * 1000;
constexpr std::size_t kGuildShopOffer = 3;
// The red packets: "BanghuiRedPacketListHandler" and "BanghuiRedPacketGetHandler";
// a share is drawn from the guild's seeded source inside the range of
// kGuildPacketShares shares with a spread of half a share either way.
constexpr std::int32_t kGuildPacketShares = 5;  // "HongbaoCouldLingquNum"
// The led guild's packets and logs: one from each roster member (the second
// spent), their recharges, and the claims of their shares.
void addGuildRedPackets(Guild& guild);
// A JSON object of id to count, as the records carry them.
std::string idCounts(const std::map<std::int32_t, std::int32_t>& counts);

// The guild war's handlers (GuildWarHandlers.cpp): the signed-up list, the
// sign-up, a member's entry into the fight, the two score boards, the
// matches and the reward's claim, on the windows of the dev data's
// constants (sign-up and entry kGuildWarSignUpHours from the sign-up start,
// the claim kGuildWarClaimHours from the reward start, both ends inside).
void addGuildWarOps(GameServer& server);
constexpr std::int64_t kGuildWarSignUpHours = 48;  // "banghuizhan_baoming_days"
constexpr std::int64_t kGuildWarBattleHours = 2;   // "banghuizhan_zhandou_time"
constexpr std::int64_t kGuildWarClaimHours = 22;   // "banghuizhan_reward_time"
constexpr std::int32_t kGuildWarLevel = 3;         // "banghuizhan_need_lv"
// Gives a starting state's relative war times their place on the clock.
void settleGuildWar(Guild& guild, std::uint64_t nowMs);
// The led guild (ledGuildState) with the war in one phase, the clock one
// hour into it: sign-up open, the guild not signed up while two roster guilds
// are, the player at arena rank 120; the battle, the guild signed up and
// second on the board, its matches (one opponent's name with markup);
// the rewards, the board final, the members' records unclaimed.
void guildWarSignUpState(PlayerState& player, World& world);
void guildWarBattleState(PlayerState& player, World& world);
void guildWarRewardState(PlayerState& player, World& world);

// "GetBanghuiInitHandler" (refused without a guild), "GetBanghuiListHandler",
// "GetBanghuiInfoHandler", "JoinBanghuiHandler", "JoinCancelBanghuiHandler"
// and "BanghuiChuangjianHandler".
void addGuildOps(GameServer& server);

}  // namespace devserver
