// The art of the heroines scene ("SceneMeiren"): the card-draw button, the
// four page tabs (card view, evolution, level-up, line-up), the page's
// placeholder, and the one page shown, which the wrapper owns.
#pragma once

#include <memory>

#include "ui/Material_Base.h"

namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class Panel_Chakan_MeirenScene;
class Panel_Chuzhen_MeirenScene;
class Panel_Jinhua_MeirenScene;
class Panel_Shengji_MeirenScene;

class Material_MeirenScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
    // Clears the shown page, destroys the five buttons and the page's place,
    // then the base's release.
    void destory() override;

    // Takes the shown page's container out of the placeholder, clears the
    // page and drops it.
    void clearPanels();

    std::shared_ptr<ui::Button> _btn_xuanxiu1;
    std::shared_ptr<ui::Button> _btn_chakan;
    std::shared_ptr<ui::Button> _btn_jinhua;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Button> _btn_chuzhen;
    std::shared_ptr<ui::Position> _pos_container_tab;

    // At most one is set: the page shown.
    std::shared_ptr<Panel_Chakan_MeirenScene> chakanPanel;
    std::shared_ptr<Panel_Jinhua_MeirenScene> jinhuaPanel;
    std::shared_ptr<Panel_Shengji_MeirenScene> shengjiPanel;
    std::shared_ptr<Panel_Chuzhen_MeirenScene> chuzhenPanel;

protected:
    void initModule() override;
};

}  // namespace view
