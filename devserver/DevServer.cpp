/*
 * Runs a local HTTP server on a background thread and sends most requests through one gate, which
 * records the request, applies a scripted fault if one is due and then calls the route's own
 * method. Routes with ops look for a scripted reply before they ask their handler table. Worker
 * threads and the owner share state under two locks: one for the request record, scripted replies,
 * maintenance and version answers, the other for the replaceable game and notify callbacks.
 * Starting binds the port before the server list is built, because the list contains the port;
 * stopping wakes waiting workers before it joins the thread.
 */
#include "devserver/DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "devserver/Connections.h"
#include "devserver/FaultAnswers.h"
#include "devserver/StaticFiles.h"

namespace devserver {

namespace {

constexpr char kJsonType[] = "application/json; charset=utf-8";

// The HTTP library writes to sockets without MSG_NOSIGNAL, so a client that hangs up before
// its answer is written would kill the whole process with SIGPIPE.
void ignoreBrokenPipes() {
    struct sigaction current {};
    // Only the default action is replaced, so a SIGPIPE handler the host program installed stays
    // in force.
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        std::signal(SIGPIPE, SIG_IGN);
    }
}

// Parameter values come from the network and need not be UTF-8; a reply that echoes one must
// still be written rather than throw.
std::string dump(const Json& reply) {
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Params paramsOf(const httplib::Request& request) {
    Params params;
    for (const auto& [name, value] : request.params) params.emplace(name, value);
    return params;
}

void answerJson(httplib::Response& response, int status, const Json& reply) {
    response.status = status;
    response.set_content(dump(reply), kJsonType);
}

std::string opOf(const httplib::Request& request) {
    return request.has_param("op") ? request.get_param_value("op") : std::string();
}

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives no value, which callers can tell apart from an empty
    // file's empty text.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 64-bit FNV-1a as 16 hex digits.
std::string hashText(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : bytes) {
        // Without the cast a byte above 0x7f could be negative, and its sign extension would flip
        // the upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the terminator; the zero padding keeps the length fixed for small hashes.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Slashes are kept for a path and encoded for a query value: "a b/c" becomes "a%20b/c" with
// keepSlashes and "a%20b%2Fc" without it.
std::string percentEncode(std::string_view text, bool keepSlashes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c) || (keepSlashes && c == '/')) {
            encoded += c;
        } else {
            // Unsigned, so that both table indexes stay within 0 to 15: byte 0xE4 gives 14 and 4,
            // written "%E4".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

std::filesystem::path canonicalRoot(const std::filesystem::path& root) {
    // An empty root means that no folder is served, and it has to stay empty because serveCdn
    // tests for that.
    if (root.empty()) return {};
    std::error_code error;
    std::filesystem::path canonical =
        std::filesystem::weakly_canonical(std::filesystem::absolute(root), error);
    if (error) return {};
    // A path with a trailing separator has an empty last part; "/srv/cdn/" is reduced to
    // "/srv/cdn" so that the root has one form.
    if (canonical.filename().empty()) canonical = canonical.parent_path();
    return canonical;
}

}  // namespace

std::filesystem::path defaultCdnRoot() {
    return DEVSERVER_DEFAULT_CDN_ROOT;
}

std::filesystem::path defaultDevdataSource() {
    return DEVSERVER_DEVDATA_SOURCE;
}

DevServer::DevServer(DevServerOptions options) : options_(std::move(options)) {
    // The answer is built anew for each request and under the lock, because setVersionReply can
    // change these options while workers are serving. The appurl key is left out altogether when
    // there is no URL.
    unionAccount_.set("newcheckapp", [this](const Params&) {
        const std::lock_guard lock(stateMutex_);
        Json reply = {{"appversion", options_.appVersion}};
        if (!options_.appUrl.empty()) reply["appurl"] = options_.appUrl;
        reply["forceUpdate"] = options_.forceUpdate;
        return reply;
    });
    account_.set("newenter", replyWith(options_.newenterReply));
    loginOps_ = std::make_unique<LoginOps>(*this);
    loginOps_->install();
    // Until setGameHandler is called, a game request is answered with 404 and an empty body.
    gameHandler_ = [](const std::string&, std::optional<std::uint64_t>) { return BinaryReply{404, {}}; };
}

DevServer::~DevServer() {
    // Destroying a std::thread that is still joinable ends the program, and the workers use this
    // object's members, so the server has to be down before they go.
    stop();
}

bool DevServer::start() {
    if (running()) return true;
    ignoreBrokenPipes();
    cdnRoot_ = canonicalRoot(options_.cdnRoot);
    // Pairs with the release in stop(), so that a stopped server can be started again.
    faults_.rearm();

    auto http = std::make_unique<httplib::Server>();
    const std::size_t threads = options_.workerThreads;
    // The library calls this factory later, when it begins to listen, and takes ownership of the
    // pool; the count is therefore captured by value.
    http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http->set_read_timeout(options_.readTimeout);
    http->set_write_timeout(options_.writeTimeout);
    http->set_payload_max_length(options_.maxBodyBytes);
    // The library's default also sets SO_REUSEPORT, which would let a second server bind a port
    // in use and take part of its requests; a clash must fail instead.
    http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    installRoutes(*http);

    int port = options_.port;
    // Port 0 lets the system choose a free port, which the call returns. A failed bind on either
    // path ends as a port that is not positive, and start() gives up before http_ or the thread
    // exists, so there is no server to take down.
    if (port == 0) {
        port = http->bind_to_any_port(options_.host);
    } else if (!http->bind_to_port(options_.host, port)) {
        port = -1;
    }
    if (port <= 0) return false;

    port_ = port;
    // Needs port_, which is part of the URLs written into the list, and must be done before the
    // thread starts, because workers read the finished archive without a lock.
    buildServerList();
    http_ = std::move(http);
    // Reset before the thread starts: a later reset could erase the mark of a listen that failed
    // at once, and the wait below would then not end.
    listenEnded_ = false;
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        // Set when listening returns, for whatever reason, so that the starting thread does not
        // wait for a loop that has already ended.
        listenEnded_ = true;
    });
    // The bound socket already queues connections; waiting for the accept loop makes a later
    // stop() reach it (the library ignores a stop that comes before its loop runs).
    while (!http_->is_running() && !listenEnded_) std::this_thread::yield();
    if (!http_->is_running()) {
        stop();
        return false;
    }
    return true;
}

void DevServer::stop() {
    if (!http_) return;
    // Delayed and trickled answers sleep inside faults_.wait; releasing them first lets their
    // workers finish instead of holding up the join.
    faults_.release();
    http_->stop();
    // The listening thread ends after its pool's workers do, and a worker blocked on an open
    // connection would hold it until a timeout. port_ must still be set here, since it is what
    // identifies the connections.
    shutDownConnections(port_);
    if (thread_.joinable()) thread_.join();
    // The thread's function uses http_, so the server object may go only after the join. The
    // archive below waits for the same reason: workers read it without a lock.
    http_.reset();
    port_ = 0;
    serverListArchive_.clear();
    serverListVersion_.clear();
}

std::string DevServer::baseUrl() const {
    const bool ipv6 = options_.host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_);
}

std::string DevServer::cdnUrl(std::string_view name, std::string_view version) const {
    return baseUrl() + std::string(kCdnPath) + percentEncode(name, true) +
           "?v=" + percentEncode(version, false);
}

std::string DevServer::pictureUrl() const {
    return baseUrl() + std::string(kPicturePath);
}

std::string DevServer::unionAccountUrl() const {
    return baseUrl() + std::string(kUnionAccountPath);
}

std::string DevServer::accountUrl() const {
    return baseUrl() + std::string(kAccountPath);
}

std::string DevServer::gameUrl() const {
    return baseUrl() + std::string(kGamePath);
}

std::string DevServer::reviewUnionAccountUrl() const {
    return baseUrl() + std::string(kReviewUnionAccountPath);
}

std::string DevServer::maintainUrl() const {
    return baseUrl() + std::string(kMaintainPath);
}

std::string DevServer::webAddressUrl(int zoneId) const {
    // This path has to keep matching the zone pattern in installRoutes, which reads the id back
    // out of it.
    return baseUrl() + "/zone/" + std::to_string(zoneId) + "/WebAddress";
}

std::string DevServer::channelUrl() const {
    return baseUrl() + std::string(kChannelPath);
}

void DevServer::serveChannel(const httplib::Request& request, httplib::Response& response) {
    // Whatever follows the channel prefix is the action; the route's pattern makes sure that the
    // prefix is there.
    const std::string action = request.path.substr(kChannelPath.size());
    {
        const std::lock_guard lock(stateMutex_);
        // A queued reply goes before the built-in behaviour, even for an action that is otherwise
        // unknown, and is used up by one request. The lock ends with this block, so the handlers
        // below run without it.
        const auto scripted = scriptedReplies_.find({Route::Channel, action});
        if (scripted != scriptedReplies_.end() && !scripted->second.empty()) {
            Json reply = std::move(scripted->second.front());
            scripted->second.pop_front();
            return answerJson(response, 200, reply);
        }
    }
    if (action == kChongzhiNotifyAction) {
        const Params params = paramsOf(request);
        const auto field = [&params](const char* name) {
            const auto it = params.find(name);
            return it != params.end() ? it->second : std::string();
        };
        std::int32_t tier = 0;
        const std::string tierText = field("tier");
        const auto [end, error] = std::from_chars(tierText.data(), tierText.data() + tierText.size(), tier);
        // The tier must be a whole number from start to end: "3" passes, while "3x" and a missing
        // tier are refused.
        const bool whole = error == std::errc() && end == tierText.data() + tierText.size();
        ChongzhiNotify notify;
        {
            const std::lock_guard lock(gameMutex_);
            // Copied under the lock and called outside it, so a slow callback does not block
            // setChongzhiNotify or game requests, and a callback may replace itself.
            notify = chongzhiNotify_;
        }
        // A malformed tier, no callback set and a callback that says no all end in the same 400
        // answer below.
        if (whole && notify && notify(tier, field("uid")))
            return answerJson(response, 200, Json{{"code", 0}});
        return answerJson(response, 400, Json{{"error", "order refused"}});
    }
    const Json reply = loginOps_->channel(action, paramsOf(request));
    // The channel code reports failure through an "error" key in its reply, and that key alone
    // decides the status.
    answerJson(response, reply.contains("error") ? 400 : 200, reply);
}

void DevServer::setChongzhiNotify(ChongzhiNotify notify) {
    const std::lock_guard lock(gameMutex_);
    chongzhiNotify_ = std::move(notify);
}

std::string DevServer::serverListUrl() const {
    // The archive's hash is part of the URL, so a list with different content normally gets a
    // different address.
    return cdnUrl(kServerListName, serverListVersion_);
}

void DevServer::setVersionReply(std::string appVersion, std::string appUrl, int forceUpdate) {
    const std::lock_guard lock(stateMutex_);
    options_.appVersion = std::move(appVersion);
    options_.appUrl = std::move(appUrl);
    options_.forceUpdate = forceUpdate;
}

void DevServer::setMaintenance(int result, double start, double end) {
    const std::lock_guard lock(stateMutex_);
    // Replaces the whole object, so the times of an earlier call do not linger when the new result
    // is not 0.
    maintenance_ = {{"result", result}};
    if (result == 0) {
        // Whole numbers go out without a fraction, as the real server writes times.
        const auto number = [](double v) {
            // For example, 2.0 goes out as 2 and 2.5 stays 2.5.
            return v == static_cast<double>(static_cast<long long>(v)) ? Json(static_cast<long long>(v))
                                                                       : Json(v);
        };
        maintenance_["maintainStart"] = number(start);
        maintenance_["maintainEnd"] = number(end);
    }
}

void DevServer::scriptReplies(Route route, const std::string& op, std::vector<Json> replies) {
    const std::lock_guard lock(stateMutex_);
    // Replies join the end of the queue, so several calls play out in order. The route is part of
    // the key: a reply scripted for one account route is not used by another, even where both
    // share a handler table.
    auto& queue = scriptedReplies_[{route, op}];
    for (Json& reply : replies) queue.push_back(std::move(reply));
}

std::vector<RecordedRequest> DevServer::requests() const {
    const std::lock_guard lock(stateMutex_);
    // Returns a copy made under the lock, so the caller can go through it while workers add more
    // requests.
    return record_;
}

std::vector<RecordedRequest> DevServer::requests(Route route) const {
    std::vector<RecordedRequest> matching;
    // The loop runs over the temporary copy, so moving its entries out leaves the record itself
    // intact.
    for (RecordedRequest& request : requests())
        if (request.route == route) matching.push_back(std::move(request));
    return matching;
}

void DevServer::clearRequests() {
    const std::lock_guard lock(stateMutex_);
    record_.clear();
}

void DevServer::buildServerList() {
    serverListArchive_.clear();
    serverListVersion_.clear();
    // Without a source folder, or with either file unreadable, the archive stays empty and
    // serveCdn looks for the list among the files on disk.
    if (options_.devdataSource.empty()) return;
    const auto list = readText(options_.devdataSource / "serverlist.xml");
    const auto tips = readText(options_.devdataSource / "loadingtip.xml");
    if (!list || !tips) return;
    // Each row names this server's web-address route of its own zone.
    std::string rows;
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t id = line.find(" id=\"");
        const std::size_t url = line.find("serverUrl=\"");
        // The list is edited as text, line by line, so a row is changed only when its tag, id and
        // serverUrl stand on the same line; other lines pass through as they are. The space in
        // front of id keeps an attribute whose name merely ends in "id" from matching.
        if (line.find("<node") != std::string::npos && id != std::string::npos && url != std::string::npos) {
            // The 5 skips the characters of the searched text, and atoi stops at the closing
            // quote, so id="7" gives 7.
            const int zone = std::atoi(line.c_str() + id + 5);
            // The 11 skips serverUrl and its opening quote; the text up to the next quote is
            // replaced, so zone 7 gets an address ending in /zone/7/WebAddress.
            const std::size_t start = url + 11;
            const std::size_t end = line.find('"', start);
            if (end != std::string::npos) line.replace(start, end - start, webAddressUrl(zone));
        }
        rows += line;
        rows += '\n';
    }
    serverListArchive_ = storedArchive({{"serverlist.xml", rows}, {"loadingtip.xml", *tips}});
    // The rows contain the host and port, so the version can change between starts even when the
    // source files do not.
    serverListVersion_ = hashText(serverListArchive_);
}

void DevServer::setGameHandler(GameHandler handler) {
    // Wraps a handler that takes no clock so that the rest of the server deals with one signature;
    // the clock is dropped here.
    setGameHandler([handler = std::move(handler)](const std::string& body, std::optional<std::uint64_t>) {
        return handler(body);
    });
}

void DevServer::setGameHandler(ClockedGameHandler handler) {
    const std::lock_guard lock(gameMutex_);
    gameHandler_ = std::move(handler);
}

void DevServer::setChapterControl(ChapterControl control) {
    // Has to be called before start(): the chapter routes are added there only if a control is
    // set, and workers read it without a lock.
    chapters_ = std::move(control);
}

void DevServer::scriptFault(Route route, const Fault& fault, int times) {
    faults_.push(route, fault, times);
}

void DevServer::scriptFault(const ScriptedFault& scripted) {
    faults_.push(scripted.route, scripted.fault, scripted.times);
}

void DevServer::clearFaults() {
    faults_.clear();
    pictures_.clear();
}

std::size_t DevServer::requestCount(Route route) const {
    return faults_.requestCount(route);
}

void DevServer::installRoutes(httplib::Server& http) {
    // Ties a route to its serving method, so that each request registered through this helper
    // passes handle() first and is recorded and open to faults.
    const auto route = [this](Route which, RouteServer serve) {
        return [this, which, serve](const httplib::Request& request, httplib::Response& response) {
            handle(which, serve, request, response);
        };
    };
    http.Get(std::string(kCdnPath) + ".*", route(Route::Cdn, &DevServer::serveCdn));
    http.Get(std::string(kUnionAccountPath), route(Route::UnionAccount, &DevServer::serveUnionAccount));
    http.Post(std::string(kUnionAccountPath), route(Route::UnionAccount, &DevServer::serveUnionAccount));
    http.Get(std::string(kReviewUnionAccountPath),
             route(Route::ReviewUnionAccount, &DevServer::serveReviewUnionAccount));
    http.Post(std::string(kReviewUnionAccountPath),
              route(Route::ReviewUnionAccount, &DevServer::serveReviewUnionAccount));
    http.Get(std::string(kMaintainPath), route(Route::Maintenance, &DevServer::serveMaintenance));
    // The group of digits reaches serveWebAddress as the first match.
    http.Get(R"(/zone/(\d+)/WebAddress)", route(Route::WebAddress, &DevServer::serveWebAddress));
    http.Get(std::string(kAccountPath), route(Route::Account, &DevServer::serveAccount));
    http.Post(std::string(kAccountPath), route(Route::Account, &DevServer::serveAccount));
    http.Post(std::string(kGamePath), route(Route::Game, &DevServer::serveGame));
    http.Get(std::string(kChannelPath) + ".*", route(Route::Channel, &DevServer::serveChannel));
    // The control route bypasses handle(), so scripting a fault is neither recorded as a request
    // nor hit by a fault itself. The chapter routes below are added the same way.
    if (options_.faultControl) {
        const auto control = [this](const httplib::Request& request, httplib::Response& response) {
            serveControl(request, response);
        };
        http.Post(std::string(kControlPath), control);
        http.Delete(std::string(kControlPath), control);
    }
    if (chapters_) {
        http.Post(std::string(kChapterPath),
                  [this](const httplib::Request& request, httplib::Response& response) {
                      serveChapter(request, response);
                  });
        http.Get(std::string(kChaptersPath), [this](const httplib::Request&, httplib::Response& response) {
            std::string names;
            for (const std::string& name : chapters_->names) names += name + "\n";
            response.set_content(names, "text/plain");
        });
    }
}

void DevServer::serveChapter(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.get_param_value("name");
    if (!chapters_->apply(name)) {
        response.status = 404;
        response.set_content("no chapter named \"" + name + "\"\n", "text/plain");
        return;
    }
    response.set_content(chapters_->state ? "ok\n" + chapters_->state() + "\n" : std::string("ok"),
                         "text/plain");
}

void DevServer::serveControl(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "DELETE") {
        faults_.clear();
        response.set_content("cleared\n", "text/plain");
        return;
    }
    // Lines are collected first and scripted only once all have parsed, so a bad line rejects the
    // whole body without leaving half of it in force.
    std::vector<ScriptedFault> parsed;
    std::string_view body = request.body;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        // Without another newline the line was the rest of the body, and emptying the body ends
        // the loop. A body of "a\r\n\nb" yields the lines "a" and "b".
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty()) continue;
        std::string error;
        auto fault = parseFault(line, &error);
        if (!fault) {
            response.status = 400;
            response.set_content(std::string(line) + ": " + error + "\n", "text/plain");
            return;
        }
        parsed.push_back(std::move(*fault));
    }
    for (const ScriptedFault& fault : parsed) scriptFault(fault);
    response.set_content("scripted " + std::to_string(parsed.size()) + "\n", "text/plain");
}

void DevServer::handle(Route route, RouteServer serve, const httplib::Request& request,
                       httplib::Response& response) {
    // The op is the action in the path for the channel, the op parameter for routes that have ops,
    // and empty for the others.
    const std::string op = route == Route::Channel ? request.path.substr(kChannelPath.size())
                           : hasOps(route)         ? opOf(request)
                                                   : std::string();
    {
        // Recorded before any fault is applied, so requests that are dropped, delayed or refused
        // show up in the record too.
        const std::lock_guard lock(stateMutex_);
        RecordedRequest recorded{route, request.path, request.method, op, {}, {}};
        for (const auto& [name, value] : request.params) recorded.params.emplace(name, value);
        recorded.range = request.get_header_value("Range");
        record_.push_back(std::move(recorded));
    }
    // Faults are matched by file name on the CDN route and by op elsewhere.
    const std::string_view fileName =
        route == Route::Cdn ? std::string_view(request.path).substr(kCdnPath.size()) : std::string_view(op);
    const auto fault = faults_.next(route, fileName);
    if (fault) {
        switch (fault->kind) {
            case Fault::Kind::Status:
                response.status = fault->status;
                return;
            case Fault::Kind::Drop:
                // The library's own answer then goes nowhere; the client sees the connection end.
                shutDownConnection(request.local_port, request.remote_addr, request.remote_port);
                return;
            case Fault::Kind::Delay:
                // A delay that runs its full time falls through to the normal answer; the wait
                // reports false when it was cut short.
                if (!faults_.wait(fault->delay)) {
                    response.status = 503;  // the server is stopping
                    return;
                }
                break;
            case Fault::Kind::Redirect:
                response.status = fault->status;
                response.set_header("Location", fault->location);
                return;
            case Fault::Kind::RowBomb:
                response.set_content(rowBombArchive(fault->rows), "application/zip");
                return;
            case Fault::Kind::Body:
                response.status = fault->status;
                response.set_content(fault->body, "application/octet-stream");
                return;
            // These two change a finished answer, so the route serves first and answerWith reworks
            // the result afterwards.
            case Fault::Kind::Trickle:
            case Fault::Kind::Big:
                break;
        }
    }
    (this->*serve)(request, response);
    // A delay fault gets here as well, but answerWith leaves the response alone for it.
    if (fault) answerWith(*fault, route, response);
}

void DevServer::answerWith(const Fault& fault, Route route, httplib::Response& response) {
    if (fault.kind == Fault::Kind::Big) {
        // A successful game answer is grown from its own body; anything else is replaced by filler
        // of the requested size, so 3 bytes give "xxx".
        if (route == Route::Game && response.status == 200)
            response.body = grownGameReply(response.body, fault.bytes);
        else
            response.body.assign(fault.bytes, 'x');
    }
    if (fault.kind != Fault::Kind::Trickle) return;
    // One byte per interval; stopping the server cuts the answer off.
    auto body = std::make_shared<std::string>(std::move(response.body));
    const std::string type = response.get_header_value("Content-Type");
    response.body.clear();
    // The provider call below states type and length anew, so the old headers are removed first.
    response.headers.erase("Content-Type");
    response.headers.erase("Content-Length");
    const std::chrono::milliseconds interval = fault.delay;
    response.set_content_provider(
        body->size(), type.empty() ? "application/octet-stream" : type,
        [this, body, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // The first byte goes out at once and each later one waits an interval: 4 bytes at 100
            // ms take about 300 ms. Returning false makes the library break off the answer.
            if (offset > 0 && !faults_.wait(interval)) return false;
            return sink.write(body->data() + offset, 1);
        });
}

void DevServer::serveCdn(const httplib::Request& request, httplib::Response& response) {
    const std::string_view name = std::string_view(request.path).substr(kCdnPath.size());
    const auto file = resolveUnder(cdnRoot_, name);
    if (!file) {
        // With no root, a name that does not resolve is simply absent; with one, the name itself
        // is at fault.
        response.status = cdnRoot_.empty() ? 404 : 400;
        return;
    }
    // The list built at start goes before a file of the same name on disk, and its version is
    // served from the same build, so the two agree.
    if (!serverListArchive_.empty()) {
        if (name == kServerListName) return response.set_content(serverListArchive_, "application/zip");
        if (name == std::string(kServerListName) + ".version")
            return response.set_content(serverListVersion_, "text/plain");
    }
    // The picture folder relative to the CDN prefix; this relies on kPicturePath lying under
    // kCdnPath.
    const std::string_view folder = kPicturePath.substr(kCdnPath.size());
    const bool picture = name.starts_with(folder);
    if (picture) {
        // A scripted picture is used even where a real file exists, whereas the drawn one further
        // down only fills in for a file that cannot be read.
        if (auto scripted = pictures_.takeScripted())
            return response.set_content(std::move(*scripted), "image/png");
    }
    const auto bytes = readRegularFile(*file);
    if (!bytes && picture && Pictures::isPictureName(name.substr(folder.size()))) {
        return response.set_content(Pictures::draw(name.substr(folder.size())), "image/png");
    }
    if (!bytes) {
        response.status = 404;
        return;
    }
    response.set_content(*bytes, contentTypeOf(*file));
}

void DevServer::serveOpsOf(Route route, const OpTable& ops, const httplib::Request& request,
                           httplib::Response& response) {
    const Params params = paramsOf(request);
    const auto op = params.find("op");
    if (op == params.end()) return answerJson(response, 400, {{"error", "missing op"}});
    {
        // The lock covers just the queue. It must be released before the handler runs, because the
        // newcheckapp handler takes the same lock itself.
        const std::lock_guard lock(stateMutex_);
        const auto scripted = scriptedReplies_.find({route, op->second});
        if (scripted != scriptedReplies_.end() && !scripted->second.empty()) {
            Json reply = std::move(scripted->second.front());
            scripted->second.pop_front();
            return answerJson(response, 200, reply);
        }
    }
    // Looked up after the scripted replies, so a reply can be scripted for an op the table lacks.
    const auto handler = ops.find(op->second);
    if (!handler) return answerJson(response, 400, {{"error", "unknown op"}, {"op", op->second}});
    try {
        answerJson(response, 200, (*handler)(params));
    } catch (const std::exception& e) {
        // A handler's exception becomes an answer that carries its message and the op, instead of
        // leaving through the library.
        answerJson(response, 500, {{"error", e.what()}, {"op", op->second}});
    }
}

void DevServer::serveUnionAccount(const httplib::Request& request, httplib::Response& response) {
    serveOpsOf(Route::UnionAccount, unionAccount_, request, response);
}

void DevServer::serveReviewUnionAccount(const httplib::Request& request, httplib::Response& response) {
    // Shares the handlers of the other union account route but keeps its own route value, so
    // records, faults and scripted replies stay separate.
    serveOpsOf(Route::ReviewUnionAccount, unionAccount_, request, response);
}

void DevServer::serveAccount(const httplib::Request& request, httplib::Response& response) {
    serveOpsOf(Route::Account, account_, request, response);
}

void DevServer::serveMaintenance(const httplib::Request&, httplib::Response& response) {
    Json reply;
    {
        const std::lock_guard lock(stateMutex_);
        // Copied so that the lock is not held while the answer is written out.
        reply = maintenance_;
    }
    answerJson(response, 200, reply);
}

void DevServer::serveWebAddress(const httplib::Request& request, httplib::Response& response) {
    const std::string zone = request.matches.size() > 1 ? request.matches[1].str() : std::string();
    answerJson(response, 200,
               {{"accountServerUrl", accountUrl()},
                {"serverUrl", gameUrl()},
                {"annoucementUrl", baseUrl() + "/cdn/notice/VAR.html"},
                {"annoucementVersion", "1"},
                {"gonglveUrl", baseUrl() + "/cdn/guide/" + zone + ".html"},
                {"gonglveVersion", "1"}});
}

void DevServer::serveGame(const httplib::Request& request, httplib::Response& response) {
    ClockedGameHandler handler;
    {
        const std::lock_guard lock(gameMutex_);
        // The copy lets requests run side by side without the lock; one already under way keeps
        // its handler when setGameHandler replaces it.
        handler = gameHandler_;
    }
    // A clock that is not a whole number of milliseconds is no clock.
    std::optional<std::uint64_t> clientClock;
    const std::string clock = request.get_header_value(std::string(kClientClockHeader));
    std::uint64_t ms = 0;
    // "1500" is taken, while "1500.5", "-1" and an absent header leave the clock unset; the
    // request is still handled.
    if (const auto [end, error] = std::from_chars(clock.data(), clock.data() + clock.size(), ms);
        !clock.empty() && error == std::errc{} && end == clock.data() + clock.size())
        clientClock = ms;
    try {
        const BinaryReply reply = handler(request.body, clientClock);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    } catch (const std::exception&) {
        // A handler that throws gives a bare 500, without the message that the op routes send.
        response.status = 500;
    }
}

}  // namespace devserver
