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

msg::CardS2C card(double id, std::int32_t xid, std::int32_t level, std::int32_t wuxing) {
    msg::CardS2C c;
    c.id = proto::Int64::fromNumber(id);
    c.xid = xid;
    c.level = level;
    c.exp = 0;
    c.modifyType = 0;
    c.wuxing = wuxing;
    return c;
}

msg::ItemS2C item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

// A piece of equipment; worn by the card `cardId`, in the bag when it is 0.
msg::EquipS2C equip(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = xid;
    e.level = level;
    if (cardId > 0) e.cardId = proto::Int64::fromNumber(cardId);
    e.modifyType = 0;
    return e;
}

// A skill; armed in slot `posId` of the card `cardId` when that is above 0.
msg::SkillS2C skill(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId,
                    std::int32_t posId) {
    msg::SkillS2C s;
    s.id = id;
    s.xid = xid;
    s.level = level;
    if (cardId > 0) s.cardId = proto::Int64::fromNumber(cardId);
    s.posId = posId;
    s.exp = 0;
    s.modifyType = 0;
    return s;
}

// A mount; in stable slot `posId` when that is above 0.
msg::PetS2C pet(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId, double rate) {
    msg::PetS2C p;
    p.id = id;
    p.xid = xid;
    p.level = level;
    p.posId = posId;
    p.rate = rate;
    p.modifyType = 0;
    return p;
}

msg::CopyS2C clearedStage(std::int32_t xid) {
    msg::CopyS2C c;
    c.xid = xid;
    c.count = 0;
    c.status = 1;
    c.modifyType = 0;
    return c;
}

// Long past, so the client asks for fresh war flags at once.
constexpr std::uint64_t kFlagRefreshDue = 1600000000000;

std::string asString(const proto::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

PlayerState defaultPlayer() {
    PlayerState p;
    p.user.userLevel = 9;
    p.user.userExp = 3000;
    p.user.userMoney = 50000;
    p.user.userCash = 500;
    p.user.currentTili = 80;
    p.user.tiliLimit = 100;
    p.user.currentYongqi = 15;
    p.user.yongqiLimit = 20;
    p.user.currentFlag = 2;
    p.user.flagLimit = 10;
    p.user.flagRefreshTime = proto::UInt64::fromValue(kFlagRefreshDue);
    p.user.yongqiRefreshTime = proto::UInt64::fromValue(0);
    p.user.tiliRefreshTime = proto::UInt64::fromValue(0);
    p.user.yongqiGoumaiCount = 0;
    // Stable slots 1 and 2 are open; one friend gave courage today.
    p.user.jieshuoLanwei = "[1,2]";
    p.user.yongqiSendFriends = "[10002]";
    p.user.chongzhiItemCount = "{}";
    p.user.vipLevel = 2;
    p.user.vipExp = 600;
    p.user.loginDays = 7;
    p.user.userHun = 200;
    p.user.userShengwang = 300;
    // The last step of the tutorial table: the tutorial is over.
    p.user.step = 1041;
    // Card 101 stands at its level cap with the material card 902 beside it,
    // so it can evolve; the maid card's id needs the high word of 64 bits.
    p.cards = {card(1001, 101, 20, 1), card(1002, 201, 8, 2), card(1003, 902, 1, 0),
               card(1004, 301, 5, 3),  card(1005, 401, 3, 4), card(4294967297.0, 901, 1, 5)};
    p.chuzhen.chuzhenData = R"({"1001":"1","1002":"2"})";
    p.items = {item(1001, 5), item(1002, 3), item(1003, 2),  item(1004, 10), item(1005, 1), item(1006, 2),
               item(1007, 5), item(1008, 1), item(1011, 1),  item(1101, 1),  item(3001, 1), item(3002, 1),
               item(3003, 1), item(3101, 5), item(3201, 12), item(4001, 3),  item(4002, 2)};
    p.equips = {equip(1, 2001, 3, 1001), equip(2, 2002, 2, 1001), equip(3, 2003, 1, 1002),
                equip(4, 2004, 1, 0)};
    p.skills = {skill(1, 1001, 2, 1001, 1), skill(2, 1002, 1, 1002, 1), skill(3, 1003, 1, 0, 0),
                skill(4, 1005, 1, 0, 0)};
    p.pets = {pet(1, 1, 2, 1, 0.3), pet(2, 2, 1, 0, 0)};
    p.nvpu.level = 1;
    p.nvpu.chanmianCount = 1;
    p.nvpu.songhuaCount = 0;
    p.nvpu.refreshTime = proto::UInt64::fromValue(0);
    p.nvpu.songhuaCostCash = 10;
    p.usertree.treeTime = proto::UInt64::fromValue(0);
    p.usertree.usableTreeCount = 5;
    p.usertree.vipTreeTime = proto::UInt64::fromValue(0);
    for (std::int32_t stage = 1001; stage <= 1008; ++stage) p.copys.push_back(clearedStage(stage));
    p.yunshi.yids = "[1,2,3,4,5,6,7,8,9,10,11,12]";
    p.extrdata.copy = 1008;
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
                        reply.equips = player.equips;
                        reply.skills = player.skills;
                        reply.pets = player.pets;
                        reply.chuzhen = player.chuzhen;
                        reply.nvpu = player.nvpu;
                        reply.usertree = player.usertree;
                        reply.copys = player.copys;
                        reply.yunshi = player.yunshi;
                        reply.extrdata = player.extrdata;
                    });
    state_->ops.set("GetUserFlagHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        player.user.currentFlag = player.user.flagLimit.value();
                        player.user.flagRefreshTime = proto::UInt64::fromValue(0);
                        msg::UserS2C& flags = reply.user.emplace();
                        flags.currentFlag = player.user.currentFlag;
                        flags.flagLimit = player.user.flagLimit;
                        flags.flagRefreshTime = player.user.flagRefreshTime;
                    });
    state_->ops.set("GetYongqiHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        player.user.currentYongqi = player.user.yongqiLimit.value();
                        player.user.yongqiRefreshTime = proto::UInt64::fromValue(0);
                        msg::UserS2C& courage = reply.user.emplace();
                        courage.currentYongqi = player.user.currentYongqi;
                        courage.yongqiLimit = player.user.yongqiLimit;
                        courage.yongqiRefreshTime = player.user.yongqiRefreshTime;
                    });
    state_->ops.set("BuYongqiHandler",
                    [](const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
                        msg::UserS2C& u = player.user;
                        const std::int32_t bought = u.yongqiGoumaiCount.value();
                        const std::int32_t price = (bought + 1) * 20;
                        if (bought >= player.yongqiBuyCap) {
                            reply.retCode = kBuyCapCode;
                        } else if (u.currentYongqi.value() >= u.yongqiLimit.value()) {
                            reply.retCode = kCourageFullCode;
                        } else if (u.userCash.value() < price) {
                            reply.retCode = kCashShortCode;
                        } else {
                            u.userCash = u.userCash.value() - price;
                            u.yongqiGoumaiCount = bought + 1;
                            u.currentYongqi = u.yongqiLimit.value();
                            msg::UserS2C& changed = reply.user.emplace();
                            changed.currentYongqi = u.currentYongqi;
                            changed.yongqiGoumaiCount = u.yongqiGoumaiCount;
                            changed.userCash = u.userCash;
                        }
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
