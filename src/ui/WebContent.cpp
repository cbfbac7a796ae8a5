/*
 * Runs one web page inside an art frame: show places the web view over the placeholder and starts
 * the load, completion attaches the view, and destory undoes it all. The wait mask belongs to a
 * layer shared with others and is looked up at each use, while the delayed hides are keyed to this
 * object so they can be cancelled together. The _destroyed flag makes the teardown run once and
 * turns a later show into a no-op.
 */
#include "ui/WebContent.h"

#include <algorithm>
#include <cctype>

#include "core/QorEvent.h"
#include "lightmvc/Logger.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/WebView.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/ExitGameControl.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/WebWaitLayer.h"

namespace ui {

namespace {

WebWaitLayer* waitLayer() {
    return LayerController::instance().webWaiterLayer().get();
}

}  // namespace

WebContent::WebContent(rt::MovieClip& art, std::function<void()> onOk) : _onOk(std::move(onOk)) {
    if (auto button = art.getChildByName<rt::MovieClip>("btn_queding")) {
        _btn_queding = Button::create(button);
        // destory must pass the same key, (this, 1), to take this listener off.
        _btn_queding->addEventListener(core::QorEvent::BUTTON_CLICK, rt::ListenerKey(this, 1),
                                       [this](rt::Event&) {
                                           // A copy: the page closed from here destroys this content.
                                           const std::function<void()> ok = _onOk;
                                           if (ok) ok();
                                       });
    }
    _pos_gonggao = Position::wrap(*artChild(art, "pos_gonggao"));
}

// A page dropped without its destroy (a window made and never opened) still
// gives the back key back.
WebContent::~WebContent() {
    destory();
}

bool WebContent::isLoadable(const std::string& url) {
    const std::size_t colon = url.find(':');
    // The text from the first colon on must begin with "://", so "mailto:a" stops here.
    if (colon == std::string::npos || url.compare(colon, 3, "://") != 0) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

void WebContent::show(const std::optional<std::string>& url) {
    if (_destroyed) return;
    ExitGameControl::setCouldExit(false);
    // The viewport is worked out only when the view is made; a later show reuses it, even if the
    // frame has moved since.
    if (!_webView) {
        _webView = std::make_unique<rt::WebView>();
        const rt::Rectangle& rect = _pos_gonggao->rect();
        rt::Point topLeft{rect.x, rect.y};
        rt::Point bottomRight{rect.x + rect.width, rect.y + rect.height};
        if (const rt::DisplayObjectContainer* art = _pos_gonggao->parent()) {
            // Both corners are converted, not just the origin, so scaling above the art reaches
            // the size: a width of 100 under a scale of 2 becomes 200.
            topLeft = art->localToGlobal(topLeft);
            bottomRight = art->localToGlobal(bottomRight);
        }
        _webView->setViewPort({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    }
    _webView->addEventListener(rt::Event::COMPLETE, this, &WebContent::onComplete);
    _webView->addEventListener(rt::WebViewErrorEvent::ERROR, this, &WebContent::onError);
    if (!url) {
        lightmvc::Logger().warn("web page without an address: nothing loaded");
        return;
    }
    // Page addresses come from server replies: nothing but a web page loads.
    if (!isLoadable(*url)) {
        lightmvc::Logger().warn("web page address refused, not http or https: {0}", {*url});
        return;
    }
    _webView->loadURL(*url);
}

void WebContent::showWait() {
    if (WebWaitLayer* layer = waitLayer()) layer->showWait();
}

void WebContent::hideWaitIn(double seconds) {
    // The last argument ties the call to this object for killDelayedCallsTo. The lambda itself
    // captures nothing and looks the layer up when it fires.
    rt::DelayedCall::create(
        seconds,
        [] {
            if (WebWaitLayer* layer = waitLayer()) layer->hideWait();
        },
        this);
}

void WebContent::hideOkButton() {
    if (_btn_queding) _btn_queding->setVisible(false);
}

void WebContent::onComplete(rt::Event&) {
    showWait();
    // Drops the time-out hide before setting the short one. A load finishing at 9.5 s would
    // otherwise lose its mask at 10 s rather than 10.5 s.
    rt::DelayedCall::killDelayedCallsTo(this);
    hideWaitIn(AFTER_LOAD);
    _webView->attach();
}

// The mask goes at the end of its time-out and the frame with its button
// stays: nothing to do.
void WebContent::onError(rt::Event&) {}

void WebContent::destory() {
    if (_destroyed) return;
    // Set before the teardown starts, so a call arriving from within it, or later from the
    // destructor, returns at once.
    _destroyed = true;
    if (WebWaitLayer* layer = waitLayer()) layer->hideWait();
    rt::DelayedCall::killDelayedCallsTo(this);
    ExitGameControl::setCouldExit(true);
    if (_btn_queding) {
        _btn_queding->removeEventListener(core::QorEvent::BUTTON_CLICK, rt::ListenerKey(this, 1));
        _btn_queding->destory();
    }
    if (_pos_gonggao) _pos_gonggao->destory();
    _onOk = nullptr;
    dropView();
}

void WebContent::dropView() {
    if (!_webView) return;
    // The listeners go first, so that stopping and disposing of the view cannot call back into
    // this object.
    _webView->removeEventListener(rt::Event::COMPLETE, this, &WebContent::onComplete);
    _webView->removeEventListener(rt::WebViewErrorEvent::ERROR, this, &WebContent::onError);
    _webView->stop();
    _webView->detach();
    _webView->dispose();
    _webView.reset();
}

}  // namespace ui
