// The maintenance notice of the login road: one page at a time, the
// maintenance address with the page's suffix, framed by the art WindowGonggao.
#pragma once

#include <memory>

#include "ui/WebPage.h"

namespace ui {

class TingfuPage final : public WebPage {
public:
    static constexpr const char* ART_CLASS = "WindowGonggao";

    // The page, made on first use and again after the last one was destroyed.
    static std::shared_ptr<TingfuPage> getInstance();
    // Forgets the page without destroying it: the state of a fresh process.
    static void reset();
    // Whether a page is made (getInstance would not make one).
    static bool exists();

    TingfuPage();

    // The page's release; the next getInstance makes a new page.
    void destory() override;

protected:
    std::string getMaterialClass() const override;
    std::optional<std::string> getPageUrl() override;
};

}  // namespace ui
