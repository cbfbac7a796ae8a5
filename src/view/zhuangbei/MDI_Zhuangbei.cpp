/*
 * Has the injected window build its lists before the close button is wired, and does neither when
 * no window was injected; the close handler checks the pointer again for itself.
 */
#include "view/zhuangbei/MDI_Zhuangbei.h"

#include "core/QorEvent.h"
#include "ui/Button.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"

namespace view {

void MDI_Zhuangbei::declareInjections(lightmvc::InjectDecl<MDI_Zhuangbei>& d) {
    d.field("zhuangbeiWindow", &MDI_Zhuangbei::zhuangbeiWindow);
}

void MDI_Zhuangbei::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!zhuangbeiWindow) return;
    zhuangbeiWindow->loadData();
    addViewListener(*zhuangbeiWindow->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Zhuangbei::onClose);
}

void MDI_Zhuangbei::onClose(rt::Event&) {
    if (zhuangbeiWindow) zhuangbeiWindow->close();
}

}  // namespace view
