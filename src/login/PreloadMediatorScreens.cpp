// The login driver's windows and the login queue: the server choice, the
// account and register windows, the naming screen, the first-card scene and
// the queue of a full server. Each window follows one rule: shown, it is
// built when its field is empty and put on top of the wait layer; closed, it
// leaves the layer, is destroyed and forgotten.
//
// The windows themselves come with the new-player road; until a window
// exists, showing it does nothing beyond what the road asks around it (the
// music of the naming and first-card screens).
#include "core/Music.h"
#include "login/PreloadMediatorNew.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "ui/LayerController.h"
#include "ui/WaitLayer.h"

namespace login {

void PreloadMediatorNew::raise(const std::shared_ptr<rt::DisplayObject>& window) {
    const auto& layer = ui::LayerController::instance().waitLayer();
    if (window && layer) layer->addChild(window);
}

void PreloadMediatorNew::takeOff(const std::shared_ptr<rt::DisplayObject>& window) {
    if (window && window->parent()) window->parent()->removeChild(*window);
}

void PreloadMediatorNew::showXuanqu() {}

void PreloadMediatorNew::closeXuanqu() {}

void PreloadMediatorNew::showZhuceWindow() {}

void PreloadMediatorNew::closeZhuceWindow() {}

void PreloadMediatorNew::showDengluWindow() {}

void PreloadMediatorNew::dengluCloseFunc() {}

void PreloadMediatorNew::showYindao1Scene() {
    core::Music::stop(core::Music::MC_Loading);
    core::Music::play(core::Music::MC_Xuanren_Background);
}

void PreloadMediatorNew::closeYindao1Scene() {}

void PreloadMediatorNew::showYindao2Scene() {
    core::Music::stop(core::Music::MC_Loading);
    core::Music::play(core::Music::MC_Xuanren_Background);
}

void PreloadMediatorNew::closeYindao2Scene() {}

// A full server's answer (-10001): the queue listens to nothing yet; its
// refreshes call goEnterGame, which sends at most one "newenter" at a time.
void PreloadMediatorNew::enterQueue(const std::string&, int, int) {
    queueHeard_ = true;
}

void PreloadMediatorNew::destroyQueue() {
    queueHeard_ = false;
}

bool PreloadMediatorNew::inQueue() const {
    return queueHeard_;
}

}  // namespace login
