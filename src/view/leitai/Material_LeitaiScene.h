// The art of the arena scene ("SceneLeitai"): the player's rank, the flags a
// challenge costs, the cooldown's label and time, the next chest's
// countdown, the opponents' list place, and the claim, view-chests, rankings
// and prestige buttons. The claim button starts hidden.
#pragma once

#include <memory>

#include "ui/Material_Base.h"

namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace view {

class Material_LeitaiScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
    // Destroys every widget, then the base's release.
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::FontField> _fnt_tiaozhancishu;
    std::shared_ptr<ui::FontField> _fnt_tiaozhanlengque;
    std::shared_ptr<ui::FontField> _fnt_tiaozhantime;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::Position> _pos_scroll_v_leitai;
    std::shared_ptr<ui::Button> _btn_lingqu;
    std::shared_ptr<ui::Button> _btn_chakan;
    std::shared_ptr<ui::Button> _btn_paihangbang;
    std::shared_ptr<ui::Button> _btn_shengwang;

protected:
    void initModule() override;
};

}  // namespace view
