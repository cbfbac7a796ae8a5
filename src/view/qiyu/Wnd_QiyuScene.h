// The encounter-map scene, one of the five main scenes: built without arguments,
// its material Material_QiyuScene; it ignores the open arguments.
#pragma once

#include "ui/Wnd_Base.h"

namespace view {

class Wnd_QiyuScene : public ui::Wnd_Base {
public:
    ui::ViewClass<ui::Material_Base> windowClassName() const override;

protected:
    void excuteBeforeClose() override;
};

}  // namespace view
