/*
 * Adds to the shared victory window the typed access to its stage, which stays in the window's
 * parameters.
 */
#include "view/qiyu/ShengliWindow.h"

#include "models/CopyData.h"

namespace view {

ShengliWindow::ShengliWindow(ui::WindowParams params) : VictoryWindowBase(std::move(params)) {}

ShengliWindow::~ShengliWindow() = default;

std::shared_ptr<models::CopyData> ShengliWindow::copyData() const {
    // Null for a missing parameter as well as for a null stage.
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

}  // namespace view
