// The VIP window's mediator, bound while the window is open. The window's
// requests (claiming the daily VIP reward) come with the recharge features.
#pragma once

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace view {

class VipWindow;

class MDI_Vip : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Vip>& d);

    VipWindow* view = nullptr;
};

}  // namespace view
