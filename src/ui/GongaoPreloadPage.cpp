/*
 * Gives a web page its art class and address, and builds it on construction.
 */
#include "ui/GongaoPreloadPage.h"

#include "global/UrlConfig.h"

namespace ui {

GongaoPreloadPage::GongaoPreloadPage() : WebPage(false, true) {
    // The class is final, so virtual calls made from build() already reach the overrides below.
    build();
}

std::string GongaoPreloadPage::getMaterialClass() const {
    return ART_CLASS;
}

std::optional<std::string> GongaoPreloadPage::getPageUrl() {
    if (!global::UrlConfig::welcomeUrl) return std::nullopt;
    return *global::UrlConfig::welcomeUrl + "?" + getRandomPix();
}

}  // namespace ui
