#include "devserver/GameServer.h"

#include <chrono>

#include "proto/Codec.h"
#include "proto/Exceptions.h"

namespace devserver {

namespace {

std::uint64_t systemNowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

msg::CardS2C card(double id, std::int32_t xid, std::int32_t level) {
    msg::CardS2C c;
    c.id = proto::Int64::fromNumber(id);
    c.xid = xid;
    c.level = level;
    c.exp = 0;
    c.modifyType = 0;
    return c;
}

msg::ItemS2C item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

std::string asString(const proto::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

PlayerState defaultPlayer() {
    PlayerState p;
    p.user.userLevel = 1;
    p.user.userExp = 0;
    p.user.userMoney = 5000;
    p.user.userCash = 100;
    p.user.currentTili = 50;
    p.user.tiliLimit = 50;
    p.user.currentYongqi = 10;
    p.user.yongqiLimit = 10;
    p.user.vipLevel = 0;
    p.user.loginDays = 1;
    p.user.step = 0;
    // Card ids are 64-bit; the last one needs the high word.
    p.cards = {card(1001, 101, 1), card(1002, 102, 1), card(4294967297.0, 103, 5)};
    p.items = {item(2001, 3), item(2002, 1)};
    p.extrdata.mailCount = 2;
    p.extrdata.hasNewChat = 0;
    return p;
}

GameServer::GameServer(PlayerState state) : state_(std::make_shared<State>()) {
    state_->player = std::move(state);
    state_->clock = systemNowMs;
    state_->timeStart = systemNowMs();
    state_->ops.set("GetUserInitHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        reply.user = player.user;
                        reply.cards = player.cards;
                        reply.items = player.items;
                        reply.extrdata = player.extrdata;
                    });
}

GameHandler GameServer::handler() const {
    std::shared_ptr<State> state = state_;
    return [state](const std::string& body) { return answer(*state, body); };
}

BinaryReply GameServer::handle(const std::string& body) const {
    return answer(*state_, body);
}

void GameServer::setOp(const std::string& handlerName, GameOp op) {
    state_->ops.set(handlerName, std::move(op));
}

void GameServer::editPlayer(const std::function<void(PlayerState&)>& edit) {
    const std::lock_guard lock(state_->mutex);
    edit(state_->player);
}

void GameServer::setTimeStart(std::uint64_t ms) {
    const std::lock_guard lock(state_->mutex);
    state_->timeStart = ms;
}

void GameServer::setClock(std::function<std::uint64_t()> nowMs) {
    const std::lock_guard lock(state_->mutex);
    state_->clock = std::move(nowMs);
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
    return state_->received;
}

BinaryReply GameServer::answer(State& state, const std::string& body) {
    msg::VossaC2SProto request;
    try {
        request = proto::decode<msg::VossaC2SProto>(proto::asBytes(body));
    } catch (const proto::DecodeError&) {
        return BinaryReply{400, ""};
    }
    const std::optional<GameOp> op = state.ops.find(request.req);

    const std::lock_guard lock(state.mutex);
    state.received.push_back(request);
    std::optional<Script> script;
    if (!state.scripts.empty()) {
        script = std::move(state.scripts.front());
        state.scripts.pop_front();
    }
    if (script && script->answer) return *script->answer;

    msg::VossaS2CProto reply;
    reply.rce = request.req;
    reply.retCode = 1;
    reply.timeStamp = proto::UInt64::fromValue(state.clock());
    reply.timeStart = proto::UInt64::fromValue(state.timeStart);
    if (state.authkey && request.authkey != *state.authkey) {
        reply.retCode = kAuthkeyWrongCode;
    } else if (!op) {
        reply.retCode = kUnknownHandlerCode;
    } else {
        (*op)(request, state.player, reply);
    }
    if (script && script->edit) script->edit(reply);
    // The envelope's own write() is empty: a reply is made through its field table.
    return BinaryReply{200, asString(proto::encode(reply))};
}

}  // namespace devserver
