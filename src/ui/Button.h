// A button over an art clip: it takes the clip's place in the art, scales
// down and bounces back while pressed, shows its state frame (1 normal,
// 3 selected, 5 disabled) and on a tap dispatches "qor_button_click" with
// its name (bubbling) on its container, or "qor_button_click_disable"
// (without data, not bubbling) while disabled.
//
// Made through create (and the subclasses' create), which puts the button
// into the tree in the container's place.
#pragma once

#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/Geometry.h"
#include "runtime/ListenerKey.h"
#include "runtime/Sprite.h"
#include "ui/ButtonInterface.h"
#include "ui/ICenteredChild.h"
#include "ui/IComponent.h"

namespace rt {
class DisplayObjectContainer;
class Event;
class MouseEvent;
class MovieClip;
}  // namespace rt

namespace util {
class ListenerAddProxy;
}

namespace ui {

class Button : public rt::Sprite, public ButtonInterface, public IComponent, public ICenteredChild {
public:
    static constexpr double NORMAL_SCALE = 1;
    static constexpr double PRESSED_SCALE = 0.85;
    static constexpr double TWEEN_SECONDS = 0.75;

    // The container (the view unless given) receives the pointer; the view
    // shows the state frame.
    static std::shared_ptr<Button> create(std::shared_ptr<rt::MovieClip> view,
                                          std::shared_ptr<rt::DisplayObjectContainer> container = nullptr);

    Button(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container);
    ~Button() override;

    const std::shared_ptr<rt::MovieClip>& view() const { return _view; }
    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return _container; }
    // True when the event's target is the container or inside it: a press on
    // the button, which a tap on what lies around it must not count.
    bool holdsTarget(const rt::Event& event) const;

    bool isPressed() const override { return _isPressed; }
    void setIsPressed(bool value) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    bool isEnabled() const override { return _isEnabled; }
    void setIsEnabled(bool value) override;

    // Shows the state: frame 5 disabled, else 3 selected, else 1.
    virtual void updateStatus();

    // Listeners of any event type on the container, recorded so that
    // destory removes them; nothing once the button is destroyed.
    void addEventListener(const std::string& type, const rt::ListenerKey& key,
                          rt::EventDispatcher::Listener listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false);
    template <class T, class E>
    void addEventListener(const std::string& type, T* object, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        addEventListener(
            type, rt::ListenerKey::of(object, method),
            [object, method](rt::Event& e) {
                if (E* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
            },
            useCapture, priority, useWeakReference);
    }
    void removeEventListener(const std::string& type, const rt::ListenerKey& key, bool useCapture = false);
    template <class T, class E>
    void removeEventListener(const std::string& type, T* object, void (T::*method)(E&),
                             bool useCapture = false) {
        removeEventListener(type, rt::ListenerKey::of(object, method), useCapture);
    }

    void destory() override;
    bool destroyed() const { return !_proxy; }

protected:
    // Puts the button in the container's place and shows the first state;
    // create runs it once the button is owned.
    void takePlace();

    std::shared_ptr<rt::MovieClip> _view;
    std::shared_ptr<rt::DisplayObjectContainer> _container;
    std::unique_ptr<util::ListenerAddProxy> _proxy;
    bool _isPressed = false;
    bool _isSelected = false;
    bool _isEnabled = true;

    template <class B>
    static std::shared_ptr<B> placed(std::shared_ptr<B> button) {
        button->takePlace();
        return button;
    }

private:
    void onDown(rt::MouseEvent& e);
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onUp(rt::MouseEvent& e);
    void onRelease(rt::MouseEvent& e);
    void scaleTo(double scale);

    double _tapWidth = 0;
    double _tapHeight = 0;
    rt::Point _pressPoint{0, 0};
    rt::Point _containerOrigin{0, 0};
};

}  // namespace ui
