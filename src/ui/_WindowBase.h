// Base of every popup window: a dimming mask with the window's art above it,
// opened modally on a parent window (the popup layer's root window unless the
// params name another). Opening pushes the window's bar status, binds the
// mediator mapped to its class and plays the open sound before the window
// goes on the stage; closing closes the child windows first (oldest first),
// unbinds the mediator, takes the window off the stage (which gives the bars
// back and destroys it), tells the registry and opens the next waiting child.
//
// A window lives once: after close it is empty and a second close does
// nothing. A window stays alive until its own close returns, also when a
// handler of its own button closes it.
#pragma once

#include <memory>

#include "ui/BarStatus.h"
#include "ui/WindowParams.h"
#include "ui/_McBase.h"
#include "ui/_WindowInterface.h"
#include "util/Queue.h"

namespace ui {

class _WindowBase : public _McBase, public _WindowInterface {
public:
    // A position below this opens a pushed child at once.
    static constexpr int OPEN_AT_ONCE = -100;

    // Keeps the params (an empty object when none), makes the empty content,
    // and puts the mask at the bottom.
    explicit _WindowBase(WindowParams params = {});
    ~_WindowBase() override;

    // Removes all children, clears and drops the art, then the base's release.
    void destory() override;

    void updateData(const std::any& data) override;
    // parentWindow()->pushWindow(this, OPEN_AT_ONCE). Throws std::logic_error
    // when there is no parent window (the popup layer is down).
    void open(rt::Event* event = nullptr) final;
    // Closes the waiting and then the open children, oldest first, then asks
    // the parent to close this window; the root window stays.
    void close(rt::Event* event = nullptr) final;

    // Adds a child window: a position below -99 opens it at once; otherwise
    // it waits at that index of the waiting list (at the end for -1 or an
    // index past the end) until this window has no open child and is not
    // suspended. A null window, or one held already, changes nothing.
    void pushWindow(const std::shared_ptr<_WindowBase>& window, int position = -1);

    // The params' parent, else the popup layer's root window, looked up on
    // first use and kept; null when there is none.
    _WindowBase* parentWindow();

    // Holds back the opening of waiting children; clearing it opens the next.
    bool suspend() const { return _suspend; }
    void setSuspend(bool suspend);

    const BarStatusPtr& uiStatus() const { return _uiStatus; }
    // Whether close has run.
    bool closed() const { return _closed; }

    // The object the opener passed.
    WindowParams _params;

protected:
    // Pushes the bar status, binds the mediator, plays the open sound. An
    // override calls this first.
    virtual void beforeOpen();
    virtual void afterOpen();
    // An override does its own work and calls this last.
    virtual void beforeClose();
    // Plays the close sound and pops the bar status. An override calls this.
    virtual void afterClose();

    // Overrides keep calling these: they run afterOpen, and afterClose,
    // destory and openNext.
    void onAddToStage(rt::Event* event = nullptr) override;
    void onRemoveFromStage(rt::Event* event = nullptr) override;

    // For the root window, which is its own parent.
    void becomeOwnParent() { _ownParent = true; }

    std::shared_ptr<rt::Sprite> _backgroundMask;
    // The bar status shown while open; null leaves the bars as they are.
    BarStatusPtr _uiStatus;

private:
    void openWindow(const std::shared_ptr<_WindowBase>& child);
    void closeWindow(_WindowBase& child);
    void openNext();
    // Whether a sound goes with opening and closing: not for a status that
    // hides all three bars.
    bool plays() const;

    std::weak_ptr<_WindowBase> _parentWindow;
    bool _parentLooked = false;
    bool _ownParent = false;
    util::Queue<std::shared_ptr<_WindowBase>> _waiting;
    util::Queue<std::shared_ptr<_WindowBase>> _active;
    bool _suspend = false;
    bool _closed = false;
};

}  // namespace ui
