#include "view/qiyu/ShengliWindow.h"

#include "models/CopyData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"

namespace view {

ShengliWindow::ShengliWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    art_->addEventListener(rt::MouseEvent::CLICK, this, &ShengliWindow::onTap);
}

ShengliWindow::~ShengliWindow() = default;

std::shared_ptr<models::CopyData> ShengliWindow::copyData() const {
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

void ShengliWindow::onTap(rt::MouseEvent&) {
    close();
}

void ShengliWindow::destory() {
    if (art_) art_->removeEventListener(rt::MouseEvent::CLICK, this, &ShengliWindow::onTap);
    ui::_WindowBase::destory();
}

}  // namespace view
