/*
 * Keeps the current push object in a static slot and links its success signal to an HTTP report.
 * initJpush subscribes and starts the object; reportToken reads the account id and token only when
 * the signal fires.
 */
#include "login/JPushControl.h"

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "login/Jpush_Android.h"
#include "net/HttpRequest.h"
#include "runtime/ListenerKey.h"

namespace login {

namespace {
std::shared_ptr<IJpush>& slot() {
    static std::shared_ptr<IJpush> jpush;
    return jpush;
}
const rt::ListenerKey& successKey() {
    static const rt::ListenerKey key = rt::ListenerKey::unique();
    return key;
}

void reportToken() {
    const auto& aid = global::KWBaseData::accountId;
    const auto& token = JPushControl::jpush().token();
    // Nothing is sent unless both account id and token are present and non-empty.
    if (!aid || aid->empty() || !token || token->empty()) return;
    net::HttpRequest::getInstance().getRequest(
        global::UrlConfig::UnionAccountUrl(),
        net::HttpRequest::Fields{{"op", "jpushtoken"}, {"jtoken", *token}, {"aid", *aid}},
        [](const std::string&) {});
}
}  // namespace

IJpush& JPushControl::jpush() {
    if (!slot()) slot() = std::make_shared<Jpush_Android>();
    return *slot();
}

void JPushControl::reset(std::shared_ptr<IJpush> jpush) {
    slot() = std::move(jpush);
}

void JPushControl::initJpush() {
    // Subscribing before init means that a token signalled during init is reported too.
    jpush().success_SN().add(successKey(), [] { reportToken(); });
    jpush().init();
}

}  // namespace login
