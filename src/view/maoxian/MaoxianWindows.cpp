/*
 * Registers the chapter and courage windows by name, then leaves the stage window to its own
 * installer.
 */
#include "view/maoxian/MaoxianWindows.h"

#include "view/common/WindowLinks.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/maoxian/Maoxian2Window.h"

namespace view {

void installMaoxianWindows() {
    WindowLinks::add<Maoxian1Window>("Maoxian1Window");
    WindowLinks::add<AddYongqiWindow>("AddYongqiWindow");
    installMaoxian2Window();
}

}  // namespace view
