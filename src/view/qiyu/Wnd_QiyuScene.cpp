/*
 * Ties the encounter scene to its material, to the server's replies and to the shared feature
 * links. The reply listener lives from before opening until before closing, with listening_
 * keeping add and remove in pairs. The link installed at the end reaches the scene through the
 * window manager, not through a stored pointer.
 */
#include "view/qiyu/Wnd_QiyuScene.h"

#include <memory>

#include "lightmvc/Context.h"
#include "models/MaoxianModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "ui/WindowManager_New.h"
#include "view/common/FeatureLinks.h"
#include "view/common/WindowLinks.h"
#include "view/qiyu/Material_QiyuScene.h"

namespace view {

ui::ViewClass<ui::Material_Base> Wnd_QiyuScene::windowClassName() const {
    return ui::viewClass<Material_QiyuScene, ui::Material_Base>();
}

void Wnd_QiyuScene::gotoNewMap() {
    ++newMapMoves_;
}

void Wnd_QiyuScene::excuteBeforeOpen() {
    // A repeated opening without a close between must not subscribe twice, or one reply would be
    // answered twice.
    if (listening_) return;
    net::S2CHanlder::instance().message_SN.add(this, &Wnd_QiyuScene::onReply);
    listening_ = true;
}

void Wnd_QiyuScene::onReply(const std::string& handler) {
    // The signal carries the handler names of other replies too; those are passed over.
    if (handler != net::C2SEmitter::REQ_GetMaoxianInitHandler) return;
    // The progress is built before the window that follows opens. Without the model this step is
    // skipped and the window opens all the same.
    if (auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>())
        adventure->initGuanka();
    WindowLinks::open("Maoxian1Window");
}

void Wnd_QiyuScene::excuteBeforeClose() {
    if (listening_) {
        listening_ = false;
        // existing() may give null, and then there is nothing to unsubscribe from.
        if (auto* dispatcher = net::S2CHanlder::existing())
            dispatcher->message_SN.remove(this, &Wnd_QiyuScene::onReply);
    }
    if (material()) material()->destory();
}

void installQiyuLinks() {
    FeatureLinks::instance().encounterSceneGotoNewMap = [] {
        auto open = ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::QiyuSceneWindow);
        // The scene is looked up at each call, so the link may outlive it. A dynamic_cast of null
        // gives null, so a closed scene and a window of another type both end in no action.
        if (auto* scene = dynamic_cast<Wnd_QiyuScene*>(open.get())) scene->gotoNewMap();
    };
}

}  // namespace view
