#include "view/maoxian/MaoxianWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/maoxian/Maoxian2Window.h"

namespace view {

Maoxian1Window::Maoxian1Window(ui::WindowParams params) : PlainFrameWindow(std::move(params), "冒险") {}

void installMaoxianWindows() {
    WindowLinks::add<Maoxian1Window>("Maoxian1Window");
    WindowLinks::add<AddYongqiWindow>("AddYongqiWindow");
    installMaoxian2Window();
}

}  // namespace view
