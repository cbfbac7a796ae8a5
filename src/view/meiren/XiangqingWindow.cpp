#include "view/meiren/XiangqingWindow.h"

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "view/common/CardLink.h"
#include "view/common/FeatureLinks.h"
#include "xmldata/tables/CardTables.h"

namespace view {

XiangqingWindow::XiangqingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_level = ui::artChild<rt::TextField>(*art, "fnt_level");
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &XiangqingWindow::onClose);

    const std::any& card = _params.value();
    const auto row = cardlink::rowOf(card);
    std::string name;
    std::string level;
    if (row) {
        name = row->name;
        const auto rec = cardlink::record(card);
        level = "Lv." + std::to_string(rec ? static_cast<std::int32_t>(rec->level()) : row->lv_init);
    }
    _fnt_name->setText(name);
    _fnt_level->setText(level);
}

XiangqingWindow::~XiangqingWindow() = default;

std::string XiangqingWindow::shownName() const {
    return _fnt_name ? _fnt_name->text() : std::string();
}

std::string XiangqingWindow::shownLevel() const {
    return _fnt_level ? _fnt_level->text() : std::string();
}

void XiangqingWindow::onClose(rt::Event&) {
    close();
}

void XiangqingWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    _fnt_name.reset();
    _fnt_level.reset();
    _WindowBase::destory();
}

void installMeirenLinks() {
    FeatureLinks::instance().openCardDetails = [](const std::any& cardOrRow) {
        ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(cardOrRow))->open();
    };
}

}  // namespace view
