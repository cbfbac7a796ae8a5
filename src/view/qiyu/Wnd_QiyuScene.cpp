#include "view/qiyu/Wnd_QiyuScene.h"

#include "view/qiyu/Material_QiyuScene.h"

namespace view {

ui::ViewClass<ui::Material_Base> Wnd_QiyuScene::windowClassName() const {
    return ui::viewClass<Material_QiyuScene, ui::Material_Base>();
}

void Wnd_QiyuScene::excuteBeforeClose() {
    if (material()) material()->destory();
}

}  // namespace view
