/*
 * Builds the ranking boards afresh from the world's roster for each request, records the worships
 * and despises a player gives, and sells goods for prestige. A board is made by sorting pointers
 * to the roster, cutting the list and turning what is left into rows, whose counts add what this
 * player gave. An operation therefore changes the player's state first and builds the board after,
 * so that its own reply shows the new count. Refusals set a code and return before anything is
 * paid or handed over.
 */
#include "devserver/RankHandlers.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/Handlers.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// Counts roster rows; the recharge board adds the player's own row after the cut and can reach
// thirteen.
constexpr std::size_t kBoardRows = 12;

// These names are both the keys of rankWorships and what putBoard chooses by, so a worship stored
// under another spelling would be missing from rankopt.
const std::string kLevel = "levelRank";
const std::string kXiongba = "xiongbaRank";
const std::string kLiansheng = "lianshengRank";
const std::string kTuhao = "tuhaoRank";

void refuse(msg::VossaS2CProto& reply, std::int32_t code) {
    reply.retCode = code;
}

// Callers add in 64 bits and narrow here, so a sum past the 32-bit range stops at its end instead
// of wrapping: 3,000,000,000 becomes 2,147,483,647.
std::int32_t held(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Ids 7 and 9 give [7,9]; an empty list gives [].
std::string idsText(const std::vector<std::int32_t>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
}

// Keys are places counted from 1, not indexes: xids 201 and 305 give {"1":201,"2":305}.
std::string lineupText(const RosterPlayer& player) {
    std::string text = "{";
    for (std::size_t i = 0; i < player.lineup.size(); ++i)
        text +=
            (i ? "," : "") + ("\"" + std::to_string(i + 1) + "\":") + std::to_string(player.lineup[i].xid);
    return text + "}";
}

// Uses find because the map is const; a user without an entry counts as 0.
std::int32_t given(const std::map<std::int32_t, std::int32_t>& counts, std::int32_t userId) {
    const auto it = counts.find(userId);
    return it == counts.end() ? 0 : it->second;
}

// The roster ordered for a board: stable, so equal keys keep the file's order.
template <class Key>
std::vector<const RosterPlayer*> ordered(const World& world, Key key) {
    // The pointers lead into world.roster, so the result is valid only while the roster is left
    // unchanged.
    std::vector<const RosterPlayer*> players;
    for (const RosterPlayer& p : world.roster) players.push_back(&p);
    std::stable_sort(players.begin(), players.end(),
                     [&](const RosterPlayer* a, const RosterPlayer* b) { return key(*a) > key(*b); });
    // The cut has to follow the sort; before it, the first twelve of the file would be kept rather
    // than the highest twelve.
    if (players.size() > kBoardRows) players.resize(kBoardRows);
    return players;
}

template <class Row>
Row entry(const RosterPlayer& p, std::int32_t rank, const RankState& state) {
    Row row;
    row.uid = p.userId;
    row.userName = p.name;
    row.userLevel = p.level;
    row.kapais = lineupText(p);
    row.rank = rank;
    // The base is three per level, plus this player's own worships: level 30 worshipped twice
    // shows 92.
    row.chongbaiCount =
        held(static_cast<std::int64_t>(p.level) * 3 + given(state.rankWorshipsGiven, p.userId));
    return row;
}

void putLevelBoard(const PlayerState& player, const World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::DengjirankS2C> rows;
    const auto players = ordered(world, [](const RosterPlayer& p) { return p.level; });
    for (std::size_t i = 0; i < players.size(); ++i)
        rows.push_back(entry<msg::DengjirankS2C>(*players[i], static_cast<std::int32_t>(i + 1), player));
    // With an empty roster the part stays unset rather than being sent as an empty list.
    if (!rows.empty()) reply.dengjiranks = std::move(rows);
}

void putArenaBoard(const PlayerState& player, const World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::XiongbarankS2C> rows;
    // A constant key makes all players equal, so the stable sort leaves the roster's own order,
    // which is the arena order that rosterArenaRank counts by.
    const auto players = ordered(world, [](const RosterPlayer&) { return 0; });
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto row = entry<msg::XiongbarankS2C>(*players[i], static_cast<std::int32_t>(i + 1), player);
        row.leitaiRank = rosterArenaRank(world, players[i]->userId);
        rows.push_back(std::move(row));
    }
    if (!rows.empty()) reply.xiongbaranks = std::move(rows);
}

void putStreakBoard(const PlayerState& player, const World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::LianshengrankS2C> rows;
    // VIP level outweighs player level while levels stay below 100: VIP 2 at level 10 scores 210
    // and stands before VIP 1 at level 90 with 190.
    const auto players = ordered(world, [](const RosterPlayer& p) { return p.vip * 100 + p.level; });
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto row = entry<msg::LianshengrankS2C>(*players[i], static_cast<std::int32_t>(i + 1), player);
        // Falls by 2 a row, from 30 to 8 at the twelfth. The subtraction is unsigned, so the row
        // limit also keeps it from going below zero.
        row.lianshengCount = static_cast<std::int32_t>(30 - 2 * i);
        rows.push_back(std::move(row));
    }
    if (!rows.empty()) reply.lianshengranks = std::move(rows);
}

void putTuhaoBoard(const PlayerState& player, const World& world, msg::VossaS2CProto& reply) {
    std::vector<msg::TuhaorankS2C> rows;
    const auto players = ordered(world, [](const RosterPlayer& p) { return p.vip; });
    // Rank 0 is a placeholder here; the ranks are written once the player's own row is in.
    for (const RosterPlayer* p : players) {
        auto row = entry<msg::TuhaorankS2C>(*p, 0, player);
        row.bishiCount = held(static_cast<std::int64_t>(p->vip) + given(player.rankDespisesGiven, p->userId));
        row.vipLevel = p->vip;
        rows.push_back(std::move(row));
    }
    msg::TuhaorankS2C own;
    own.uid = player.userId;
    own.userName = player.name;
    own.userLevel = player.user.userLevel;
    // The same text lineupText gives for an empty lineup.
    own.kapais = "{}";
    own.chongbaiCount = given(player.rankWorshipsGiven, player.userId);
    own.bishiCount = given(player.rankDespisesGiven, player.userId);
    own.vipLevel = player.user.vipLevel;
    // The player's row where its VIP level puts it, behind the rows of the
    // same level, so the board reads in order.
    const auto place = std::find_if(rows.begin(), rows.end(), [&own](const msg::TuhaorankS2C& row) {
        return row.vipLevel.value() < own.vipLevel.value();
    });
    // With rows of VIP 8, 6, 6 and 3 and a player of VIP 6, the search stops at the 3 and the
    // player becomes fourth. If no row is lower, it yields the end and the player goes last.
    rows.insert(place, own);
    // Numbering waits for the insertion because that moves the rows behind it down by one.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int32_t>(i + 1);
    reply.tuhaoranks = std::move(rows);
}

// The four names differ, so at most one board is built; another name leaves the reply as it is.
void putBoard(const std::string& board, const PlayerState& player, const World& world,
              msg::VossaS2CProto& reply) {
    if (board == kLevel) putLevelBoard(player, world, reply);
    if (board == kXiongba) putArenaBoard(player, world, reply);
    if (board == kLiansheng) putStreakBoard(player, world, reply);
    if (board == kTuhao) putTuhaoBoard(player, world, reply);
}

// Worships on all boards and despises draw on one allowance: under a cap of 3, two worships and a
// despise use up the day.
std::size_t todaysOperations(const RankState& state) {
    std::size_t total = state.rankDespises.size();
    for (const auto& [board, ids] : state.rankWorships) total += ids.size();
    return total;
}

bool onBoard(const std::string& board, std::int32_t userId, const PlayerState& player, const World& world) {
    // The player's own id is accepted here without a roster entry because this board carries the
    // player's own row.
    if (board == kTuhao && userId == player.userId) return true;
    return world.rosterPlayer(userId) != nullptr;
}

// A worship of the board, or (despise) the recharge board's despise: refused
// when done today, at the day's cap, or for a player not on the board; else
// the id joins today's list and the copper is paid.
void operate(const std::string& board, bool despise, const msg::VossaC2SProto& request, PlayerState& player,
             World& world, msg::VossaS2CProto& reply) {
    const std::int32_t userId = request.cb ? request.cb->userId.value() : 0;
    if (!onBoard(board, userId, player, world)) return refuse(reply, kRankFailedCode);
    // Worships are kept per board and despises apart, so one user can be both worshipped and
    // despised on the recharge board in a day. The index operator adds an empty list for a new
    // board, which changes neither the day's total nor the text sent.
    std::vector<std::int32_t>& today = despise ? player.rankDespises : player.rankWorships[board];
    // Tested before the cap, so repeating an operation is reported as a repeat even when the day
    // is used up.
    if (std::find(today.begin(), today.end(), userId) != today.end()) return refuse(reply, kRankRepeatedCode);
    // The max matters because of the cast: a negative cap would turn into a huge unsigned number
    // and never be reached, while 0 refuses every operation.
    if (todaysOperations(player) >= static_cast<std::size_t>(std::max(0, player.rankDailyCap)))
        return refuse(reply, kRankCapCode);
    today.push_back(userId);
    // This count feeds the rows, so it has to rise before putBoard runs below.
    ++(despise ? player.rankDespisesGiven : player.rankWorshipsGiven)[userId];
    grantMoney(player, player.rankRewardMoney, reply);
    reply.rankopt = rankoptOf(player);
    putBoard(board, player, world, reply);
}

// The lambda holds its own copy of the board name, since it runs long after this call's reference
// is gone.
WorldOp operation(const std::string& board, bool despise) {
    return [board, despise](const msg::VossaC2SProto& request, PlayerState& player, World& world,
                            msg::VossaS2CProto& reply) {
        operate(board, despise, request, player, world, reply);
    };
}

// Adapts a board builder to a handler; the builder receives player and world as const, so listing
// a board changes neither.
WorldOp list(void (*put)(const PlayerState&, const World&, msg::VossaS2CProto&)) {
    return [put](const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
        put(player, world, reply);
    };
}

void hide(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    // Any value other than 0 switches back to 0. The new flag goes out in rankopt; the board's
    // rows are built without reading it.
    player.rankHidden = player.rankHidden == 0 ? 1 : 0;
    reply.rankopt = rankoptOf(player);
    putTuhaoBoard(player, world, reply);
}

// Entries with a negative modifyType do not count towards the card capacity.
std::int32_t liveCards(const PlayerState& player) {
    return static_cast<std::int32_t>(std::count_if(player.cards.begin(), player.cards.end(),
                                                   [](const auto& c) { return c.modifyType.value() >= 0; }));
}

void buy(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t xid = request.shengwang ? request.shengwang->buyXid.value() : 0;
    const auto goods = std::find_if(player.shengwangGoods.begin(), player.shengwangGoods.end(),
                                    [xid](const ShengwangGoods& g) { return g.id == xid; });
    if (goods == player.shengwangGoods.end()) return refuse(reply, kRankFailedCode);
    // A reference into the player's map, so the increment below is what limitbuyOf sends. The
    // index operator starts a new row at 0, and that entry stays even if a later check refuses.
    std::int32_t& bought = player.shengwangBought[goods->id];
    // A limit of 0 means unlimited; a limit of 2 allows purchases at counts 0 and 1 and refuses at
    // 2.
    if (goods->limit > 0 && bought >= goods->limit) return refuse(reply, kRankCapCode);
    if (player.user.userShengwang.value() < goods->price) return refuse(reply, kRankFailedCode);
    // The last check, and for card goods alone; past it the purchase can no longer be refused, so
    // payment starts here.
    if (goods->type == "card" && liveCards(player) >= player.shengwangCardCapacity)
        return refuse(reply, kRankCapacityCode);
    player.user.userShengwang = player.user.userShengwang.value() - goods->price;
    ++bought;
    // Sends the balance left after the purchase, not the price.
    replyUser(reply).userShengwang = player.user.userShengwang;
    // A gift pack ("chongzhi") hands over nothing here.
    grantGoods(player, goods->type, goods->itemId, goods->num, reply);
    reply.limitbuy = limitbuyOf(player);
}

}  // namespace

std::int32_t rosterArenaRank(const World& world, std::int32_t userId) {
    for (std::size_t i = 0; i < world.roster.size(); ++i)
        if (world.roster[i].userId == userId) return static_cast<std::int32_t>(i + 1);
    return 0;
}

msg::RankoptS2C rankoptOf(const RankState& rank) {
    // Looks up with find because the state is const; a board without worships is sent as [].
    const auto ids = [&](const std::string& board) {
        const auto it = rank.rankWorships.find(board);
        return idsText(it == rank.rankWorships.end() ? std::vector<std::int32_t>{} : it->second);
    };
    msg::RankoptS2C part;
    part.levelChongbai = ids(kLevel);
    part.leitaiChongbai = ids(kXiongba);
    part.tuhaoChongbai = ids(kTuhao);
    part.lianshenChongbai = ids(kLiansheng);
    part.tuhaoBishi = idsText(rank.rankDespises);
    part.isHide = rank.rankHidden;
    return part;
}

msg::LimitbuyS2C limitbuyOf(const RankState& rank) {
    // JSON object keys are strings, hence the conversion: row 1 bought twice and row 5 once give
    // {"1":2,"5":1}, and no purchases give {}.
    Json counts = Json::object();
    for (const auto& [id, count] : rank.shengwangBought) counts[std::to_string(id)] = count;
    msg::LimitbuyS2C part;
    part.shengwangBuyItems = counts.dump();
    return part;
}

void addRankInitParts(const PlayerState& player, msg::VossaS2CProto& reply) {
    reply.rankopt = rankoptOf(player);
    reply.limitbuy = limitbuyOf(player);
}

void addRankChapterState(PlayerState& player) {
    player.user.userLevel = std::max(player.user.userLevel.value(), 30);
    // Prestige and the VIP values are overwritten outright, unlike the level, which is only ever
    // raised.
    player.user.userShengwang = 5000;
    // A big spender (VIP 6, its 20,000 cash recharged): third on the recharge
    // board, behind the roster's VIP 8 and VIP 6, where its hide button is.
    player.user.vipLevel = 6;
    player.user.vipExp = 20000;
}

// Handlers that need the roster are registered as world operations; the purchase touches the
// player alone and is a plain one.
void addRankHandlers(GameServer& server) {
    server.setWorldOp("GetLevelHonorListHandler", list(&putLevelBoard));
    server.setWorldOp("GetLeitaiHonorListHandler", list(&putArenaBoard));
    server.setWorldOp("GetLianshengHonorListHandler", list(&putStreakBoard));
    server.setWorldOp("GetPayHonorListHandler", list(&putTuhaoBoard));
    server.setWorldOp("ChongbaiLevelHonorHandler", operation(kLevel, false));
    server.setWorldOp("ChongbaiLeitaiHonorHandler", operation(kXiongba, false));
    server.setWorldOp("ChongbaiLianshengHonorHandler", operation(kLiansheng, false));
    server.setWorldOp("ChongbaiChongzhiHonorHandler", operation(kTuhao, false));
    server.setWorldOp("BishiChongzhiHonorHandler", operation(kTuhao, true));
    server.setWorldOp("HideChongzhiHonorHandler", hide);
    server.setOp("ShengwangBuyHandler", buy);
}

}  // namespace devserver
