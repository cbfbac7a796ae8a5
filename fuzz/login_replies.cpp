// The account servers' JSON replies on untrusted bytes: the version check's
// reading and the update decision, the maintenance check and the web-address
// request (each answered with the same bytes until its attempts are used up)
// must never crash, whatever the server sends.
#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "global/FlowTextService.h"
#include "global/UrlConfig.h"
#include "login/AppUpdateControl.h"
#include "login/AppstoreVerify.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    login::AppUpdateControl::setConfirmDialog([](const std::string&, auto, auto, bool) {});
    login::AppUpdateControl::setExitGame([](double) {});
    if (login::AppstoreVerify::isVersionReply(body)) login::AppUpdateControl::proccessUpdate(body);

    global::UrlConfig::maintainUrl = "http://fuzz.invalid/maintain";
    global::UrlConfig::setSendHook([&body](const std::string&, global::UrlConfig::RequestParams,
                                           global::UrlConfig::ReplyHandler handler, unsigned,
                                           bool) { handler(body); });
    global::UrlConfig::resetRepeateCount();
    global::UrlConfig::checkServerUsable();
    global::UrlConfig::resetRepeateCount();
    global::UrlConfig::requstWebAddress();
    (void)global::UrlConfig::annoucementUrl();
    (void)global::UrlConfig::gonglveUrl();

    global::UrlConfig::reset();
    login::AppUpdateControl::reset();
    global::FlowTextService::install(nullptr);
    return 0;
}
