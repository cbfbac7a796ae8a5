/*
 * Connects the plunder window to LueduoModel: requests go out from here, and the rows come back
 * through the model's signal rather than as a return value.
 */
#include "view/leitai/MDI_Lueduo.h"

#include <vector>

#include "core/QorEvent.h"
#include "models/LueduoItemData.h"
#include "models/LueduoModel.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "view/leitai/LueduoWindow.h"

namespace view {

void MDI_Lueduo::declareInjections(lightmvc::InjectDecl<MDI_Lueduo>& d) {
    d.field("view", &MDI_Lueduo::view).field("lueduoModel", &MDI_Lueduo::lueduoModel);
}

void MDI_Lueduo::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Lueduo::onClose);
    addViewListener(*view->huanyipiButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Lueduo::onHuanyipi);
    if (!lueduoModel) return;
    // Subscribed before the request, so an update raised during the request itself is not missed.
    addSignalListener(lueduoModel->modelUpdata_SN, &MDI_Lueduo::onTargets);
    lueduoModel->requestLueduoInfo();
}

void MDI_Lueduo::onTargets() {
    if (!view || !view->scroller() || !lueduoModel) return;
    const auto& rows = lueduoModel->lueduoItemDataArray();
    // The row reads each std::any back as std::shared_ptr of LueduoItemData; another element type
    // would leave it unfilled.
    view->scroller()->setData(std::vector<std::any>(rows.begin(), rows.end()));
}

void MDI_Lueduo::onHuanyipi(rt::Event&) {
    if (lueduoModel) lueduoModel->requestLueduoInfo();
}

void MDI_Lueduo::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Lueduo::destroy() {
    Mediator::destroy();
    if (view && view->scroller()) view->scroller()->destory();
    // With the pointer cleared, onTargets and onHuanyipi return without doing anything.
    lueduoModel = nullptr;
}

}  // namespace view
