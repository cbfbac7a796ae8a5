#include "view/leitai/Wnd_LeitaiScene.h"

#include "view/leitai/Material_LeitaiScene.h"

namespace view {

ui::ViewClass<ui::Material_Base> Wnd_LeitaiScene::windowClassName() const {
    return ui::viewClass<Material_LeitaiScene, ui::Material_Base>();
}

void Wnd_LeitaiScene::excuteBeforeClose() {
    if (material()) material()->destory();
}

}  // namespace view
