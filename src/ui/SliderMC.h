// A drawer that slides out when its handle is tapped and back when the player
// releases the pointer anywhere else (the home scene's drawers). A tap on the
// handle opens a closed or moving drawer and closes an open one; any other
// release closes it, a release on the drawer's own content included.
//
// Owners hold it by a shared pointer, so that a handler that destroys the
// owner leaves the drawer alive to the end of that handler.
#pragma once

#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
class MouseEvent;
class Stage;
}  // namespace rt
namespace util {
class ListenerAddProxy;
}

namespace ui {

class SliderMC : public std::enable_shared_from_this<SliderMC> {
public:
    static constexpr double kDefaultSeconds = 0.5;
    // False refuses the tap: the drawer neither moves nor reports the click.
    using Check = std::function<bool()>;

    // Puts the drawer at the hidden x and listens for the tap on the handle
    // (a button or a clip) and for pointer releases on the stage the game
    // runs on (none yet: releases are not heard).
    SliderMC(std::shared_ptr<rt::DisplayObject> drawer, std::shared_ptr<rt::DisplayObject> handle,
             double hiddenX, double shownX, double duration = kDefaultSeconds, Check check = nullptr);
    ~SliderMC();
    SliderMC(const SliderMC&) = delete;
    SliderMC& operator=(const SliderMC&) = delete;

    // Makes createFadeButtonClick of the tutorial dispatch "qor_button_click"
    // with the name on the stage; start-up installs it once.
    static void installFadeButtonClick();

    // Stops the slide, removes both listeners, drops the clips and the check.
    void detroy();

    const std::shared_ptr<rt::DisplayObject>& drawer() const { return drawer_; }
    double hiddenX() const { return hiddenX_; }
    double shownX() const { return shownX_; }

private:
    void onHandleTap(rt::MouseEvent& e);
    void onStageUp(rt::MouseEvent& e);
    void open();
    void close();
    void slideTo(double x);

    std::shared_ptr<rt::DisplayObject> drawer_;
    std::shared_ptr<rt::DisplayObject> handle_;
    double hiddenX_;
    double shownX_;
    double duration_;
    Check check_;
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

}  // namespace ui
