// The alert: a modal popup with one message, OK and cancel. Features open it
// to confirm a spend or a destructive action and to show a notice that needs
// an answer; they hear the answer through the callbacks of its data, through
// "qor_alert_ok" / "qor_alert_cancel" on the alert, or both. A window opened
// from either stacks above the alert, which then closes under it.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "ui/_WindowBase.h"

namespace util {
class ListenerAddProxy;
}

namespace ui {

class Button;
class FontField;

class JinggaoWindow : public _WindowBase {
public:
    using Args = std::vector<std::any>;
    using Callback = std::function<void(const Args& args)>;

    static constexpr const char* ART_CLASS = "WindowJinggao";

    // The payload the alert reads under "data" of its params.
    struct Data {
        Data(std::string message = {}, Callback ok = {}, Args okArguments = {}, Callback cancel = {},
             Args cancelArguments = {})
            : msg(std::move(message)),
              okFn(std::move(ok)),
              okArgs(std::move(okArguments)),
              cancelFn(std::move(cancel)),
              cancelArgs(std::move(cancelArguments)) {}
        std::string msg;  // shown unchanged
        Callback okFn;
        Args okArgs;
        Callback cancelFn;
        Args cancelArgs;
    };
    // {data: data}, the params an opener passes.
    static WindowParams params(Data data);

    // Builds the art and the widgets, shows the message and becomes the
    // registry's current alert. Params without a Data under "data" show an
    // empty message and run nothing. Throws rt::ClipNotFoundError without art.
    explicit JinggaoWindow(WindowParams params = {});
    ~JinggaoWindow() override;

    // Listeners added to the alert from outside are recorded, so that its
    // destruction removes every one of them; then added as usual.
    rt::ListenerKey addEventListener(const std::string& type, rt::EventDispatcher::Listener listener,
                                     bool useCapture = false, int priority = 0,
                                     bool useWeakReference = false);
    bool addEventListener(const std::string& type, const rt::ListenerKey& key,
                          rt::EventDispatcher::Listener listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false);
    template <class T, class E>
    bool addEventListener(const std::string& type, T* object, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        return addEventListener(
            type, rt::ListenerKey::of(object, method),
            [object, method](rt::Event& e) {
                if (E* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
            },
            useCapture, priority, useWeakReference);
    }

    // Forgets the callbacks, destroys the widgets, removes the button and the
    // recorded outside listeners, clears the current alert when it names this
    // one, then the base's destroy.
    void destory() override;

    // The OK button; the tutorial points at it.
    std::shared_ptr<Button> _btn_queding;

    const std::shared_ptr<Button>& cancelButton() const { return _btn_quxiao; }
    const std::shared_ptr<FontField>& descField() const { return _fnt_desc; }

private:
    struct Recorded {
        std::string type;
        rt::ListenerKey key;
        bool useCapture;
        int priority;
        bool useWeakReference;
    };

    void onOk(rt::Event& e);
    void onCancel(rt::Event& e);

    std::shared_ptr<Button> _btn_quxiao;
    std::shared_ptr<FontField> _fnt_desc;
    Callback _okFn;
    Args _okArgs;
    Callback _cancelFn;
    Args _cancelArgs;
    std::unique_ptr<util::ListenerAddProxy> _proxy;
    std::vector<Recorded> _outside;
};

}  // namespace ui
