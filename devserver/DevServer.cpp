#include "devserver/DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <exception>
#include <memory>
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

void serveOps(const OpTable& ops, const httplib::Request& request, httplib::Response& response) {
    const Params params = paramsOf(request);
    const auto op = params.find("op");
    if (op == params.end()) return answerJson(response, 400, {{"error", "missing op"}});
    const auto handler = ops.find(op->second);
    if (!handler) return answerJson(response, 400, {{"error", "unknown op"}, {"op", op->second}});
    try {
        answerJson(response, 200, (*handler)(params));
    } catch (const std::exception& e) {
        answerJson(response, 500, {{"error", e.what()}, {"op", op->second}});
    }
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percentEncode(std::string_view text, bool keepSlashes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c) || (keepSlashes && c == '/')) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

std::filesystem::path canonicalRoot(const std::filesystem::path& root) {
    if (root.empty()) return {};
    std::error_code error;
    std::filesystem::path canonical =
        std::filesystem::weakly_canonical(std::filesystem::absolute(root), error);
    if (error) return {};
    if (canonical.filename().empty()) canonical = canonical.parent_path();
    return canonical;
}

}  // namespace

std::filesystem::path defaultCdnRoot() {
    return DEVSERVER_DEFAULT_CDN_ROOT;
}

DevServer::DevServer(DevServerOptions options) : options_(std::move(options)) {
    unionAccount_.set("newcheckapp", [this](const Params&) {
        Json reply = {{"appversion", options_.appVersion}};
        if (!options_.appUrl.empty()) reply["appurl"] = options_.appUrl;
        reply["forceUpdate"] = options_.forceUpdate;
        return reply;
    });
    account_.set("newenter", replyWith(options_.newenterReply));
    gameHandler_ = [](const std::string&) { return BinaryReply{404, {}}; };
}

DevServer::~DevServer() {
    stop();
}

bool DevServer::start() {
    if (running()) return true;
    ignoreBrokenPipes();
    cdnRoot_ = canonicalRoot(options_.cdnRoot);
    faults_.rearm();

    auto http = std::make_unique<httplib::Server>();
    const std::size_t threads = options_.workerThreads;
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
    if (port == 0) {
        port = http->bind_to_any_port(options_.host);
    } else if (!http->bind_to_port(options_.host, port)) {
        port = -1;
    }
    if (port <= 0) return false;

    port_ = port;
    http_ = std::move(http);
    listenEnded_ = false;
    thread_ = std::thread([this] {
        http_->listen_after_bind();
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
    faults_.release();
    http_->stop();
    shutDownConnections(port_);
    if (thread_.joinable()) thread_.join();
    http_.reset();
    port_ = 0;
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

void DevServer::setGameHandler(GameHandler handler) {
    const std::lock_guard lock(gameMutex_);
    gameHandler_ = std::move(handler);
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
    const auto route = [this](Route which, RouteServer serve) {
        return [this, which, serve](const httplib::Request& request, httplib::Response& response) {
            handle(which, serve, request, response);
        };
    };
    http.Get(std::string(kCdnPath) + ".*", route(Route::Cdn, &DevServer::serveCdn));
    http.Get(std::string(kUnionAccountPath), route(Route::UnionAccount, &DevServer::serveUnionAccount));
    http.Post(std::string(kUnionAccountPath), route(Route::UnionAccount, &DevServer::serveUnionAccount));
    http.Get(std::string(kAccountPath), route(Route::Account, &DevServer::serveAccount));
    http.Post(std::string(kAccountPath), route(Route::Account, &DevServer::serveAccount));
    http.Post(std::string(kGamePath), route(Route::Game, &DevServer::serveGame));
    if (options_.faultControl) {
        const auto control = [this](const httplib::Request& request, httplib::Response& response) {
            serveControl(request, response);
        };
        http.Post(std::string(kControlPath), control);
        http.Delete(std::string(kControlPath), control);
    }
}

void DevServer::serveControl(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "DELETE") {
        faults_.clear();
        response.set_content("cleared\n", "text/plain");
        return;
    }
    std::vector<ScriptedFault> parsed;
    std::string_view body = request.body;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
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
    const std::string_view fileName =
        route == Route::Cdn ? std::string_view(request.path).substr(kCdnPath.size()) : std::string_view();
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
            case Fault::Kind::Trickle:
            case Fault::Kind::Big:
                break;
        }
    }
    (this->*serve)(request, response);
    if (fault) answerWith(*fault, route, response);
}

void DevServer::answerWith(const Fault& fault, Route route, httplib::Response& response) {
    if (fault.kind == Fault::Kind::Big) {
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
    response.headers.erase("Content-Type");
    response.headers.erase("Content-Length");
    const std::chrono::milliseconds interval = fault.delay;
    response.set_content_provider(
        body->size(), type.empty() ? "application/octet-stream" : type,
        [this, body, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0 && !faults_.wait(interval)) return false;
            return sink.write(body->data() + offset, 1);
        });
}

void DevServer::serveCdn(const httplib::Request& request, httplib::Response& response) {
    const std::string_view name = std::string_view(request.path).substr(kCdnPath.size());
    const auto file = resolveUnder(cdnRoot_, name);
    if (!file) {
        response.status = cdnRoot_.empty() ? 404 : 400;
        return;
    }
    const std::string_view folder = kPicturePath.substr(kCdnPath.size());
    const bool picture = name.starts_with(folder);
    if (picture) {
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

void DevServer::serveUnionAccount(const httplib::Request& request, httplib::Response& response) {
    serveOps(unionAccount_, request, response);
}

void DevServer::serveAccount(const httplib::Request& request, httplib::Response& response) {
    serveOps(account_, request, response);
}

void DevServer::serveGame(const httplib::Request& request, httplib::Response& response) {
    GameHandler handler;
    {
        const std::lock_guard lock(gameMutex_);
        handler = gameHandler_;
    }
    try {
        const BinaryReply reply = handler(request.body);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    } catch (const std::exception&) {
        response.status = 500;
    }
}

}  // namespace devserver
