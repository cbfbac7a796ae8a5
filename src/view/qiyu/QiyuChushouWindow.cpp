/*
 * Builds the won item's window from its art clip and hands the item row to its users. The
 * constructor wraps the named children into public members, which the mediator fills and listens
 * to. The row itself stays in the window's parameters and is read through itemXml on demand;
 * destory takes the wrappers down before the base.
 */
#include "view/qiyu/QiyuChushouWindow.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "xmldata/XMLDataManager.h"

namespace view {

// The parameters are moved into the base, so the row is to be read from _params and no longer from
// params.
QiyuChushouWindow::QiyuChushouWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    // The base's _scene and art_ refer to the same clip; art_ keeps it reachable as a MovieClip
    // for art().
    _scene = art_;
    _pos_item = ui::Position::wrap(*ui::artChild(*art_, "pos_item"));
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_name"));
    _fnt_desc = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_desc"));
    auto button = [this](const std::string& name) {
        return ui::Button::create(ui::artChild<rt::MovieClip>(*art_, name));
    };
    _btn_lijichushou = button("btn_lijichushou");
    _btn_lijishiyong = button("btn_lijishiyong");
    _btn_shoujinbaoguo = button("btn_shoujinbaoguo");
    _btn_close = button("btn_close");
}

QiyuChushouWindow::~QiyuChushouWindow() = default;

std::shared_ptr<const xmldata::Node_item> QiyuChushouWindow::itemXml() const {
    // Null comes back both when the parameters hold no such pointer and when the held pointer is
    // itself null, so callers need one test.
    const auto* data = _params.as<std::shared_ptr<const xmldata::Node_item>>();
    return data ? *data : nullptr;
}

void QiyuChushouWindow::destory() {
    // The loops run over the members' addresses, so no shared pointer is copied and an unset
    // member is skipped.
    for (auto* field : {&_fnt_name, &_fnt_desc})
        if (*field) (*field)->destory();
    for (auto* b : {&_btn_lijichushou, &_btn_lijishiyong, &_btn_shoujinbaoguo, &_btn_close})
        if (*b) (*b)->destory();
    if (_pos_item) _pos_item->destory();
    ui::_WindowBase::destory();
}

}  // namespace view
