// Makes a group of buttons behave as radio buttons: a tap on a button that is
// not selected selects it alone and calls its function; a tap on the selected
// button does nothing. The main tab bar and the sub-tabs of windows use it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rt {
class Event;
}
namespace util {
class ListenerAddProxy;
}

namespace ui {

class Button;

class ToggleController : public std::enable_shared_from_this<ToggleController> {
public:
    // Called after the button was selected: with the button when the group
    // passes it, else with nullptr.
    using Function = std::function<void(const std::shared_ptr<Button>& button)>;

    explicit ToggleController(bool needPassParam = false);
    ~ToggleController();
    ToggleController(const ToggleController&) = delete;
    ToggleController& operator=(const ToggleController&) = delete;

    // Appends the button (a button registered again keeps its place and takes
    // the new function) and listens for its click. Nothing once destroyed.
    void registerToggle(const std::shared_ptr<Button>& button, Function function = nullptr);
    // That button selected, every other one of the group not; a button of
    // another group changes nothing but deselects this group's.
    void changeBtnStatus(const Button& button);
    // Stops listening and drops the functions; the buttons keep their state.
    void destory();

    bool needPassParam() const { return needPassParam_; }
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
    // The selected button of the group, or nullptr.
    std::shared_ptr<Button> selected() const;

private:
    void onClick(const std::shared_ptr<Button>& button);

    bool needPassParam_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<Function> functions_;
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

}  // namespace ui
