// A web page inside the game as a popup window: an art frame whose
// placeholder the platform's web view covers, with an OK button that closes
// it. The wait mask shows until the page has loaded (at most 10 s); while
// the page shows, the back key offers no exit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/_WindowBase.h"

namespace ui {

class WebContent;

class Wnd_WebPage : public _WindowBase {
public:
    ~Wnd_WebPage() override;

    // The page's release (see WebContent::destory), then the base's destroy.
    void destory() override;

    // The frame, the web view and the button; null after destory.
    WebContent* content() const { return _content.get(); }

protected:
    // noButton: a page without OK button, removed only by its owner, whose
    // wait mask has no time-out.
    explicit Wnd_WebPage(WindowParams params = {}, bool noButton = false);

    // The art class; the base has none (MustOverrideError).
    virtual std::string getMaterialClass() const;
    // The address; the base has none.
    virtual std::optional<std::string> getPageUrl() const;

    // Builds the art from getMaterialClass, shows the page, loads
    // getPageUrl and shows the wait mask. The subclass's constructor calls
    // it, once its overrides answer.
    void build();

private:
    bool _noButton;
    std::unique_ptr<WebContent> _content;
};

}  // namespace ui
