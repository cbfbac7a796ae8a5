// The login driver's windows and the login queue: the server choice, the
// account and register windows, the naming screen, the first-card scene and
// the queue of a full server. Each window follows one rule: shown, it is
// built when its field is empty and put on top of the wait layer; closed, it
// leaves the layer, is destroyed and forgotten.
// Showing the naming screen or the first-card scene also switches the music
// from "loading" to "xuanren".
#include "core/Music.h"
#include "login/MC_Denglu.h"
#include "login/MC_Name_Login.h"
#include "login/MC_XuanquWindow.h"
#include "login/MC_Zhuce.h"
#include "login/Mc_ChooseKapai_Login_New2.h"
#include "login/PaiduiControl.h"
#include "login/PreloadMediatorNew.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "ui/LayerController.h"
#include "ui/ViewBuild.h"
#include "ui/WaitLayer.h"

namespace login {

void PreloadMediatorNew::raise(const std::shared_ptr<rt::DisplayObject>& window) {
    const auto& layer = ui::LayerController::instance().waitLayer();
    if (window && layer) layer->addChild(window);
}

void PreloadMediatorNew::takeOff(const std::shared_ptr<rt::DisplayObject>& window) {
    if (window && window->parent()) window->parent()->removeChild(*window);
}

namespace {
// Closes the window by the rule: off the layer, destroyed, forgotten. The
// window lives to the end of this call, which may run inside its handler.
template <class W>
void closeWindow(std::shared_ptr<W>& field, void (*takeOff)(const std::shared_ptr<rt::DisplayObject>&)) {
    const std::shared_ptr<W> window = std::move(field);
    if (!window) return;
    takeOff(window);
    window->destory();
}

// Builds the window when the field is empty.
template <class W>
const std::shared_ptr<W>& made(std::shared_ptr<W>& field) {
    if (!field) field = ui::newView<W>();
    return field;
}
}  // namespace

void PreloadMediatorNew::showXuanqu() {
    raise(made(xuanquWindow));
}

void PreloadMediatorNew::closeXuanqu() {
    closeWindow(xuanquWindow, &takeOff);
}

void PreloadMediatorNew::showZhuceWindow() {
    raise(made(zhuceWindow));
}

void PreloadMediatorNew::closeZhuceWindow() {
    closeWindow(zhuceWindow, &takeOff);
}

void PreloadMediatorNew::showDengluWindow() {
    raise(made(dengluWindow));
}

void PreloadMediatorNew::dengluCloseFunc() {
    closeWindow(dengluWindow, &takeOff);
}

void PreloadMediatorNew::showYindao1Scene() {
    raise(made(yindao1Scene));
    core::Music::stop(core::Music::MC_Loading);
    core::Music::play(core::Music::MC_Xuanren_Background);
}

void PreloadMediatorNew::closeYindao1Scene() {
    closeWindow(yindao1Scene, &takeOff);
}

void PreloadMediatorNew::showYindao2Scene() {
    raise(made(yindao2Scene));
    core::Music::stop(core::Music::MC_Loading);
    core::Music::play(core::Music::MC_Xuanren_Background);
}

void PreloadMediatorNew::closeYindao2Scene() {
    closeWindow(yindao2Scene, &takeOff);
}

// A full server's answer (-10001): the queue's refreshes send "newenter"
// again (one listener however often the answer comes), and the countdown
// restarts with the new figures.
void PreloadMediatorNew::enterQueue(const std::string& serverName, int waitSeconds, int waitCount) {
    PaiduiControl& queue = PaiduiControl::getInstance();
    queue.fresh_SN.add(this, &PreloadMediatorNew::goEnterGame);
    queue.setTimeAndNum(serverName, waitSeconds, waitCount);
}

void PreloadMediatorNew::destroyQueue() {
    if (PaiduiControl::isActive()) PaiduiControl::getInstance().destory();
}

bool PreloadMediatorNew::inQueue() const {
    return PaiduiControl::isActive() && PaiduiControl::getInstance().window();
}

}  // namespace login
