#include "view/dongfu/Material_DongfuScene.h"

namespace view {

std::string Material_DongfuScene::windowMaterialName() const {
    return "Material_DongfuScene";
}

}  // namespace view
