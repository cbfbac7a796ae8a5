#include "runtime/WebView.h"

#include <algorithm>
#include <sstream>

namespace rt {

namespace {
std::vector<WebView*>& views() {
    static std::vector<WebView*> live;
    return live;
}
}  // namespace

WebView::WebView() {
    views().push_back(this);
}

WebView::~WebView() {
    views().erase(std::remove(views().begin(), views().end(), this), views().end());
}

const std::vector<WebView*>& WebView::liveViews() {
    return views();
}

void WebView::setViewPort(const WebViewport& viewport) {
    if (disposed_) return;
    viewport_ = viewport;
    std::ostringstream out;
    out << "viewport " << viewport.x << ' ' << viewport.y << ' ' << viewport.width << ' ' << viewport.height;
    log_.push_back(out.str());
}

void WebView::loadURL(const std::string& url) {
    if (disposed_) return;
    location_ = url;
    loading_ = true;
    log_.push_back("load " + url);
}

void WebView::stop() {
    if (disposed_) return;
    loading_ = false;
    log_.push_back("stop");
}

void WebView::attach() {
    if (disposed_) return;
    attached_ = true;
    log_.push_back("attach");
}

void WebView::detach() {
    if (disposed_) return;
    attached_ = false;
    log_.push_back("detach");
}

void WebView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    loading_ = attached_ = false;
    log_.push_back("dispose");
}

void WebView::completeLoad() {
    completeLoad(location_);
}

void WebView::completeLoad(const std::string& newLocation) {
    if (disposed_) return;
    location_ = newLocation;
    loading_ = false;
    Event event(Event::COMPLETE);
    dispatchEvent(event);
}

void WebView::failLoad(const std::string& text, int errorID) {
    if (disposed_) return;
    loading_ = false;
    WebViewErrorEvent event(text, errorID);
    dispatchEvent(event);
}

}  // namespace rt
