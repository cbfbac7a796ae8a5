// The welcome notice of the login road, shown once the server list is ready:
// the welcome address with the page's suffix, framed by the art WindowGonggao
// over a dimmed backdrop.
#pragma once

#include "ui/WebPage.h"

namespace ui {

class GongaoPreloadPage final : public WebPage {
public:
    static constexpr const char* ART_CLASS = "WindowGonggao";

    GongaoPreloadPage();

protected:
    std::string getMaterialClass() const override;
    std::optional<std::string> getPageUrl() override;
};

}  // namespace ui
