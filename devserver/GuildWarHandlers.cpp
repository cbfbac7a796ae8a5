// The guild war's handlers of the guild family: the signed-up guilds, the
// leader's sign-up, a member's entry into the fight, the score board of the
// battle and of the rewards, the guild's matches and the reward's claim. The
// bands mirror the dev data's "banghuizhan_reward" table. Replies carry the
// records they change.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/GuildWorld.h"
#include "devserver/ItemOps.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// One reward row for a range of places: lastRank is the last place it covers, both item and card
// pairs are id and count.
struct Band {
    std::int32_t lastRank;
    std::int32_t money;
    std::int32_t cash;
    std::int32_t shengwang;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    std::vector<std::pair<std::int32_t, std::int32_t>> cards;
};

// Built once on first use and never changed, so the pointers bandOf hands out stay valid. Rows
// must stay in ascending lastRank order, because bandOf takes the first one that fits.
const std::vector<Band>& bands() {
    static const std::vector<Band> table{{1, 500000, 500, 5000, {{1005, 5}, {1001, 10}}, {{201, 1}}},
                                         {3, 300000, 300, 3000, {{1005, 3}}, {}},
                                         {10, 100000, 100, 1000, {{1001, 5}}, {}},
                                         {50, 50000, 0, 500, {}, {}}};
    return table;
}

// Place 2 fails the row ending at 1 and takes the one ending at 3; place 4 takes the one ending at
// 10; place 51 gets null. A place of 0 or less would match the first row, so callers must rule
// that out beforehand, as claim does.
const Band* bandOf(std::int32_t rank) {
    for (const Band& band : bands())
        if (rank <= band.lastRank) return &band;
    return nullptr;
}

constexpr std::int64_t kHour = 3600;

// The roster's guilds in the war beside the led one: 逍遥阁, 逍遥派, 桃花岛.
constexpr std::int32_t kWarRosterGuilds[] = {11, 12, 13};

// The reply's empty-list flags, made once.
msg::ExtrdataS2C& flags(msg::VossaS2CProto& reply) {
    return reply.extrdata ? *reply.extrdata : reply.extrdata.emplace();
}

// Windows are judged by the time stamp the reply itself carries, so it has to be set before a
// handler runs.
std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

// Both ends inside, in seconds against the clock's milliseconds.
bool within(std::int64_t start, std::int64_t hours, std::uint64_t nowMs) {
    const auto now = static_cast<std::int64_t>(nowMs);
    // With start 1000 and 2 hours, the window runs from 1,000,000 to 8,200,000 ms. The start must
    // already be settled to clock time, which warGuild sees to.
    return start * 1000 <= now && now <= (start + hours * kHour) * 1000;
}

// The guild of the request, its war settled; null (refused) without one.
Guild* warGuild(const PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return nullptr;
    }
    // Starting states hold offsets rather than clock times, so settling comes before any handler
    // compares a window or builds a guild part.
    settleGuildWar(*g, nowOf(reply));
    return g;
}

// Copies from the same world row that the board uses, so both lists describe a guild alike.
msg::BaomingbanghuiS2C signedUpRow(const World& world, const Guild& g) {
    const msg::BanghuiliebiaoS2C row = world.guildRow(g);
    msg::BaomingbanghuiS2C part;
    part.bid = row.bid;
    part.personNum = row.personNum;
    part.banghuiName = row.banghuiName;
    part.banghuiLevel = row.banghuiLevel;
    part.banghuiIcon = row.banghuiIcon;
    part.huizhangName = row.huizhangName;
    part.huizhangUid = row.huizhangUid;
    return part;
}

void signedUpList(const World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::BaomingbanghuiS2C> rows;
    for (const Guild& g : world.guilds)
        if (g.war.signedUp) rows.push_back(signedUpRow(world, g));
    // The reply gets either the rows or the null flag, never both; the board, records and matches
    // follow the same pattern.
    if (rows.empty())
        flags(reply).baomingbanghuiNull = 1;
    else
        reply.baomingbanghuis = std::move(rows);
}

// The board: every guild with a place, by place.
void board(const World& world, msg::VossaS2CProto& reply) {
    std::vector<const Guild*> ranked;
    for (const Guild& g : world.guilds)
        if (g.war.rank > 0) ranked.push_back(&g);
    // The stable sort leaves guilds with equal places in the world's order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Guild* a, const Guild* b) { return a->war.rank < b->war.rank; });
    std::vector<msg::BanghuizhanjifenS2C> rows;
    for (const Guild* g : ranked) {
        const msg::BanghuiliebiaoS2C row = world.guildRow(*g);
        msg::BanghuizhanjifenS2C& part = rows.emplace_back();
        part.rank = g->war.rank;
        part.jifen = g->war.points;
        part.bid = row.bid;
        part.personNum = row.personNum;
        part.banghuiName = row.banghuiName;
        part.banghuiLevel = row.banghuiLevel;
        part.banghuiIcon = row.banghuiIcon;
        part.huizhangName = row.huizhangName;
        part.huizhangUid = row.huizhangUid;
    }
    if (rows.empty())
        flags(reply).banghuizhanjifenNull = 1;
    else
        reply.banghuizhanjifens = std::move(rows);
}

// Rows come out in ascending user id, the map's order, and cover only the guild passed in, unlike
// the board.
void records(const Guild& g, msg::VossaS2CProto& reply) {
    std::vector<msg::GerenzhanjiS2C> rows;
    for (const auto& [uid, r] : g.war.records) {
        msg::GerenzhanjiS2C& part = rows.emplace_back();
        part.uid = uid;
        part.uname = r.name;
        part.killNum = r.kills;
        part.totalDemage = r.damage;
        part.lingjiangStatus = r.claimed;
    }
    if (rows.empty())
        flags(reply).gerenzhanjiNull = 1;
    else
        reply.gerenzhanjis = std::move(rows);
}

void signedUpListOp(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    if (warGuild(player, world, reply)) signedUpList(world, reply);
}

void signUp(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = warGuild(player, world, reply);
    if (!g) return;
    // This check comes before the leader check, so an ordinary member of a signed-up guild is told
    // that it is signed up, not that they lack the right.
    if (g->war.signedUp) {
        reply.retCode = refusal::kGuildWarSignedUp;
    } else if (g->leader != player.userId) {
        reply.retCode = refusal::kGuildNotLeader;
    } else if (g->level < kGuildWarLevel) {
        reply.retCode = refusal::kGuildWarLevelLow;
    } else if (!within(g->war.signUp, kGuildWarSignUpHours, nowOf(reply))) {
        reply.retCode = refusal::kGuildWarNotSignUpTime;
    } else {
        // Set before the reply parts are built, so that the guild record and the list both show
        // the new sign-up.
        g->war.signedUp = true;
        reply.gonghui = guildPart(world, *g);
        signedUpList(world, reply);
    }
}

void join(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = warGuild(player, world, reply);
    if (!g) return;
    auto& self = player.banghuiselfdata;
    // The entry mark lives in the player's own state, not in the guild's war; an unset mark counts
    // as not entered.
    if (self.hasChuzhan.has() && self.hasChuzhan.value() != 0) {
        reply.retCode = refusal::kGuildWarJoined;
    } else if (!g->war.signedUp) {
        // Entry shares the sign-up window, so a member can join only after the leader has signed
        // up and before that same window closes.
        reply.retCode = refusal::kGuildWarNotSignedUp;
    } else if (!within(g->war.signUp, kGuildWarSignUpHours, nowOf(reply))) {
        reply.retCode = refusal::kGuildWarNotSignUpTime;
    } else if (!player.leitai.myRank.has() || player.leitai.myRank.value() <= 0) {
        // An unset arena rank and a rank of 0 or less are both refused.
        reply.retCode = refusal::kGuildWarNoArenaRank;
    } else {
        self.hasChuzhan = 1;
        reply.banghuiselfdata = selfPart(player, world);
    }
}

// Serves both score board requests: the places of all ranked guilds, then the personal records of
// the player's own guild.
void boardOp(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = warGuild(player, world, reply);
    if (!g) return;
    board(world, reply);
    records(*g, reply);
}

void matches(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = warGuild(player, world, reply);
    if (!g) return;
    std::vector<msg::BanghuizhandetailS2C> rows;
    for (const GuildWar::Match& m : g->war.matches) {
        msg::BanghuizhandetailS2C& part = rows.emplace_back();
        part.tid = m.tid;
        part.banghuiName = m.opponent;
        part.order = m.order;
        part.result = m.result;
    }
    if (rows.empty())
        flags(reply).banghuizhandetailNull = 1;
    else
        reply.banghuizhandetails = std::move(rows);
}

void claim(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = warGuild(player, world, reply);
    if (!g) return;
    // Indexing adds a zeroed record for a member who has none, which is why the name is filled in
    // next. The reference stays valid through the grants, since map entries do not move.
    GuildWar::Record& own = g->war.records[player.userId];
    if (own.name.empty()) own.name = player.name;
    // Null stands both for a guild without a place and for a place beyond the last band; either
    // way the claim ends in the rank refusal below.
    const Band* band = g->war.rank > 0 ? bandOf(g->war.rank) : nullptr;
    if (!within(g->war.reward, kGuildWarClaimHours, nowOf(reply))) {
        reply.retCode = refusal::kGuildWarNotClaimTime;
    } else if (own.claimed > 0) {
        reply.retCode = refusal::kGuildWarClaimed;
    } else if (!band) {
        reply.retCode = refusal::kGuildWarRankOutside;
    } else {
        // A guild in second place falls in the band ending at 3: 300000 money, 300 cash, 3000
        // shengwang and three of item 1005, without a card.
        grantMoney(player, band->money, reply);
        grantCash(player, band->cash, reply);
        grantShengwang(player, band->shengwang, reply);
        for (const auto& [id, count] : band->items) grantItem(player, id, count, reply);
        for (const auto& [id, count] : band->cards) grantGoods(player, "card", id, count, reply);
        // Marked before the records are written, so the reply shows the reward as taken and a
        // second claim is refused.
        own.claimed = 1;
        records(*g, reply);
    }
}

// Every guild's war back to nothing, the led guild's times in one phase.
GuildWar& freshWar(PlayerState& player, World& world, std::int64_t signUp, std::int64_t battle,
                   std::int64_t reward) {
    // Has to run first: it sets up the led guild, which is dereferenced below without a null
    // check.
    ledGuildState(player, world);
    for (Guild& g : world.guilds) g.war = GuildWar{};
    Guild& led = *world.guild(kLedGuildId);
    led.war.signUp = signUp;
    led.war.battle = battle;
    led.war.reward = reward;
    // Only the led guild gets times and this mark; the other guilds keep zero times, which
    // settling leaves alone.
    led.war.relative = true;
    return led.war;
}

// The roster's guilds and the led guild on the board, the led one second.
void rankGuilds(World& world, GuildWar& led) {
    // The table below names three roster entries by index, so a change in their number stops the
    // build here.
    static_assert(std::size(kWarRosterGuilds) == 3);
    const std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>> places[] = {
        {kWarRosterGuilds[0], {1, 360}}, {kWarRosterGuilds[1], {3, 150}}, {kWarRosterGuilds[2], {4, 90}}};
    // A roster guild absent from the world is skipped and its place stays empty; the others are
    // not moved up.
    for (const auto& [id, place] : places)
        if (Guild* g = world.guild(id)) {
            g->war.signedUp = true;
            g->war.rank = place.first;
            g->war.points = place.second;
        }
    // Place 2 and 240 points fit between the roster's 360 at place 1 and 150 at place 3, so points
    // fall as places go down.
    led.signedUp = true;
    led.rank = 2;
    led.points = 240;
}

}  // namespace

void settleGuildWar(Guild& g, std::uint64_t nowMs) {
    // Makes repeated calls harmless: the offsets are added once, on the first call, and later
    // calls change nothing.
    if (!g.war.relative) return;
    g.war.relative = false;
    // Whole seconds, the fraction dropped. An offset of -3600 settled at 10,000,000 ms becomes
    // 10000 - 3600 = 6400.
    const auto now = static_cast<std::int64_t>(nowMs / 1000);
    g.war.signUp += now;
    g.war.battle += now;
    g.war.reward += now;
}

void guildWarSignUpState(PlayerState& player, World& world) {
    // Sign-up opened an hour ago; the battle starts when sign-up ends.
    const std::int64_t signUp = -kHour;
    // The offsets come to -3600 for sign-up, 169200 for the battle and 176400 for the reward,
    // which leaves 47 hours to sign up.
    const std::int64_t battle = signUp + kGuildWarSignUpHours * kHour;
    freshWar(player, world, signUp, battle, battle + kGuildWarBattleHours * kHour);
    // The roster's guilds have signed up already: the same guilds the board
    // and the report name later.
    for (const std::int32_t id : kWarRosterGuilds)
        if (Guild* g = world.guild(id)) g->war.signedUp = true;
    // A positive arena rank, so that join does not refuse the player once the guild is signed up.
    player.leitai.myRank = 120;
}

void guildWarBattleState(PlayerState& player, World& world) {
    const std::int64_t battle = -kHour;
    // Counts back from the battle, giving offsets of -176400, -3600 and 3600: sign-up closed an
    // hour ago and the reward opens in an hour.
    const std::int64_t signUp = battle - kGuildWarSignUpHours * kHour;
    GuildWar& war = freshWar(player, world, signUp, battle, battle + kGuildWarBattleHours * kHour);
    rankGuilds(world, war);
    // The player counts as having entered already, so a new entry request is refused as joined.
    player.banghuiselfdata.hasChuzhan = 1;
    // Against the board's guilds, by their names: 桃花岛 beaten, lost to 逍遥阁
    // (first on the board), 逍遥派 still to come.
    war.matches.clear();
    // Pairs of guild id and result, in the order the report lists them.
    const std::pair<std::int32_t, std::int32_t> fought[] = {{13, 1}, {11, 2}, {12, 0}};
    std::int32_t order = 0;
    for (const auto& [id, result] : fought)
        if (const Guild* g = world.guild(id)) {
            // Counted only for guilds that exist, so ids and order numbers run from 1 without
            // gaps.
            ++order;
            war.matches.push_back({order, g->name, order, result});
        }
}

void guildWarRewardState(PlayerState& player, World& world) {
    const std::int64_t reward = -kHour;
    // Counts back from the reward, giving offsets of -183600, -10800 and -3600, with 21 of the 22
    // claim hours left.
    const std::int64_t battle = reward - kGuildWarBattleHours * kHour;
    GuildWar& war = freshWar(player, world, battle - kGuildWarSignUpHours * kHour, battle, reward);
    rankGuilds(world, war);
    player.banghuiselfdata.hasChuzhan = 1;
    // Name, kills, damage and claimed, the last at 0 so that the player's claim can go through.
    war.records[player.userId] = {player.name, 3, 12800, 0};
    war.records[20013] = {"东方不败", 5, 20400, 0};
}

// The names are the keys requests are matched by; both list names share boardOp and so give the
// same reply.
void addGuildWarOps(GameServer& server) {
    server.setWorldOp("BanghuiBaomingListHandler", signedUpListOp);
    server.setWorldOp("BanghuiBaomingHandler", signUp);
    server.setWorldOp("BanghuiCanzhanHandler", join);
    server.setWorldOp("BanghuiBattleListHandler", boardOp);
    server.setWorldOp("BanghuiResultListHandler", boardOp);
    server.setWorldOp("BanghuiDetailListHandler", matches);
    server.setWorldOp("BanghuiGetRewardHandler", claim);
}

}  // namespace devserver
