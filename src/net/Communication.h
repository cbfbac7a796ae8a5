// The client's one road to the game server: posts each stamped request
// envelope, watches it for a time-out and hands the decoded reply, with its
// request, to the reply dispatcher. Also owns the network-busy count.
//
// Every request is one HTTP exchange of its own, finished exactly once: by its
// reply, by an I/O error, by an HTTP status other than 0 and 200, or by the
// time-out, checked on a shared 10 s timer (so between 30 and 40 s after the
// send). The failure of a request sent before the game was last cleared
// finishes it silently: no failure signal, no error display over the next
// game. A reply that does not decode, or whose processing throws, finishes
// its request at once as a data error; a reply to a request sent before the
// game was last cleared finishes its request and is applied nowhere. A reply
// longer than maxReplyBytes is cut off on the wire and fails as an I/O error.
//
// Log entries stay small whatever the server sends: a reply entry holds a
// summary (the parts present, the length of each list) and the text form of
// the reply's first fields, cut at logTextBytes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "messages/VossaC2SProto.h"
#include "net/HttpExchange.h"
#include "runtime/Signal.h"
#include "runtime/Timer.h"

namespace net {

class Communication {
public:
    Communication() = delete;

    static constexpr std::int32_t timeout = 30000;
    static constexpr double timerPeriod = 10000;

    // A real reply is tens of KB (the init reply of a full account included);
    // anything this long is not a game reply and would only cost memory.
    static constexpr std::uint64_t maxReplyBytes = 4u << 20;
    // The most of a text form (or of a text from the server) one log entry keeps.
    static constexpr std::size_t logTextBytes = 4096;

    // The number of open counted requests of both servers.
    static inline std::int32_t webTick = 0;

    // Separator lines of the request, reply and failure log entries.
    static inline const std::string Biaozhi1 = std::string(95, '*');
    static inline const std::string Biaozhi2 = std::string(95, '-');
    static inline const std::string Biaozhi3 = std::string(95, '#');

    // Adds the tutorial step while the tutorial runs, serialises the envelope
    // and starts its POST to the game-server address. Called only by the
    // sender, after the header has been stamped.
    static void sendMessage(msg::VossaC2SProto message, bool isNeedLoading = true, bool log = true);

    // The busy count around an account-server request that asks for the busy mark.
    static void addWebTick();
    static void subWebTick();

    // How exchanges are made; the runtime's HTTP unless a test installs its own.
    static void setExchangeFactory(HttpExchangeFactory factory);

    // Raised once per failed request, after its failure entry is logged: the
    // handler name and the failure text of that entry (the JSON code and
    // description of a transport failure, or the data error).
    static rt::Signal<const std::string&, const std::string&>& failures();

    // Open game-server requests (those not finished yet).
    static std::size_t openRequests() { return open_.size(); }
    // The handler names (`req`) of the open requests, in the order sent.
    static std::vector<std::string> openHandlers();
    // The shared poll timer; null before the first request.
    static const rt::Timer* pollTimer() { return m_timer.get(); }

    // Open requests dropped without outcome, no timer, count 0, the runtime's
    // HTTP: the state of a fresh process, for tests.
    static void reset();

private:
    struct Request;

    static void updateWaiter();
    static void onReply(std::uint64_t id, const std::vector<std::uint8_t>& body);
    static void onStatus(std::uint64_t id, int status);
    static void onIOError(std::uint64_t id, const std::string& text);
    static void onPollTick(rt::Event&);
    // True (the request finished silently, its failure only logged) when the
    // request was sent before the game was last cleared.
    static bool ofClearedGame(Request& request, const std::string& failure);
    static void errorFun(Request& request, const std::string& failure);
    static void dataError(Request& request, const std::string& what);
    // Runs the report, then finishes the request, also when the report throws.
    static void endWith(std::uint64_t id, const std::function<void()>& report);
    static void finish(std::uint64_t id);
    static void dropRetired();

    static inline std::unique_ptr<rt::Timer> m_timer;
    static inline std::map<std::uint64_t, std::shared_ptr<Request>> open_;
    // Finished requests whose exchange may still be running the handler that
    // finished it; dropped at the next send or poll tick.
    static inline std::vector<std::shared_ptr<Request>> retired_;
    static inline std::uint64_t nextId_ = 0;
    static inline HttpExchangeFactory factory_;
};

}  // namespace net
