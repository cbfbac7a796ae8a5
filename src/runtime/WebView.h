// The embedded web view: a view over the whole display tree in a
// stage-coordinate viewport. It fetches its page through the HTTP service
// and draws the page's text with the text fields' HTML renderer: headings,
// paragraphs, bold, colour, line breaks, lists and the pictures the page
// names. No script runs, no form shows and a link is not followed. It also
// records what it was asked, and a test may report a load or a failure in
// the platform's place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Geometry.h"

namespace rt {

class Sprite;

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

enum class WebPointer { Down, Move, Up };

class WebView : public EventDispatcher {
public:
    // What the view shows when its page cannot be fetched.
    static inline const std::string LOAD_FAILED_TEXT = "页面加载失败";
    // The most a page and a picture may weigh, and the pictures a page may show.
    static constexpr std::uint64_t MAX_PAGE_BYTES = 1 << 20;
    static constexpr std::uint64_t MAX_PICTURE_BYTES = 4 << 20;
    static constexpr std::size_t MAX_PICTURES = 32;

    WebView();
    ~WebView() override;

    // Every web view not yet destroyed, oldest first: how a test finds the
    // view a page made.
    static const std::vector<WebView*>& liveViews();

    void setViewPort(const WebViewport& viewport);
    const WebViewport& viewPort() const { return viewport_; }

    // After dispose() every request is ignored. loadURL starts the page's
    // fetch (only http and https are fetched) and shows an empty page until
    // it lands; the outcome raises COMPLETE, its pictures filling their
    // places as they come, or WebViewErrorEvent::ERROR with the failure text
    // shown (a status other than 2xx, an I/O error). stop() ends the fetches
    // under way.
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

    // Reported in the platform's place: the page (or a page navigated to
    // inside it) finished loading, raising COMPLETE; or it failed, raising
    // WebViewErrorEvent::ERROR. A fetch still under way then fills the page
    // when it lands, without a second event.
    void completeLoad();
    void completeLoad(const std::string& newLocation);
    void failLoad(const std::string& text, int errorID = 0);

    // The page as drawn, a display tree of its own off the stage: placed at
    // the viewport, clipped to it and drawn above the stage's tree while
    // the view is attached.
    const std::shared_ptr<Sprite>& content() const;
    // The page's height as laid out, and how far it is scrolled (0 to
    // pageHeight - viewport height).
    double pageHeight() const;
    double scrollY() const;

    // Moves on every view's fetches whose outcome the HTTP service has
    // delivered: a frame hook, after the HTTP service's poll.
    static void pollAll();
    // A pointer event at a stage point. A press inside an attached view's
    // viewport is the view's, and so are the moves and the release that
    // follow it: they drag the page. Returns whether a view took the event.
    static bool takePointer(WebPointer phase, Point stagePoint);

private:
    struct Page;
    void poll();
    void pointer(WebPointer phase, Point stagePoint);

    WebViewport viewport_;
    std::string location_;
    bool loading_ = false;
    bool attached_ = false;
    bool disposed_ = false;
    std::vector<std::string> log_;
    std::unique_ptr<Page> page_;
};

}  // namespace rt
