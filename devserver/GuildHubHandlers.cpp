// The guild hub's handlers of the guild family: what a member does in the
// hub, the members window, the leader's tools, the hall and the temple. The
// terms are the dev data's: the building table (cap 25 + 5 per hall level,
// the hall's and the shop's level-up 1,000 points per level, the temple's
// 600), the donation kinds, the temple's rewards per level, three worships a
// guild a day inside "Canbai_time" (12:00~14:00). Replies carry the records
// they change.
#include <algorithm>
#include <ctime>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/GuildWorld.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// One way to donate. `cash` picks the purse that pays `cost` (userCash when true, else userMoney);
// `points` go to the guild's jiangshedu and `contribution` to the donor.
struct Kind {
    std::int32_t id;
    bool cash;
    std::int32_t cost;
    std::int32_t points;
    std::int32_t contribution;
};
// Ids must stay unique and above 0: donate stores the id in the member's juanxian, where a value
// above 0 means already donated, and a request without an id is looked up as 0 and must match
// nothing.
constexpr Kind kKinds[] = {{1, false, 10000, 10, 10}, {2, true, 20, 30, 30}, {3, true, 100, 200, 150}};

// The worship window's first and last minute (local time of day, seconds).
constexpr std::int32_t kWorshipBegin = 12 * 3600;
// The last minute counts in full: 14:00:59 is still inside the window and 14:01:00 is outside,
// because worship compares with `>`.
constexpr std::int32_t kWorshipEnd = 14 * 3600 + 59;

// Priced by the level being left, not the one reached: going from 1 to 2 takes 1000 points, from 4
// to 5 takes 4000. The shop uses the same price.
std::int32_t hallCost(std::int32_t level) {
    return 1000 * level;
}
std::int32_t templeCost(std::int32_t level) {
    return 600 * level;
}

// Counts UTF-8 code points by skipping continuation bytes (binary 10xxxxxx), so a Chinese
// character of three bytes counts once. A combining mark still counts as a character of its own.
std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Uses the server's local time zone, so the worship window moves with the zone the process runs
// in. The input is in milliseconds; the fraction of a second is dropped.
std::int32_t secondOfDay(std::uint64_t nowMs) {
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Reads an unset value as 0, so callers can't tell a missing request field from a sent 0. The
// handlers below rely on this to treat an absent id as one that matches nothing.
std::int32_t field(const proto::Flagged<std::int32_t>& value) {
    return value.has() ? value.value() : 0;
}

// The guild record and the membership in the reply.
void carry(const PlayerState& player, World& world, const Guild& g, msg::VossaS2CProto& reply) {
    // Both parts are built from the state at the time of the call, so handlers call this after
    // their last change to the guild or the member.
    reply.gonghui = guildPart(world, g);
    reply.banghuiselfdata = selfPart(player, world);
}

// ---- membership

void quit(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    // The leader can't quit, which keeps g->leader among the members; disband is the way out for a
    // leader.
    if (g->leader == player.userId) {
        reply.retCode = refusal::kGuildNotYours;
        return;
    }
    std::erase(g->members, player.userId);
    // Must come before selfPart, so that the reply already shows the member without a guild.
    player.banghuiselfdata.bid = 0;
    reply.banghuiselfdata = selfPart(player, world);
}

// Builds one row of the members window from two sources. The caller's own row reads the live
// PlayerState; the others come from the world's roster and the guild's books, since no PlayerState
// is at hand for them.
msg::BanghuipersionS2C memberPart(const PlayerState& player, const World& world, const Guild& g,
                                  std::int32_t uid) {
    msg::BanghuipersionS2C part;
    part.uid = uid;
    if (uid == player.userId) {
        part.userName = player.name;
        part.vipLevel = player.user.vipLevel;
        part.userLevel = player.user.userLevel;
        part.leitaiRank = 0;
        part.totalGongxian = field(player.banghuiselfdata.hisGongxian);
        part.shengyuGongxian = field(player.banghuiselfdata.curGongxian);
        part.banghuizhanFlag = field(player.banghuiselfdata.hasChuzhan);
    } else {
        // A uid the roster doesn't know still gets a row, with an empty name, vip 0 and level 1,
        // so the list keeps one row per member.
        const RosterPlayer* p = world.rosterPlayer(uid);
        part.userName = p ? p->name : std::string();
        part.vipLevel = p ? p->vip : 0;
        part.userLevel = p ? p->level : 1;
        const auto book = g.books.find(uid);
        // Works on a copy, with a default Book when the member has none, such as one just accepted
        // by review. The lookup adds no entry to the guild's books.
        const Guild::Book b = book == g.books.end() ? Guild::Book{} : book->second;
        part.leitaiRank = b.rank;
        part.totalGongxian = b.total;
        part.shengyuGongxian = b.left;
        part.banghuizhanFlag = b.war;
    }
    part.zhiwei = uid == g.leader ? 1 : 0;
    return part;
}

// The members in the guild's order; an empty list is flagged as such.
void addMembers(const PlayerState& player, const World& world, const Guild& g, msg::VossaS2CProto& reply) {
    auto& rows = reply.banghuipersions.emplace();
    for (const std::int32_t uid : g.members) rows.push_back(memberPart(player, world, g, uid));
    if (rows.empty()) reply.extrdata.emplace().banghuiPersoionNull = 1;
}

// Same shape as addMembers: the list is created even when there are no applicants, and the flag
// then tells the client that it is empty. Ranks aren't looked up here and go out as 0.
void addApplicants(const World& world, const Guild& g, msg::VossaS2CProto& reply) {
    auto& rows = reply.shengqingpersions.emplace();
    for (const std::int32_t uid : g.applicants) {
        const RosterPlayer* p = world.rosterPlayer(uid);
        msg::ShengqingpersionS2C& row = rows.emplace_back();
        row.uid = uid;
        row.userName = p ? p->name : std::string();
        row.vipLevel = p ? p->vip : 0;
        row.userLevel = p ? p->level : 1;
        row.leitaiRank = 0;
    }
    if (rows.empty()) reply.extrdata.emplace().shengqingpersionNull = 1;
}

void members(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    addMembers(player, world, *g, reply);
}

void applicants(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    addApplicants(world, *g, reply);
}

// The leader accepts or declines one applicant. An `accept` other than 1, or none at all,
// declines. The order of the checks decides which refusal is sent, and the refusals after the
// leader check still carry the current applicants and guild, so the window can redraw.
void review(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ledGuild(player, world);
    const std::int32_t uid = request.banghuiShenqing ? field(request.banghuiShenqing->userId) : 0;
    const bool accept = request.banghuiShenqing && field(request.banghuiShenqing->accept) == 1;
    const RosterPlayer* p = world.rosterPlayer(uid);
    if (!g) {
        reply.retCode = refusal::kGuildNotLeader;
    } else if (!holds(g->applicants, uid)) {
        reply.retCode = refusal::kGuildNotApplicant;
    } else if (accept && p && p->guild != 0) {
        // The application is dropped although the request is refused: the player already has a
        // guild, so it could not be accepted now. Declining the same applicant doesn't come here
        // but takes the last branch.
        std::erase(g->applicants, uid);
        reply.retCode = refusal::kGuildJoinedOther;
    } else if (accept && static_cast<std::int32_t>(g->members.size()) >= guildMemberCap(g->datingLevel)) {
        // The application stays in the list here, so the leader can accept it later, once a place
        // is free or the hall has grown.
        reply.retCode = refusal::kGuildMembersFull;
    } else {
        std::erase(g->applicants, uid);
        if (accept) {
            // Membership is kept twice, in the guild's member list and in the roster entry's guild
            // id. Both must change together, as the check for another guild above reads only the
            // roster.
            g->members.push_back(uid);
            for (RosterPlayer& r : world.roster)
                if (r.userId == uid) r.guild = g->id;
            // Joining withdraws the player's applications everywhere. Another leader who answers
            // one afterwards gets kGuildNotApplicant.
            for (Guild& other : world.guilds) std::erase(other.applicants, uid);
        }
    }
    // Without a led guild there is nothing to list, so the reply carries the refusal alone.
    if (!g) return;
    addApplicants(world, *g, reply);
    reply.gonghui = guildPart(world, *g);
}

void expel(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ledGuild(player, world);
    const std::int32_t uid = request.banghuiTiren ? field(request.banghuiTiren->userId) : 0;
    if (!g) {
        reply.retCode = refusal::kGuildNotLeader;
        return;
    }
    // Tested before the member lookup, because the leader is normally a member too and would
    // otherwise be removed from their own guild.
    if (uid == player.userId) {
        reply.retCode = refusal::kGuildExpelSelf;
        return;
    }
    if (!holds(g->members, uid)) {
        // No early return here: the member list follows even after this refusal, which corrects a
        // window that still shows someone who has gone.
        reply.retCode = refusal::kGuildNotMember;
    } else {
        std::erase(g->members, uid);
        // Dropping the book means that a player who is expelled and later accepted again starts
        // from a default Book instead of the old totals.
        g->books.erase(uid);
        for (RosterPlayer& r : world.roster)
            if (r.userId == uid) r.guild = 0;
    }
    addMembers(player, world, *g, reply);
    reply.gonghui = guildPart(world, *g);
}

// ---- the leader's tools

std::string requestedPassword(const msg::VossaC2SProto& request) {
    return request.banghuiInfo ? request.banghuiInfo->password.value_or("") : std::string();
}

void disband(const msg::VossaC2SProto& request, PlayerState& player, World& world,
             msg::VossaS2CProto& reply) {
    const Guild* g = ledGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kGuildNotLeader;
        return;
    }
    if (requestedPassword(request) != g->password) {
        reply.retCode = refusal::kGuildPasswordWrong;
        return;
    }
    // The id is copied first because erasing the guild from world.guilds leaves `g` invalid;
    // nothing after the erase may read through it.
    const std::int32_t id = g->id;
    // Frees all of the guild's roster players, not just one. A leftover id would make review
    // refuse them as members of another guild.
    for (RosterPlayer& r : world.roster)
        if (r.guild == id) r.guild = 0;
    std::erase_if(world.guilds, [id](const Guild& other) { return other.id == id; });
    player.banghuiselfdata.bid = 0;
    reply.banghuiselfdata = selfPart(player, world);
}

void changePassword(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                    msg::VossaS2CProto& reply) {
    Guild* g = ledGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kGuildNotLeader;
        return;
    }
    const std::string next = request.banghuiInfo ? request.banghuiInfo->newpassword.value_or("") : "";
    // The current password is checked before the new one, so a request with both a wrong password
    // and an empty new one gets kGuildPasswordWrong.
    if (requestedPassword(request) != g->password) {
        reply.retCode = refusal::kGuildPasswordWrong;
        return;
    }
    if (next.empty()) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    g->password = next;
}

// The announcement or the declaration: 50 characters at most, kept as sent.
void changeText(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                msg::VossaS2CProto& reply, bool notice) {
    Guild* g = ledGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kGuildNotLeader;
        return;
    }
    const auto& info = request.banghuiInfo;
    // `notice` picks the field to read here and the matching guild field to write below; the two
    // choices must stay in step. A missing text becomes empty and is refused, so a text can't be
    // cleared this way.
    const std::string text = info ? (notice ? info->gonggao : info->xuanyan).value_or("") : "";
    // The limit is in characters, not bytes: 50 Chinese characters take 150 bytes and still pass.
    if (text.empty() || characters(text) > kGuildNoticeMax) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    (notice ? g->gonggao : g->xuanyan) = text;
    reply.gonghui = guildPart(world, *g);
}

void changeNotice(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                  msg::VossaS2CProto& reply) {
    changeText(request, player, world, reply, true);
}

void changeDeclaration(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                       msg::VossaS2CProto& reply) {
    changeText(request, player, world, reply, false);
}

// ---- the buildings

enum class Building { Hall, Shop, Temple };

// Shared by the three buildings. The guild part is sent after a refusal too, so the client gets
// the current levels and points either way.
void levelUp(PlayerState& player, World& world, msg::VossaS2CProto& reply, Building building) {
    Guild* g = ledGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kGuildNotLeader;
        return;
    }
    // A reference into the guild, so `++level` below raises the chosen building itself. The cost
    // is a copy taken before that and stays the price of the old level.
    std::int32_t& level = building == Building::Hall   ? g->datingLevel
                          : building == Building::Shop ? g->shangchengLevel
                                                       : g->guangongmiaoLevel;
    const std::int32_t cost = building == Building::Temple ? templeCost(level) : hallCost(level);
    if (level >= kGuildTopLevel) {
        // The top level is tested first, so a finished building is reported as such even when the
        // guild is also short of points.
        reply.retCode = refusal::kGuildBuildingTop;
    } else if (building != Building::Hall && level >= g->datingLevel) {
        // Shop and temple may reach the hall's level but not pass it: with the hall at 3, a shop
        // at 2 can rise to 3 and is then refused until the hall is at 4.
        reply.retCode = refusal::kGuildAboveHall;
    } else if (g->jiangshedu < cost) {
        reply.retCode = refusal::kGuildPointsShort;
    } else {
        g->jiangshedu -= cost;
        ++level;
        // The guild's own level mirrors the hall's, so it has to follow each hall upgrade.
        if (building == Building::Hall) g->level = g->datingLevel;
    }
    reply.gonghui = guildPart(world, *g);
}

void hallUp(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    levelUp(player, world, reply, Building::Hall);
}
void shopUp(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    levelUp(player, world, reply, Building::Shop);
}
void templeUp(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    levelUp(player, world, reply, Building::Temple);
}

// The guild and the membership, for the hall and the temple on opening.
void buildingInfo(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    carry(player, world, *g, reply);
}

// Sends both balances, although a donation changes only one of them, so the caller needn't know
// which purse paid.
void purse(const PlayerState& player, msg::VossaS2CProto& reply) {
    msg::UserS2C& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
}

// All checks come before the first change, so a refused donation costs nothing. For example, kind
// 2 takes 20 userCash, adds 30 points to the guild and 30 to both of the member's contribution
// counts.
void donate(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    const std::int32_t id = request.banghuiJianshe ? field(request.banghuiJianshe->xid) : 0;
    const Kind* kind =
        std::find_if(std::begin(kKinds), std::end(kKinds), [id](const Kind& k) { return k.id == id; });
    auto& self = player.banghuiselfdata;
    // Tested before the kind, so a second donation is refused as already made even when its id is
    // unknown.
    if (field(self.juanxian) > 0) {
        reply.retCode = refusal::kGuildDonatedToday;
        return;
    }
    if (kind == std::end(kKinds)) {
        reply.retCode = refusal::kInvalidOper;
        return;
    }
    // A reference to the purse in the player's state; the assignment below takes the money from
    // there.
    auto& wallet = kind->cash ? player.user.userCash : player.user.userMoney;
    if (wallet.value() < kind->cost) {
        reply.retCode = kind->cash ? refusal::kUserCashLow : refusal::kUserMoneyLow;
        return;
    }
    wallet = wallet.value() - kind->cost;
    g->jiangshedu += kind->points;
    // curGongxian is the balance that worship spends, while hisGongxian is the running total and
    // isn't lowered by it. An unset count starts from 0.
    self.curGongxian = field(self.curGongxian) + kind->contribution;
    self.hisGongxian = field(self.hisGongxian) + kind->contribution;
    self.juanxian = kind->id;
    // Keeps one row per donor name in the log: the older row goes and the new one is added at the
    // end, so the order is by latest donation.
    std::erase_if(g->donations, [&player](const Guild::Donation& d) { return d.name == player.name; });
    g->donations.push_back({player.name, kind->id, reply.timeStamp.value()});
    carry(player, world, *g, reply);
    purse(player, reply);
}

void worship(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    auto& self = player.banghuiselfdata;
    const std::int32_t level = g->guangongmiaoLevel;
    // Cost and rewards all grow with the temple. At level 3 a worship takes 30 contribution and
    // gives 8 tili, 3000 money and 150 shengwang.
    const std::int32_t cost = 10 * level;
    const std::int32_t now = secondOfDay(reply.timeStamp.value());
    // The member's own count is tested before the guild's, and both before the clock, so a member
    // who has already worshipped hears that first, at whatever hour.
    if (field(self.canbaiCount) > 0) {
        reply.retCode = refusal::kGuildWorshippedToday;
    } else if (g->canbaiCount >= kGuildWorshipsPerDay) {
        reply.retCode = refusal::kGuildWorshipsGone;
    } else if (now < kWorshipBegin || now > kWorshipEnd) {
        reply.retCode = refusal::kGuildWorshipTimeWrong;
    } else if (field(self.curGongxian) < cost) {
        reply.retCode = refusal::kGuildContributionLow;
    } else {
        self.curGongxian = field(self.curGongxian) - cost;
        // Two counters rise together: the member's limits them to one worship, the guild's limits
        // the total across members.
        self.canbaiCount = field(self.canbaiCount) + 1;
        ++g->canbaiCount;
        grantTili(player, 5 + level, reply);
        grantMoney(player, 1000 * level, reply);
        grantShengwang(player, 50 * level, reply);
        carry(player, world, *g, reply);
    }
}

}  // namespace

// Level 1 gives 25 places and level 2 gives 30. A level outside 1 to kGuildTopLevel gives 0, which
// makes review treat the guild as full and accept nobody.
std::int32_t guildMemberCap(std::int32_t hallLevel) {
    return hallLevel >= 1 && hallLevel <= kGuildTopLevel ? 25 + 5 * (hallLevel - 1) : 0;
}

void addGuildHubOps(GameServer& server) {
    server.setWorldOp("QuitBanghuiHandler", quit);
    server.setWorldOp("LvupBanghuiDating", hallUp);
    server.setWorldOp("LvupBanghuiShopHandler", shopUp);
    server.setWorldOp("LvupBanghuiMiaoHandler", templeUp);
    server.setWorldOp("GetBanghuiPersonHandler", members);
    server.setWorldOp("GetBanghuiShenqingHandler", applicants);
    server.setWorldOp("BanghuiShenqingHandleHandler", review);
    server.setWorldOp("DeleteBanghuiChengyuanHandler", expel);
    server.setWorldOp("BanghuiJiesanHandler", disband);
    server.setWorldOp("ChangeBanghuiPasswordHandler", changePassword);
    server.setWorldOp("ChangeBanghuiGonggaoHandler", changeNotice);
    server.setWorldOp("ChangeBanghuiXuanyanHandler", changeDeclaration);
    server.setWorldOp("GetBanghuiDatingHandler", buildingInfo);
    server.setWorldOp("JiansheBanghuiDatingHandler", donate);
    // The hall and the temple share buildingInfo, so a change to that reply reaches both windows.
    server.setWorldOp("GetBanghuiMiaoHandler", buildingInfo);
    server.setWorldOp("CanbaiBanghiuMiaoHandler", worship);
}

}  // namespace devserver
