// The art of the encounter-map scene (art clip "SceneQiyu"): the chapter
// list, the stage list, the chest column and the three doors (adventure,
// witch tower, travelling merchant), wrapped for the scene window.
#pragma once

#include <memory>

#include "ui/Material_Base.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Position;
class ScrollController;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class Material_QiyuScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_zhangjie;
    // Horizontal, rows Item_Map_QiyuScene.
    std::shared_ptr<ui::ScrollControllerMax> _mapScrollController;
    std::shared_ptr<ui::Position> _pos_fuben;
    // Vertical, ready-made rows Item_Copy_QiyuScene.
    std::shared_ptr<ui::ScrollController> _guanQiaScrollController;
    std::shared_ptr<ui::Position> _pos_scroll_v_icon;
    // Vertical, rows Item_CopyBox_QiyuScene, no bar.
    std::shared_ptr<ui::ScrollController> _boxScrollController;
    std::shared_ptr<rt::MovieClip> _mc_maoxian;
    std::shared_ptr<rt::MovieClip> _mc_monvta;
    std::shared_ptr<rt::MovieClip> _mc_xiyufushang;

protected:
    void initModule() override;
};

}  // namespace view
