// A web page outside the window stack, for the login road before the game's
// window layers exist: an art frame whose placeholder the platform's web view
// covers, an optional title and OK button, and an optional dimmed backdrop.
// The owner puts it into a container with setShow and takes it away with
// close; the wait mask shows from construction until the page has loaded (at
// most 10 s), and while the page shows the back key offers no exit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Sprite.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace ui {

class FontField;
class WebContent;

class WebPage : public rt::Sprite {
public:
    ~WebPage() override;

    // Forbids the back key's exit dialog, sets the title when one is given
    // and the art has `fnt_title`, adds the page to the parent as its top
    // child and loads the page's address (the web view made on the first call).
    void setShow(rt::DisplayObjectContainer& parent, const std::optional<std::string>& title = std::nullopt);
    // destory, then takes the page out of its container.
    void close();
    // Releases the title, the button, the placeholder and the web view, hides
    // the wait mask and allows the exit dialog again; the art (and the
    // backdrop) stay where they are.
    virtual void destory();

    // The cache-busting suffix, made on first use and kept for the page's
    // life: the epoch milliseconds then a random integer below 2^31 - 1, both
    // in decimal, with no separator.
    const std::string& getRandomPix();

    WebContent* content() const { return _content.get(); }
    const std::shared_ptr<FontField>& titleField() const { return _fnt_title; }
    const std::shared_ptr<rt::MovieClip>& art() const { return _art; }

protected:
    // noButton: a page without OK button, removed only by its owner, whose
    // wait mask has no time-out; dimmed: black at 0.5 over the design canvas
    // under the art.
    explicit WebPage(bool noButton = false, bool dimmed = false);

    // The art class; the base has none (MustOverrideError).
    virtual std::string getMaterialClass() const;
    // The address; the base has none.
    virtual std::optional<std::string> getPageUrl();

    // Builds the art from getMaterialClass and shows the wait mask. The
    // subclass's constructor calls it, once its overrides answer.
    void build();

private:
    bool _noButton;
    bool _dimmed;
    std::shared_ptr<rt::MovieClip> _art;
    std::shared_ptr<FontField> _fnt_title;
    std::unique_ptr<WebContent> _content;
    std::optional<std::string> _randomPix;
};

}  // namespace ui
