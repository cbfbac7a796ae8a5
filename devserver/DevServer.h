// The local stand-in of the servers the client talks to (CDN, union-account server, account
// server of a game server, game server), served on one loopback HTTP port from a background thread.
//
// Addresses, all below baseUrl():
//   GET      /cdn/<name>?v=<version>  the file <name> (folders allowed) of the CDN root. The version
//                                     is a label: each archive version is an address of its own for
//                                     the client's download cache, and the server does not read it.
//                                     A Range header ("bytes=first-last") is answered 206 with those
//                                     bytes and a Content-Range, a range outside the file 416; every
//                                     answer carries the file's whole length as Content-Length when
//                                     no range is asked (the size probe of a ranged download).
//   GET|POST /pre/AccountServer       union-account server: JSON ops keyed by "op" (query or form)
//   GET|POST /review/pre/AccountServer the review union-account server: the same ops
//   GET      /zone/maintain           the maintenance check of a zone: {"result": 1} (open), or
//                                     0 with "maintainStart" and "maintainEnd", or 2 (setMaintenance)
//   GET      /zone/<id>/WebAddress    the web-address request of zone <id>: the account-server,
//                                     game-server, announcement and guide addresses
//   GET|POST /zone/AccountServer      account server of the game server: JSON ops keyed by "op"
//   GET      /channel/<action>        the channel operator's account server (LoginOps.h);
//                                     "pay!notify.action" (tier, uid) its order notice
//   POST     /zone/GameServer         game server: the raw request body goes to the game handler,
//                                     with the client's clock of a kClientClockHeader header
//   POST     /control/faults          only with DevServerOptions::faultControl: the body holds
//                                     faults in their text form (Fault.h), one a line, scripted
//                                     in order; answered 200, or 400 naming the first bad line
//   DELETE   /control/faults          only with faultControl: clears the scripted faults
//   POST     /control/chapter?name=N  only with a chapter control set: puts the established player
//                                     in the named walk chapter's starting state (`name` as a query
//                                     or form parameter); 200 "ok", with a second line that tells
//                                     that state when the control can, or 404 naming an unknown
//                                     chapter
//   GET      /control/chapters        only with a chapter control set: the chapter names, one a
//                                     line, in the walk's order
// The CDN's "serverlist.zip" is built at start from the dev data's serverlist.xml and
// loadingtip.xml, every row's serverUrl naming this server's web-address route of its zone, and
// "serverlist.zip.version" is a hash of that archive, so the version changes with the address.
// A missing or unknown op is answered 400 with {"error": ..., "op": ...}; a CDN name that could
// leave the root is answered 400, a missing file 404, but for a picture name below /cdn/img/,
// answered with a picture drawn for it (see Pictures.h).
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/Fault.h"
#include "devserver/FaultScript.h"
#include "devserver/Handlers.h"
#include "devserver/LoginOps.h"
#include "devserver/Pictures.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

// The folder the build fills with the data archives made from assets/devdata/.
std::filesystem::path defaultCdnRoot();
// assets/devdata/ itself, whose server list the CDN serves rewritten for the running server.
std::filesystem::path defaultDevdataSource();

// One request as the server saw it, for tests that check what the client sent.
struct RecordedRequest {
    Route route = Route::Game;
    std::string path;
    std::string method;
    std::string op;     // the "op" parameter of an op route, else empty
    Params params;      // query and form parameters
    std::string range;  // the Range header, empty without one
};

// What the chapter control routes call: the known chapter names in the walk's
// order, and the setting of a chapter's starting state (false for an unknown name).
struct ChapterControl {
    std::vector<std::string> names;
    std::function<bool(const std::string& name)> apply;
    // The state a chapter started from, one line for its reply; none when empty.
    std::function<std::string()> state;
};

struct DevServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port chosen by the system
    std::filesystem::path cdnRoot = defaultCdnRoot();
    // Where serverlist.xml and loadingtip.xml are read from; empty: served from cdnRoot as stored.
    std::filesystem::path devdataSource = defaultDevdataSource();
    // A client that stops sending or reading is cut off after these.
    std::chrono::milliseconds readTimeout{5000};
    std::chrono::milliseconds writeTimeout{5000};
    // Every request held by a delay fault keeps one worker busy.
    std::size_t workerThreads = 8;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    // Serves /control/faults, by which anyone who reaches the port scripts faults.
    bool faultControl = false;

    // The reply of "newcheckapp": the announced application version, its download page (no
    // "appurl" key when empty) and whether the update is forced.
    std::string appVersion = "1.0.0";
    std::string appUrl;
    int forceUpdate = 0;

    // The reply of "newenter": by default an admitted player who has a name and a first card, the
    // established player's account (kEstablishedUserId of PlayerState.h) that a returning login enters.
    Json newenterReply = {{"result", 1},           {"ue", 1},    {"step", 0}, {"id", "10001"},
                          {"ak", "devserver-key"}, {"un", "dev"}};
};

class DevServer {
public:
    static constexpr std::string_view kCdnPath = "/cdn/";
    static constexpr std::string_view kPicturePath = "/cdn/img/";
    static constexpr std::string_view kUnionAccountPath = "/pre/AccountServer";
    static constexpr std::string_view kAccountPath = "/zone/AccountServer";
    static constexpr std::string_view kGamePath = "/zone/GameServer";
    static constexpr std::string_view kControlPath = "/control/faults";
    static constexpr std::string_view kChapterPath = "/control/chapter";
    static constexpr std::string_view kChaptersPath = "/control/chapters";
    static constexpr std::string_view kReviewUnionAccountPath = "/review/pre/AccountServer";
    static constexpr std::string_view kMaintainPath = "/zone/maintain";
    static constexpr std::string_view kChannelPath = "/channel/";
    // The header in which a walk's client sends its clock (ms, a whole number) with each request.
    static constexpr std::string_view kClientClockHeader = "X-Client-Clock";
    // The channel action of an order notice, under kChannelPath.
    static constexpr std::string_view kChongzhiNotifyAction = "pay!notify.action";
    static constexpr std::string_view kServerListName = "serverlist.zip";
    // The newest open zone of the dev data's server list ("lastopen" of the union login).
    static constexpr int kLastOpenZone = 7;

    explicit DevServer(DevServerOptions options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds and starts serving on a background thread; returns once the port accepts
    // connections, or false when it cannot be bound. Starting a running server changes nothing.
    bool start();
    // Ends held requests and open connections, then joins the thread. Idempotent.
    void stop();
    bool running() const { return http_ != nullptr; }

    // The bound port; 0 while stopped.
    int port() const { return port_; }
    std::string baseUrl() const;
    std::string cdnUrl(std::string_view name, std::string_view version) const;
    // The image address: a picture's file name follows it directly.
    std::string pictureUrl() const;
    std::string unionAccountUrl() const;
    std::string accountUrl() const;
    std::string gameUrl() const;
    std::string reviewUnionAccountUrl() const;
    std::string maintainUrl() const;
    std::string webAddressUrl(int zoneId) const;
    // The channel account server's base address, ending in "/".
    std::string channelUrl() const;
    // The served server-list archive's address and version (empty while stopped); the union
    // login hands them to the client as "su" and "sv".
    std::string serverListUrl() const;
    const std::string& serverListVersion() const { return serverListVersion_; }
    const std::string& serverListArchive() const { return serverListArchive_; }

    // The "newcheckapp" answer from here on (see DevServerOptions).
    void setVersionReply(std::string appVersion, std::string appUrl, int forceUpdate);
    // The maintenance answer from here on: 1 open, 0 in maintenance from start to end, or any
    // other result (the client's "params error").
    void setMaintenance(int result, double start = 0, double end = 0);

    // The next requests of the op on the route (union, review, account, or channel with the
    // action key as the op) are answered with
    // these replies, one each, in order, before the op's handler answers again.
    void scriptReplies(Route route, const std::string& op, std::vector<Json> replies);
    // Every request seen since construction (or clearRequests), in arrival order.
    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(Route route) const;
    void clearRequests();

    // The op tables; "newcheckapp" and "newenter" are built in and may be replaced.
    OpTable& unionAccount() { return unionAccount_; }
    OpTable& account() { return account_; }
    // Until set, the game server answers 404 with an empty body.
    void setGameHandler(GameHandler handler);
    void setGameHandler(ClockedGameHandler handler);
    // Serves the chapter control routes; set before start().
    void setChapterControl(ChapterControl control);
    // Answers the channel's order notice: true when the tier was credited to
    // the channel user's account. Until set, every notice is refused.
    using ChongzhiNotify = std::function<bool(std::int32_t tier, const std::string& channelUid)>;
    void setChongzhiNotify(ChongzhiNotify notify);
    Pictures& pictures() { return pictures_; }
    // The accounts, players, channel results and push tokens of the login ops.
    LoginOps& loginOps() { return *loginOps_; }

    // The next `times` requests on the route meet the fault instead of (or, for a delay,
    // before) their answer.
    void scriptFault(Route route, const Fault& fault, int times = 1);
    void scriptFault(const ScriptedFault& scripted);
    // Also forgets the bodies scripted on pictures().
    void clearFaults();
    // Requests seen on the route since construction, failed ones included.
    std::size_t requestCount(Route route) const;

    const DevServerOptions& options() const { return options_; }

private:
    using RouteServer = void (DevServer::*)(const httplib::Request&, httplib::Response&);

    void installRoutes(httplib::Server& http);
    void handle(Route route, RouteServer serve, const httplib::Request& request, httplib::Response& response);
    void serveCdn(const httplib::Request& request, httplib::Response& response);
    void serveUnionAccount(const httplib::Request& request, httplib::Response& response);
    void serveAccount(const httplib::Request& request, httplib::Response& response);
    void serveGame(const httplib::Request& request, httplib::Response& response);
    void serveControl(const httplib::Request& request, httplib::Response& response);
    void serveChapter(const httplib::Request& request, httplib::Response& response);
    void serveReviewUnionAccount(const httplib::Request& request, httplib::Response& response);
    void serveMaintenance(const httplib::Request& request, httplib::Response& response);
    void serveWebAddress(const httplib::Request& request, httplib::Response& response);
    void serveChannel(const httplib::Request& request, httplib::Response& response);
    void serveOpsOf(Route route, const OpTable& ops, const httplib::Request& request,
                    httplib::Response& response);
    void buildServerList();
    // Puts the answer of a fault that changes the usual answer in place of it.
    void answerWith(const Fault& fault, Route route, httplib::Response& response);

    DevServerOptions options_;
    std::filesystem::path cdnRoot_;
    OpTable unionAccount_;
    OpTable account_;
    mutable std::mutex gameMutex_;
    ClockedGameHandler gameHandler_;
    std::optional<ChapterControl> chapters_;
    ChongzhiNotify chongzhiNotify_;
    Pictures pictures_;
    std::unique_ptr<LoginOps> loginOps_;
    FaultScript faults_;
    mutable std::mutex stateMutex_;  // the scripted answers and the request record
    std::map<std::pair<Route, std::string>, std::deque<Json>> scriptedReplies_;
    std::vector<RecordedRequest> record_;
    Json maintenance_ = {{"result", 1}};
    std::string serverListArchive_;
    std::string serverListVersion_;

    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;
};

}  // namespace devserver
