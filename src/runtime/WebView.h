// The embedded web view stand-in: a view over the whole display tree in a
// stage-coordinate viewport. Nothing is fetched or drawn; the stand-in
// records what it was asked, and a test reports the page's load or failure
// in the platform's place.
#pragma once

#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"

namespace rt {

struct WebViewport {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const WebViewport&, const WebViewport&) = default;
};

class WebViewErrorEvent : public Event {
public:
    static inline const std::string ERROR = "error";
    WebViewErrorEvent(std::string text, int errorID)
        : Event(ERROR), text_(std::move(text)), errorID_(errorID) {}
    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }

private:
    std::string text_;
    int errorID_ = 0;
};

class WebView : public EventDispatcher {
public:
    WebView();
    ~WebView() override;

    // Every web view not yet destroyed, oldest first: how a test finds the
    // view a page made.
    static const std::vector<WebView*>& liveViews();

    void setViewPort(const WebViewport& viewport);
    const WebViewport& viewPort() const { return viewport_; }

    // After dispose() every request is ignored.
    void loadURL(const std::string& url);
    void stop();
    void attach();
    void detach();
    void dispose();

    const std::string& location() const { return location_; }
    bool isLoading() const { return loading_; }
    bool isAttached() const { return attached_; }
    bool isDisposed() const { return disposed_; }
    // "load <url>", "stop", "attach", "detach", "dispose", "viewport x y w h".
    const std::vector<std::string>& log() const { return log_; }

    // The page (or a page navigated to inside it) finished loading: raises COMPLETE.
    void completeLoad();
    void completeLoad(const std::string& newLocation);
    // The page failed: raises WebViewErrorEvent::ERROR.
    void failLoad(const std::string& text, int errorID = 0);

private:
    WebViewport viewport_;
    std::string location_;
    bool loading_ = false;
    bool attached_ = false;
    bool disposed_ = false;
    std::vector<std::string> log_;
};

}  // namespace rt
