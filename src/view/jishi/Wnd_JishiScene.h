// The market scene, one of the five main scenes, its material
// Material_JishiScene. The first open argument is the tab to show (an int,
// none: the item shop); outside 0 to 3 the panel area stays empty and no tab
// is selected. Each tab shown destroys every panel and builds its own anew;
// the selected tab's button does nothing.
#pragma once

#include <memory>

#include "ui/Wnd_Base.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class Panel_Base;
class ToggleController;
}  // namespace ui

namespace view {

class Wnd_JishiScene : public ui::Wnd_Base {
public:
    static constexpr int DaojuLabel = 0;
    static constexpr int LibaoLabel = 1;
    static constexpr int TuangouLabel = 2;
    static constexpr int JifenLabel = 3;

    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // The tab shown, -1 when none is.
    int currentPage() const { return _currentPage; }
    // The shown panel, else null.
    std::shared_ptr<ui::Panel_Base> currentPanel() const;
    const std::shared_ptr<ui::ToggleController>& toggleController() const { return _toggleController; }
    // Destroys every panel and shows the tab's panel anew with its button marked.
    void showTab(int page);

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    void onChongzhi(rt::Event& event);
    void dropPanels();

    std::shared_ptr<ui::ToggleController> _toggleController;
    int _currentPage = -1;
};

}  // namespace view
