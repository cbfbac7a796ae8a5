/*
 * Drives the tower window by turning the model's state into texts, buttons and a monster card, and
 * clicks into requests once the model has approved them. initialize blanks the window and asks for
 * data; onReady wires the listeners, starts a fade and has showView fill the page after a delay.
 * Server answers and sweep outcomes lead back to showView, while secondTick keeps the countdown
 * and the sweep button current. The shared flag _showGoNext decides whether the page shows the
 * floor before the current one, with the way onward, or the current floor.
 */
#include "view/monvta/MDI_Monvta.h"

#include <algorithm>
#include <memory>

#include "core/QorEvent.h"
#include "gamevo/MonvVO.h"
#include "global/FlowTextService.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/JudgeResult.h"
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/DelayedCall.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "view/common/MonsterKapai.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using global::Util;
using models::JudgeResult;
using models::MonvModel;
using net::C2SEmitter;
using xmldata::XMLDataManager;

// The monster a floor's `monster_view` names; none for an id without a row.
std::shared_ptr<const xmldata::Node_monster> monsterOf(const xmldata::Node_monvta& floor) {
    return XMLDataManager::getMonsterById(floor.monster_view);
}

template <class W>
void openWindow() {
    ui::WindowManager::getWindowByClass<W>()->open();
}

}  // namespace

void MDI_Monvta::declareInjections(lightmvc::InjectDecl<MDI_Monvta>& d) {
    d.field("view", &MDI_Monvta::view)
        .field("monvModel", &MDI_Monvta::monvModel)
        .field("timerModel", &MDI_Monvta::timerModel);
}

void MDI_Monvta::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Without a window or a model nothing is wired and ready_ stays false.
    if (!view || !monvModel) return;
    blank();
    // The listener is added before the request, so a signal raised inside initMonvtaData is not
    // missed.
    addSignalListener(monvModel->initData_SN, &MDI_Monvta::onReady, true);
    monvModel->initMonvtaData();
}

void MDI_Monvta::destroy() {
    // A delayed showView or nextFloorShown still waiting would otherwise run on a mediator that
    // has been torn down. The fade is stopped as well, before the base drops its listeners.
    rt::DelayedCall::killDelayedCallsTo(this);
    if (view && view->transitionClip()) rt::Tween::killTweensOf(view->transitionClip());
    Mediator::destroy();
}

void MDI_Monvta::blank() {
    view->resetText()->setText("");
    view->moneyText()->setText("");
    view->floorName()->setText("");
    view->timeText()->setText("");
    view->timeBox()->setVisible(false);
    view->lingquButton()->setVisible(false);
    view->chakanButton()->setVisible(false);
    view->saodangButton()->setVisible(false);
}

void MDI_Monvta::onReady() {
    // A second data signal must not add the listeners again, or one click would send its request
    // twice.
    if (ready_ || !view) return;
    ready_ = true;
    // Decided once, on arrival: coming from a battle with a guankaState above 0 and no sweep
    // running, the page first shows the floor before the current one and offers the step to the
    // next.
    _showGoNext = view->fromBattle() && monvModel->monvVo() && monvModel->monvVo()->guankaState() > 0 &&
                  !monvModel->isInSaodang();
    addViewListener(*view->tiaozhanArea(), rt::MouseEvent::CLICK, &MDI_Monvta::onTiaozhan);
    addViewListener(*view->xiayicengArea(), rt::MouseEvent::CLICK, &MDI_Monvta::onXiayiceng);
    addViewListener(*view->chongzhiButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Monvta::onChongzhi);
    addViewListener(*view->lingquButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Monvta::onLingqu);
    addViewListener(*view->chakanButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Monvta::onChakan);
    addViewListener(*view->paimingButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Monvta::onPaiming);
    addViewListener(*view->saodangButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Monvta::onSaodang);
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Monvta::onClose);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Monvta::onMessage);
    // The timer is optional; without it the countdown moves only when showView calls secondTick
    // itself.
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_Monvta::secondTick);
    addSignalListener(monvModel->saodang_SN, &MDI_Monvta::onSaodangOutcome);
    // A sweep already running is announced with its floor number during the fade; otherwise the
    // fade has no text.
    if (monvModel->isInSaodang())
        playTransition(Util::getLanguage("正在扫荡第n层", monvModel->curGuankaId()));
    else
        playTransition(std::nullopt);
    // The page stays empty until showView runs SHOW_DELAY later, while the transition plays.
    blank();
    showLater();
}

void MDI_Monvta::showLater() {
    rt::DelayedCall::create(SHOW_DELAY, this, &MDI_Monvta::showView);
}

void MDI_Monvta::showView() {
    if (!view || !monvModel) return;
    // The two areas exclude each other: either the challenge or the step to the next floor can be
    // tapped.
    view->tiaozhanArea()->setVisible(!_showGoNext);
    view->xiayicengArea()->setVisible(_showGoNext);

    const auto& floors = *XMLDataManager::Node_monvtaArray;
    std::shared_ptr<const xmldata::Node_monvta> floor;
    // With the tower finished the last table row is shown, whatever _showGoNext says. Otherwise,
    // with the current floor at 8, the page shows row 7 while _showGoNext is set and row 8 once it
    // is cleared.
    if (monvModel->isTongguan())
        floor = floors.empty() ? nullptr : floors.back();
    else
        floor = XMLDataManager::getMonvtaById(_showGoNext ? monvModel->curGuankaId() - 1
                                                          : monvModel->curGuankaId());
    const auto monster = floor ? monsterOf(*floor) : nullptr;
    if (monster) {
        auto card = std::make_shared<MonsterKapai>();
        card->loadData(monster);
        view->cardPosition()->fillWithObject(card);
    } else {
        // Clears the place, so the card of an earlier floor does not stay beside empty texts.
        view->cardPosition()->destory();
    }
    if (floor && monster) {
        view->floorName()->setText(floor->name);
        view->moneyText()->setText(std::to_string(floor->reward_money));
    } else {
        // A floor without its row or without its monster shows an empty
        // card place, name and money.
        view->floorName()->setText("");
        view->moneyText()->setText("");
        lightmvc::Context::getInsance().logger().warn(
            floor ? "tower floor " + std::to_string(floor->id) +
                        " names no monster row: " + std::to_string(floor->monster_view)
                  : "tower floor without a row: " + std::to_string(monvModel->curGuankaId()));
    }

    // Exactly one of the two buttons shows: view during a sweep, collect when rewards wait after
    // it, and view again when there are none.
    if (monvModel->isInSaodang()) {
        view->lingquButton()->setVisible(false);
        view->chakanButton()->setVisible(true);
    } else {
        const bool rewards = monvModel->hasRewards();
        view->lingquButton()->setVisible(rewards);
        view->chakanButton()->setVisible(!rewards);
    }
    const auto vo = monvModel->monvVo();
    // Without tower data the reset count reads 0.
    view->resetText()->setText(std::to_string(vo ? vo->resetCount() : 0));
    // Fills the time and the sweep button now, without waiting for the next timer signal.
    secondTick();
}

void MDI_Monvta::secondTick() {
    // Before onReady the window is meant to stay blank, so an early call changes nothing.
    if (!view || !monvModel || !ready_) return;
    if (monvModel->isInSaodang()) {
        view->timeBox()->setVisible(true);
        // saodangEndTime is used as the seconds left. A negative value is held at 0, and 90
        // becomes 90000, as GameTime is given milliseconds.
        const double seconds = std::max<std::int32_t>(0, monvModel->saodangEndTime);
        view->timeText()->setText(util::GameTime(seconds * 1000).toString3());
        view->saodangButton()->setText(Util::getLanguage("取消扫荡"));
        view->saodangButton()->setVisible(true);
    } else {
        view->timeBox()->setVisible(false);
        view->saodangButton()->setText(Util::getLanguage("扫荡"));
        const auto vo = monvModel->monvVo();
        // A sweep is offered only while the highest floor lies above the current one: with
        // maxGuanka 12 it shows at floor 5 and is hidden at floor 12, as it is without tower data.
        view->saodangButton()->setVisible(vo && vo->maxGuanka() > monvModel->curGuankaId());
    }
}

void MDI_Monvta::playTransition(const std::optional<std::string>& text) {
    const auto clip = view ? view->transitionClip() : nullptr;
    if (!clip) return;
    // Stops a fade still running, so that its end cannot hide the clip in the middle of the new
    // one.
    rt::Tween::killTweensOf(clip);
    clip->setVisible(true);
    // The callbacks hold the clip weakly: they do not keep it alive after the window is gone, and
    // they do nothing then.
    std::weak_ptr<rt::MovieClip> weak = clip;
    rt::TweenVars fadeIn;
    // Runs when the clip is fully opaque: the text appears, the fade back starts, and the clip is
    // hidden at its end. The whole transition takes twice FADE_SECONDS.
    fadeIn.onComplete = [weak, text] {
        const auto target = weak.lock();
        if (!target) return;
        if (text) global::FlowTextService::current().showFlowText(*text);
        rt::TweenVars fadeOut;
        fadeOut.onComplete = [weak] {
            if (const auto done = weak.lock()) done->setVisible(false);
        };
        rt::Tween::fromTo(target, FADE_SECONDS, {{"alpha", 1}}, {{"alpha", 0}}, std::move(fadeOut));
    };
    rt::Tween::fromTo(clip, FADE_SECONDS, {{"alpha", 0}}, {{"alpha", 1}}, std::move(fadeIn));
}

// Two refusal codes have their own wording; any other shows the model's description, or an empty
// text if it has none.
void MDI_Monvta::proceessJudge(const JudgeResult& result) {
    if (result.code == JudgeResult::CD_HasThingToDo)
        Util::flow("有扫荡礼包，请先领取");
    else if (result.code == JudgeResult::CD_OutOfRange)
        Util::flow("已经通关，请重置");
    else
        Util::flow(result.desc.value_or(""));
}

void MDI_Monvta::onTiaozhan(rt::MouseEvent&) {
    // The model is asked first and a refusal is explained on the spot, so only an approved
    // challenge reaches the server. The reset and the sweep below follow the same pattern.
    const JudgeResult result = monvModel->couldTiaozhanMonv();
    if (result.success)
        C2SEmitter::monvtaTiaozhan(monvModel->curGuankaId());
    else
        proceessJudge(result);
}

void MDI_Monvta::onXiayiceng(rt::MouseEvent&) {
    playTransition(std::nullopt);
    // The flag changes only when the delay is over, so the old floor stays on the page while the
    // transition starts.
    rt::DelayedCall::create(SHOW_DELAY, this, &MDI_Monvta::nextFloorShown);
}

void MDI_Monvta::nextFloorShown() {
    // Cleared before showView, which reads it to choose both the floor row and the tap area.
    _showGoNext = false;
    showView();
}

void MDI_Monvta::onChongzhi(rt::Event&) {
    const JudgeResult result = monvModel->couldReset();
    if (result.success)
        C2SEmitter::resetMonv();
    else
        proceessJudge(result);
}

void MDI_Monvta::onLingqu(rt::Event&) {
    // A running sweep is ruled out first, so rewards already gathered cannot be opened until it
    // has ended.
    if (monvModel->isInSaodang())
        Util::flow("魔女塔扫荡中，不能领取奖励");
    else if (monvModel->hasRewards())
        openWindow<MonvLibaoWindow>();
    else
        Util::flow("魔女塔暂时没有奖励");
}

void MDI_Monvta::onChakan(rt::Event&) {
    openWindow<MonvBaoxiangChakanWindow>();
}

void MDI_Monvta::onPaiming(rt::Event&) {
    openWindow<MonvPamingWindow>();
}

void MDI_Monvta::onSaodang(rt::Event&) {
    // The same button starts and cancels a sweep, in step with the label secondTick gives it.
    // While one runs, a click only asks for confirmation.
    if (monvModel->isInSaodang()) {
        // The dialog outlives this mediator when the window closes under
        // it: it asks the model, found anew, whether the sweep still runs.
        ui::JinggaoWindow::Data data(Util::getLanguage("正在扫荡中，是否取消扫荡"), [](const auto&) {
            const auto* model = lightmvc::Context::getInjectInstance<MonvModel>();
            if (model && model->isInSaodang()) C2SEmitter::cancelMonvtaSaodang();
        });
        std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(data)))->open();
        return;
    }
    // Approval opens the sweep window; no request is sent from here.
    const JudgeResult result = monvModel->couldSaodang();
    if (result.success)
        openWindow<MonvSaodang>();
    else
        proceessJudge(result);
}

void MDI_Monvta::onClose(rt::Event&) {
    view->close();
}

void MDI_Monvta::onMessage(const std::string& handler) {
    std::optional<std::string> text;
    // Each answer is matched by its handler name. Reset and cancel share the fade and delayed
    // redraw below, collected rewards redraw the page at once without a fade, and any other
    // message is ignored.
    if (handler == C2SEmitter::REQ_MonvResetHandler) {
        text = "重置魔女塔成功";
    } else if (handler == C2SEmitter::REQ_CancelSaodangHandler) {
        text = "扫荡取消成功";
    } else if (handler == C2SEmitter::REQ_RewardSaodangHandler) {
        _showGoNext = false;
        showView();
        Util::flow("成功领取扫荡奖励");
        return;
    } else {
        return;
    }
    // After a reset or a cancelled sweep the page returns to the current floor, so the step to the
    // next floor is withdrawn.
    _showGoNext = false;
    playTransition(Util::getLanguage(*text));
    blank();
    showLater();
}

void MDI_Monvta::onSaodangOutcome(std::int32_t code) {
    const char* key = code == MonvModel::SD_Action    ? "正在扫荡第n层"
                      : code == MonvModel::SD_Success ? "扫荡结束"
                      : code == MonvModel::SD_Fail    ? "扫荡第n层失败"
                                                      : nullptr;
    // A code outside the three known ones causes neither a fade nor a redraw.
    if (!key) return;
    // The floor number is passed with each key, though the text for a finished sweep has no place
    // for it.
    playTransition(Util::getLanguage(key, monvModel->curGuankaId()));
    // The page is not blanked here, so the old values stay visible until showView replaces them.
    showLater();
}

}  // namespace view
