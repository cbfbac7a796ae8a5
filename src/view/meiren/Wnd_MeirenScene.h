// The heroines scene, one of the five main scenes: built without arguments,
// its material Material_MeirenScene. The first open argument is the page to
// show (an int label below); without one it shows the line-up. Each page
// choice clears the shown page and builds the chosen one; the pages
// themselves come with the card features, until then a page shows its title.
#pragma once

#include <memory>

#include "ui/Wnd_Base.h"

namespace ui {
class Button;
class ToggleController;
}  // namespace ui

namespace view {

class Wnd_MeirenScene : public ui::Wnd_Base {
public:
    static constexpr int ChakanLabel = 0;
    static constexpr int JinhuaLabel = 1;
    static constexpr int ShengjiLabel = 2;
    static constexpr int ChuzhenLabel = 3;

    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // The page shown, -1 before the open.
    int currentPage() const { return _currentPage; }
    const std::shared_ptr<ui::ToggleController>& toggleController() const { return _toggleController; }

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    void showPage(int page);

    std::shared_ptr<ui::ToggleController> _toggleController;
    int _currentPage = -1;
};

}  // namespace view
