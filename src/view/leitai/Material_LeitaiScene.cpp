#include "view/leitai/Material_LeitaiScene.h"

namespace view {

std::string Material_LeitaiScene::windowMaterialName() const {
    return "Material_LeitaiScene";
}

}  // namespace view
