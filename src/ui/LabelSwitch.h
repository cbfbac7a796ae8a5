// One tab page per button in a placeholder, built anew on every switch; a
// check of the button may refuse the switch (the chat channels, the reward
// tabs). switch_SN carries the class of the page shown.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/Signal.h"
#include "ui/ViewBuild.h"

namespace ui {

class Button;
class Panel_Base;
class Position;
class ToggleController;

class LabelSwitch : public std::enable_shared_from_this<LabelSwitch> {
public:
    using PanelClass = ViewClass<Panel_Base>;
    // True lets the switch go on; a refusing check puts the selection back
    // on the shown page's button itself, when it wants it there.
    using Check = std::function<bool()>;

    // Buttons, classes and checks in the same order; the checks (or any of
    // them) may be missing. No page shows until the first changeShowPanel.
    LabelSwitch(std::shared_ptr<Position> placeholder, std::vector<std::shared_ptr<Button>> buttons,
                std::vector<PanelClass> panelClasses, std::vector<Check> checks = {});
    ~LabelSwitch();
    LabelSwitch(const LabelSwitch&) = delete;
    LabelSwitch& operator=(const LabelSwitch&) = delete;

    // Takes the shown page out and clears it, builds a page of the class
    // (also when that class is the one shown), puts it in the placeholder,
    // selects the class's button and dispatches switch_SN with the class.
    void changeShowPanel(PanelClass panelClass);
    // Refreshes the shown page, when there is one.
    void update();
    // Takes out and clears the shown page, destroys the toggle group, drops
    // the lists and removes every listener of switch_SN.
    void destory();

    const std::shared_ptr<Panel_Base>& shownPanel() const { return panel_; }

    rt::Signal<PanelClass> switch_SN;

private:
    void onToggle(const std::shared_ptr<Button>& button);
    void dropShown();

    std::shared_ptr<Position> placeholder_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<PanelClass> panelClasses_;
    std::vector<Check> checks_;
    std::shared_ptr<ToggleController> toggle_;
    std::shared_ptr<Panel_Base> panel_;
};

}  // namespace ui
