/*
 * Turns a request body into an encoded reply. A body is decoded and its handler looked up; then,
 * under the state's mutex, the request is recorded, one script is used up and respond stamps the
 * reply, checks key, handler and account, and runs the handler. The method run joins that path at
 * respond. The mutex stays held while handlers, edits and a set clock run, and it is not
 * recursive, so none of them may call a method of this server that locks it.
 */
#include "devserver/GameServer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "devserver/ArenaHandlers.h"
#include "devserver/AttrChangeOps.h"
#include "devserver/BattleHandlers.h"
#include "devserver/BossHandlers.h"
#include "devserver/CardGrowthOps.h"
#include "devserver/CardOps.h"
#include "devserver/ChatOps.h"
#include "devserver/CopyBoxHandlers.h"
#include "devserver/EquipOps.h"
#include "devserver/EventOps.h"
#include "devserver/EventTierOps.h"
#include "devserver/FriendOps.h"
#include "devserver/GearOps.h"
#include "devserver/GiftCodeOps.h"
#include "devserver/GrowthOps.h"
#include "devserver/HomeOps.h"
#include "devserver/ItemOps.h"
#include "devserver/LianhuaOps.h"
#include "devserver/LineupOps.h"
#include "devserver/MailOps.h"
#include "devserver/MaoxianOps.h"
#include "devserver/MineHandlers.h"
#include "devserver/NvpuOps.h"
#include "devserver/PetOps.h"
#include "devserver/QiyuanOps.h"
#include "devserver/RankHandlers.h"
#include "devserver/ShopOps.h"
#include "devserver/SkillOps.h"
#include "devserver/StageHandlers.h"
#include "devserver/TowerHandlers.h"
#include "devserver/TutorialPlayer.h"
#include "devserver/XuanxiuOps.h"
#include "devserver/ZhanyouOps.h"
#include "proto/Codec.h"
#include "proto/Exceptions.h"

namespace devserver {

namespace {

std::uint64_t systemNowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

std::string asString(const proto::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void init(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    reply.user = player.user;
    reply.cards = player.cards;
    reply.items = player.items;
    reply.equips = player.equips;
    reply.skills = player.skills;
    reply.pets = player.pets;
    reply.chuzhen = player.chuzhen;
    reply.cardcounts = player.cardcounts;
    reply.tujians = player.tujians;
    reply.nvpu = player.nvpu;
    reply.usertree = player.usertree;
    reply.copys = player.copys;
    reply.yunshi = player.yunshi;
    // This is a copy in the reply, so the two shared values written below do not reach the
    // player's stored extras.
    msg::ExtrdataS2C& extras = reply.extrdata.emplace(player.extrdata);
    const msg::ExtrdataS2C shared = sharedExtras(player, world);
    extras.mailCount = shared.mailCount;
    extras.hasNewChat = shared.hasNewChat;
    reply.copyboxs = player.copyboxs;
    reply.rewards = player.rewards;
    reply.dailyquest = player.dailyquest;
    reply.banghuiselfdata = player.banghuiselfdata;
    // Worked out from the world at each init, so friendships changed since the last one show here.
    reply.friends = friendEntries(player.userId, world);
    reply.huodong = player.events.huodong;
    reply.chengzhang = player.chengzhang;
    addGuildInitParts(player, world, reply);
    reply.shenmishangdian = player.shenmishangdian;
    addRankInitParts(player, reply);
}

void fillFlags(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    player.user.currentFlag = player.user.flagLimit.value();
    player.user.flagRefreshTime = proto::UInt64::fromValue(0);
    // A fresh user part that carries just the three flag fields, copied after the state has
    // changed so that both agree.
    msg::UserS2C& flags = reply.user.emplace();
    flags.currentFlag = player.user.currentFlag;
    flags.flagLimit = player.user.flagLimit;
    flags.flagRefreshTime = player.user.flagRefreshTime;
}

}  // namespace

GameServer::GameServer(PlayerState established, World world) : state_(std::make_shared<State>()) {
    // An account must not keep the id 0, since respond reads 0 in a request as "the established
    // player" and would never look such an account up.
    if (established.userId == 0) established.userId = kEstablishedUserId;
    // Taken before the next line moves the state into the map.
    state_->established = established.userId;
    state_->players.emplace(established.userId, std::move(established));
    state_->world = std::move(world);
    state_->clock = systemNowMs;
    state_->timeStart = systemNowMs();
    state_->ops.set("GetUserInitHandler", init);
    setOp("GetUserFlagHandler", fillFlags);
    // Each call puts its handlers into the table by name. A later handler of the same name
    // replaces the earlier one, so the order of these calls matters where names coincide.
    addHomeOps(*this);
    addMaoxianOps(*this);
    addGiftCodeOps(*this);
    addItemOps(*this);
    addNvpuOps(*this);
    addCardOps(*this);
    addCardGrowthOps(*this);
    addLineupOps(*this);
    addGearOps(*this);
    addEquipOps(*this);
    addSkillOps(*this);
    addZhanyouOps(*this);
    addXuanxiuOps(*this);
    addMailOps(*this);
    addPetOps(*this);
    addChongzhiOps(*this);
    addRewardOps(*this);
    addBattleHandlers(*this);
    addTowerHandlers(*this);
    addStageHandlers(*this);
    addCopyBoxHandlers(*this);
    addBossHandlers(*this);
    addChatOps(*this);
    addFriendOps(*this);
    addEventOps(*this);
    addArenaHandlers(*this);
    addGuildOps(*this);
    addEventTierOps(*this);
    addGrowthOps(*this);
    addLianhuaOps(*this);
    addShopOps(*this);
    addQiyuanOps(*this);
    addAttrChangeOps(*this);
    addMineHandlers(*this);
    addRankHandlers(*this);
    addGuildHubOps(*this);
    addGuildShopOps(*this);
    addGuildWarOps(*this);
    addTutorialOps(*this);
}

ClockedGameHandler GameServer::handler() const {
    std::shared_ptr<State> state = state_;
    return [state](const std::string& body, std::optional<std::uint64_t> clientClockMs) {
        return answer(*state, body, clientClockMs);
    };
}

BinaryReply GameServer::handle(const std::string& body, std::optional<std::uint64_t> clientClockMs) const {
    return answer(*state_, body, clientClockMs);
}

void GameServer::setOp(const std::string& handlerName, GameOp op) {
    // Wraps the op in one that takes the world and ignores it, so the table holds a single type
    // and respond calls both kinds alike.
    state_->ops.set(handlerName,
                    [op = std::move(op)](const msg::VossaC2SProto& request, PlayerState& player, World&,
                                         msg::VossaS2CProto& reply) { op(request, player, reply); });
}

void GameServer::setWorldOp(const std::string& handlerName, WorldOp op) {
    state_->ops.set(handlerName, std::move(op));
}

bool GameServer::hasOp(const std::string& handlerName) const {
    const std::lock_guard lock(state_->mutex);
    return state_->ops.find(handlerName).has_value();
}

std::int32_t GameServer::establishedUserId() const {
    const std::lock_guard lock(state_->mutex);
    return state_->established;
}

// The edit runs with the mutex held, so it must work on the state it is given and not call back
// into the server's locking methods. The lookup finds the account because the constructor adds it
// and nothing here removes accounts.
void GameServer::editPlayer(const std::function<void(PlayerState&)>& edit) {
    const std::lock_guard lock(state_->mutex);
    edit(state_->players.at(state_->established));
}

bool GameServer::editPlayer(std::int32_t userId, const std::function<void(PlayerState&)>& edit) {
    const std::lock_guard lock(state_->mutex);
    const auto it = state_->players.find(userId);
    // An unknown id returns before the edit is called, so nothing has changed.
    if (it == state_->players.end()) return false;
    edit(it->second);
    return true;
}

void GameServer::addPlayer(PlayerState player) {
    const std::lock_guard lock(state_->mutex);
    // Copied out first because the state is moved away in the call below.
    const std::int32_t userId = player.userId;
    state_->players.insert_or_assign(userId, std::move(player));
}

bool GameServer::hasPlayer(std::int32_t userId) const {
    const std::lock_guard lock(state_->mutex);
    return state_->players.contains(userId);
}

void GameServer::editWorld(const std::function<void(World&)>& edit) {
    const std::lock_guard lock(state_->mutex);
    edit(state_->world);
}

void GameServer::editPlayerAndWorld(const std::function<void(PlayerState&, World&)>& edit) {
    const std::lock_guard lock(state_->mutex);
    edit(state_->players.at(state_->established), state_->world);
}

void GameServer::setTimeStart(std::uint64_t ms) {
    const std::lock_guard lock(state_->mutex);
    state_->timeStart = ms;
}

void GameServer::setClock(std::function<std::uint64_t()> nowMs) {
    const std::lock_guard lock(state_->mutex);
    state_->clock = std::move(nowMs);
    // Tells replyTime to start following anew at the next request that carries a client clock.
    state_->clockSet = true;
}

std::uint64_t GameServer::now() const {
    const std::lock_guard lock(state_->mutex);
    // While a client is followed this is the last stamp sent, so a clock set in the meantime does
    // not show here until a reply has been stamped from it.
    return state_->followed ? state_->lastStamp : state_->clock();
}

std::uint64_t GameServer::lastTimeStamp() const {
    const std::lock_guard lock(state_->mutex);
    return state_->lastStamp;
}

void GameServer::expectAuthkey(std::optional<std::string> authkey) {
    const std::lock_guard lock(state_->mutex);
    state_->authkey = std::move(authkey);
}

void GameServer::scriptReply(std::function<void(msg::VossaS2CProto&)> edit) {
    const std::lock_guard lock(state_->mutex);
    state_->scripts.push_back(Script{std::move(edit), std::nullopt});
}

void GameServer::scriptAnswer(int status, std::string body) {
    const std::lock_guard lock(state_->mutex);
    state_->scripts.push_back(Script{nullptr, BinaryReply{status, std::move(body)}});
}

std::vector<msg::VossaC2SProto> GameServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    // A copy made under the lock: requests that arrive later do not appear in it.
    return state_->received;
}

namespace {

// The server's time of the client's clock as followed from `from`; a clock
// behind the one followed from finds the time followed from.
std::uint64_t followedTime(std::uint64_t fromServer, std::uint64_t fromClient, std::uint64_t client) {
    // The comparison also guards the unsigned subtraction, which would wrap to a huge time for a
    // client behind the start. Followed from server 1000 and client 200, a client at 350 gives
    // 1150 and one at 150 gives 1000.
    return client < fromClient ? fromServer : fromServer + (client - fromClient);
}

}  // namespace

std::uint64_t GameServer::replyTime(State& state, std::optional<std::uint64_t> clientClockMs) {
    // A request without a client clock gets the server's own time and leaves the following as it
    // is.
    if (!clientClockMs) return state.clock();
    const std::uint64_t client = *clientClockMs;
    if (!state.followed || state.clockSet) {
        // A clock set anew starts the following at its time, or where the
        // client's clock has got to since the last reply when that is later
        // (a chapter's start after the client's time away).
        std::uint64_t server = state.clock();
        if (state.followed)
            server = std::max(server, followedTime(state.followed->server, state.followed->client, client));
        // The new pair replaces the old one. Followed from server 1000 and client 200, with the
        // client now at 350, the old pair gives 1150: a clock set to 5000 starts at 5000, one set
        // to 1100 starts at 1150. The return below then adds nothing for this request.
        state.followed = State::Followed{server, client};
        state.clockSet = false;
    }
    return followedTime(state.followed->server, state.followed->client, client);
}

// The caller must hold the state's mutex, as this reads and changes the accounts, the world and
// the stamps.
msg::VossaS2CProto GameServer::respond(State& state, const msg::VossaC2SProto& request,
                                       const std::optional<WorldOp>& op,
                                       std::optional<std::uint64_t> clientClockMs) {
    msg::VossaS2CProto reply;
    reply.rce = request.req;
    reply.retCode = 1;
    // Never behind an earlier reply: requests that overtook one another, or
    // a clock set back, do not take the client's clock back.
    state.lastStamp = std::max(state.lastStamp, replyTime(state, clientClockMs));
    // Stamped ahead of the checks below, so a refused request also carries the time and moves the
    // last stamp on.
    reply.timeStamp = proto::UInt64::fromValue(state.lastStamp);
    reply.timeStart = proto::UInt64::fromValue(state.timeStart);
    // The first check that fails sets the code, in the order key, handler, account. The handler
    // does not run in any of these cases, so a refusal leaves accounts and world unchanged.
    if (state.authkey && request.authkey != *state.authkey) {
        reply.retCode = kAuthkeyWrongCode;
    } else if (!op) {
        reply.retCode = kUnknownHandlerCode;
    } else {
        // A request without a user id is the established player's.
        const auto player = state.players.find(request.userId == 0 ? state.established : request.userId);
        if (player == state.players.end())
            reply.retCode = kNoAccountCode;
        else {
            keepTutorialStep(request, player->second);
            (*op)(request, player->second, state.world, reply);
            // Comes after the op, so it works on the reply the handler has filled.
            rideChongzhiRecords(player->second, reply);
        }
    }
    return reply;
}

msg::VossaS2CProto GameServer::run(msg::VossaC2SProto request) {
    // The lookup result is held by value, as in answer, and an unknown name is left for respond to
    // refuse.
    const std::optional<WorldOp> op = state_->ops.find(request.req);
    const std::lock_guard lock(state_->mutex);
    // No client clock is passed on, so the stamp comes from the server's clock, raised to the last
    // stamp if it is behind.
    if (!state_->authkey) return respond(*state_, request, op);
    // The request is this method's own copy, so writing the expected key into it makes respond's
    // check pass and leaves the caller's request alone.
    request.authkey = *state_->authkey;
    return respond(*state_, request, op);
}

BinaryReply GameServer::answer(State& state, const std::string& body,
                               std::optional<std::uint64_t> clientClockMs) {
    msg::VossaC2SProto request;
    try {
        request = proto::decode<msg::VossaC2SProto>(proto::asBytes(body));
    } catch (const proto::DecodeError&) {
        // A body that does not decode ends here: it is not recorded and uses up no script, which
        // stays for the next request that decodes.
        return BinaryReply{400, ""};
    }
    const std::optional<WorldOp> op = state.ops.find(request.req);

    // Held until the reply is encoded, so requests run one at a time and a handler sees no
    // half-made change of another.
    const std::lock_guard lock(state.mutex);
    // Recorded before the scripts are looked at, so requests() also lists those that get a
    // scripted answer.
    state.received.push_back(request);
    std::optional<Script> script;
    if (!state.scripts.empty()) {
        // One script goes with this request whatever comes of it, even if respond then refuses the
        // request.
        script = std::move(state.scripts.front());
        state.scripts.pop_front();
    }
    // Returning before respond means the handler does not run, and neither the accounts nor the
    // last stamp change.
    if (script && script->answer) return *script->answer;

    msg::VossaS2CProto reply = respond(state, request, op, clientClockMs);
    // The edit comes last and sees the finished reply, refusals included. It changes what is sent
    // and not the server's state: a time stamp written here does not become the last stamp.
    if (script && script->edit) script->edit(reply);
    // The envelope's own write() is empty: a reply is made through its field table.
    return BinaryReply{200, asString(proto::encode(reply))};
}

}  // namespace devserver
