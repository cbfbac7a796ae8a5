/*
 * Adds to the shared defeat window the button's name and access to the stage held in its
 * parameters.
 */
#include "view/qiyu/ShibaiWindow.h"

#include "models/CopyData.h"
#include "ui/Button.h"

namespace view {

ShibaiWindow::ShibaiWindow(ui::WindowParams params) : DefeatWindowBase(std::move(params)) {
    // Relies on the base constructor having built the button, as it is used without a null test.
    _btn_bianqiang->setName(BianqiangName);
}

ShibaiWindow::~ShibaiWindow() = default;

std::shared_ptr<models::CopyData> ShibaiWindow::copyData() const {
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

}  // namespace view
