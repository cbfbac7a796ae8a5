// The device's back key: it closes the application at once while the login
// road loads, otherwise it asks (the channel's exit dialog, or the top dialog)
// while leaving is allowed, and does nothing while a web page forbids it.
#pragma once

#include <memory>

namespace rt {
class KeyboardEvent;
class Stage;
}  // namespace rt

namespace ui {

class ExitActions;

class ExitGameControl {
public:
    ExitGameControl() = delete;

    // The language key of the question.
    static constexpr const char* QUESTION = "主人，是否真的要退出游戏？";

    // Hooks the back key on the stage; hooking again leaves one hook.
    static void init(rt::Stage& stage);
    // The shell's exit actions; null goes back to the default (no channel
    // dialog, nothing before the exit, the exit through the runtime).
    static void install(std::shared_ptr<ExitActions> actions);

    // On: the back key closes the application at once (while loading).
    static void setExitQuite(bool on) { _exitQuite = on; }
    static bool exitQuite() { return _exitQuite; }
    // Off: the back key offers nothing, and the top dialog is hidden.
    static void setCouldExit(bool on);
    static bool couldExit() { return _couldExit; }

    // Unhooks the stage, both flags on, the default actions: a fresh process.
    static void reset();

private:
    static void onKeyDown(rt::KeyboardEvent& e);

    static inline bool _exitQuite = true;
    static inline bool _couldExit = true;
};

}  // namespace ui
