#include "view/zhuangbei/EquipXilianWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "models/EquipData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void EquipXilianWindow::openFor(std::shared_ptr<models::EquipData> piece) {
    ui::WindowManager::getWindowByClass<EquipXilianWindow>(ui::WindowParams::whole(std::move(piece)))->open();
}

EquipXilianWindow::EquipXilianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    if (const auto* held = _params.as<std::shared_ptr<models::EquipData>>()) data_ = *held;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_name->setText(data_ && data_->equipXml ? data_->equipXml->name : std::string());
    _btn_lianhua = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_lianhua"));
    _btn_lianhua->setName("btn_lianhua");
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->setName("btn_close");
    _btn_lianhua->addEventListener(core::QorEvent::BUTTON_CLICK, this, &EquipXilianWindow::onLianhua);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &EquipXilianWindow::onClose);
}

EquipXilianWindow::~EquipXilianWindow() = default;

void EquipXilianWindow::onLianhua(rt::Event&) {
    // The refining window is opened only from here, once this one has closed.
    close();
    EquipLianhuaWindow::openNew();
}

void EquipXilianWindow::onClose(rt::Event&) {
    close();
}

void EquipXilianWindow::destory() {
    for (auto* button : {&_btn_lianhua, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    _fnt_name.reset();
    data_.reset();
    _WindowBase::destory();
}

}  // namespace view
