// The bag window's mediator, bound while the window is open: it fills the
// list from the bag model and refills it on every item change, sells a
// whole stack after a confirm, carries out a use by the item's tag, and
// reports the results of sales and uses that succeed while it is open,
// whoever sent them.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace models {
class ItemModel;
struct ItemData;
}  // namespace models
namespace msg {
struct VossaC2SProto;
}

namespace view {

class BaoguoWindow;

class MDI_BaoguoWindow : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BaoguoWindow>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // The list anew from the bag model, keeping the scroll.
    void fill();
    // The confirm of selling the whole stack of the row.
    static void sell(const std::shared_ptr<models::ItemData>& item);
    // The use of the row's item: a request from here, a scene jump, another
    // window, or a floating text; a jump closes the bag before it returns.
    static void use(const std::shared_ptr<models::ItemData>& item);
    // The report of a successful sale or use, read from the request's first
    // item entry; nothing without one or without its item row.
    static void report(const std::string& handler, const msg::VossaC2SProto& request);

    BaoguoWindow* view = nullptr;
    models::ItemModel* itemModel = nullptr;

private:
    void onClose(core::QorEvent& e);
    void onSell(core::QorEvent& e);
    void onUse(core::QorEvent& e);
    void onItemsChanged();
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);
};

}  // namespace view
