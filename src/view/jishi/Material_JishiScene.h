// The art of the market scene ("SceneJishi"): the recharge button, the four
// tabs (items, gift packs, group buy, points shop), the panel's placeholder,
// and the at most one live panel of each tab.
#pragma once

#include <array>
#include <memory>

#include "ui/Material_Base.h"

namespace ui {
class Button;
class Panel_Base;
class Position;
}  // namespace ui

namespace view {

class Material_JishiScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
    // Destroys the buttons and the panel's place, then the base's release.
    void destory() override;

    std::shared_ptr<ui::Button> _btn_chongzhi;
    std::shared_ptr<ui::Button> _btn_daoju;
    std::shared_ptr<ui::Button> _btn_libao;
    std::shared_ptr<ui::Button> _btn_tuangou;
    std::shared_ptr<ui::Button> _btn_jifenshangcheng;
    std::shared_ptr<ui::Position> _pos_tab_jishi;
    // The panel of each tab, by tab index; null while not shown.
    std::array<std::shared_ptr<ui::Panel_Base>, 4> panels;

protected:
    void initModule() override;
};

}  // namespace view
