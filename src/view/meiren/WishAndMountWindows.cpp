/*
 * Gives a plain framed window its title and registers the class by name in the window links.
 */
#include "view/meiren/WishAndMountWindows.h"

#include "view/common/WindowLinks.h"

namespace view {

QiyuanWindow::QiyuanWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "祈愿") {}

void installWishAndMountWindows() {
    WindowLinks::add<QiyuanWindow>("QiyuanWindow");
}

}  // namespace view
