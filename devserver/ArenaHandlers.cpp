/*
 * Answers the arena's and the plunder's requests by changing the player state in place and copying
 * the touched parts into the reply. A challenge counts only against an opponent and rank of the
 * list stored with the last arena reply, so that list must have been offered first. The handlers
 * check their refusals before they change anything, and a refusal sets the return code alone.
 * Deadlines are absolute milliseconds, counted from the reply's own time stamp. Chests follow a
 * cycle of their own: a refresh fixes the rank, and a claim pays by that fixed rank.
 */
#include "devserver/ArenaHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/BattleHandlers.h"
#include "devserver/BattleSides.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// The most opponents on offer; a roster of three players gives only three.
constexpr std::size_t kOpponents = 5;

// The clock of a request is the stamp on its reply, so it must be filled in before a handler runs.
// Checks and new deadlines then share one moment.
std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

// An absent time reads as 0, which the callers treat as unset or long past.
std::uint64_t timeOf(const std::optional<proto::UInt64>& field) {
    return field ? field->value() : 0;
}

void refuse(msg::VossaS2CProto& reply, std::int32_t code) {
    reply.retCode = code;
}

// Writes the lineup as a JSON object keyed by slot, counted from 1: cards 101 and 102 give
// {"1":101,"2":102}.
std::string lineupText(const RosterPlayer& player) {
    std::string text = "{";
    for (std::size_t i = 0; i < player.lineup.size(); ++i)
        text +=
            (i ? "," : "") + ("\"" + std::to_string(i + 1) + "\":") + std::to_string(player.lineup[i].xid);
    return text + "}";
}

// Five ranks above the player's, evenly spaced (below it when the player is
// near the top), and roster players to hold them, taken in turn so that each
// challenge meets others.
void offerOpponents(ArenaState& arena, const World& world) {
    // Cleared before the roster is looked at, so an empty roster leaves no earlier offer open to a
    // challenge.
    arena.opponents.clear();
    if (world.roster.empty()) return;
    const std::int32_t mine = arena.leitai.myRank.value();
    // A twentieth of the rank in whole numbers, at least 1 so that the ranks stay distinct near
    // the top.
    const std::int32_t step = std::max(1, mine / 20);
    std::vector<std::int32_t> ranks;
    // Counting down puts the best rank first: rank 120 has step 6 and offers 90, 96, 102, 108 and
    // 114.
    for (std::int32_t k = static_cast<std::int32_t>(kOpponents); k >= 1; --k)
        if (mine - k * step >= 1) ranks.push_back(mine - k * step);
    // Fills the places that would have fallen above rank 1: rank 3 has only 1 and 2 above it, so
    // 4, 5 and 6 follow.
    for (std::int32_t k = 1; ranks.size() < kOpponents; ++k) ranks.push_back(mine + k * step);
    const std::size_t offset = static_cast<std::size_t>(std::max(0, arena.leitai.tiaozhanCount.value()));
    // Stopping at the roster's size keeps one roster place from being offered twice. The challenge
    // count shifts the window by one and wraps: with ten players, count 0 offers places 0 to 4 and
    // count 8 offers 8, 9, 0, 1 and 2.
    for (std::size_t i = 0; i < ranks.size() && i < world.roster.size(); ++i) {
        const RosterPlayer& player = world.roster[(offset + i) % world.roster.size()];
        arena.opponents.push_back({player.userId, ranks[i]});
    }
}

// Joins the stored ids and ranks with the roster's names, levels and lineups. An id the roster
// doesn't know is left out, and with nobody left the reply's field stays unset rather than empty.
void putOpponents(const ArenaState& arena, const World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::LeitaipersionS2C> list;
    for (const ArenaOpponent& opponent : arena.opponents) {
        const RosterPlayer* player = world.rosterPlayer(opponent.userId);
        if (!player) continue;
        msg::LeitaipersionS2C p;
        p.uid = player->userId;
        p.userName = player->name;
        p.userLevel = player->level;
        p.userRank = opponent.rank;
        p.kapais = lineupText(*player);
        list.push_back(p);
    }
    if (!list.empty()) reply.leitaipersions = std::move(list);
}

// Called after the costs and rewards are booked, so the client gets the final balances.
void putFlagsAndCash(const PlayerState& player, msg::VossaS2CProto& reply) {
    msg::UserS2C& user = replyUser(reply);
    user.currentFlag = player.user.currentFlag;
    user.userCash = player.user.userCash;
}

void arenaInfo(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    // Zero means that no chest time was ever set; the period starts with this first reply, and
    // later ones leave it alone.
    if (timeOf(player.leitai.fafangTime) == 0)
        player.leitai.fafangTime = proto::UInt64::fromValue(now + player.arenaChestPeriodMs);
    // The chapter's state is built without a clock, so its cooldown waits as a duration until a
    // reply supplies the time. Clearing it keeps a second arena request from starting it again.
    if (player.arenaPendingCooldownMs > 0) {
        player.leitai.lenqueTime = proto::UInt64::fromValue(now + player.arenaPendingCooldownMs);
        player.arenaPendingCooldownMs = 0;
    }
    offerOpponents(player, world);
    reply.leitai = player.leitai;
    putOpponents(player, world, reply);
}

void challenge(const msg::VossaC2SProto& request, PlayerState& player, World& world,
               msg::VossaS2CProto& reply) {
    const std::int32_t userId = request.leitai ? request.leitai->userId.value() : 0;
    const std::int32_t rank = request.leitai ? request.leitai->rank.value() : 0;
    const bool useCash = request.leitai && request.leitai->useCash.value() == 1;
    // Both the id and the rank must match the stored offer; a request without its arena part reads
    // as zeros and is looked up the same way.
    const auto opponent = std::find_if(player.opponents.begin(), player.opponents.end(),
                                       [userId](const ArenaOpponent& o) { return o.userId == userId; });
    if (opponent == player.opponents.end() || opponent->rank != rank)
        return refuse(reply, kArenaRankChangedCode);
    const std::uint64_t now = nowOf(reply);
    const std::uint64_t end = timeOf(player.leitai.lenqueTime);
    // Whole seconds, rounded down: a cooldown with 999 ms left no longer blocks or costs anything.
    const std::int64_t seconds = end > now ? static_cast<std::int64_t>((end - now) / 1000) : 0;
    std::int64_t cost = 0;
    if (seconds >= 1) {
        if (!useCash) return refuse(reply, kArenaCoolingCode);
        // Started units are charged in full: with 60 seconds per cash, 600 seconds cost 10, 541
        // also 10 and 540 only 9. The lower bound of 1 keeps a zero unit from dividing by zero.
        const std::int64_t unit = std::max(1, player.arenaTimeUnit);
        cost = seconds / unit + (seconds % unit != 0 ? 1 : 0);
        if (player.user.userCash.value() < cost) return refuse(reply, kArenaCashShortCode);
    }
    // The last refusal. Cash and flags are taken only below it, so a player short of flags doesn't
    // lose the cash for the cooldown.
    if (player.user.currentFlag.value() < player.arenaFlagCost) return refuse(reply, kArenaFlagsShortCode);
    player.user.currentFlag = player.user.currentFlag.value() - player.arenaFlagCost;
    // The cost was held against the cash above, so the difference fits the narrower type.
    player.user.userCash = static_cast<std::int32_t>(player.user.userCash.value() - cost);
    const RosterPlayer* rival = world.rosterPlayer(userId);
    const bool won = putFight(request, player, rival ? rosterSide(*rival) : BattleSide{}, 3, reply);
    // Offers near the top can include ranks worse than the player's own; winning against one of
    // those leaves the rank as it is.
    if (won && rank < player.leitai.myRank.value()) player.leitai.myRank = rank;
    // The band is that of the challenged rank, not of the player's. A rank beyond the last band
    // earns nothing, yet the challenge still counts and starts the cooldown.
    if (const ArenaBand* band = arenaBand(player, rank)) {
        // A defeat scales the copper and experience, with fractions dropped by the cast; the item
        // is for a win only.
        const double share = won ? 1 : defeatShare();
        grantMoney(player, static_cast<std::int64_t>(band->rewardMoney * share), reply);
        grantExp(player, static_cast<std::int64_t>(band->rewardExp * share), reply);
        if (won) grantItem(player, band->rewardItem, band->rewardItemNum, reply);
    }
    // Rank and count must be settled before the new offer, which is worked out from both.
    player.leitai.tiaozhanCount = player.leitai.tiaozhanCount.value() + 1;
    player.leitai.lenqueTime = proto::UInt64::fromValue(now + player.arenaCooldownMs);
    offerOpponents(player, world);
    reply.leitai = player.leitai;
    putOpponents(player, world, reply);
    putFlagsAndCash(player, reply);
}

// Puts out a new chest once its time has come. The current rank is stored as the one to be paid,
// so later challenges don't alter this chest. The next period runs from now, so a late refresh
// doesn't bring several chests at once.
void refreshChest(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    if (now < timeOf(player.leitai.fafangTime)) return refuse(reply, kArenaChestNotDueCode);
    player.leitai.lastRank = player.leitai.myRank;
    player.leitai.baoxiangStatus = 0;
    player.leitai.fafangTime = proto::UInt64::fromValue(now + player.arenaChestPeriodMs);
    reply.leitai = player.leitai;
}

// Status 0 means a chest is waiting and 1 that it was taken; setting 1 makes a second claim fail
// until the next refresh.
void claimChest(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.leitai.baoxiangStatus.value() != 0) return refuse(reply, kArenaChestNotDueCode);
    player.leitai.baoxiangStatus = 1;
    if (const ArenaBand* band = arenaBand(player, player.leitai.lastRank.value())) {
        grantMoney(player, band->money, reply);
        grantRankShengwang(player, band->shengwang, reply);
        grantItem(player, band->item, band->itemNum, reply);
    }
    reply.leitai = player.leitai;
}

msg::LueduopersionS2C target(std::int32_t uid, const std::string& name, std::int32_t level, std::int32_t rank,
                             std::string kapais, double pro, std::int32_t type) {
    msg::LueduopersionS2C t;
    t.uid = uid;
    t.userName = name;
    t.userLevel = level;
    t.userRank = rank;
    t.kapais = std::move(kapais);
    t.proReward = pro;
    t.personType = type;
    return t;
}

// The robots of the dev data's table `robot`: its name, level and monsters
// by slot, as the client's own table has them.
msg::LueduopersionS2C robot(std::int32_t id, double pro) {
    // Read once, at the first call, and kept while the process runs.
    static const std::vector<DevRow> rows = readDevRows(defaultDevdataSource() / "robot.xml");
    const auto row =
        std::find_if(rows.begin(), rows.end(), [id](const DevRow& r) { return rowNumber(r, "id") == id; });
    // An id without a row still gives a target: level 1, no name and an empty lineup.
    if (row == rows.end()) return target(id, {}, 1, 0, "{}", pro, 2);
    std::string monsters = "{";
    for (int slot = 1; slot <= 5; ++slot) {
        const std::int32_t monster = rowNumber(*row, "monster" + std::to_string(slot));
        // Empty slots are skipped but the others keep their numbers: monsters 5, 0, 7 give
        // {"1":5,"3":7}.
        if (monster <= 0) continue;
        if (monsters.size() > 1) monsters += ",";
        monsters += "\"" + std::to_string(slot) + "\":" + std::to_string(monster);
    }
    const auto name = row->find("name");
    return target(id, name == row->end() ? std::string() : name->second, rowNumber(*row, "lv", 1), 0,
                  monsters + "}", pro, 2);
}

// Two batches in turn, players and robots, whose chances reach every label.
void robTargets(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::LueduopersionS2C> list;
    // A roster too short for the index drops that target instead of failing, so a batch may be
    // smaller.
    const auto person = [&](std::size_t index, std::int32_t rank, double pro) {
        if (index >= world.roster.size()) return;
        const RosterPlayer& p = world.roster[index];
        list.push_back(target(p.userId, p.name, p.level, rank, lineupText(p), pro, 1));
    };
    if (player.robBatch % 2 == 0) {
        person(3, 86, 0.85);
        person(6, 0, 0.3);
        list.push_back(robot(1, 0.6));
        list.push_back(robot(3, 0.05));
    } else {
        person(1, 42, 0.55);
        person(9, 230, 0.1);
        person(14, 0, 0.25);
        list.push_back(robot(2, 0.9));
    }
    player.robBatch = (player.robBatch + 1) % 2;
    reply.lueduopersions = std::move(list);
}

// The plunder's target: a robot of the robot table or a roster player.
BattleSide robbed(const msg::VossaC2SProto& request, const World& world) {
    // Type 2 matches the personType that the target list gives its robots. Other ids are sought in
    // the roster first and taken as robots when it lacks them.
    const std::int32_t userId = request.rob ? request.rob->userId.value() : 0;
    if (request.rob && request.rob->userType.value() == 2) return robotSide(userId);
    const RosterPlayer* target = world.rosterPlayer(userId);
    return target ? rosterSide(*target) : robotSide(userId);
}

// Costs one flag whether won or lost, apart from the arena's configurable price. The requested
// item is granted only on a win, and the flags and cash go into the reply last.
void rob(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    if (player.user.currentFlag.value() < 1) return refuse(reply, kArenaFlagsShortCode);
    player.user.currentFlag = player.user.currentFlag.value() - 1;
    const bool won = putFight(request, player, robbed(request, world), 2, reply);
    if (won) grantItem(player, request.rob ? request.rob->itemId.value() : 0, 1, reply);
    reply.extrdata.emplace().hasRewardSuipian = won ? 1 : 0;
    putFlagsAndCash(player, reply);
}

}  // namespace

// Status 1 makes a claim fail until the first refresh, and the zero chest time tells the first
// arena reply to set one.
msg::LeitaiS2C defaultArenaRecord() {
    msg::LeitaiS2C record;
    record.lenqueTime = proto::UInt64::fromValue(0);
    record.fafangTime = proto::UInt64::fromValue(0);
    record.myRank = 500;
    record.tiaozhanCount = 0;
    record.lastRank = 0;
    record.baoxiangStatus = 1;
    return record;
}

// Relies on the bands standing in rising order: rank 100 falls in the band ending at 100, rank 120
// in the one ending at 500.
const ArenaBand* arenaBand(const ArenaState& arena, std::int32_t rank) {
    for (const ArenaBand& band : arena.bands)
        if (band.lastRank >= rank) return &band;
    return nullptr;
}

// Level, experience and flags are overwritten, while cash is only raised to 500 if it is lower.
void addArenaChapterState(PlayerState& player) {
    player.user.userLevel = 30;
    player.user.userExp = 0;
    player.user.currentFlag = 10;
    player.user.userCash = std::max(player.user.userCash.value(), 500);
    player.leitai.myRank = 120;
    player.leitai.lastRank = 120;
    player.leitai.baoxiangStatus = 0;
    player.arenaPendingCooldownMs = 10 * 60 * 1000;
    player.items.erase(std::remove_if(player.items.begin(), player.items.end(),
                                      [](const msg::ItemS2C& i) { return i.xid.value() == 3003; }),
                       player.items.end());
}

// Handlers that need the roster are set with the world; the two chest handlers work on the player
// alone.
void addArenaHandlers(GameServer& server) {
    server.setWorldOp("GetLeitaiHandler", arenaInfo);
    server.setWorldOp("ChallengeLeitaiHanlder", challenge);
    server.setOp("RefreshBoxLeitaiHandler", refreshChest);
    server.setOp("GetBoxLeitaiHandler", claimChest);
    server.setWorldOp("GetRobTargetHandler", robTargets);
    server.setWorldOp("RobUserHandler", rob);
}

}  // namespace devserver
