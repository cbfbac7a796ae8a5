#include "view/maoxian/Maoxian2Window.h"

#include <utility>

#include "view/common/FeatureLinks.h"
#include "view/common/WindowLinks.h"

namespace view {

Maoxian2Window::Maoxian2Window(ui::WindowParams params) : PlainFrameWindow(std::move(params), "冒险关卡") {}

void installMaoxian2Window() {
    WindowLinks::add<Maoxian2Window>("Maoxian2Window");
    FeatureLinks::instance().closeAdventureStageWindow = [] { WindowLinks::close("Maoxian2Window"); };
}

}  // namespace view
