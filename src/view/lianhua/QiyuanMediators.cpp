/*
 * Takes a wish from the button press to the reward window. The model judges whether the wish is
 * possible, the request goes out, and the handler name that comes back through message_SN picks
 * the animation. Both animations tween an integer property whose setter lights the slots, then
 * wait ResultDelay before the prizes are shown. movieFlag_ is set for that stretch and makes both
 * wish buttons do nothing. The chooser part takes its slot number from its window and sends one
 * place request before closing it.
 */
#include "view/lianhua/QiyuanMediators.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/JudgeResult.h"
#include "models/QiyuanData.h"
#include "models/QiyuanModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "ui/Button.h"
#include "ui/IGridItemMax.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/lianhua/QiyuanItems.h"
#include "view/lianhua/QiyuanWindows.h"

namespace view {

namespace {

using net::C2SEmitter;

constexpr const char* RewardsCutLog = "祈愿奖励过多：{0}";

}  // namespace

// ---- the wish window

void MDI_Qiyuan::declareInjections(lightmvc::InjectDecl<MDI_Qiyuan>& d) {
    d.field("qiyuanWindow", &MDI_Qiyuan::qiyuanWindow).field("qiyuanModel", &MDI_Qiyuan::qiyuanModel);
}

void MDI_Qiyuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = qiyuanWindow;
    if (!window || !qiyuanModel) return;
    // Index 0 gets the clip "mc_1", so a slot's position, counted from 1, is its index plus one in
    // all the code below.
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].setMC(window->_mc[i]);
    addViewListener(*window->_btn_qiyuan->container(), core::QorEvent::BUTTON_CLICK, &MDI_Qiyuan::onOnce);
    addViewListener(*window->_btn_qiyuan_wuci->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Qiyuan::onFive);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Qiyuan::onMessage);
    addSignalListener(qiyuanModel->qiyuanInit_SN, &MDI_Qiyuan::setShow, true);
    // Comes last, so that setShow is already listening if the model signals during this call.
    qiyuanModel->initQiyuan();
}

void MDI_Qiyuan::destroy() {
    // First, because the running animations hold a raw pointer to this mediator and would light
    // slots that are already torn down.
    stopMovies();
    for (auto& slot : slots_) slot.destory();
    movieFlag_ = false;
    loaded_ = false;
    Mediator::destroy();
}

// Kills before it resets, since dropping a shared pointer gives up only this mediator's share and
// need not end the animation. movieFlag_ is left as it is: the callers set it themselves.
void MDI_Qiyuan::stopMovies() {
    if (timeline_) timeline_->kill();
    timeline_.reset();
    if (blink_) blink_->kill();
    blink_.reset();
    if (result_) result_->kill();
    result_.reset();
}

void MDI_Qiyuan::setShow() {
    auto* window = qiyuanWindow;
    if (!window || !qiyuanModel) return;
    window->_fnt_num->setText(std::to_string(models::QiyuanModel::getQiyuansiNum()));
    window->_fnt_num2->setText(std::to_string(qiyuanModel->getQiyuanCost()));
    const auto records = qiyuanModel->getQiyuanArray();
    // A slot beyond the end of the records is loaded with null; with 7 records, slots 8 to 10 get
    // null.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].loadData(i < records.size() ? records[i] : nullptr);
    loaded_ = true;
}

void MDI_Qiyuan::selectQiyuanKapai(std::int32_t posId) {
    // The key must match the one the ChooseQiyuanKapaiWindow constructor reads; otherwise the
    // chooser would work with posId 0.
    ui::WindowManager::getWindowByClass<ChooseQiyuanKapaiWindow>(
        ui::WindowParams(ui::WindowParams::Object{{"posId", posId}}))
        ->open();
}

void MDI_Qiyuan::lightOnly(int slot) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (static_cast<int>(i) + 1 == slot)
            slots_[i].showLight();
        else
            slots_[i].hideLight();
    }
}

void MDI_Qiyuan::allLights(bool on) {
    for (auto& slot : slots_) on ? slot.showLight() : slot.hideLight();
}

// Tween setter of the marquee. dist_ keeps the running value while the light wraps round the ten
// slots: 11 lights slot 1, 63 lights slot 3, and 60 gives remainder 0, which stands for slot 10.
// Adding QiYuanNum before the second remainder keeps negative values in range, so -3 lights slot
// 7.
void MDI_Qiyuan::setDist(int value) {
    dist_ = value;
    const int slot = ((value % QiYuanNum) + QiYuanNum) % QiYuanNum;
    lightOnly(slot == 0 ? QiYuanNum : slot);
}

// Tween setter of the blink: odd rounds light the slots, even ones darken them, so going from 0 to
// 10 gives five flashes and ends dark. Writes that repeat the same truncated value change nothing
// and return early.
void MDI_Qiyuan::setRound(int value) {
    if (value == round_) return;
    round_ = value;
    allLights(value % 2 != 0);
}

void MDI_Qiyuan::showPaomaDonghua(std::int32_t p) {
    // With p at 0 the run ends on 60, which setDist shows as slot 10, the same slot as p = 10 at
    // 70.
    if (p < 1 || p > QiYuanNum) p = 0;
    movieFlag_ = true;
    stopMovies();
    setDist(1);
    const auto target = [this] {
        return rt::TweenTarget(
            this, {{"dist", rt::TweenProperty::of(this, &MDI_Qiyuan::dist, &MDI_Qiyuan::setDist)}});
    };
    rt::TweenVars lap;
    lap.ease = rt::Ease::circIn;
    lap.rounding = rt::TweenRounding::truncate;
    rt::TweenVars stop;
    stop.rounding = rt::TweenRounding::truncate;
    // The delay is kept in result_, so that stopMovies can still cancel it after the timeline
    // itself has finished.
    timeline_ = rt::Timeline::create({.onComplete = [this] {
        result_ = rt::DelayedCall::create(ResultDelay, this, &MDI_Qiyuan::showQiyuanResult);
    }});
    // One accelerating lap from slot 1 round to slot 1 again, as 11 wraps to 1.
    timeline_->add(rt::Tween::fromTo(target(), LapTime, {{"dist", 1.0}}, {{"dist", 11.0}}, lap));
    // Starts where the lap stopped, so the light doesn't jump. For p = 3 it runs from 11 to 63,
    // which is 52 steps in StopTime, and 63 lands on slot 3.
    timeline_->add(rt::Tween::fromTo(target(), StopTime, {{"dist", 11.0}}, {{"dist", 60.0 + p}}, stop));
}

void MDI_Qiyuan::showWulianEffect() {
    movieFlag_ = true;
    stopMovies();
    // Set by hand along with the lights, because setRound(0) would return early when round_ is
    // already 0 and leave lit slots on.
    round_ = 0;
    allLights(false);
    rt::TweenVars vars;
    vars.rounding = rt::TweenRounding::truncate;
    // Runs once the blinking is over: the hit slots stay lit during ResultDelay. Ids outside 1 to
    // 10 are skipped, as they would index past slots_; an id that occurs twice just lights its
    // slot again.
    vars.onComplete = [this] {
        allLights(false);
        if (qiyuanModel)
            for (std::int32_t id : qiyuanModel->getQiyuanResult_Posid())
                if (id >= 1 && id <= QiYuanNum) slots_[static_cast<std::size_t>(id - 1)].showLight();
        result_ = rt::DelayedCall::create(ResultDelay, this, &MDI_Qiyuan::showQiyuanResult);
    };
    blink_ = rt::Tween::fromTo(
        rt::TweenTarget(this,
                        {{"round", rt::TweenProperty::of(this, &MDI_Qiyuan::round, &MDI_Qiyuan::setRound)}}),
        BlinkTime, {{"round", 0.0}}, {{"round", 10.0}}, vars);
}

// Common end of both animations; from here on the wish buttons respond again.
void MDI_Qiyuan::showQiyuanResult() {
    result_.reset();
    movieFlag_ = false;
    showRewards();
    allLights(false);
}

void MDI_Qiyuan::showRewards() {
    if (!qiyuanModel) return;
    std::vector<std::int32_t> won = qiyuanModel->getQiyuanResult_Suipian();
    if (won.empty()) {
        global::Util::flow(QiyuanTexts::NothingWon);
        return;
    }
    // The reward window has five places; a longer list is cut to them.
    if (won.size() > static_cast<std::size_t>(CommonRewardWindow::SlotCount)) {
        // Logged before the cut, so that the entry carries the full count.
        lightmvc::Context::getInsance().logger().error(RewardsCutLog, {std::to_string(won.size())});
        won.resize(static_cast<std::size_t>(CommonRewardWindow::SlotCount));
    }
    std::string ids;
    std::string counts;
    // Builds two parallel comma lists. Equal ids are not merged: 101, 101, 205 becomes
    // "101,101,205" with the counts "1,1,1".
    for (std::size_t i = 0; i < won.size(); ++i) {
        ids += (i ? "," : "") + std::to_string(won[i]);
        counts += i ? ",1" : "1";
    }
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bouns_item_id = ids;
    pack->bouns_item_num = counts;
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
}

void MDI_Qiyuan::onOnce(rt::Event&) {
    if (movieFlag_ || !qiyuanModel) return;
    const models::JudgeResult check = qiyuanModel->couldQiyuan(1);
    if (!check.success) {
        global::Util::flow(check.desc.value_or(""));
        return;
    }
    C2SEmitter::qiyuanOnce();
}

void MDI_Qiyuan::onFive(rt::Event&) {
    if (movieFlag_ || !qiyuanModel) return;
    // The model is asked for five wishes at once, so a stock that covers fewer is for it to
    // refuse; nothing is sent in part.
    const models::JudgeResult check = qiyuanModel->couldQiyuan(5);
    if (!check.success) {
        global::Util::flow(check.desc.value_or(""));
        return;
    }
    C2SEmitter::qiyuan5Times();
}

void MDI_Qiyuan::onMessage(const std::string& handler) {
    if (!qiyuanModel) return;
    if (handler == C2SEmitter::REQ_QiyuanOnceHandler) {
        // The numbers and slots are redrawn from the model before the light starts to run. The
        // prizes wait for showQiyuanResult.
        setShow();
        const auto hits = qiyuanModel->getQiyuanResult_Posid();
        showPaomaDonghua(hits.empty() ? 0 : hits.front());
    } else if (handler == C2SEmitter::REQ_Qiyuan5TimesHandler) {
        setShow();
        showWulianEffect();
    } else if (handler == C2SEmitter::REQ_PlaceQiyuanKapaiHandler) {
        setShow();
        global::Util::flow(QiyuanTexts::Placed);
    }
}

// ---- the fragment chooser

void MDI_ChooseQiyuan::declareInjections(lightmvc::InjectDecl<MDI_ChooseQiyuan>& d) {
    d.field("chooseQiyuanKapaiWindow", &MDI_ChooseQiyuan::chooseQiyuanKapaiWindow)
        .field("qiyuanModel", &MDI_ChooseQiyuan::qiyuanModel);
}

void MDI_ChooseQiyuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = chooseQiyuanKapaiWindow;
    if (!window || !qiyuanModel) return;
    // Copied from the window here, so chooseCard sends the slot for which the chooser was opened.
    posId_ = window->posId();
    window->_scroll->initClass(ui::GridItemMaxClass::of<Item_ChooseQiyuan>());
    std::vector<std::any> rows;
    for (auto& card : qiyuanModel->getCardArray()) rows.emplace_back(std::move(card));
    window->_scroll->setData(rows);
}

void MDI_ChooseQiyuan::destroy() {
    Mediator::destroy();
}

void MDI_ChooseQiyuan::chooseCard(std::int32_t kapaiXid) {
    if (!chooseQiyuanKapaiWindow) return;
    // Held: closing the chooser destroys this mediator.
    const auto self = shared_from_this();
    // A card without a relation row sends nothing, yet the chooser closes all the same. A
    // successful pin becomes visible through MDI_Qiyuan::onMessage, which redraws the slots.
    if (qiyuanModel)
        if (const auto relation = qiyuanModel->getKSDataByKapaiXid(kapaiXid))
            C2SEmitter::placeQiyuanKapai(posId_, relation->suipianXid);
    chooseQiyuanKapaiWindow->close();
}

}  // namespace view
