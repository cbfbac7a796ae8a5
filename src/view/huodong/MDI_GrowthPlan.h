// The growth plan window's mediator: the total pay-back once per opening,
// the price, the rows and the buy button from the model (redrawn on every
// change of the plan record), the buy checks on any tap of buy, recharge and
// close.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class GrowthModel;
}
namespace rt {
class Event;
}

namespace view {

class GrowthPlanWindow;

class MDI_GrowthPlan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_GrowthPlan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The buy checks, then the request.
    void tapGoumai();
    void redraw();

    GrowthPlanWindow* view = nullptr;
    models::GrowthModel* growthModel = nullptr;

private:
    void onClose(rt::Event& e);
    void onChongzhi(rt::Event& e);
    void onGoumai(rt::Event& e);
    void onReply(const std::string& handler, std::int32_t code);
};

}  // namespace view
