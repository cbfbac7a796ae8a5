// The announcement as a web page window, opened from the menu: the welcome
// address with the session's account, user and server ids, framed by the art
// WindowGonggao.
#pragma once

#include "ui/Wnd_WebPage.h"

namespace ui {

class Wnd_Announcement final : public Wnd_WebPage {
public:
    static constexpr const char* ART_CLASS = "WindowGonggao";

    // Set by the game start when it showed the picture announcement of the
    // run; false at start.
    static inline bool anounceFlag = false;
    explicit Wnd_Announcement(WindowParams params = {});

protected:
    std::string getMaterialClass() const override;
    std::optional<std::string> getPageUrl() const override;
};

}  // namespace ui
