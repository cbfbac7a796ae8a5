// The shared timelines of the event-game pages and the scratch-card page.
#include "view/huodong/HuodongGames.h"

#include "core/AnimateManager.h"
#include "core/QorEvent.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/HuodongControlModel.h"
#include "models/JudgeResult.h"
#include "models/RewardsPackDataNew.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/Tween.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "util/ClipControl.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/Util.h"
#include "view/huodong/HuodongGameParts.h"
#include "xmldata/tables/EventTables.h"

namespace view {

// ---- the page's own timelines

HuodongTimelines::~HuodongTimelines() {
    // The stored callbacks capture the page by raw pointer, so whatever is still waiting is
    // stopped here too, even for a page deleted without destory.
    stopAll();
}

// The animation must not be null, since stopAll dereferences each entry. The list takes its copy
// of the pointer before the manager gets the moved one; the other way round it would store null.
void HuodongTimelines::push(std::shared_ptr<core::_AnimateInterface> animation) {
    animations_.push_back(animation);
    core::AnimateManager::push(std::move(animation));
}

void HuodongTimelines::hold(std::int32_t ms, std::function<void()> then) {
    auto timer = std::make_shared<core::Timer>(ms, false, [then = std::move(then)](std::int32_t) { then(); });
    timers_.push_back(timer);
    core::TimerManager::regesiterTimer(std::move(timer));
}

void HuodongTimelines::delay(double seconds, std::function<void()> then) {
    calls_.push_back(rt::DelayedCall::create(seconds, std::move(then)));
}

void HuodongTimelines::keep(std::shared_ptr<rt::Tween> tween) {
    // A null tween is dropped here so that stopAll can kill each entry without a check.
    if (tween) tweens_.push_back(std::move(tween));
}

bool HuodongTimelines::delayPending() const {
    // A fired call stays in the list until stopAll, so a non-empty list alone does not mean that
    // something is waiting.
    for (const auto& call : calls_)
        if (!call->fired()) return true;
    return false;
}

void HuodongTimelines::stopAll() {
    // The waiting ones first, so that none starts when a running one leaves.
    auto animations = std::move(animations_);
    animations_.clear();
    // running() is read afresh in each pass, so an animation that starts during the first pass
    // before its turn is still removed in the second.
    for (const bool running : {false, true})
        for (auto& animation : animations)
            if (animation->running() == running) core::AnimateManager::remove(animation.get(), true);
    for (auto& animation : animations) animation->destory();
    auto timers = std::move(timers_);
    timers_.clear();
    for (auto& timer : timers) {
        core::TimerManager::removeTimer(timer);
        timer->destory();
    }
    auto calls = std::move(calls_);
    calls_.clear();
    for (auto& call : calls) call->kill();
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& tween : tweens) tween->kill();
}

// ---- parts shared by the pages

namespace huodonggames {

models::HuodongControlModel* eventModel() {
    return lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
}

std::string eventPeriod(const std::string& type) {
    auto* model = eventModel();
    // A missing model, an unlisted type and an entry without its switch record all end in the same
    // empty text.
    const auto entry = model ? model->getHuodongData(type) : nullptr;
    if (!entry || !entry->huodongSwitchVo) return "";
    return ui::CommonControlFun::timeToMRHM(static_cast<double>(entry->huodongSwitchVo->startTime())) +
           " ~ " + ui::CommonControlFun::timeToMRHM(static_cast<double>(entry->huodongSwitchVo->endTime()));
}

void warn(const std::string& text) {
    lightmvc::Context::getInsance().logger().warn(text);
}

void openReward(models::RewardRows rows, std::function<void()> closed) {
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    pack->itemObjArray = std::move(rows);
    // An empty std::function throws when called, so without `closed` the window gets no callback
    // at all. Otherwise a wrapper drops the window's arguments and runs `closed`.
    if (!closed) {
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
        return;
    }
    CommonRewardWindow::CallBack callBack = [closed = std::move(closed)](const CommonRewardWindow::Args&) {
        closed();
    };
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}, {CommonRewardWindow::CALLBACK, callBack}}))
        ->open();
}

}  // namespace huodonggames

using namespace huodonggames;

// ---- a prize slot of the scratch card

GuaguaJiangli::GuaguaJiangli(std::shared_ptr<rt::MovieClip> slot) : slot_(std::move(slot)) {
    // Without a clip both parts stay null, and show then does nothing.
    if (!slot_) return;
    _pos_jiangli = ui::art::position(*slot_, "pos_jiangli");
    _fnt_jiangli = ui::art::field(*slot_, "fnt_jiangli");
}

void GuaguaJiangli::show(const std::shared_ptr<const xmldata::Node_huodong_guaguale>& row) {
    if (!_pos_jiangli) return;
    // The old icon goes before the row is looked at, so a null row leaves the place blank and a
    // repeated show does not stack icons.
    _pos_jiangli->destoryChild();
    _pos_jiangli->destory();
    if (!row) {
        _fnt_jiangli->setText("");
        return;
    }
    Util::createJiangliIcon(*_pos_jiangli, row->reward_type, row->item_id);
    _fnt_jiangli->setText("x" + std::to_string(xmldata::guagualeShownAmount(*row)));
}

void GuaguaJiangli::destory() {
    ui::art::release(_pos_jiangli);
    ui::art::release(_fnt_jiangli);
    slot_.reset();
}

// ---- the scratch-card page

Item_Huodong_Guaguale::Item_Huodong_Guaguale() = default;

Item_Huodong_Guaguale::~Item_Huodong_Guaguale() {
    // The reply signal holds a raw pointer to this page, so it must be taken off even when destory
    // was not called.
    stopListening();
}

void Item_Huodong_Guaguale::initModule() {
    _btn_guayigua = namedButton(*m_mc, "btn_guayigua");
    _fnt_cost_num = ui::art::field(*m_mc, "fnt_cost_num");
    _fnt_cishu = ui::art::field(*m_mc, "fnt_cishu");
    _fnt_huodongshijian = ui::art::field(*m_mc, "fnt_huodongshijian");
    _mc_guajiang = m_mc->getChildByName<rt::MovieClip>("mc_guajiang");
    // Clip mc_n lands at index n - 1. Indexes 0 to 5 show the prizes on offer and 6 and 7 the
    // prizes won.
    for (int n = 1; n <= Slots; ++n)
        slots_.push_back(
            std::make_unique<GuaguaJiangli>(m_mc->getChildByName<rt::MovieClip>("mc_" + std::to_string(n))));
}

void Item_Huodong_Guaguale::registerEvent() {
    addTargetEvent(*_btn_guayigua->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Huodong_Guaguale::onScratch);
    net::S2CHanlder::instance().message_SN.add(this, &Item_Huodong_Guaguale::onMessage);
    listening_ = true;
}

void Item_Huodong_Guaguale::stopListening() {
    if (!listening_) return;
    listening_ = false;
    // The reply hub may no longer exist here; then there is nothing to unsubscribe from.
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->message_SN.remove(this, &Item_Huodong_Guaguale::onMessage);
}

void Item_Huodong_Guaguale::setShow() {
    show();
}

// Puts the page back to its unscratched state: clicks on, texts from the model, the coating
// visible at frame 1. It also ends each reveal, undoing what onMessage switched off. The two won
// slots are not touched and keep their last content.
void Item_Huodong_Guaguale::show() {
    auto* model = eventModel();
    if (!model || !_btn_guayigua) return;
    setMouseChildren(true);
    _fnt_huodongshijian->setText(eventPeriod(type_));
    _fnt_cost_num->setText(std::to_string(model->guagualeCost()));
    _fnt_cishu->setText(std::to_string(model->guagualeCount()));
    if (_mc_guajiang) {
        _mc_guajiang->setVisible(true);
        _mc_guajiang->gotoAndStop(1);
    }
    const auto offered = model->getGuagualeJiangciNodes();
    for (std::size_t i = 0; i < 6; ++i) {
        // Fewer than six rows give null for the rest, which empties the slot: with four rows,
        // slots 5 and 6 are cleared and logged.
        const auto row = i < offered.size() ? offered[i] : nullptr;
        if (!row) warn("scratch card: no prize for slot " + std::to_string(i + 1));
        slots_[i]->show(row);
    }
}

// Only asks the model and sends; the page itself changes when the reply reaches onMessage.
void Item_Huodong_Guaguale::tapScratch() {
    auto* model = eventModel();
    if (!model) return;
    const models::JudgeResult check = model->couldGuaguale();
    if (check.success) {
        net::C2SEmitter::huodongGuaguale();
    } else if (check.code == models::JudgeResult::CD_CashNotEnough) {
        CommonControlFun::cashNotEnoughDo();
    } else {
        global::Util::flow(check.desc.value_or(""));
    }
}

void Item_Huodong_Guaguale::onScratch(rt::Event&) {
    tapScratch();
}

void Item_Huodong_Guaguale::onMessage(const std::string& handler) {
    // The signal carries replies to other requests as well, so the handler name is matched first.
    // A null button means the page has no parts to show on.
    if (handler != net::C2SEmitter::REQ_GuagualeHandler || !_btn_guayigua) return;
    auto* model = eventModel();
    if (!model) return;
    revealing_ = true;
    // Clicks stay off until openReward calls show, so a second scratch cannot be tapped during the
    // reveal.
    setMouseChildren(false);
    if (_mc_guajiang)
        util::ClipControl::controlClip(
            _mc_guajiang,
            [](rt::MovieClip& clip) {
                clip.stop();
                clip.setVisible(false);
            },
            CoatingFps, 1);
    // The first won row goes to index 6, which is clip mc_7, and the second to index 7, clip mc_8;
    // the warning counts from 1 like the clips.
    const auto won = model->getGuagualeRewardNodes();
    for (std::size_t i = 0; i < 2; ++i) {
        const auto row = i < won.size() ? won[i] : nullptr;
        if (!row) warn("scratch card: no won prize for slot " + std::to_string(i + 7));
        slots_[6 + i]->show(row);
    }
    // A new reply restarts the wait for the window.
    timelines_.stopAll();
    // Capturing `this` relies on timelines_ being a member: destory and its destructor both stop
    // the call before the page is gone.
    timelines_.delay(RewardDelay, [this] { openReward(); });
}

void Item_Huodong_Guaguale::openReward() {
    revealing_ = false;
    auto* model = eventModel();
    if (!model) return;
    models::RewardRows rows;
    // The rows are read from the model again, not from the slots, so a won row beyond the second
    // still reaches the window. Null rows are skipped.
    for (const auto& row : model->getGuagualeRewardNodes())
        if (row) rows.push_back(xmldata::guagualeRewardRow(*row));
    // The qualified name is needed because the member openReward hides the shared function. No
    // close callback is passed: the page resets behind the window at once.
    huodonggames::openReward(std::move(rows), {});
    // The clip player is stopped before show rewinds the coating, or it could go on moving the
    // clip from frame 1.
    if (_mc_guajiang) util::ClipControl::stopControlMovie(*_mc_guajiang);
    show();
}

void Item_Huodong_Guaguale::destory() {
    // Signals and delayed calls stop before the parts are released, so no callback meets a
    // half-released page.
    stopListening();
    timelines_.stopAll();
    if (_mc_guajiang) util::ClipControl::stopControlMovie(*_mc_guajiang);
    _mc_guajiang.reset();
    ui::art::release(_btn_guayigua);
    ui::art::release(_fnt_cost_num);
    ui::art::release(_fnt_cishu);
    ui::art::release(_fnt_huodongshijian);
    for (auto& slot : slots_) slot->destory();
    slots_.clear();
    Base_Item::destory();
}

}  // namespace view
