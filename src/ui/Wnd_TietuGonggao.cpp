/*
 * Supplies the picture announcement's art and address, and builds the window once its own
 * overrides can be reached.
 */
#include "ui/Wnd_TietuGonggao.h"

#include "global/UrlConfig.h"

namespace ui {

Wnd_TietuGonggao::Wnd_TietuGonggao(WindowParams params) : Wnd_WebPage(std::move(params)) {
    build();
}

std::string Wnd_TietuGonggao::getMaterialClass() const {
    return ART_CLASS;
}

std::optional<std::string> Wnd_TietuGonggao::getPageUrl() const {
    return global::UrlConfig::annoucementUrl();
}

}  // namespace ui
