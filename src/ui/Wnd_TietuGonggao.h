// The picture announcement as a web page window, shown once per run at game
// start: the announcement address of the session, framed by the art
// window_tiepin_gonggao.
#pragma once

#include "ui/Wnd_WebPage.h"

namespace ui {

class Wnd_TietuGonggao final : public Wnd_WebPage {
public:
    static constexpr const char* ART_CLASS = "window_tiepin_gonggao";

    explicit Wnd_TietuGonggao(WindowParams params = {});

protected:
    std::string getMaterialClass() const override;
    std::optional<std::string> getPageUrl() const override;
};

}  // namespace ui
