// The devserver's game server: decodes each request envelope, looks its
// handler name up in a table and answers from a scripted player state, with
// replies and broken answers that tests script for the next requests.
//
// Install it with DevServer::setGameHandler(game.handler()). The handler
// shares the game server's state, so it stays valid after the object is gone.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/HandlerTable.h"
#include "devserver/Handlers.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

// What the game server knows of its one player: the parts of the init reply.
struct PlayerState {
    msg::UserS2C user;
    std::vector<msg::CardS2C> cards;
    std::vector<msg::ItemS2C> items;
    std::vector<msg::EquipS2C> equips;
    std::vector<msg::SkillS2C> skills;
    std::vector<msg::PetS2C> pets;
    msg::ChuzhenS2C chuzhen;
    msg::NvpuS2C nvpu;
    msg::UsertreeS2C usertree;
    // Courage purchases allowed today: constant "yongqi_limit" plus the VIP
    // row's allowance of the dev data at the player's VIP level.
    std::int32_t yongqiBuyCap = 7;
    std::vector<msg::CopyS2C> copys;
    msg::YunshiS2C yunshi;
    msg::ExtrdataS2C extrdata;
};

// The established player the walk starts with, on the dev data: level 9,
// past the tutorial, two cards in the line-up (one of them at its level cap
// with the material to evolve), equipment, skills and a mount on cards and
// in the stable, a maid, a money tree, the first eight stages cleared, and a
// war-flag refresh already due.
PlayerState defaultPlayer();

// Fills the reply to one request; the header (rce, result code 1, time stamp,
// start time) is filled before and may be changed.
using GameOp =
    std::function<void(const msg::VossaC2SProto& request, PlayerState& state, msg::VossaS2CProto& reply)>;

class GameServer {
public:
    // Result code of a request whose handler name the table lacks.
    static constexpr std::int32_t kUnknownHandlerCode = -12;
    // Result code of a request whose auth key is not the expected one.
    static constexpr std::int32_t kAuthkeyWrongCode = -1;
    // Refusals of a courage purchase.
    static constexpr std::int32_t kCashShortCode = -3;
    static constexpr std::int32_t kBuyCapCode = -4;
    static constexpr std::int32_t kCourageFullCode = -5;

    // Answers "GetUserInitHandler" with every part of the player state;
    // "GetYongqiHandler" and "GetUserFlagHandler" by filling courage or war
    // flags up (no next refresh, as they are full); "BuYongqiHandler" by
    // selling one courage purchase, refused with a negative code when cash is
    // short, the day's purchases are used up or courage is full.
    explicit GameServer(PlayerState state = defaultPlayer());

    GameHandler handler() const;
    // Answers one request body; what handler() runs.
    BinaryReply handle(const std::string& body) const;

    // Adds or replaces the handler of a name.
    void setOp(const std::string& handlerName, GameOp op);
    // Changes the player state under the server's lock.
    void editPlayer(const std::function<void(PlayerState&)>& edit);

    // The server's start time (ms), sent in every reply; the construction time by default.
    void setTimeStart(std::uint64_t ms);
    // The server's clock for the time stamps; the system clock by default.
    void setClock(std::function<std::uint64_t()> nowMs);
    // Requests whose auth key differs get result code -1; any key passes while unset.
    void expectAuthkey(std::optional<std::string> authkey);

    // The next request is answered by its handler, then the edit changes the
    // reply (any part, result code, start time). Scripts are used in order,
    // one per request.
    void scriptReply(std::function<void(msg::VossaS2CProto&)> edit);
    // The next request gets these bytes with this status instead of a reply.
    void scriptAnswer(int status, std::string body);

    // The request envelopes received, in order of arrival.
    std::vector<msg::VossaC2SProto> requests() const;

private:
    struct Script {
        std::function<void(msg::VossaS2CProto&)> edit;
        std::optional<BinaryReply> answer;
    };
    struct State {
        mutable std::mutex mutex;
        PlayerState player;
        HandlerTable<GameOp> ops;
        std::uint64_t timeStart = 0;
        std::function<std::uint64_t()> clock;
        std::optional<std::string> authkey;
        std::deque<Script> scripts;
        std::vector<msg::VossaC2SProto> received;
    };
    static BinaryReply answer(State& state, const std::string& body);

    std::shared_ptr<State> state_;
};

}  // namespace devserver
