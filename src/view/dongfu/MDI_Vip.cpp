/*
 * Declares the window as the mediator's only injected field, "view".
 */
#include "view/dongfu/MDI_Vip.h"

#include "view/dongfu/VipWindow.h"

namespace view {

void MDI_Vip::declareInjections(lightmvc::InjectDecl<MDI_Vip>& d) {
    d.field("view", &MDI_Vip::view);
}

}  // namespace view
