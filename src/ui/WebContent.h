// What both web-page families share: the frame's placeholder and optional OK
// button, the web view over the placeholder, and the wait mask with the
// delayed hides that the page owns. Only http and https addresses load.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class Event;
class MovieClip;
class WebView;
}  // namespace rt

namespace ui {

class Button;
class Position;

class WebContent {
public:
    // Seconds the wait mask stays at most, and after a load completes.
    static constexpr double WAIT_TIMEOUT = 10;
    static constexpr double AFTER_LOAD = 1;

    // Wraps `pos_gonggao` and, when the art has one, `btn_queding`, whose
    // click runs onOk. Throws ArtError when the art lacks the placeholder.
    WebContent(rt::MovieClip& art, std::function<void()> onOk);
    // Runs destory when it has not run.
    ~WebContent();
    WebContent(const WebContent&) = delete;
    WebContent& operator=(const WebContent&) = delete;

    // Whether the address may be loaded: http or https.
    static bool isLoadable(const std::string& url);

    // Forbids the back key's exit dialog, makes the web view on the first call
    // (its viewport the placeholder's rectangle on the stage), listens to it
    // and loads the address; an absent or refused address is logged and not
    // loaded.
    void show(const std::optional<std::string>& url);
    // The wait mask, skipped while the network-busy layer does not exist.
    void showWait();
    // Hides the wait mask that many seconds from now.
    void hideWaitIn(double seconds);
    void hideOkButton();

    // Hides the wait mask, cancels the pending hides, allows the exit dialog
    // again, destroys the button and the placeholder, and stops, detaches and
    // disposes of the web view. A second call does nothing.
    void destory();

    rt::WebView* webView() const { return _webView.get(); }
    const std::shared_ptr<Position>& position() const { return _pos_gonggao; }
    const std::shared_ptr<Button>& okButton() const { return _btn_queding; }

private:
    void onComplete(rt::Event& e);
    void onError(rt::Event& e);
    void dropView();

    std::shared_ptr<Position> _pos_gonggao;
    std::shared_ptr<Button> _btn_queding;
    std::function<void()> _onOk;
    std::unique_ptr<rt::WebView> _webView;
    bool _destroyed = false;
};

}  // namespace ui
