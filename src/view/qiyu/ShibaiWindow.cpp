#include "view/qiyu/ShibaiWindow.h"

#include "models/CopyData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"

namespace view {

ShibaiWindow::ShibaiWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    art_->addEventListener(rt::MouseEvent::CLICK, this, &ShibaiWindow::onTap);
}

ShibaiWindow::~ShibaiWindow() = default;

std::shared_ptr<models::CopyData> ShibaiWindow::copyData() const {
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

void ShibaiWindow::onTap(rt::MouseEvent&) {
    close();
}

void ShibaiWindow::destory() {
    if (art_) art_->removeEventListener(rt::MouseEvent::CLICK, this, &ShibaiWindow::onTap);
    ui::_WindowBase::destory();
}

}  // namespace view
