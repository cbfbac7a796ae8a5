/*
 * Supplies the announcement's art and address to the web page window, and calls build from its own
 * constructor, where virtual calls already reach these overrides.
 */
#include "ui/Wnd_Announcement.h"

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "global/Util.h"

namespace ui {

Wnd_Announcement::Wnd_Announcement(WindowParams params) : Wnd_WebPage(std::move(params)) {
    build();
}

std::string Wnd_Announcement::getMaterialClass() const {
    return ART_CLASS;
}

// Without a welcome address the result is nullopt and no ids are read. An id that is not set goes
// in as an empty string, so the three parameters are passed even before the session has them.
std::optional<std::string> Wnd_Announcement::getPageUrl() const {
    if (!global::UrlConfig::welcomeUrl) return std::nullopt;
    const auto id = [](const std::optional<std::string>& value) { return value.value_or(""); };
    return global::Util::transArgToUrl(*global::UrlConfig::welcomeUrl,
                                       {{"aid", id(global::KWBaseData::accountId)},
                                        {"uid", id(global::KWBaseData::userId)},
                                        {"sid", id(global::KWBaseData::serverId)}});
}

}  // namespace ui
