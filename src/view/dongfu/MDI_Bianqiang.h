// The get-stronger window's mediator, bound while the window is open: it
// builds the one page into the scroller, closes the window by its button, and
// leads each page button into its feature without closing the window (a
// scene jump closes every popup itself).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace ui {
class Button;
}

namespace view {

class BianqiangWindow;
class Item_BianqiangWindow;

class MDI_Bianqiang : public lightmvc::Mediator {
public:
    // The tabs the page's jumps open: the card scene's level-up and
    // evolution tabs, the market's gift-pack and group-buy tabs.
    static constexpr int ShengjiLabel = 2;
    static constexpr int JinhuaLabel = 1;
    static constexpr int LibaoLabel = 1;
    static constexpr int TuangouLabel = 2;

    static void declareInjections(lightmvc::InjectDecl<MDI_Bianqiang>& d);

    void initialize(const std::any& data) override;
    // Destroys the page and the scroller, then drops the listeners.
    void destroy() override;

    // The card level-up button of the page, which the card-upgrade guide
    // points at; null without a page.
    std::shared_ptr<ui::Button> getQianghuaBtn() const;

    // What a page button (by its child name in the art) leads to.
    static void act(const std::string& button);

    BianqiangWindow* view = nullptr;

private:
    void onClose(core::QorEvent& e);
    void onPageButton(core::QorEvent& e);

    std::vector<std::shared_ptr<Item_BianqiangWindow>> pages_;
};

}  // namespace view
