#include "view/qiyu/Material_QiyuScene.h"

namespace view {

std::string Material_QiyuScene::windowMaterialName() const {
    return "Material_QiyuScene";
}

}  // namespace view
