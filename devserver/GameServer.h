// The devserver's game server: decodes each request envelope, looks its
// handler name up in a table and answers from the state of the account that
// sent it (the request's `userId`) and from what the accounts share, with
// replies and broken answers that tests script for the next requests.
//
// Install it with DevServer::setGameHandler(game.handler()). The handler
// shares the game server's state, so it stays valid after the object is gone.
//
// The replies' time: the server's clock, or, once requests carry the
// client's clock (a walk's client, whose frames run faster or slower than
// the wall clock), the client's: from the server's time at the first such
// request, on by as much as the client's clock has moved since. The client
// then finds in each reply the time its own frames have reached, and its
// countdowns run on without being pulled back. A clock set anew is followed
// from its time at the next such request, or from where the client's clock
// has got to when that is later.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameOp.h"
#include "devserver/HandlerTable.h"
#include "devserver/Handlers.h"
#include "devserver/PlayerState.h"
#include "devserver/Refusals.h"
#include "devserver/World.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer {
public:
    // Result code of a request whose handler name the table lacks.
    static constexpr std::int32_t kUnknownHandlerCode = refusal::kInvalidOper;
    // Result code of a request whose auth key is not the expected one.
    static constexpr std::int32_t kAuthkeyWrongCode = refusal::kAuthkeyWrong;
    // Result code of a request whose user id names no account.
    static constexpr std::int32_t kNoAccountCode = refusal::kUserNotExists;

    // The established player's account holds `established` (its user id
    // kEstablishedUserId when the state names none); a request without a
    // user id (0) is that account's too. The world starts as the roster file
    // sets it up. Answers "GetUserInitHandler" with every part of the
    // player's state, "GetUserFlagHandler" by filling the war flags up (no
    // next refresh, as they are full), and the families' handlers.
    explicit GameServer(PlayerState established = defaultPlayer(), World world = readWorld());

    ClockedGameHandler handler() const;
    // Answers one request body, sent at the client's clock when given; what handler() runs.
    BinaryReply handle(const std::string& body,
                       std::optional<std::uint64_t> clientClockMs = std::nullopt) const;

    // Adds or replaces the handler of a name; a world op also reaches what
    // the accounts share.
    void setOp(const std::string& handlerName, GameOp op);
    void setWorldOp(const std::string& handlerName, WorldOp op);
    // Whether the table has a handler of the name.
    bool hasOp(const std::string& handlerName) const;

    // The user id of the established player's account.
    std::int32_t establishedUserId() const;
    // Changes the established player's state under the server's lock.
    void editPlayer(const std::function<void(PlayerState&)>& edit);
    // Changes an account's state; false when no account has that user id.
    bool editPlayer(std::int32_t userId, const std::function<void(PlayerState&)>& edit);
    // Adds the account of the state's user id, or replaces its state.
    void addPlayer(PlayerState player);
    bool hasPlayer(std::int32_t userId) const;
    // Changes what the accounts share under the server's lock.
    void editWorld(const std::function<void(World&)>& edit);
    // Changes the established player's state and what the accounts share at once.
    void editPlayerAndWorld(const std::function<void(PlayerState&, World&)>& edit);

    // The server's start time (ms), sent in every reply; the construction time by default.
    void setTimeStart(std::uint64_t ms);
    // The server's clock for the time stamps; the system clock by default.
    void setClock(std::function<std::uint64_t()> nowMs);
    // The clock's time now (ms); while the client's clock is followed, the
    // latest time a reply has carried.
    std::uint64_t now() const;
    // The latest time stamp a reply has carried (ms); 0 before the first.
    // Replies never carry an earlier one, whatever the clock is set to.
    std::uint64_t lastTimeStamp() const;
    // Requests whose auth key differs get result code -1; any key passes while unset.
    void expectAuthkey(std::optional<std::string> authkey);

    // The next request is answered by its handler, then the edit changes the
    // reply (any part, result code, start time). Scripts are used in order,
    // one per request.
    void scriptReply(std::function<void(msg::VossaS2CProto&)> edit);
    // The next request gets these bytes with this status instead of a reply.
    void scriptAnswer(int status, std::string body);

    // Runs the request's handler on its account as an arriving request is
    // run, past the auth key check, the scripted replies and the record; the reply.
    msg::VossaS2CProto run(msg::VossaC2SProto request);

    // The request envelopes received, in order of arrival.
    std::vector<msg::VossaC2SProto> requests() const;

private:
    struct Script {
        std::function<void(msg::VossaS2CProto&)> edit;
        std::optional<BinaryReply> answer;
    };
    struct State {
        mutable std::mutex mutex;
        std::map<std::int32_t, PlayerState> players;
        std::int32_t established = kEstablishedUserId;
        World world;
        HandlerTable<WorldOp> ops;
        std::uint64_t timeStart = 0;
        std::function<std::uint64_t()> clock;
        std::uint64_t lastStamp = 0;
        // While the client's clock is followed: the server's time and the
        // client's clock at the first request that carried it.
        struct Followed {
            std::uint64_t server = 0;
            std::uint64_t client = 0;
        };
        std::optional<Followed> followed;
        // The clock was set since the following started: it starts anew.
        bool clockSet = false;
        std::optional<std::string> authkey;
        std::deque<Script> scripts;
        std::vector<msg::VossaC2SProto> received;
    };
    static BinaryReply answer(State& state, const std::string& body,
                              std::optional<std::uint64_t> clientClockMs);
    static msg::VossaS2CProto respond(State& state, const msg::VossaC2SProto& request,
                                      const std::optional<WorldOp>& op,
                                      std::optional<std::uint64_t> clientClockMs = std::nullopt);
    // The time a reply carries before the stamps' floor: the clock's, or the
    // followed client's clock on the server's time.
    static std::uint64_t replyTime(State& state, std::optional<std::uint64_t> clientClockMs);

    std::shared_ptr<State> state_;
};

}  // namespace devserver
