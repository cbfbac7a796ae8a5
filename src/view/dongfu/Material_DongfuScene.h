// The art of the home scene (Material_DongfuScene). Its content is filled by
// the scene's own feature; for now it carries the scene's frame and title.
#pragma once

#include "ui/Material_Base.h"

namespace view {

class Material_DongfuScene : public ui::Material_Base {
public:
    std::string windowMaterialName() const override;
};

}  // namespace view
