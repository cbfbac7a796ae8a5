#include "view/qiyu/Wnd_QiyuScene.h"

#include <memory>

#include "ui/WindowManager_New.h"
#include "view/common/FeatureLinks.h"
#include "view/qiyu/Material_QiyuScene.h"

namespace view {

ui::ViewClass<ui::Material_Base> Wnd_QiyuScene::windowClassName() const {
    return ui::viewClass<Material_QiyuScene, ui::Material_Base>();
}

void Wnd_QiyuScene::gotoNewMap() {
    ++newMapMoves_;
}

void Wnd_QiyuScene::excuteBeforeClose() {
    if (material()) material()->destory();
}

void installQiyuLinks() {
    FeatureLinks::instance().encounterSceneGotoNewMap = [] {
        auto open = ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::QiyuSceneWindow);
        if (auto* scene = dynamic_cast<Wnd_QiyuScene*>(open.get())) scene->gotoNewMap();
    };
}

}  // namespace view
