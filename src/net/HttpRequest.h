// The one road to the JSON-over-HTTP servers (union account, account server,
// maintenance, web address, the channel operator): sends a GET or a POST with
// the common request fields, keeps the network-busy count for requests that
// ask for it, watches every pending request on one shared 1 s timer, and
// hands each request's handler exactly one text: the reply body, or a JSON
// failure text whose member "code" is "101" (I/O error), "102" (an HTTP
// status other than 0 and 200, the status a bare number) or "103" (time-out).
//
// The session's auth key is renewed from a reply's member "ak" only for the
// requests that say so (the login ways, enter-game, naming, first card); a
// reply of any other server cannot set it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/UrlVariables.h"

namespace rt {
class Event;
class Timer;
}  // namespace rt

namespace net {

class HttpRequest {
public:
    // A plain object of fields, in order; an absent value is dropped.
    using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // Absent (an empty object), fields (the common fields are added), or a
    // ready text, variables or bytes sent as they stand.
    using Value =
        std::variant<std::monostate, Fields, std::string, rt::UrlVariables, std::vector<std::uint8_t>>;
    using Handler = std::function<void(const std::string& body)>;

    enum class DataFormat { Text, Binary, Variables };
    // Whether a reply's "ak" becomes the session's auth key.
    enum class Author { Keep, Renew };

    static constexpr unsigned kDefaultTimeout = 60000;
    static constexpr double kWatchdogPeriod = 1000;

    static inline const std::string IO_ERROR_TEXT = R"({"code":"101","desc":"IOError"})";
    static inline const std::string TIME_OUT_TEXT = R"({"code":"103","desc":"time out"})";
    static std::string statusText(int status);  // {"code":"102","desc":<status>}

    // Made on first use, which starts the watchdog.
    static HttpRequest& getInstance();
    // Drops the instance, its pending requests (no handler runs) and its
    // watchdog: the state of a fresh process, for tests.
    static void reset();

    // GET.
    void getRequest(const std::string& url, Value value, Handler handlerFun,
                    unsigned timeout = kDefaultTimeout, bool reload = false,
                    DataFormat dataFormat = DataFormat::Text, bool _needMasking = false,
                    Author author = Author::Keep);
    // Also a GET: the account server's naming and first card arrive so.
    void postRequest(const std::string& url, Value value, Handler handlerFun,
                     unsigned timeout = kDefaultTimeout, bool reload = false,
                     DataFormat dataFormat = DataFormat::Text, bool _needMasking = false,
                     Author author = Author::Keep);
    // POST, the fields form-encoded.
    void realyPostRequest(const std::string& url, Value value, Handler handlerFun,
                          unsigned timeout = kDefaultTimeout, bool reload = false,
                          DataFormat dataFormat = DataFormat::Text, bool _needMasking = false,
                          Author author = Author::Keep);

    // The caller's fields followed by the common fields (replacing caller
    // fields of the same names), absent values dropped.
    static rt::UrlVariables withCommonFields(const Fields& fields);

    // The query or form text with the values of secret names (auth key,
    // token, password, device id) replaced by "***", for log lines.
    static std::string maskedForLog(const rt::UrlVariables& variables);
    static std::string maskedUrlForLog(const std::string& url);
    // True for a name whose value the logs never show (case ignored).
    static bool isSecretName(std::string_view name);

    // Makes UrlConfig's maintenance check and web-address request send
    // through this helper.
    static void installUrlConfigHook();

    std::size_t pendingCount() const { return pending_.size(); }
    // The addresses of the requests not answered yet (secrets masked, no
    // query), in the order sent.
    std::vector<std::string> pendingAddresses() const;
    // The process's instance when one was made, else nullptr (no watchdog started).
    static HttpRequest* current();
    const rt::Timer& watchdog() const { return *watchdog_; }

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

private:
    struct Pending;

    HttpRequest();
    void send(bool post, const std::string& url, Value value, Handler handler, unsigned timeout, bool reload,
              DataFormat format, bool masked, Author author);
    void start(Pending& request);
    void onTick(rt::Event& event);
    void end(std::uint64_t id, const std::string& text);

    std::unique_ptr<rt::Timer> watchdog_;
    std::map<std::uint64_t, std::shared_ptr<Pending>> pending_;
    // Ended requests whose loader may still be dispatching; dropped at the
    // next watchdog tick, never inside a loader's own event.
    std::vector<std::shared_ptr<Pending>> retired_;
    std::uint64_t nextId_ = 0;
};

}  // namespace net
