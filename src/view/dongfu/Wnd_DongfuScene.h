// The home scene, one of the five main scenes: built without arguments,
// its material Material_DongfuScene; it ignores the open arguments.
#pragma once

#include "ui/Wnd_Base.h"

namespace view {

class Wnd_DongfuScene : public ui::Wnd_Base {
public:
    ui::ViewClass<ui::Material_Base> windowClassName() const override;

protected:
    void excuteBeforeClose() override;
};

}  // namespace view
