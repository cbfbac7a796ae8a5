/*
 * Passes the window parameters and a title to the plain frame's constructor.
 */
#include "view/meiren/CardFrameWindows.h"

#include <utility>

#include "global/Util.h"

namespace view {

GenghuanWindow::GenghuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), global::Util::getLanguage("更换装备")) {}

}  // namespace view
