#include "WalkClient.h"

#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>

#include "global/GlobalRef.h"
#include "lightmvc/ClassName.h"
#include "net/Communication.h"
#include "net/HttpRequest.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/Material_Base.h"
#include "ui/TopTip.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/Wnd_Base.h"
#include "ui/_LayerBase.h"
#include "view/common/RefreshView.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"

namespace {

std::vector<std::string> pendingReplies() {
    std::vector<std::string> names = net::Communication::openHandlers();
    if (const net::HttpRequest* json = net::HttpRequest::current())
        for (std::string& address : json->pendingAddresses()) names.push_back(std::move(address));
    return names;
}

// What still keeps the client busy once nothing is left to close.
std::string busyWith() {
    if (const auto& top = global::GlobalRef::topLayer)
        for (const auto& child : top->children())
            if (dynamic_cast<const view::RefreshView*>(child.get())) return "the refresh's progress";
    const auto& layers = ui::LayerController::instance();
    if (const auto& floats = layers.floatLayer()) {
        const auto& texts = floats->scene();
        if (texts && texts->numChildren() > 0) return "a floating text";
        const int own = texts && texts->parent() == floats.get() ? 1 : 0;
        if (floats->numChildren() > own) return "a flight on the float layer";
    }
    const auto& busy = layers.webWaiterLayer();
    if (net::Communication::webTick > 0 || (busy && busy->isWaiting())) return "the busy indicator";
    return {};
}

// Whether the dialog's text is one the error display shows for a code it was
// given (a server's refusal, a network failure), or the network alert of the
// game's start.
bool isErrorText(const std::string& text) {
    if (text == view::Util::getLanguage("error_网络错误")) return true;
    for (const std::int32_t code : view::ViewControl::shownCodes()) {
        const auto display = view::ViewControl::displayOf(code);
        if (display && display->kind != view::ViewControl::HT_FlowText &&
            view::Util::getLanguage(display->key) == text)
            return true;
    }
    return false;
}

// Closes the popups a player would close, naming each, and names the first
// thing still in the way, empty when nothing is.
MainShellWalk::Settled settle() {
    MainShellWalk::Settled settled;
    if (ui::WindowManager::hasWindowOpen()) {
        for (const std::type_index& type : ui::WindowManager::openWindowClasses())
            settled.closed.push_back("the window " + lightmvc::className(type));
        ui::WindowManager::closeAllWindow();
        settled.busy = "a popup window";
        return settled;
    }
    ui::TopTip& dialog = ui::TopTip::getInstance();
    if (dialog.hasShow()) {
        const std::string text = dialog.descField() ? dialog.descField()->text() : std::string();
        settled.closed.push_back("the dialog \"" + text + "\"");
        if (isErrorText(text)) settled.error = "\"" + text + "\"";
        dialog.hideExitTip();
        settled.busy = "a dialog";
        return settled;
    }
    settled.busy = busyWith();
    return settled;
}

// Whether a press on the home scene reaches it: nothing that takes presses
// (a mask, a window) lies over its centre.
std::string homeReady(const MainShellWalk::Finder& home) {
    if (!home("home")) return "the home scene not shown";
    using Scenes = ui::WindowManager_New;
    const auto scene = Scenes::getInstance().getCurrentWindowOpened(Scenes::DongfuSceneWindow);
    const std::shared_ptr<ui::Material_Base> material = scene ? scene->material() : nullptr;
    rt::Stage* stage = global::GlobalRef::stage();
    if (!material || !stage || !material->stage()) return "the home scene not on the stage";
    const rt::Rectangle box = material->getBounds(stage);
    const auto hit = stage->hitTarget({box.x + box.width / 2, box.y + box.height / 2});
    // The stage itself: nothing that takes presses lies over the point.
    if (hit.get() == stage) return {};
    for (const rt::DisplayObject* at = hit.get(); at; at = at->parent())
        if (at == material.get()) return {};
    return "the home scene under " +
           (hit ? (hit->name().empty() ? std::string("an object") : hit->name()) : std::string("nothing"));
}

}  // namespace

void sendWalkClock() {
    // The stand-in's header for it (DevServer::kClientClockHeader).
    rt::HttpService::setCommonHeader([] {
        const rt::Runtime* runtime = rt::Runtime::current();
        return runtime ? "X-Client-Clock: " + std::to_string(runtime->now()) : std::string();
    });
}

MainShellWalk::Client walkClient(MainShellWalk::Finder home, std::function<void(const std::string&)> note) {
    MainShellWalk::Client client;
    client.note = std::move(note);
    client.pendingReplies = pendingReplies;
    client.settle = settle;
    client.homeReady = [home = std::move(home)] { return homeReady(home); };
    return client;
}
