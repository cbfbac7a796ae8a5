// The art of the market scene (Material_JishiScene): the four page tabs
// (items, gift packs, group buy, points shop) and the page's placeholder.
#pragma once

#include <memory>

#include "ui/Material_Base.h"

namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class Material_JishiScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
    // Destroys the four tabs and the page's place, then the base's release.
    void destory() override;

    std::shared_ptr<ui::Button> _btn_daoju;
    std::shared_ptr<ui::Button> _btn_libao;
    std::shared_ptr<ui::Button> _btn_tuangou;
    std::shared_ptr<ui::Button> _btn_jifen;
    std::shared_ptr<ui::Position> _pos_container_tab;

protected:
    void initModule() override;
};

}  // namespace view
