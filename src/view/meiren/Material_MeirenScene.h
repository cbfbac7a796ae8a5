// The art of the heroines scene (Material_MeirenScene): the four page tabs
// (card view, evolution, level-up, line-up) and the page's placeholder.
#pragma once

#include <memory>

#include "ui/Material_Base.h"

namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class Material_MeirenScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
    // Destroys the four tabs and the page's place, then the base's release.
    void destory() override;

    std::shared_ptr<ui::Button> _btn_chakan;
    std::shared_ptr<ui::Button> _btn_jinhua;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Button> _btn_chuzhen;
    std::shared_ptr<ui::Position> _pos_container_tab;

protected:
    void initModule() override;
};

}  // namespace view
