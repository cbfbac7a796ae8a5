#include "models/MonvModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MonvVO.h"
#include "lightmvc/Context.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/Timer.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

const std::string kSweepHandler(net::C2SEmitter::REQ_MonvSaodangBattle);
const std::string kInitHandler(net::C2SEmitter::REQ_InitMonvHandler);

std::int32_t clampToInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, lo, hi)));
}

JudgeResult refused(std::int32_t code, std::string desc) {
    JudgeResult result;
    result.code = code;
    result.desc = std::move(desc);
    return result;
}

JudgeResult passed() {
    JudgeResult result;
    result.success = true;
    return result;
}

MonvModel::Floors& rewardNodeList() {
    static MonvModel::Floors nodes;
    return nodes;
}

bool& rewardNodesBuilt() {
    static bool built = false;
    return built;
}

}  // namespace

MonvModel::MonvModel() = default;

MonvModel::~MonvModel() {
    unsubscribe();
}

void MonvModel::onGameInitComplete() {
    if (subscribed_) return;
    // The period is read once: a later change of the constant table leaves
    // the running tower as it started.
    try {
        periodMs_ = xmldata::ConstReader::value("monvta_saodang_time") * 1000;
    } catch (const xmldata::MissingConstError&) {
        periodMs_ = 0;
    }
    if (std::isfinite(periodMs_) && periodMs_ >= 1) {
        timer_ = std::make_unique<rt::Timer>(periodMs_);
        timer_->addEventListener(rt::Timer::TIMER, this, &MonvModel::onTimer);
    } else {
        periodMs_ = 0;
        lightmvc::Context::getInsance().logger().warn(
            "tower sweep without a period: constant \"monvta_saodang_time\" missing or below 1 ms");
    }
    net::S2CHanlder::instance().message_SN.add(this, &MonvModel::onMessage);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &MonvModel::onReplyCode);
    if (net::TimerModel::instance) net::TimerModel::instance->secondTimer_SN.add(this, &MonvModel::onSecond);
    subscribed_ = true;
}

void MonvModel::unsubscribe() {
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(rt::Timer::TIMER, this, &MonvModel::onTimer);
        timer_.reset();
    }
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing()) {
        dispatcher->message_SN.remove(this, &MonvModel::onMessage);
        dispatcher->Opt_Message_SN.remove(this, &MonvModel::onReplyCode);
    }
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &MonvModel::onSecond);
}

void MonvModel::destory() {
    unsubscribe();
    saodang_SN.removeAll();
    initData_SN.removeAll();
    BaseModel::destory();
}

std::shared_ptr<gamevo::MonvVO> MonvModel::monvVo() const {
    return gamevo::GameVOManager::getInstance().monv();
}

std::int32_t MonvModel::curGuankaId() const {
    const auto vo = monvVo();
    if (!vo) return 0;
    return static_cast<std::int32_t>(xmldata::towerFloorToFight(static_cast<int>(vo->curGuankaXid()),
                                                                static_cast<int>(vo->guankaState())));
}

bool MonvModel::isInSaodang() const {
    const auto vo = monvVo();
    return vo && vo->hasSaodang() > 0;
}

bool MonvModel::hasRewards() const {
    const auto vo = monvVo();
    return vo && vo->hasLinquReward() > 0;
}

bool MonvModel::isTongguan() const {
    return xmldata::towerCleared(*XMLDataManager::Node_monvtaArray, curGuankaId());
}

MonvModel::Floors MonvModel::getSaodangRewardNodes() const {
    Floors floors;
    const auto vo = monvVo();
    if (!vo) return floors;
    const std::int32_t start = vo->saodangStart();
    const std::int32_t end = vo->saodangEnd();
    // Walk the table, not the range: the range comes from the server and
    // may be vast, the table is small.
    for (const auto& row : *XMLDataManager::Node_monvtaArray)
        if (start <= row->id && row->id <= end) floors.push_back(row);
    std::stable_sort(floors.begin(), floors.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    floors.erase(std::unique(floors.begin(), floors.end(),
                             [](const auto& a, const auto& b) { return a->id == b->id; }),
                 floors.end());
    return floors;
}

const MonvModel::Floors& MonvModel::rewardNodes() {
    if (!rewardNodesBuilt()) {
        rewardNodeList() = xmldata::towerFloorChests(*XMLDataManager::Node_monvtaArray);
        rewardNodesBuilt() = true;
    }
    return rewardNodeList();
}

void MonvModel::resetRewardNodes() {
    rewardNodeList().clear();
    rewardNodesBuilt() = false;
}

JudgeResult MonvModel::couldTiaozhanMonv() const {
    if (isInSaodang()) return refused(JudgeResult::CD_OtherHanlder, "扫荡过程中");
    if (hasRewards()) return refused(JudgeResult::CD_HasThingToDo, "需要领取魔女礼包");
    if (isTongguan()) return refused(JudgeResult::CD_OutOfRange, "魔女塔通关提示");
    return passed();
}

JudgeResult MonvModel::couldSaodang() const {
    if (isInSaodang()) return refused(JudgeResult::CD_OtherHanlder, "魔女塔正在扫荡中");
    if (hasRewards()) return refused(JudgeResult::CD_HasThingToDo, "需要领取魔女礼包");
    if (isTongguan()) return refused(JudgeResult::CD_OutOfRange, "");
    return passed();
}

JudgeResult MonvModel::couldReset() const {
    if (isInSaodang()) return refused(JudgeResult::CD_OtherHanlder, "魔女塔正在扫荡中");
    if (hasRewards()) return refused(JudgeResult::CD_HasThingToDo, "需要领取魔女礼包");
    const auto vo = monvVo();
    if (!vo || vo->resetCount() <= 0) return refused(JudgeResult::CD_OtherHanlder, "魔女塔重置次数不够");
    if (!xmldata::towerResettable(*XMLDataManager::Node_monvtaArray, curGuankaId()))
        return refused(JudgeResult::CD_OtherHanlder, "不需要重置");
    return passed();
}

void MonvModel::initMonvtaData() {
    const auto vo = monvVo();
    if (!vo || !vo->hasInit()) {
        net::C2SEmitter::initMonvtaData();
        return;
    }
    initData_SN.dispatch();
}

std::int32_t MonvModel::computeSaodangEndTime() const {
    const auto vo = monvVo();
    if (!vo) return 0;
    const double floorsLeft = static_cast<double>(vo->saodangTarget()) - curGuankaId();
    return clampToInt32(floorsLeft * (periodMs_ / 1000));
}

void MonvModel::startSaodang() {
    saodangEndTime = computeSaodangEndTime();
    if (timer_) timer_->start();
}

bool MonvModel::sweepTimerRunning() const {
    return timer_ && timer_->running();
}

void MonvModel::onTimer(rt::Event&) {
    net::C2SEmitter::monvtaSaodang(curGuankaId());
}

void MonvModel::onSecond() {
    if (isInSaodang() && saodangEndTime > std::numeric_limits<std::int32_t>::min()) --saodangEndTime;
}

void MonvModel::endSweep() {
    saodangEndTime = 0;
    if (timer_) timer_->stop();
    const auto vo = monvVo();
    const bool short_ = vo && vo->saodangEnd() < vo->saodangTarget();
    saodang_SN.dispatch(short_ ? SD_Fail : SD_Success);
}

void MonvModel::onMessage(const std::string& handler) {
    if (handler == REQ_MonvBattleHandler) {
        core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Monv);
    } else if (handler == kInitHandler) {
        initData_SN.dispatch();
        if (isInSaodang()) startSaodang();
    } else if (handler == kSweepHandler) {
        if (isInSaodang()) {
            saodangEndTime = computeSaodangEndTime();
            saodang_SN.dispatch(SD_Action);
        } else {
            endSweep();
        }
    }
}

void MonvModel::onReplyCode(const std::string& handler, std::int32_t code) {
    // A refused floor request after the server has ended the sweep (a
    // cancel, a reset elsewhere) would otherwise repeat once a period for as
    // long as the client runs: it ends the sweep as an ending reply does.
    if (code > 0 || handler != kSweepHandler) return;
    if (sweepTimerRunning() && !isInSaodang()) endSweep();
}

}  // namespace models
