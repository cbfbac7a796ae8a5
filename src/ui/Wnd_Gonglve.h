// The strategy guide as a web page window: the guide address of the session,
// framed by the art WindowGonglve.
#pragma once

#include "ui/Wnd_WebPage.h"

namespace ui {

class Wnd_Gonglve final : public Wnd_WebPage {
public:
    static constexpr const char* ART_CLASS = "WindowGonglve";

    explicit Wnd_Gonglve(WindowParams params = {});

protected:
    std::string getMaterialClass() const override;
    std::optional<std::string> getPageUrl() const override;
};

}  // namespace ui
