/*
 * Listens for the back key on one stage and decides how the application may be left. Two flags
 * steer onKeyDown: immediate exit is tested first, then whether leaving is allowed at all. The
 * exit itself goes through the installed ExitActions, which are never null because a runtime
 * default stands in.
 */
#include "ui/ExitGameControl.h"

#include "global/Util.h"
#include "runtime/DeviceInfo.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Stage.h"
#include "ui/ExitActions.h"
#include "ui/TopTip.h"

namespace ui {

namespace {

// Until the shell installs its own: no channel dialog, and the exit ends the
// application through the runtime.
class RuntimeExit final : public ExitActions {
public:
    bool supportPlatExit() const override { return false; }
    void platExit() override {}
    void beforeExit() override {}
    void exitGame() override { rt::DeviceInfo::instance().exit(0); }
};

std::shared_ptr<ExitActions>& actions() {
    static std::shared_ptr<ExitActions> installed = std::make_shared<RuntimeExit>();
    return installed;
}

std::weak_ptr<rt::Stage>& hookedStage() {
    // Held weakly, so the hook doesn't keep a stage alive.
    static std::weak_ptr<rt::Stage> stage;
    return stage;
}

// The one key of the back-key listener.
rt::ListenerKey backKey() {
    static const char owner = 0;
    return rt::ListenerKey(&owner, 1);
}

void unhook() {
    if (const std::shared_ptr<rt::Stage> stage = hookedStage().lock())
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, backKey());
    hookedStage().reset();
}

}  // namespace

void ExitGameControl::init(rt::Stage& stage) {
    // Moving to another stage takes the listener off the old one first; on the same stage the
    // shared key identifies the listener.
    if (hookedStage().lock().get() != &stage) unhook();
    stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, backKey(), [](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) onKeyDown(*key);
    });
    // The stage must already be owned by a shared_ptr, otherwise shared_from_this throws.
    hookedStage() = std::static_pointer_cast<rt::Stage>(stage.shared_from_this());
}

void ExitGameControl::install(std::shared_ptr<ExitActions> installed) {
    actions() = installed ? std::move(installed) : std::make_shared<RuntimeExit>();
}

void ExitGameControl::setCouldExit(bool on) {
    _couldExit = on;
    // Only switching off touches the dialog; switching on again doesn't bring it back.
    if (!on) TopTip::getInstance().hideExitTip();
}

void ExitGameControl::reset() {
    unhook();
    _exitQuite = true;
    _couldExit = true;
    install(nullptr);
}

void ExitGameControl::onKeyDown(rt::KeyboardEvent& e) {
    if (e.keyCode != rt::Keyboard::BACK) return;
    // Held through the call, should the shell install others meanwhile.
    const std::shared_ptr<ExitActions> exit = actions();
    // Done for each back press, even one that then does nothing because leaving is not allowed.
    e.preventDefault();
    if (_exitQuite) {
        exit->beforeExit();
        // Goes straight to the runtime; the installed exitGame() is used only after the player
        // confirms in the top dialog.
        rt::DeviceInfo::instance().exit(0);
        return;
    }
    if (!_couldExit) return;
    if (exit->supportPlatExit()) {
        exit->platExit();
        return;
    }
    // The callback owns the actions, so a later install doesn't change which exit the open
    // question runs.
    TopTip::getInstance().showExitTip(global::Util::getLanguage(QUESTION), [exit] { exit->exitGame(); });
}

}  // namespace ui
