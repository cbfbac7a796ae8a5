/*
 * Shows one server's name and status picture and reports a tap on it to AccountControl as the
 * chosen zone id.
 */
#include "login/MC_Server.h"

#include "core/QORTouchEvent.h"
#include "login/AccountControl.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/Position.h"

namespace login {

MC_Server::MC_Server() = default;
MC_Server::~MC_Server() = default;

void MC_Server::initModule() {
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_name"));
    _pos_image = ui::Position::wrap(*ui::artChild(*m_mc, "pos_image"));
}

void MC_Server::registerEvent() {
    addTargetEvent(*this, core::QORTouchEvent::TOUCH_TAP, &MC_Server::onTap);
}

void MC_Server::setData(const global::ServerData& server) {
    server_ = server;
    setShow();
}

void MC_Server::setShow() {
    // Data may arrive before initModule() has made the name field; it is then kept, and nothing is
    // drawn until a later call.
    if (!server_ || !_fnt_name) return;
    _fnt_name->setText(server_->zoneName);
    // Status 2 takes the picture "image_server_2"; status 0 has none and leaves the place as it
    // is.
    if (server_->zoneStatus != 0)
        _pos_image->fillWithBitmapByClassName(STATUS_IMAGE_PREFIX + std::to_string(server_->zoneStatus));
}

void MC_Server::onTap(rt::MouseEvent&) {
    // Without data there is no zone to choose, so the tap does nothing.
    if (server_) AccountControl::getInstance().setServerId(server_->zoneId);
}

void MC_Server::destory() {
    if (_fnt_name) _fnt_name->destory();
    if (_pos_image) _pos_image->destory();
    _fnt_name.reset();
    _pos_image.reset();
    ui::Base_Mc::destory();
}

}  // namespace login
