// The main shell's layer: the UiScene with its three bars, and the stack of
// bar statuses that popup windows and main scenes push and pop. The status
// and user bars show and hide at once; the tab bar slides in and out over
// 500 ms on the animation runner once loadData has built its slides.
//
// Stack discipline: pushing saves the status it replaces; popping the shown
// status brings back the one saved when it was pushed; popping a status that
// is not shown (a window closing under another) only drops it from the stack.
#pragma once

#include <memory>

#include "ui/BarStatus.h"
#include "ui/_LayerBase.h"
#include "util/Queue.h"

namespace core {
class TransformAnimate;
}

namespace ui {

class UiScene;
class TabBarScene;
class UserBarScene;
class StatusBarScene;

class UiLayer : public _LayerBase {
public:
    static constexpr int SLIDE_MS = 500;

    // Makes the UiScene and takes its bars; all three bars shown.
    UiLayer();
    ~UiLayer() override;

    // Builds the tab bar's two slides from its height: out from 0 to the
    // height, in from the height to 0. The main shell's mediator calls it
    // first when it is bound.
    void loadData();
    // Unbinds the layer's mediator, drops the slides, destroys the UiScene
    // with its bars, then the base's release.
    void destory() override;

    // A null status changes nothing.
    void pushStatus(const BarStatusPtr& status);
    void popStatus(const BarStatusPtr& status);
    // Shows the status and makes it current. Until loadData the tab bar moves
    // to its end place at once.
    void updateStatus(const BarStatusPtr& status);

    const std::shared_ptr<TabBarScene>& tab_bar() const { return _tab_bar; }
    const std::shared_ptr<UserBarScene>& user_bar() const { return _user_bar; }
    const std::shared_ptr<StatusBarScene>& status_bar() const { return _status_bar; }
    const std::shared_ptr<UiScene>& uiScene() const { return _uiScene; }

    const BarStatusPtr& currentStatus() const { return _currentStatus; }
    // The statuses shown before the current one, oldest first.
    const util::Queue<BarStatusPtr>& statusStack() const { return _statusStack; }

private:
    void slideTabBar(bool in);

    std::shared_ptr<UiScene> _uiScene;
    std::shared_ptr<TabBarScene> _tab_bar;
    std::shared_ptr<UserBarScene> _user_bar;
    std::shared_ptr<StatusBarScene> _status_bar;
    util::Queue<BarStatusPtr> _statusStack;
    BarStatusPtr _currentStatus;
    std::shared_ptr<core::TransformAnimate> _showAnimate;
    std::shared_ptr<core::TransformAnimate> _hideAnimate;
};

}  // namespace ui
