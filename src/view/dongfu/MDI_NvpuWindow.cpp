/*
 * Drives the maid window and her level-up window from the shared maid model, and turns button
 * presses into server requests. A press first runs the model's check; a pass sends the request, a
 * refusal shows the check's text or, where cash can help, leads to a dialog or the recharge
 * window. Success effects wait for the reply, which reaches both mediators over one message signal
 * and is told apart by the request's name. The texts of the main window follow the record's update
 * signal, while its cooldown also follows the second timer.
 */
#include "view/dongfu/MDI_NvpuWindow.h"

#include <cstdint>

#include "core/Music.h"
#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/NvpuVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/JudgeResult.h"
#include "models/NvpuModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/dongfu/NvpuWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using models::JudgeResult;

// Reads the number attached to a check result. The pointer form of any_cast gives null instead of
// throwing, so an empty value or one of another type, even a 64-bit integer, reads as 0.
std::int32_t dataOf(const JudgeResult& result) {
    const auto* value = std::any_cast<std::int32_t>(&result.data);
    return value ? *value : 0;
}

void openRecharge() {
    ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
}

}  // namespace

void MDI_NvpuWindow::declareInjections(lightmvc::InjectDecl<MDI_NvpuWindow>& d) {
    d.field("view", &MDI_NvpuWindow::view)
        .field("nvpuModel", &MDI_NvpuWindow::nvpuModel)
        .field("timerModel", &MDI_NvpuWindow::timerModel);
}

void MDI_NvpuWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Without a view there is nothing to listen to or fill. The model and the timer are tested
    // separately below, so the window still opens and closes when either is absent.
    if (!view) return;
    addViewListener(*view->_btn_songhua->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NvpuWindow::onSonghua);
    addViewListener(*view->_btn_chanmian->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NvpuWindow::onChanmian);
    addViewListener(*view->_btn_shengji->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NvpuWindow::onShengji);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_NvpuWindow::onClose);
    // This signal carries replies to other requests too, so onMessage has to compare the name
    // before acting.
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_NvpuWindow::onMessage);
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_NvpuWindow::onSecond);
    if (nvpuModel && nvpuModel->nvpuVo)
        addSignalListener(nvpuModel->nvpuVo->update_SN, &MDI_NvpuWindow::onRecordUpdate);
    // Comes last so that the texts are right at once; otherwise they would wait for the first
    // record update, and the cooldown for the next second.
    fill();
}

// Runs on opening and again on each record update, so it must stay repeatable: it only overwrites
// texts and visibility and adds no listeners.
void MDI_NvpuWindow::fill() {
    if (!view || !nvpuModel || !nvpuModel->nvpuVo || !nvpuModel->curentNvpuNode) return;
    const auto& record = *nvpuModel->nvpuVo;
    const auto& row = *nvpuModel->curentNvpuNode;
    view->_fnt_level->setText(row.name);
    view->_fnt_cost_cash->setText(std::to_string(record.songhuaCostCash()));
    view->_fnt_shouhuo_money->setText(std::to_string(row.money_num));
    // Used count over the row's limit: a count of 2 with a limit of 5 reads "2/5".
    view->_fnt_cishu->setText(std::to_string(record.chanmianCount()) + "/" +
                              std::to_string(row.chanmian_cishu));
    view->_fnt_huifutili->setText(std::to_string(row.chanmian_huifu));
    // The bonus label is hidden at 0 and shown with a plus sign above it, so 300 reads "+300".
    // Visibility is set on each fill because the bonus can change between two updates.
    const std::int32_t bonus = nvpuModel->songhuaExtrMoneyInVIP();
    view->_fnt_VIP->setVisible(bonus > 0);
    if (bonus > 0) view->_fnt_VIP->setText("+" + std::to_string(bonus));
    showCooldown();
}

void MDI_NvpuWindow::showCooldown() {
    if (!view || !nvpuModel || !nvpuModel->nvpuVo || !timerModel) return;
    // Time left is the record's refresh time minus the server's clock, not the device's. With a
    // refresh time of 1000 and a server time of 940, 60 remains; at 1000 the result is 0, which
    // still counts as cooling, and the labels go on a later tick, once it is negative.
    const double remaining = static_cast<double>(nvpuModel->nvpuVo->refreshTime()) - timerModel->serverTime();
    const bool cooling = remaining >= 0;
    view->_fnt_chanmian->setVisible(cooling);
    view->_fnt_lengque->setVisible(cooling);
    if (cooling) view->_fnt_lengque->setText(util::GameTime(remaining).toString2());
}

void MDI_NvpuWindow::onRecordUpdate() {
    fill();
}

void MDI_NvpuWindow::onSecond() {
    showCooldown();
}

// Nothing changes on screen here when the check passes: the petals and the copper message come
// from onMessage once the server has answered.
void MDI_NvpuWindow::onSonghua(core::QorEvent&) {
    if (!nvpuModel) return;
    const JudgeResult could = nvpuModel->couldSonghua();
    if (could.success)
        net::C2SEmitter::nvpuOperation(net::C2SEmitter::REQ_Nvpu_Songhua);
    else
        global::Util::flow(could.desc.value_or(""));
}

// Three outcomes: a pass sends the plain request, a refusal shows its text, and a refusal because
// of the cooldown also offers to skip it for cash.
void MDI_NvpuWindow::onChanmian(core::QorEvent&) {
    if (!nvpuModel) return;
    const JudgeResult could = nvpuModel->couldChanmian();
    if (could.success) {
        net::C2SEmitter::nvpuOperation(net::C2SEmitter::REQ_Nvpu_Chanmian);
        return;
    }
    global::Util::flow(could.desc.value_or(""));
    // Only a cooldown can be bought off. Any other refusal ends here with the text already shown.
    if (could.code != JudgeResult::CD_CoolDown) return;
    // The dialog checks again at its OK: the cooldown may have ended, or the
    // window closed, meanwhile.
    ui::JinggaoWindow::Data confirm(
        global::Util::getLanguage("缠绵冷却中", dataOf(could)), [](const ui::JinggaoWindow::Args&) {
            // The model is fetched from the context at the moment of OK, and the lambda captures
            // nothing, so it does not depend on this mediator still existing.
            auto* maid = lightmvc::Context::getInjectInstance<models::NvpuModel>();
            if (!maid) return;
            const JudgeResult again = maid->couldChanmian();
            // A success now means the cooldown ran out while the dialog was open, so no cash
            // request is sent; the player can press the button again for the plain one. A
            // different refusal also stops here.
            if (again.success || again.code != JudgeResult::CD_CoolDown) return;
            const auto& user = gamevo::GameVOManager::getInstance().user();
            // The price is taken from the second check, not from the one quoted in the dialog.
            // With a price of 20, a user holding 15 is sent to recharge, while one holding exactly
            // 20 goes on.
            if (!user || user->userCash() < dataOf(again)) {
                openRecharge();
                return;
            }
            // The extra true is what sets this request apart from the plain one sent above.
            net::C2SEmitter::nvpuOperation(net::C2SEmitter::REQ_Nvpu_Chanmian, true);
        });
    std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(confirm)))->open();
}

// A missing next row means the top level, so the level-up window is not opened and the player is
// told instead. A missing model gives the same message.
void MDI_NvpuWindow::onShengji(core::QorEvent&) {
    if (!nvpuModel || !nvpuModel->nextLevelNvpuNode) {
        global::Util::flow("女仆已达最大等级");
        return;
    }
    ui::WindowManager::getWindowByClass<NvpushengjiWindow>()->open();
}

void MDI_NvpuWindow::onClose(core::QorEvent&) {
    if (view) view->close();
}

// The amounts shown come from the current row when the reply arrives, not from the reply, which
// brings only a name.
void MDI_NvpuWindow::onMessage(const std::string& handler) {
    if (!view || !nvpuModel || !nvpuModel->curentNvpuNode) return;
    const auto& row = *nvpuModel->curentNvpuNode;
    if (handler == net::C2SEmitter::REQ_Nvpu_Songhua) {
        view->playHuaban();
        // Row amount plus the VIP bonus, the same two values that fill shows apart: 500 and 50 are
        // announced as 550.
        global::Util::flow("获得铜币", row.money_num + nvpuModel->songhuaExtrMoneyInVIP());
    } else if (handler == net::C2SEmitter::REQ_Nvpu_Chanmian) {
        view->_mc_taoxin->gotoAndStop(2);
        // Any earlier reset is dropped before a new one is set. With a second favour 1 second
        // after the first, the old call would put the heart back after only half a second; this
        // way it gets its full 1.5 seconds.
        rt::DelayedCall::killDelayedCallsTo(this, &MDI_NvpuWindow::resetTaoxin);
        rt::DelayedCall::create(TaoxinSeconds, this, &MDI_NvpuWindow::resetTaoxin);
        global::Util::flow("恢复体力", row.chanmian_huifu);
        core::Music::playFX("chongxing");
    }
}

void MDI_NvpuWindow::resetTaoxin() {
    if (view && view->_mc_taoxin) view->_mc_taoxin->gotoAndStop(1);
}

void MDI_NvpuWindow::destroy() {
    // The delayed call targets this object, so it must not outlive the mediator.
    rt::DelayedCall::killDelayedCallsTo(this, &MDI_NvpuWindow::resetTaoxin);
    Mediator::destroy();
}

void MDI_NvpushengjiWindow::declareInjections(lightmvc::InjectDecl<MDI_NvpushengjiWindow>& d) {
    d.field("view", &MDI_NvpushengjiWindow::view).field("nvpuModel", &MDI_NvpushengjiWindow::nvpuModel);
}

void MDI_NvpushengjiWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_shengji->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NvpushengjiWindow::onCopper);
    addViewListener(*view->_btn_shengji_cash->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NvpushengjiWindow::onCash);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NvpushengjiWindow::onClose);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_NvpushengjiWindow::onMessage);
    if (!nvpuModel || !nvpuModel->curentNvpuNode) return;
    const auto& now = *nvpuModel->curentNvpuNode;
    view->_fnt_lv->setText(now.name);
    view->_fnt_money_1->setText(std::to_string(now.money_num));
    view->_fnt_chanmian_1->setText(std::to_string(now.chanmian_cishu));
    view->_fnt_cost->setText(std::to_string(now.cost_lv_up));
    view->_fnt_cost_cash->setText(std::to_string(now.cost_lv_up_cash));
    // At the top level there is no next row, and the right-hand texts keep what the view gave
    // them. The maid window does not open this one in that case, but the test keeps the fill from
    // reading a null row.
    if (const auto& next = nvpuModel->nextLevelNvpuNode) {
        view->_fnt_lv_up->setText(next->name);
        view->_fnt_money_2->setText(std::to_string(next->money_num));
        view->_fnt_chanmian_2->setText(std::to_string(next->chanmian_cishu));
    }
}

// Copper path. The refusal text is passed along with the number from the check, which is 0 when
// the check attached none.
void MDI_NvpushengjiWindow::onCopper(core::QorEvent&) {
    if (!nvpuModel) return;
    const JudgeResult could = nvpuModel->couldShengji(false);
    if (could.success)
        net::C2SEmitter::nvpuOperation(net::C2SEmitter::REQ_Nvpu_Shenji);
    else
        global::Util::flow(could.desc.value_or(""), dataOf(could));
}

// Cash path. A shortage of cash opens the recharge window instead of showing a text; other
// refusals are shown as they are.
void MDI_NvpushengjiWindow::onCash(core::QorEvent&) {
    if (!nvpuModel) return;
    const JudgeResult could = nvpuModel->couldShengji(true);
    if (could.success)
        net::C2SEmitter::nvpuOperation(net::C2SEmitter::REQ_Nvpu_Shenji, true);
    else if (could.code == JudgeResult::CD_CashNotEnough)
        openRecharge();
    else
        global::Util::flow(could.desc.value_or(""));
}

void MDI_NvpushengjiWindow::onClose(core::QorEvent&) {
    if (view) view->close();
}

// The texts were filled for the level before the upgrade, so the window closes instead of staying
// open with old figures.
void MDI_NvpushengjiWindow::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_Nvpu_Shenji || !view) return;
    global::Util::flow("女仆升级成功");
    view->close();
}

}  // namespace view
