// The heroines scene, one of the five main scenes: built without arguments,
// its material Material_MeirenScene. The first open argument is the tab to
// show (a label below, 0 included); without one it shows the line-up. Every
// switch clears the shown tab's page and builds the chosen one anew; a tap on
// the selected tab does nothing, a label outside 0 to 3 builds nothing.
#pragma once

#include <memory>

#include "ui/Wnd_Base.h"

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt
namespace ui {
class Button;
class ToggleController;
}  // namespace ui
namespace models {
class CardData;
}

namespace view {

class Material_MeirenScene;
class Panel_Chuzhen_MeirenScene;

class Wnd_MeirenScene : public ui::Wnd_Base {
public:
    static constexpr int ChakanLabel = 0;
    static constexpr int JinhuaLabel = 1;
    static constexpr int ShengjiLabel = 2;
    static constexpr int ChuzhenLabel = 3;

    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // The level-up or evolve tab built anew (also when it is shown), then
    // handed the card as its main card.
    void gotoShengjiPanel(const std::shared_ptr<models::CardData>& card);
    void gotoJinhuaPanel(const std::shared_ptr<models::CardData>& card);
    // The line-up tab (built only when no line-up page exists), paged to the card.
    void gotoChuzhenPanelCardIndex(const std::shared_ptr<models::CardData>& card);

    // The tutorial's and the guides' targets; a page's child is none while
    // that page is not shown.
    std::shared_ptr<ui::Button> getBtn_xuanxiu1() const;
    std::shared_ptr<Panel_Chuzhen_MeirenScene> getChuzhenPanel() const;
    std::shared_ptr<ui::Button> getChuzhenBtn() const;
    std::shared_ptr<rt::DisplayObject> getWuqiBtn() const;
    std::shared_ptr<ui::Button> getSwitchBtn() const;
    std::shared_ptr<rt::DisplayObject> getMCSkill1() const;
    // The level-up page's parts; none until that page has them.
    std::shared_ptr<rt::DisplayObject> getMeirenShenji_MCXuanzheMeiren() const;
    std::shared_ptr<rt::DisplayObject> getMeirenShenji_MCCailiaoMeiren() const;
    std::shared_ptr<rt::DisplayObject> getMeirenShenji_Btnshenji() const;

    // The tab shown, -1 before the open or after a label outside 0 to 3.
    int currentPage() const { return _currentPage; }
    const std::shared_ptr<ui::ToggleController>& toggleController() const { return _toggleController; }
    std::shared_ptr<Material_MeirenScene> meirenMaterial() const;

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    // Clears the shown page and builds tab n's; selects its button.
    void switchTab(int tab);
    // What a tab tap does: switch, then refresh the new page.
    void onTab(int tab);
    void onXuanxiu(rt::Event& event);

    std::shared_ptr<ui::ToggleController> _toggleController;
    int _currentPage = -1;
};

}  // namespace view
