/*
 * Runs game-server requests from send to end. sendMessage() serialises the envelope, files a
 * Request in open_ under a fresh id and starts its exchange; the exchange's handlers come back
 * with that id alone, and the poll timer looks for ids that have waited too long. An outcome is
 * reported first (processMessage(), errorFun() or dataError()) and then reaches finish(), which
 * removes the id, closes the exchange and gives back the busy count. A removed id is no longer
 * found, so a second outcome does nothing. The state is static and has no lock.
 */
#include "net/Communication.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "gamevo/GameVOManager.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "messages/VossaS2CProto.h"
#include "net/ErrorCode.h"
#include "net/INetDisplay.h"
#include "net/S2CHanlder.h"
#include "proto/Codec.h"
#include "proto/Exceptions.h"
#include "proto/Reader.h"
#include "proto/TextFormat.h"
#include "runtime/JsonValue.h"
#include "util/Clock.h"

namespace net {

// One sent envelope with its bookkeeping, shared by open_, retired_ and a running onReply(). The
// message is kept after the send because the reply is processed against it. `log` governs the
// reply entry; the request entry is written either way. isHandler turns true before failure
// listeners run, so events that arrive meanwhile are ignored.
struct Communication::Request {
    std::uint64_t id = 0;
    msg::VossaC2SProto message;
    bool isNeedLoading = true;
    bool log = true;
    std::int64_t timerValue = 0;
    bool isHandler = false;
    // The store's session when the request was sent: a reply that comes back
    // into another session is not applied.
    std::uint64_t generation = 0;
    std::unique_ptr<HttpExchange> exchange;
};

namespace {

lightmvc::ILogger& logger() {
    return lightmvc::Context::getInsance().logger();
}

// The description keeps its JSON type: a status of 404 is written as the number 404, a time-out as
// the text "time out".
std::string failureText(const char* code, rt::Json desc) {
    return rt::dumpJson(rt::Json{{"code", code}, {"desc", std::move(desc)}});
}

// At most `max` bytes of the text, cut at a character boundary, "…" marking a cut.
std::string cutText(std::string text, std::size_t max = Communication::logTextBytes) {
    if (text.size() <= max) return text;
    // text[end] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's first byte: a 3-byte character starting at 4095 with max 4096 is dropped
    // whole. The mark comes on top, so the result can be up to 3 bytes longer than max.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    text += "…";
    return text;
}

// What a reply log entry shows of a reply of any length: which parts came and
// how long each list is, read from the top-level fields on the wire, and the
// first fields themselves (whole fields, at most logTextBytes of them).
struct ReplyOutline {
    std::string summary;
    proto::Bytes head;
    bool cut = false;
};

ReplyOutline outlineOf(const std::vector<std::uint8_t>& body) {
    ReplyOutline outline;
    std::vector<std::pair<std::uint64_t, std::size_t>> counts;  // field number, occurrences
    proto::Reader in(body);
    try {
        while (!in.atEnd()) {
            // Taken before the tag is read, so the bytes copied into the head include the tag and
            // the head can be decoded on its own.
            const std::size_t offset = body.size() - in.remaining();
            const std::uint64_t tag = in.readVarint();
            // The low three bits of a tag are the wire type and the rest is the field number: tag
            // 26 is type 2 (length-delimited), field 3.
            switch (static_cast<proto::WireType>(tag & 7u)) {
                case proto::WireType::Varint:
                    in.readVarint();
                    break;
                case proto::WireType::Fixed64:
                    in.readFixed64();
                    break;
                case proto::WireType::LengthDelimited:
                    in.readLengthDelimited();
                    break;
                case proto::WireType::Fixed32:
                    in.readFixed32();
                    break;
                default:
                    throw proto::DecodeError("group");
            }
            const std::uint64_t number = tag >> 3;
            // The elements of a list come one after another: the last field is the usual match.
            auto it = !counts.empty() && counts.back().first == number
                          ? counts.end() - 1
                          : std::find_if(counts.begin(), counts.end(),
                                         [&](const auto& c) { return c.first == number; });
            // Counting comes after the value has been read, so a field that breaks off halfway
            // does not appear in the summary.
            if (it == counts.end())
                counts.emplace_back(number, 1);
            else
                ++it->second;
            const std::size_t size = body.size() - in.remaining() - offset;
            // A field too long to show is left out; shorter ones after it still fit.
            if (outline.head.size() + size <= Communication::logTextBytes)
                outline.head.insert(outline.head.end(), body.begin() + static_cast<std::ptrdiff_t>(offset),
                                    body.begin() + static_cast<std::ptrdiff_t>(offset + size));
            else
                outline.cut = true;
        }
    } catch (const proto::DecodeError&) {
        outline.cut = true;  // the walk stops; what was read is shown
    }
    std::string parts;
    std::string lists;
    const proto::MessageTable& table = msg::VossaS2CProto::table();
    for (const auto& [number, count] : counts) {
        // The range check comes before the narrowing cast: a number of 2^32 + 5 would otherwise
        // become 5 and be shown under the name of field 5.
        const proto::FieldInfo* field =
            number <= proto::kMaxFieldNumber ? table.find(static_cast<std::uint32_t>(number)) : nullptr;
        if (field && field->type != proto::FieldType::Message) continue;  // the header, shown above
        // Single messages go to the parts by name. Repeated ones, and fields the table does not
        // know, go to the lists with their count: unknown field 40 seen three times reads "#40 3".
        std::string& list = field && field->rule != proto::Rule::Repeated ? parts : lists;
        if (!list.empty()) list += ", ";
        if (field)
            list += field->wireName;
        else
            list += "#" + std::to_string(number);
        if (&list == &lists) list += " " + std::to_string(count);
    }
    outline.summary = "parts: " + (parts.empty() ? std::string("none") : parts) +
                      "; lists: " + (lists.empty() ? std::string("none") : lists);
    return outline;
}

std::string replyLogText(const std::vector<std::uint8_t>& body) {
    ReplyOutline outline = outlineOf(body);
    std::string text;
    try {
        text = proto::toText(proto::decode<msg::VossaS2CProto>(outline.head));
    } catch (const proto::DecodeError&) {
        outline.cut = true;
    }
    // A longer text gets its mark from cutText(), so the entry ends in a single "…" either way.
    if (outline.cut && text.size() <= Communication::logTextBytes) text += "…";
    return outline.summary + "\n" + cutText(std::move(text));
}

}  // namespace

void Communication::sendMessage(msg::VossaC2SProto message, bool isNeedLoading, bool log) {
    // A send made while a reply is being processed does not destroy that reply's exchange, because
    // finish() retires it only after the processing is over.
    dropRetired();
    const global::PlayerGuideManager& guide = global::PlayerGuideManager::getInstance();
    if (!guide._tutorialComplete) {
        msg::XinshouYinDaoC2S yinDao;
        yinDao.step = guide.getCurrentStep();
        message.yinDao = yinDao;
    }
    if (!m_timer) {
        m_timer = std::make_unique<rt::Timer>(timerPeriod);
        m_timer->addEventListener(rt::Timer::TIMER, [](rt::Event& e) { onPollTick(e); });
        m_timer->start();
    }
    // Raised before the exchange starts, so that finish() has something to take back even when
    // start() throws. With two counted requests open the count is 2, and the wait display goes
    // only when the second one ends.
    if (isNeedLoading) ++webTick;
    updateWaiter();

    // Must follow the tutorial step above, which would otherwise be missing from the bytes, and
    // precede the move of the message into the request below. The entry is logged at fatal level
    // although nothing has failed.
    proto::Bytes bytes = message.write();
    logger().fatal("\n{2}\n 发送协议：req:{0}\tid:{3}\tlength:{4}\n{1}\n{2}\n",
                   {cutText(message.req), cutText(proto::toText(message)), Biaozhi1,
                    std::to_string(message.protoId), std::to_string(bytes.size())});

    auto request = std::make_shared<Request>();
    const std::uint64_t id = ++nextId_;
    request->id = id;
    request->message = std::move(message);
    request->isNeedLoading = isNeedLoading;
    request->log = log;
    request->generation = gamevo::GameVOManager::getInstance().sessionGeneration();
    // An installed factory must return an exchange, not null; it is used at once below.
    request->exchange = factory_ ? factory_() : makeUrlLoaderExchange(maxReplyBytes);
    open_.emplace(id, request);

    // The handlers hold the id and not the request. The request owns the exchange, so a shared
    // pointer in here could keep both alive for good, while a late event with an old id finds
    // nothing in open_.
    HttpExchange::Handlers handlers;
    handlers.onStatus = [id](int status) { onStatus(id, status); };
    handlers.onComplete = [id](const std::vector<std::uint8_t>& body) { onReply(id, body); };
    handlers.onIOError = [id](const std::string& text) { onIOError(id, text); };
    try {
        request->exchange->start(global::UrlConfig::serverUrl().value_or(""), std::move(bytes),
                                 std::move(handlers));
    } catch (const std::invalid_argument&) {
        // No usable game-server address: the request fails as an I/O error at
        // once instead of holding the busy indicator until the time-out.
        endWith(id, [&] { errorFun(*request, failureText("101", "IOError")); });
        return;
    }
    request->timerValue = util::clockMs();
}

// Shares webTick with the game-server requests, so the wait display stays while either kind is
// open. Each call needs one matching subWebTick().
void Communication::addWebTick() {
    ++webTick;
    updateWaiter();
}

void Communication::subWebTick() {
    --webTick;
    updateWaiter();
}

// Takes effect from the next send; open requests keep the exchange they have. An empty function
// brings back the default one.
void Communication::setExchangeFactory(HttpExchangeFactory factory) {
    factory_ = std::move(factory);
}

rt::Signal<const std::string&, const std::string&>& Communication::failures() {
    static rt::Signal<const std::string&, const std::string&> signal;
    return signal;
}

std::vector<std::string> Communication::openHandlers() {
    std::vector<std::string> names;
    // The map is ordered by id and ids only grow between resets, which gives the order of sending.
    for (const auto& [id, request] : open_)
        if (!request->isHandler) names.push_back(request->message.req);
    return names;
}

// Listeners go first and no request is reported as failed. The exchanges are destroyed here at
// once instead of being retired, so this must not be called from inside an exchange's handler.
void Communication::reset() {
    failures().removeAll();
    for (auto& [id, request] : open_) request->exchange->close();
    open_.clear();
    retired_.clear();
    m_timer.reset();
    webTick = 0;
    nextId_ = 0;
    factory_ = nullptr;
}

void Communication::updateWaiter() {
    INetDisplay* display = netDisplay();
    if (!display) return;
    // A count below 0 is treated like 0 and hides the display.
    if (webTick <= 0)
        display->hideWait();
    else
        display->showWait();
}

void Communication::onReply(std::uint64_t id, const std::vector<std::uint8_t>& body) {
    const auto it = open_.find(id);
    if (it == open_.end() || it->second->isHandler) return;
    // Holds the request, and with it the exchange whose handler is running, until this method
    // returns, even if processing empties open_.
    const std::shared_ptr<Request> request = it->second;

    msg::VossaS2CProto reply;
    try {
        reply = proto::decode<msg::VossaS2CProto>(body);
    } catch (const proto::DecodeError& e) {
        const std::string what = e.what();
        endWith(id, [&] { dataError(*request, what); });
        return;
    }
    if (request->log)
        logger().fatal("\n{4}\n  接受消息 rce:{0}\tcode:{1}\tlength:{5}\textr:{2}\n{3}\n{4}\n",
                       {cutText(reply.rce), std::to_string(reply.retCode), cutText(reply.extr),
                        replyLogText(body), Biaozhi2, std::to_string(body.size())});
    // Checked after decoding and logging, so a late reply still leaves its log entry, but before
    // processing, so it cannot write into the game now loaded.
    if (request->generation != gamevo::GameVOManager::getInstance().sessionGeneration()) {
        logger().warn("Reply {0} to request {1} of a cleared game is not applied",
                      {cutText(reply.rce), std::to_string(request->message.protoId)});
        finish(id);
        return;
    }
    try {
        // The reply is moved away here, so the log lines that read it must stay above. An
        // exception from processing becomes a data error and does not reach the exchange.
        S2CHanlder::instance().processMessage(std::move(reply), request->message);
    } catch (const std::exception& e) {
        const std::string what = e.what();
        endWith(id, [&] { dataError(*request, what); });
        return;
    }
    finish(id);
}

// Status 0 means no answer came and is left to the I/O error that reports it. Other values except
// 200 end the request here, 204 included; events that follow for the same id find it gone.
void Communication::onStatus(std::uint64_t id, int status) {
    if (status == 0 || status == 200) return;
    const auto it = open_.find(id);
    if (it == open_.end() || it->second->isHandler) return;
    Request& request = *it->second;
    endWith(id, [&] { errorFun(request, failureText("102", status)); });
}

void Communication::onIOError(std::uint64_t id, const std::string& text) {
    const auto it = open_.find(id);
    if (it == open_.end() || it->second->isHandler) return;
    Request& request = *it->second;
    logger().warn("Request {0} id:{1} failed on the wire: {2}",
                  {request.message.req, std::to_string(request.message.protoId), cutText(text)});
    endWith(id, [&] { errorFun(request, failureText("101", "IOError")); });
}

void Communication::onPollTick(rt::Event&) {
    dropRetired();
    const std::int64_t now = util::clockMs();
    // Ids are collected first because ending a request erases it from open_, and a failure
    // listener may send a new one. The comparison is strict: a request aged exactly 30000 ms waits
    // for the next tick.
    std::vector<std::uint64_t> due;
    for (const auto& [id, request] : open_)
        if (now - request->timerValue > timeout) due.push_back(id);
    for (const std::uint64_t id : due) {
        const auto it = open_.find(id);
        if (it == open_.end() || it->second->isHandler) continue;
        Request& request = *it->second;
        endWith(id, [&] { errorFun(request, failureText("103", "time out")); });
    }
}

// Compares with the session at the time of the failure, so a request whose own processing moved
// the store to a new session before throwing is silenced too.
bool Communication::ofClearedGame(Request& request, const std::string& failure) {
    if (request.generation == gamevo::GameVOManager::getInstance().sessionGeneration()) return false;
    // The game it was sent for is gone (a refresh cleared it): its failure
    // belongs to no screen of the game now shown. A warning: the run's log,
    // which keeps warnings and worse, shows what was swallowed.
    request.isHandler = true;
    logger().warn("Failure of request {0} id:{1} of a cleared game is not reported: {2}",
                  {request.message.req, std::to_string(request.message.protoId), failure});
    return true;
}

// Reports a transport failure: log entry, signal, then the display with NET_ERROR. The request is
// still in open_ meanwhile; endWith() removes it afterwards.
void Communication::errorFun(Request& request, const std::string& failure) {
    if (ofClearedGame(request, failure)) return;
    request.isHandler = true;
    logger().error("\n{0}\n协议 req:{1}\tid:{2}\n{3}\n{0}\n",
                   {Biaozhi3, request.message.req, std::to_string(request.message.protoId), failure});
    failures().dispatch(request.message.req, failure);
    if (INetDisplay* display = netDisplay())
        display->onRequestFailed(ErrorCode::NET_ERROR, request.message.req);
}

// Differs from errorFun() in the last step: the reply dispatcher is told of the bad data, and the
// display is not called from here. The text is cut first, so log and listeners get the same
// string.
void Communication::dataError(Request& request, const std::string& what) {
    const std::string failure = cutText(what);
    if (ofClearedGame(request, failure)) return;
    request.isHandler = true;
    logger().error("\n{0}\n协议 req:{1}\tid:{2}\n{3}\n{0}\n",
                   {Biaozhi3, request.message.req, std::to_string(request.message.protoId), failure});
    failures().dispatch(request.message.req, failure);
    S2CHanlder::instance().processDataError();
}

void Communication::endWith(std::uint64_t id, const std::function<void()>& report) {
    try {
        report();
    } catch (...) {
        // A failing error display must not leave the request open.
        finish(id);
        throw;
    }
    finish(id);
}

// Erasing the entry is what makes the end happen once: a second call returns early and cannot
// lower the count again. The request is retired last, after updateWaiter(), so its exchange
// outlives the handler that may have led here.
void Communication::finish(std::uint64_t id) {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    std::shared_ptr<Request> request = std::move(it->second);
    open_.erase(it);
    request->isHandler = true;
    request->exchange->close();
    if (request->isNeedLoading) --webTick;
    updateWaiter();
    retired_.push_back(std::move(request));
}

void Communication::dropRetired() {
    retired_.clear();
}

}  // namespace net
