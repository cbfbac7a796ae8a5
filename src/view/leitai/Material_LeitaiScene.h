// The art of the arena scene (Material_LeitaiScene). Its content is filled by
// the scene's own feature; for now it carries the scene's frame and title.
#pragma once

#include "ui/Material_Base.h"

namespace view {

class Material_LeitaiScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
};

}  // namespace view
