/*
 * Offers courage for cash or from friends, and counts down to the next refill. While the window is
 * open, refresh() redraws all its figures every second and again when the buy reply arrives. A
 * purchase runs through a confirmation window to the server, and the success note waits for that
 * reply. The two listeners live from beforeOpen() until the close, destory() or the destructor,
 * whichever comes first.
 */
#include "view/maoxian/AddYongqiWindow.h"

#include <cmath>
#include <utility>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/JudgeResult.h"
#include "models/ModelSupport.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/WindowLinks.h"
#include "xmldata/ConstReader.h"

namespace view {

namespace {

// Looked up at each use and not kept, so callers must test for null every time.
models::UserModel* userModel() {
    return lightmvc::Context::getInjectInstance<models::UserModel>();
}

std::string courageAdded() {
    return xmldata::ConstReader::backendText("add_yongqi");
}

}  // namespace

AddYongqiWindow::AddYongqiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_goumai = ui::ButtonMax::create(ui::artChild<rt::MovieClip>(*art, "btn_goumai"));
    _btn_haoyou = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_haoyou"));
    _fnt_goumai = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_goumai"));
    _fnt_haoyou = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_haoyou"));
    _fnt_time = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_time"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &AddYongqiWindow::onClose);
    _btn_goumai->addEventListener(core::QorEvent::BUTTON_CLICK, this, &AddYongqiWindow::onBuy);
    _btn_haoyou->addEventListener(core::QorEvent::BUTTON_CLICK, this, &AddYongqiWindow::onFriends);
}

AddYongqiWindow::~AddYongqiWindow() {
    // Covers a window that is dropped without being closed: the signals were given a raw this,
    // which must not stay registered.
    stopListening();
}

void AddYongqiWindow::beforeOpen() {
    _WindowBase::beforeOpen();
    // The flag keeps a repeated beforeOpen() from registering the listeners twice, which would
    // redraw twice a second.
    if (!listening_) {
        listening_ = true;
        if (auto* clock = lightmvc::Context::getInjectInstance<net::TimerModel>())
            clock->secondTimer_SN.add(this, &AddYongqiWindow::onSecond);
        net::S2CHanlder::instance().message_SN.add(this, &AddYongqiWindow::onReply);
    }
    // Draws at once, so the figures do not wait for the first tick.
    refresh();
}

void AddYongqiWindow::beforeClose() {
    stopListening();
    _WindowBase::beforeClose();
}

// May be called any number of times: the flag makes every call after the first do nothing.
void AddYongqiWindow::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* clock = lightmvc::Context::getInjectInstance<net::TimerModel>())
        clock->secondTimer_SN.remove(this, &AddYongqiWindow::onSecond);
    // existing() may give null, in which case there is nothing to remove the listener from.
    if (auto* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &AddYongqiWindow::onReply);
}

void AddYongqiWindow::refresh() {
    auto* user = userModel();
    const auto& record = gamevo::GameVOManager::getInstance().user();
    // The buy button stands for all the widgets here, since destory() empties them together.
    if (!user || !record || !_btn_goumai) return;
    _btn_goumai->setText(std::to_string(user->getYongqiGoumaiCash()));
    // Shows what is left over the maximum: 2 of 5 bought gives "3/5". The friends' figure below is
    // built the same way.
    _fnt_goumai->setText(std::to_string(user->buyMax() - user->hasBuy()) + "/" +
                         std::to_string(user->buyMax()));
    // From this VIP level on, the count of sends gives way to a text for "no limit".
    if (record->vipLevel() >= xmldata::ConstReader::intValue("vip_yongqi"))
        _fnt_haoyou->setText(global::Util::getLanguage("无限制"));
    else
        _fnt_haoyou->setText(std::to_string(user->yongqiSendMax() - user->yongqiSendCount()) + "/" +
                             std::to_string(user->yongqiSendMax()));
    const double refreshAt = record->yongqiRefreshTime();
    double remaining = 0;
    // A refill time of 0 or one that is not finite leaves remaining at 0, so a zero countdown is
    // drawn. Otherwise the fraction is cut off: a refill at 1000 seen at 940.4 gives 59.
    if (refreshAt > 0 && std::isfinite(refreshAt)) remaining = std::trunc(refreshAt - models::serverNow());
    // A refill already due shows the last countdown until the server answers.
    if (remaining >= 0) {
        util::GameTime time;
        time.setMiliSeconds(remaining);
        _fnt_time->setText(time.toString2());
    }
}

void AddYongqiWindow::onSecond() {
    refresh();
}

void AddYongqiWindow::onReply(const std::string& handler) {
    // The signal reports replies by handler name, so those to other requests are passed over here.
    if (handler != net::C2SEmitter::REQ_BuYongqiHandler) return;
    global::Util::flow("勇气购买成功", courageAdded());
    refresh();
}

void AddYongqiWindow::onBuy(rt::Event&) {
    auto* user = userModel();
    if (!user) return;
    const models::JudgeResult check = user->couldAddYongqi();
    // Nothing is bought yet at this point: the request goes out only from the confirmation's
    // callback. That callback captures nothing, so it does not need this window to be still there.
    if (check.success) {
        const std::string message = global::Util::getLanguage(
            "购买道具", user->getYongqiGoumaiCash(), global::Util::getLanguage("cash"),
            courageAdded() + global::Util::getLanguage("勇气"));
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
            ui::JinggaoWindow::params(ui::JinggaoWindow::Data(
                message, [](const ui::JinggaoWindow::Args&) { net::C2SEmitter::buyYongyi(); })))
            ->open();
    } else if (check.code == models::JudgeResult::CD_CashNotEnough) {
        // A lack of cash leads to the recharge prompt in place of a note; other refusals show
        // their description, if they have one.
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
    } else if (check.desc) {
        global::Util::flow(*check.desc);
    }
}

void AddYongqiWindow::onFriends(rt::Event&) {
    auto* user = userModel();
    if (!user) return;
    const models::JudgeResult check = user->couldYongqiSend();
    // A refusal leaves this window open; only a successful check closes it and goes on to the
    // friends window.
    if (!check.success) {
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    close();
    WindowLinks::open("HaoyouWindow");
}

void AddYongqiWindow::onClose(rt::Event&) {
    close();
}

void AddYongqiWindow::destory() {
    // Comes first, so that no tick or reply reaches widgets that are being taken down.
    stopListening();
    // The loop goes over the members' addresses, so reset() empties the members themselves and not
    // copies.
    for (auto* text : {&_fnt_goumai, &_fnt_haoyou, &_fnt_time}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    // Handled apart from the loop below because it is a ButtonMax, and the loop's list needs
    // pointers of one type.
    if (_btn_goumai) _btn_goumai->destory();
    _btn_goumai.reset();
    for (auto* button : {&_btn_close, &_btn_haoyou}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    _WindowBase::destory();
}

}  // namespace view
