/*
 * Sends single HTTP requests carrying form fields, text or bytes, and hands the handler either the
 * reply text or a failure text. The request methods meet in send(), which files a Pending under a
 * fresh id, wires its loader and calls start(). Status errors, I/O errors, completion and watchdog
 * expiry all go through end(), where only the first one counts. Ended requests wait in retired_
 * for the next watchdog tick, since their loader may still be dispatching. Masked requests use the
 * busy count of Communication.
 */
#include "net/HttpRequest.h"

#include <cctype>
#include <stdexcept>

#include "global/ApplicationInfoDesc.h"
#include "global/ChannelPlatform.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/Communication.h"
#include "runtime/JsonValue.h"
#include "runtime/Runtime.h"
#include "runtime/Timer.h"
#include "runtime/UrlLoader.h"

namespace net {

// Everything one request needs until it has ended. It owns its loader, so destroying it destroys
// the loader too, which must not happen while that loader is calling a listener.
struct HttpRequest::Pending {
    std::uint64_t id = 0;
    bool post = false;
    rt::UrlRequest request;
    unsigned timeout = kDefaultTimeout;
    bool reload = false;
    bool masked = false;
    Author author = Author::Keep;
    Handler handler;
    bool handled = false;
    // Runtime timer value of the latest try; a reload sets it anew and so gets the full timeout
    // again.
    std::int64_t sendTime = 0;
    // 0 for the first try, 1 after the single reload, -1 when the address could not be sent to and
    // only the failure is still to be reported.
    int attempt = 0;
    rt::UrlLoader loader;
};

namespace {

std::unique_ptr<HttpRequest>& slot() {
    static std::unique_ptr<HttpRequest> instance;
    return instance;
}

// True while getInstance() runs the constructor; constructing the class at any other time throws.
bool creating = false;

lightmvc::ILogger& logger() {
    return lightmvc::Context::getInsance().logger();
}

rt::UrlLoaderDataFormat loaderFormat(HttpRequest::DataFormat format) {
    switch (format) {
        case HttpRequest::DataFormat::Binary:
            return rt::UrlLoaderDataFormat::BINARY;
        case HttpRequest::DataFormat::Variables:
            return rt::UrlLoaderDataFormat::VARIABLES;
        case HttpRequest::DataFormat::Text:
            break;
    }
    return rt::UrlLoaderDataFormat::TEXT;
}

// A reply's "ak" when it is a key: not null, "", 0 or false.
std::optional<std::string> replyAuthor(const std::string& body) {
    // A text that is not a JSON object yields no key, so it leaves the stored one as it is.
    const rt::JsonParseResult parsed = rt::parseJson(body);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    const auto it = parsed.value->find("ak");
    if (it == parsed.value->end() || it->is_null()) return std::nullopt;
    if (it->is_boolean()) return *it ? std::optional<std::string>("true") : std::nullopt;
    if (it->is_string()) {
        auto text = it->get<std::string>();
        return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    }
    // 0 and 0.0 are no key, while 12 becomes "12". An object or array is kept as its JSON text.
    if (it->is_number() && it->get<double>() == 0) return std::nullopt;
    return rt::dumpJson(*it);
}

// The listed names must match whole, in any letter case; "token" and "password" also match as a
// part. "deviceToken" is therefore secret, while "machine" is not, although it starts with "mac".
bool isSecretName(std::string name) {
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which bytes above 127 are where char is signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* secret :
         {"athor", "author", "authkey", "ak", "token", "password", "pwd", "pass", "passwd", "newpassword",
          "oldpassword", "udid", "mac", "sessionid", "authcode"})
        if (name == secret) return true;
    return name.find("token") != std::string::npos || name.find("password") != std::string::npos;
}

}  // namespace

std::string HttpRequest::statusText(int status) {
    // The status stands without quotes, as a number: 404 gives {"code":"102","desc":404}, the
    // shape Communication uses for the same failure.
    return R"({"code":"102","desc":)" + std::to_string(status) + "}";
}

HttpRequest& HttpRequest::getInstance() {
    if (!slot()) {
        creating = true;
        slot().reset(new HttpRequest());
        creating = false;
    }
    return *slot();
}

void HttpRequest::reset() {
    slot().reset();
}

// Unlike getInstance() this creates nothing: the result is null before the first use and after
// reset().
HttpRequest* HttpRequest::current() {
    return slot().get();
}

std::vector<std::string> HttpRequest::pendingAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& [id, request] : pending_) {
        if (request->handled) continue;
        const std::string& url = request->request.url;
        // Without a "?" find() returns npos and the whole address is listed; with one, the query
        // is left out.
        addresses.push_back(url.substr(0, url.find('?')));
    }
    return addresses;
}

HttpRequest::HttpRequest() : watchdog_(std::make_unique<rt::Timer>(kWatchdogPeriod)) {
    if (!creating) throw std::logic_error("实例化单例类出错-HTTPRequest");
    watchdog_->addEventListener(rt::Timer::TIMER, this, &HttpRequest::onTick);
    watchdog_->start();
}

// Open requests end without their handler being called, but masked ones still give back their
// share of the busy count, or the wait display would stay up.
HttpRequest::~HttpRequest() {
    for (auto& [id, request] : pending_) {
        request->loader.close();
        if (request->masked) Communication::subWebTick();
    }
    watchdog_->removeEventListener(rt::Timer::TIMER, this, &HttpRequest::onTick);
}

void HttpRequest::getRequest(const std::string& url, Value value, Handler handlerFun, unsigned timeout,
                             bool reload, DataFormat dataFormat, bool _needMasking, Author author) {
    send(false, url, std::move(value), std::move(handlerFun), timeout, reload, dataFormat, _needMasking,
         author);
}

void HttpRequest::postRequest(const std::string& url, Value value, Handler handlerFun, unsigned timeout,
                              bool reload, DataFormat dataFormat, bool _needMasking, Author author) {
    send(false, url, std::move(value), std::move(handlerFun), timeout, reload, dataFormat, _needMasking,
         author);
}

void HttpRequest::realyPostRequest(const std::string& url, Value value, Handler handlerFun, unsigned timeout,
                                   bool reload, DataFormat dataFormat, bool _needMasking, Author author) {
    send(true, url, std::move(value), std::move(handlerFun), timeout, reload, dataFormat, _needMasking,
         author);
}

// Adds the client's own fields to the caller's. A caller's field of the same name is overwritten
// in its place, so the client's value wins.
rt::UrlVariables HttpRequest::withCommonFields(const Fields& fields) {
    using global::KWBaseData;
    Fields all = fields;
    const auto set = [&all](const std::string& name, std::optional<std::string> value) {
        for (auto& [n, v] : all)
            if (n == name) {
                v = std::move(value);
                return;
            }
        all.emplace_back(name, std::move(value));
    };
    set("athor", KWBaseData::author);
    set("aid", KWBaseData::accountId);
    set("sid", KWBaseData::serverId);
    set("userid", KWBaseData::userId);
    set("appvid", std::to_string(global::ApplicationInfoDesc::NativeInfo().versionId));
    set("loginPlat", global::ChannelPlatform::loginPlat());
    set("os", std::to_string(global::ChannelPlatform::os()));
    rt::UrlVariables variables;
    // Fields without a value are not sent. As set() has already replaced the caller's entry, a
    // caller's "athor" is dropped as well while KWBaseData::author is unset.
    for (auto& [name, value] : all)
        if (value) variables.set(name, std::move(*value));
    return variables;
}

bool HttpRequest::isSecretName(std::string_view name) {
    return net::isSecretName(std::string(name));
}

std::string HttpRequest::maskedForLog(const rt::UrlVariables& variables) {
    rt::UrlVariables masked;
    for (const auto& [name, value] : variables.pairs()) masked.set(name, isSecretName(name) ? "***" : value);
    return masked.toString();
}

std::string HttpRequest::maskedUrlForLog(const std::string& url) {
    const std::size_t query = url.find('?');
    if (query == std::string::npos) return url;
    // The part up to and including "?" stays as it is; the query is decoded, masked by name and
    // written again.
    return url.substr(0, query + 1) + maskedForLog(rt::UrlVariables::decode(url.substr(query + 1)));
}

void HttpRequest::installUrlConfigHook() {
    // The instance is looked up at each send and not captured, so the hook keeps working after
    // reset() has destroyed an earlier one.
    global::UrlConfig::setSendHook([](const std::string& url, global::UrlConfig::RequestParams params,
                                      global::UrlConfig::ReplyHandler handler, unsigned timeoutMs,
                                      bool masked) {
        getInstance().getRequest(url, Fields(std::move(params)), std::move(handler), timeoutMs, false,
                                 DataFormat::Text, masked);
    });
}

void HttpRequest::send(bool post, const std::string& url, Value value, Handler handler, unsigned timeout,
                       bool reload, DataFormat format, bool masked, Author author) {
    auto request = std::make_shared<Pending>();
    request->id = ++nextId_;
    request->post = post;
    request->timeout = timeout;
    request->reload = reload;
    request->masked = masked;
    request->author = author;
    request->handler = std::move(handler);
    request->request.url = url;
    request->request.method = post ? rt::UrlRequestMethod::POST : rt::UrlRequestMethod::GET;
    std::string logged;
    // Both no value and a field list get the common fields. Text, ready variables and bytes are
    // sent just as the caller made them.
    if (std::holds_alternative<std::monostate>(value) || std::holds_alternative<Fields>(value)) {
        const Fields none;
        rt::UrlVariables variables =
            withCommonFields(std::holds_alternative<Fields>(value) ? std::get<Fields>(value) : none);
        logged = maskedForLog(variables);
        request->request.data = std::move(variables);
    } else if (auto* text = std::get_if<std::string>(&value)) {
        // Raw text and bytes have no field names to mask by, so only their length is logged.
        logged = "(text of " + std::to_string(text->size()) + " bytes)";
        request->request.data = std::move(*text);
    } else if (auto* variables = std::get_if<rt::UrlVariables>(&value)) {
        logged = maskedForLog(*variables);
        request->request.data = std::move(*variables);
    } else {
        // The last alternative is taken without a test: a new type added to Value needs its own
        // branch above, or std::get throws here.
        auto& bytes = std::get<std::vector<std::uint8_t>>(value);
        logged = "(" + std::to_string(bytes.size()) + " bytes)";
        request->request.data = std::move(bytes);
    }
    request->loader.setDataFormat(loaderFormat(format));
    logger().debug("HttpRequest {0} {1} {2}", {post ? "POST" : "GET", maskedUrlForLog(url), logged});

    // Taken back exactly once, by end() or, if the request is still open then, by the destructor.
    if (masked) Communication::addWebTick();
    const std::uint64_t id = request->id;
    // Must come before start(), because the listeners and the watchdog find the request by its id
    // in pending_.
    pending_.emplace(id, request);
    Pending& pending = *request;
    // The listeners hold the id, not the shared pointer: the request owns the loader, so holding
    // it here could keep both alive for good. An event after the end finds no entry.
    pending.loader.addEventListener(rt::Event::HTTP_STATUS, [this, id](rt::Event& event) {
        const int status = static_cast<rt::HTTPStatusEvent&>(event).status();
        // Ends the request on the status alone; a completion or I/O error that follows for the
        // same id is ignored.
        if (status != 0 && status != 200) end(id, statusText(status));
    });
    pending.loader.addEventListener(rt::Event::IO_ERROR, [this, id](rt::Event&) { end(id, IO_ERROR_TEXT); });
    pending.loader.addEventListener(rt::Event::COMPLETE, [this, id](rt::Event&) {
        const auto it = pending_.find(id);
        if (it == pending_.end()) return;
        end(id, it->second->loader.text());
    });
    start(pending);
}

void HttpRequest::start(Pending& request) {
    request.sendTime = rt::getTimer();
    try {
        request.loader.load(request.request);
    } catch (const std::invalid_argument&) {
        // An address that cannot be sent to fails like a broken connection,
        // in a later frame, through the watchdog.
        request.sendTime = rt::getTimer() - static_cast<std::int64_t>(request.timeout) - 1;
        // The send time above lies timeout + 1 ms in the past, so the next tick sees the request
        // as expired: at clock 50000 with timeout 10000 it is 39999, and 10001 > 10000. Attempt -1
        // makes onTick() report an I/O error instead of a time-out. The handler thus never runs
        // inside the caller's own send.
        request.reload = false;
        request.attempt = -1;
    }
}

void HttpRequest::onTick(rt::Event&) {
    // Loaders of requests ended before this tick are no longer dispatching.
    const std::vector<std::shared_ptr<Pending>> done = std::move(retired_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The old requests
    // are freed when this method returns; those ended during this tick gather in retired_ for the
    // next one.
    retired_.clear();
    // Ids are collected first, because end() erases from pending_ and a handler may send or end
    // other requests. Each id is looked up again below for the same reason.
    std::vector<std::uint64_t> expired;
    const std::int64_t now = rt::getTimer();
    for (auto& [id, request] : pending_) {
        if (request->handled) continue;
        if (now - request->sendTime > static_cast<std::int64_t>(request->timeout)) expired.push_back(id);
    }
    for (const std::uint64_t id : expired) {
        const auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        Pending& request = *it->second;
        if (request.attempt == -1) {
            end(id, IO_ERROR_TEXT);
        } else if (request.reload && request.attempt == 0) {
            // The reload uses the same loader, id and share of the busy count. With a timeout of
            // 10000 ms the handler may thus hear of the time-out only after a little more than 20
            // s.
            request.attempt = 1;
            start(request);
        } else {
            end(id, TIME_OUT_TEXT);
        }
    }
}

void HttpRequest::end(std::uint64_t id, const std::string& text) {
    const auto it = pending_.find(id);
    if (it == pending_.end() || it->second->handled) return;
    // This copy keeps the request alive to the end of the method, whatever the handler does to
    // retired_ or the instance's other requests.
    std::shared_ptr<Pending> request = it->second;
    request->handled = true;
    pending_.erase(it);
    retired_.push_back(request);
    request->loader.close();
    // The key is renewed before the handler runs, so requests the handler sends already carry the
    // new one.
    if (request->author == Author::Renew) {
        if (auto key = replyAuthor(text)) global::KWBaseData::author = std::move(key);
    }
    // Lowers the busy count when the method is left, also when the handler throws. As this happens
    // after the handler, a masked follow-up request takes the count from 1 to 2 and back to 1, and
    // the wait display does not go off in between.
    struct Finish {
        Pending& request;
        ~Finish() {
            if (request.masked) Communication::subWebTick();
        }
    } finish{*request};
    // Moved out of the request, so whatever the handler captured is released when this method
    // returns and not at the next tick.
    Handler handler = std::move(request->handler);
    if (handler) handler(text);
}

}  // namespace net
