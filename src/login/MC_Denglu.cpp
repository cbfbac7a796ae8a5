/*
 * Reads an account name and a password from the window's input fields and hands them to
 * LoginControl. Closing and the change to registration are only requested, as messages on the
 * LoginUIControl hub; the handlers here do not remove the window. initModule() has to run before
 * registerEvent(), which dereferences the buttons made there.
 */
#include "login/MC_Denglu.h"

#include "core/QorEvent.h"
#include "global/Util.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace login {

MC_Denglu::MC_Denglu() = default;
MC_Denglu::~MC_Denglu() = default;

void MC_Denglu::initModule() {
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_close"));
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_queding"));
    _btn_zhuce = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_zhuce"));
    _fnt_shuru_zhanghao =
        std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*m_mc, "fnt_shuru_zhanghao"));
    auto mima = ui::artChild<rt::TextField>(*m_mc, "fnt_shuru_mima");
    mima->setDisplayAsPassword(true);
    _fnt_shuru_mima = std::make_shared<ui::InputField>(mima);
}

void MC_Denglu::registerEvent() {
    addTargetEvent(*_btn_close, core::QorEvent::BUTTON_CLICK, &MC_Denglu::onClose);
    addTargetEvent(*_btn_zhuce, core::QorEvent::BUTTON_CLICK, &MC_Denglu::onZhuce);
    addTargetEvent(*_btn_queding, core::QorEvent::BUTTON_CLICK, &MC_Denglu::onQueding);
}

void MC_Denglu::onClose(core::QorEvent&) {
    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseDenglu);
}

void MC_Denglu::onZhuce(core::QorEvent&) {
    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_FromDengluToZhuce);
}

// Checks the account before the password, so with both missing only the account message floats.
// The window sends no close message here, so it stays up while the login runs.
void MC_Denglu::onQueding(core::QorEvent&) {
    if (!_fnt_shuru_zhanghao->isInputed()) return global::Util::flow(NO_ACCOUNT);
    if (!_fnt_shuru_mima->isInputed()) return global::Util::flow(NO_PASSWORD);
    LoginControl::getInstance().denglu(_fnt_shuru_zhanghao->text(), _fnt_shuru_mima->text());
}

void MC_Denglu::destory() {
    // The braced list holds copies of the pointers, so the members still need the resets below to
    // let go. The null tests allow a call before initModule() has filled them.
    for (const auto& button : {_btn_close, _btn_queding, _btn_zhuce})
        if (button) button->destory();
    for (const auto& field : {_fnt_shuru_zhanghao, _fnt_shuru_mima})
        if (field) field->destory();
    _btn_close.reset();
    _btn_queding.reset();
    _btn_zhuce.reset();
    _fnt_shuru_zhanghao.reset();
    _fnt_shuru_mima.reset();
    ui::Base_Mc::destory();
}

}  // namespace login
