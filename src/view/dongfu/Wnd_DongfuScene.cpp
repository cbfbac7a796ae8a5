#include "view/dongfu/Wnd_DongfuScene.h"

#include "view/dongfu/Material_DongfuScene.h"

namespace view {

ui::ViewClass<ui::Material_Base> Wnd_DongfuScene::windowClassName() const {
    return ui::viewClass<Material_DongfuScene, ui::Material_Base>();
}

void Wnd_DongfuScene::excuteBeforeClose() {
    if (material()) material()->destory();
}

}  // namespace view
