/*
 * Builds the server choice from the session data in KWBaseData: the whole list goes in pairs to a
 * scroller, and the last entered server gets a single row of its own. Both are filled once, in
 * initModule(), so a list that changes later does not show in an open window. Closing is only
 * requested, through the LoginUIControl hub.
 */
#include "login/MC_XuanquWindow.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/QorEvent.h"
#include "global/KWBaseData.h"
#include "login/Item_Xuanqu_Login.h"
#include "login/LoginUIControl.h"
#include "login/PaiduiControl.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"

namespace login {

namespace {
// The integer value of a zone id text: its leading digits, 0 for none and
// for a number past the integer's range, which names no zone.
int zoneNumber(const std::optional<std::string>& text) {
    // "12a" gives 12; "a12" and an empty text give 0.
    if (!text) return 0;
    int zone = 0;
    const auto read = std::from_chars(text->data(), text->data() + text->size(), zone);
    return read.ec == std::errc{} ? zone : 0;
}
}  // namespace

MC_XuanquWindow::MC_XuanquWindow() = default;
MC_XuanquWindow::~MC_XuanquWindow() = default;

void MC_XuanquWindow::initModule() {
    _pos_scroll_v_xuanqu = ui::Position::wrap(*ui::artChild(*m_mc, "pos_scroll_v_xuanqu"));
    _pos_zuijin_xuanqu = ui::Position::wrap(*ui::artChild(*m_mc, "pos_zuijin_xuanqu"));
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_close"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_xuanqu, ui::ScrollController::VERTICAL);
    _pos_scroll_v_xuanqu->addChild(_scroll);
    // The scroller has to know its item class before setServersShow() hands it the rows.
    _scroll->initItemClass(Item_Xuanqu_Login::gridClass());
    setServersShow();
    setRecentServersShow();
}

void MC_XuanquWindow::registerEvent() {
    addTargetEvent(*_btn_close, core::QorEvent::BUTTON_CLICK, &MC_XuanquWindow::onClose);
}

// Five servers make three rows: 0 and 1, 2 and 3, then 4 with no RIGHT entry. The body places
// exactly two servers a row, so a larger PerRowNum alone would skip some.
std::vector<std::any> MC_XuanquWindow::serverRows() {
    const auto& servers = global::KWBaseData::serverList;
    std::vector<std::any> rows;
    for (std::size_t i = 0; i < servers.size(); i += PerRowNum) {
        Item_Xuanqu_Login::Row row{{Item_Xuanqu_Login::LEFT, servers[i]}};
        if (i + 1 < servers.size()) row.emplace(Item_Xuanqu_Login::RIGHT, servers[i + 1]);
        rows.emplace_back(std::move(row));
    }
    return rows;
}

void MC_XuanquWindow::setServersShow() {
    _scroll->setData(serverRows());
}

void MC_XuanquWindow::setRecentServersShow() {
    const int last = zoneNumber(global::KWBaseData::LastServerId);
    // 0 stands for no last server, so a listed zone 0 would not be shown here.
    if (last == 0) return;
    for (const auto& server : global::KWBaseData::serverList) {
        // The first match ends the search; when the last server is no longer listed, its place
        // stays empty and recent_ stays null.
        if (server.zoneId != last) continue;
        recent_ = ui::newView<Item_Xuanqu_Login>();
        recent_->loadData(Item_Xuanqu_Login::Row{{Item_Xuanqu_Login::LEFT, server}});
        _pos_zuijin_xuanqu->fillWithObject(recent_);
        return;
    }
}

void MC_XuanquWindow::onClose(core::QorEvent&) {
    // An active queue is resumed before the message goes out, as its listeners may take this
    // window down.
    if (PaiduiControl::isActive()) PaiduiControl::getInstance().resume();
    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseXuanqu);
}

void MC_XuanquWindow::destory() {
    // The scroller and the recent row go before the places that hold them.
    if (_scroll) _scroll->destory();
    if (recent_) recent_->destory();
    for (const auto& place : {_pos_scroll_v_xuanqu, _pos_zuijin_xuanqu})
        if (place) place->destory();
    if (_btn_close) _btn_close->destory();
    _scroll.reset();
    recent_.reset();
    _pos_scroll_v_xuanqu.reset();
    _pos_zuijin_xuanqu.reset();
    _btn_close.reset();
    ui::Base_Mc::destory();
}

}  // namespace login
