/*
 * Supplies the guide's art and address; build is called here because the base constructor could
 * not reach these overrides.
 */
#include "ui/Wnd_Gonglve.h"

#include "global/UrlConfig.h"

namespace ui {

Wnd_Gonglve::Wnd_Gonglve(WindowParams params) : Wnd_WebPage(std::move(params)) {
    build();
}

std::string Wnd_Gonglve::getMaterialClass() const {
    return ART_CLASS;
}

std::optional<std::string> Wnd_Gonglve::getPageUrl() const {
    return global::UrlConfig::gonglveUrl();
}

}  // namespace ui
