/*
 * Tracks the collection event through its switch record, which is read from the store either
 * directly in initSeller or once an event-list reply reaches onMessage. Whether the merchant is
 * active and when he leaves are both worked out from that record. The exchange rows run
 * separately: the active table rows are cached once, while getShoujiItemData wraps them in new
 * records holding the bag count of that moment, and the two checks judge such a record.
 */
#include "models/ShoujiModel.h"

#include <algorithm>
#include <limits>

#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "models/ItemModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

JudgeResult refused(std::int32_t code, std::optional<std::string> desc = std::nullopt) {
    JudgeResult result;
    result.code = code;
    result.desc = std::move(desc);
    return result;
}

}  // namespace

void ShoujiItemData::setData(std::shared_ptr<const xmldata::Node_huodong_shouji_duihuan> row) {
    node = std::move(row);
    sourceItemNode = node ? xmldata::XMLDataManager::getItemById(node->shouji_id) : nullptr;
    // The count is a snapshot, so a record kept across a bag change shows the old number until
    // setData runs again.
    collect_num = node ? std::max(0, ItemModel::getItemNumByItemId(node->shouji_id)) : 0;
}

// With 5 pieces needed, 2 held and a price of 20 the cost is 3 x 20 = 60; holding 7 gives 0
// missing and costs nothing.
std::int32_t ShoujiItemData::calcBuqiUseCash() const {
    if (!node) return 0;
    const std::int64_t missing = std::max<std::int64_t>(0, std::int64_t{node->shouji_num} - collect_num);
    return held32(std::int64_t{node->shouji_wupin} * missing);
}

ShoujiModel::ShoujiModel() = default;

ShoujiModel::~ShoujiModel() {
    stopListening();
}

void ShoujiModel::onGameInitComplete() {
    if (listening_) return;
    net::S2CHanlder::instance().message_SN.add(this, &ShoujiModel::onMessage);
    listening_ = true;
}

// Both destory and the destructor come through here, and the flag turns the second call into a
// no-op. The dispatcher is fetched with existing(), whose null result means there is nothing to
// unhook from.
void ShoujiModel::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &ShoujiModel::onMessage);
}

void ShoujiModel::destory() {
    stopListening();
    initComplete_SN.removeAll();
    switchVo_.reset();
    BaseModel::destory();
}

void ShoujiModel::initSeller(bool withBusy) {
    switchVo_ = gamevo::GameVOManager::getInstance().getHuodongswitchVOByid(ShoujiHuodongId);
    if (switchVo_ || requestInfoStatus_ != Status_NotAsked) return;
    // Set before the request goes out, so that a reply handled during the call is not overwritten
    // with Status_Waiting.
    requestInfoStatus_ = Status_Waiting;
    net::C2SEmitter::requestHuodongInfo(withBusy);
}

bool ShoujiModel::sellerIsActive() const {
    if (!switchVo_ || !net::TimerModel::instance) return false;
    const double now = net::TimerModel::instance->serverTime();
    return switchVo_->startTime() <= now && now <= switchVo_->endTime();
}

double ShoujiModel::sellerLeaveTime() const {
    return switchVo_ ? static_cast<double>(switchVo_->endTime()) : 0;
}

// With 3 used, 7 are left; with 12 used the result is -2, which is why couldBuqi tests for <= 0
// and not for 0 alone.
std::int32_t ShoujiModel::getBuqiCount() const {
    const auto& detail = gamevo::GameVOManager::getInstance().huodongdetail();
    const std::int64_t used = detail ? std::int64_t{detail->collectSupplyNum()} : 0;
    return held32(MaxBuqiCount - used);
}

JudgeResult ShoujiModel::couldDuihuan(const ShoujiItemData& row) {
    if (!row.node) return refused(JudgeResult::ERROR_DATA);
    if (row.collect_num < row.node->shouji_num)
        return refused(JudgeResult::CD_CailiaoNotEnough,
                       global::Util::getLanguage("收集不足提示", row.node->shouji_name));
    JudgeResult ok;
    ok.success = true;
    return ok;
}

JudgeResult ShoujiModel::couldBuqi(const ShoujiItemData& row) const {
    if (!row.node) return refused(JudgeResult::ERROR_DATA);
    if (getBuqiCount() <= 0) return refused(JudgeResult::CD_OutOfRange, "今日补齐次数已经用完");
    if (row.collect_num >= row.node->shouji_num) return refused(JudgeResult::CD_OtherHanlder, "已经收集");
    const auto user = gamevo::GameVOManager::getInstance().user();
    const std::int64_t cash = user ? std::int64_t{user->userCash()} : 0;
    // At least one piece is missing by now, and cash equal to the cost is enough. Without a user
    // record the cash counts as 0.
    if (cash < row.calcBuqiUseCash()) return refused(JudgeResult::CD_CashNotEnough);
    JudgeResult ok;
    ok.success = true;
    return ok;
}

std::vector<std::shared_ptr<ShoujiItemData>> ShoujiModel::getShoujiItemData() {
    std::vector<std::shared_ptr<ShoujiItemData>> rows;
    for (const auto& node : getActiveShoujiNodes()) {
        auto row = std::make_shared<ShoujiItemData>();
        row->setData(node);
        rows.push_back(std::move(row));
    }
    return rows;
}

const ShoujiModel::ShoujiNodes& ShoujiModel::getActiveShoujiNodes() {
    // A flag of its own marks the cache as built, because an empty list is a valid result and must
    // not trigger another scan.
    if (!activeBuilt_) {
        for (const auto& row : *xmldata::XMLDataManager::Node_huodong_shouji_duihuanArray)
            if (row->active > 0) activeNodes_.push_back(row);
        activeBuilt_ = true;
    }
    return activeNodes_;
}

void ShoujiModel::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_GetHuodongListHandler) return;
    requestInfoStatus_ = Status_Arrived;
    _hasInit = true;
    // Read again before the dispatch, so that listeners already find the new record when they call
    // sellerIsActive.
    switchVo_ = gamevo::GameVOManager::getInstance().getHuodongswitchVOByid(ShoujiHuodongId);
    initComplete_SN.dispatch();
}

}  // namespace models
