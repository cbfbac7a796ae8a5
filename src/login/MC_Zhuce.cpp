/*
 * Collects an account name and a password typed twice, and hands them to LoginControl once the
 * fields are filled and the two passwords agree. Leaving the window is only requested, as a
 * message on the LoginUIControl hub. initModule() has to run first, since registerEvent() and the
 * handlers use what it makes without testing for null.
 */
#include "login/MC_Zhuce.h"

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

namespace {
// Wraps the text field of that name with the character restriction shared by the account and both
// passwords; only password fields are masked.
std::shared_ptr<ui::InputField> latinField(const rt::MovieClip& art, const std::string& name, bool password) {
    auto text = ui::artChild<rt::TextField>(art, name);
    if (password) text->setDisplayAsPassword(true);
    auto field = std::make_shared<ui::InputField>(text);
    field->setRestrict(ui::InputField::Ristrict_Str_CN);
    return field;
}
}  // namespace

MC_Zhuce::MC_Zhuce() = default;
MC_Zhuce::~MC_Zhuce() = default;

void MC_Zhuce::initModule() {
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_close"));
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_queding"));
    _btn_quxiao = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_quxiao"));
    _fnt_shuru_zhanghao = latinField(*m_mc, "fnt_shuru_zhanghao", false);
    _fnt_shuru_mima1 = latinField(*m_mc, "fnt_shuru_mima1", true);
    _fnt_shuru_mima2 = latinField(*m_mc, "fnt_shuru_mima2", true);
}

void MC_Zhuce::registerEvent() {
    addTargetEvent(*_btn_close, core::QorEvent::BUTTON_CLICK, &MC_Zhuce::onClose);
    // Cancel and close share one handler, so both send the same message.
    addTargetEvent(*_btn_quxiao, core::QorEvent::BUTTON_CLICK, &MC_Zhuce::onClose);
    addTargetEvent(*_btn_queding, core::QorEvent::BUTTON_CLICK, &MC_Zhuce::onQueding);
}

void MC_Zhuce::onClose(core::QorEvent&) {
    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseZhuce);
}

// The checks run from the top field down and stop at the first failure, so a single message floats
// at a time. Comparing comes last, when both passwords are known to be filled.
void MC_Zhuce::onQueding(core::QorEvent&) {
    if (!_fnt_shuru_zhanghao->isInputed()) return global::Util::flow(NO_ACCOUNT);
    if (!_fnt_shuru_mima1->isInputed()) return global::Util::flow(NO_PASSWORD);
    if (!_fnt_shuru_mima2->isInputed()) return global::Util::flow(NO_PASSWORD_AGAIN);
    if (_fnt_shuru_mima1->text() != _fnt_shuru_mima2->text()) return global::Util::flow(PASSWORDS_DIFFER);
    // The passwords are equal here, so either one could be sent.
    LoginControl::getInstance().zhuce(_fnt_shuru_zhanghao->text(), _fnt_shuru_mima1->text());
}

void MC_Zhuce::destory() {
    // The null tests cover a window whose initModule() has not run. The loops work on copies of
    // the pointers, so the resets below are what empties the members.
    for (const auto& button : {_btn_close, _btn_queding, _btn_quxiao})
        if (button) button->destory();
    for (const auto& field : {_fnt_shuru_zhanghao, _fnt_shuru_mima1, _fnt_shuru_mima2})
        if (field) field->destory();
    _btn_close.reset();
    _btn_queding.reset();
    _btn_quxiao.reset();
    _fnt_shuru_zhanghao.reset();
    _fnt_shuru_mima1.reset();
    _fnt_shuru_mima2.reset();
    ui::Base_Mc::destory();
}

}  // namespace login
