// The help window's mediator, bound while the window is open: it builds the
// one page into the scroller, closes the window by its button, and for every
// page button closes the window first and then leads into the feature.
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

namespace view {

class HelpWindow;
class Item_HelpWindow;

class MDI_HelpWindow : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_HelpWindow>& d);

    void initialize(const std::any& data) override;
    // Destroys the page and the scroller, then drops the listeners.
    void destroy() override;

    // What a page button leads to, after the window has closed.
    static void act(const std::string& button);

    const std::vector<std::shared_ptr<Item_HelpWindow>>& pages() const { return pages_; }

    HelpWindow* view = nullptr;

private:
    void onClose(core::QorEvent& e);
    void onPageButton(core::QorEvent& e);

    std::vector<std::shared_ptr<Item_HelpWindow>> pages_;
};

}  // namespace view
