/*
 * Turns the store's stage records into a progress list and answers questions of reach, stage drops
 * and sweeping from it. Reads pass through rebuild(), and the list's last entry is the furthest
 * stage, from which the open-map and passed-stage checks follow. onArrayVoOP marks the list stale,
 * tells the listeners and may raise the battle switch. saodangFightPending_, set by
 * sendSaodangFight and cleared by onReplyEnd or setCacheMapId, keeps the reply to a sweep fight
 * from raising it. Both handlers run only while subscribed, from onGameInitComplete until destory
 * or destruction.
 */
#include "models/MapModel.h"

#include <algorithm>
#include <cmath>

#include "core/CoreSwitchEvent.h"
#include "gamevo/CopyVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/CopyData.h"
#include "models/MapData.h"
#include "models/ModelSupport.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

// The player's level as the map rules read it: the id of the level row,
// else the record's level.
std::int32_t playerLevel() {
    const auto* user = lightmvc::Context::getInjectInstance<UserModel>();
    if (!user) return 0;
    if (user->currentLevelNode) return user->currentLevelNode->id;
    return user->userVo ? user->userVo->userLevel() : 0;
}

}  // namespace

MapModel::MapModel() = default;

// The signals were given a raw `this`, so they must drop it before the object goes; after
// destory() this call does nothing.
MapModel::~MapModel() {
    unsubscribe();
}

double MapModel::getShibaiModulus() {
    return xmldata::ConstReader::value("Fight_Shibai_Modulus");
}

std::int32_t MapModel::getSaodangMinVip() {
    return xmldata::ConstReader::intValue("saodang_vip");
}

std::int32_t MapModel::getSaodangMinLevel() {
    return xmldata::ConstReader::intValue("saodang_lv");
}

void MapModel::onGameInitComplete() {
    // A repeated call must not add the handlers twice, or one record change would be handled
    // twice.
    if (subscribed_) return;
    store().arrayVoOP_SN.add(this, &MapModel::onArrayVoOP);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &MapModel::onReplyEnd);
    subscribed_ = true;
}

void MapModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    store().arrayVoOP_SN.remove(this, &MapModel::onArrayVoOP);
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->Opt_Message_SN.remove(this, &MapModel::onReplyEnd);
}

void MapModel::destory() {
    unsubscribe();
    isNeedShowTongguanTishi = false;
    copyVoArrayChange_SN.removeAll();
    BaseModel::destory();
}

// ---- progress list

void MapModel::rebuild() {
    const auto& records = store().copys();
    // The size comparison also catches records added or removed while no handler was subscribed to
    // set stale_.
    if (!stale_ && storeSizeSeen_ == records.size()) return;
    progress_.clear();
    progressIndex_.clear();
    for (const auto& record : records) {
        if (!record || record->modifyType() < 0) continue;
        progress_.push_back(record);
        // If two records share an id, both stay in the list but the index keeps the later one.
        progressIndex_[record->xid()] = record;
    }
    // Stays 0, and so adds no placeholder, when the last record is not cleared: that stage is
    // itself the one to fight.
    std::int32_t next = 0;
    if (progress_.empty())
        next = FirtCopyId;
    else if (progress_.back()->status() == 1)
        next = xmldata::nextStageId(*xmldata::XMLDataManager::Node_copyArray, progress_.back()->xid());
    // The index test keeps a stage that already has a record from appearing twice.
    if (next > 0 && !progressIndex_.count(next)) {
        // Not put into the store: the server's record takes its place once it arrives.
        auto placeholder = std::make_shared<gamevo::CopyVO>();
        placeholder->setXid(next);
        placeholder->setStatus(0);
        placeholder->setCount(0);
        progress_.push_back(placeholder);
        progressIndex_[next] = placeholder;
    }
    stale_ = false;
    storeSizeSeen_ = records.size();
}

const std::vector<std::shared_ptr<gamevo::CopyVO>>& MapModel::CopyVoDataArray() {
    rebuild();
    return progress_;
}

std::shared_ptr<gamevo::CopyVO> MapModel::getCopyVoByXid(std::int32_t xid) {
    rebuild();
    const auto it = progressIndex_.find(xid);
    return it == progressIndex_.end() ? nullptr : it->second;
}

std::int32_t MapModel::currentReachGuanqiaXid() {
    const auto& list = CopyVoDataArray();
    return list.empty() ? 0 : list.back()->xid();
}

std::int32_t MapModel::currentCouldJoinMapId() {
    const auto entries = static_cast<int>(CopyVoDataArray().size());
    // The entry count includes the placeholder: ten cleared stages plus the next one make 11
    // entries, so the progress cap is floor(10 / 10) + 1 = 2, while ten entries still give 1.
    const int reachable =
        xmldata::reachableMap(*xmldata::XMLDataManager::Node_mapArray, playerLevel(), entries);
    // The table rule answers 0 when no map is open to the level; the level
    // part then counts as map 1, which the progress cap never undercuts.
    return reachable > 0 ? reachable : 1;
}

bool MapModel::hasPassThisMap(std::int32_t xid) {
    // Compares ids, so it relies on later stages having higher ones. The furthest stage itself
    // does not count as passed: at 1004, stage 1003 is passed and 1004 is not.
    return currentReachGuanqiaXid() > xid;
}

bool MapModel::checkCouldPk(std::int32_t xid) {
    auto* map = lightmvc::Context::getInjectInstance<MapModel>();
    if (!map) return false;
    // Both limits are needed: the map part (2003 / 1000 = 2) holds back a player whose level is
    // too low, the id part one whose progress is.
    return xid / DealBaseMap <= map->currentCouldJoinMapId() && xid <= map->currentReachGuanqiaXid();
}

bool MapModel::isLastMapCopy(std::int32_t xid) {
    return xid % DealBaseMap == MaxGuanqiaNum;
}

void MapModel::setCacheMapId(std::int32_t xid) {
    cacheMapId = xid / DealBaseMap;
    cacheXid = xid;
    // The busy mask holds the player back while a fight is out, so a fight
    // sent from the stage window means no sweep fight is awaited any more
    // (one that ended without any reply leaves no mark behind).
    saodangFightPending_ = false;
}

std::vector<std::shared_ptr<MapData>> MapModel::mapDataArray() const {
    std::vector<std::shared_ptr<MapData>> maps;
    for (const auto& row : *xmldata::XMLDataManager::Node_mapArray)
        maps.push_back(std::make_shared<MapData>(*row));
    return maps;
}

std::vector<std::shared_ptr<CopyData>> MapModel::getMapGuanqiaArray(std::int32_t mapId) const {
    std::vector<std::shared_ptr<CopyData>> stages;
    for (std::int32_t i = 1; i <= MaxGuanqiaNum; ++i) {
        auto data = std::make_shared<CopyData>();
        // Map 2 gives the ids 2001 to 2010.
        data->initByXid(mapId * DealBaseMap + i);
        stages.push_back(std::move(data));
    }
    return stages;
}

std::vector<std::shared_ptr<const xmldata::Node_copy>> MapModel::getCopyListByItemId(std::int32_t itemId) {
    std::vector<std::shared_ptr<const xmldata::Node_copy>> rows;
    for (const auto& row : *xmldata::XMLDataManager::Node_copyArray)
        if (row->drop_item == itemId) rows.push_back(row);
    std::vector<std::pair<std::shared_ptr<const xmldata::Node_copy>, bool>> keyed;
    // Openness is worked out once per row, before sorting, so it cannot change between comparisons
    // and the comparator need not call the model.
    for (const auto& row : rows) keyed.emplace_back(row, checkCouldPk(row->id));
    // Weighted comparison: 10000 for an open stage, 100 to each side whose id
    // is at least the other's; the greater weight first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // An open 1005 against a closed 2003 weighs 10000 to 100 and goes first; with both open,
        // 10000 to 10100 puts 2003 first. Equal ids give both sides 100, so neither precedes the
        // other, as a strict ordering requires.
        int wa = a.second ? 10000 : 0;
        int wb = b.second ? 10000 : 0;
        if (a.first->id >= b.first->id) wa += 100;
        if (b.first->id >= a.first->id) wb += 100;
        return wa > wb;
    });
    rows.clear();
    for (const auto& entry : keyed) rows.push_back(entry.first);
    return rows;
}

// ---- sweep

double MapModel::getSaodangFreshTime() const {
    const auto& extra = store().extrdata();
    if (!extra) return 0;
    const double time = extra->saodangFreshTime();
    return std::isnan(time) ? 0 : time;
}

std::int32_t MapModel::couldShaodangCishu(const CopyData& data) const {
    const std::int32_t limit = data.copyXml ? data.copyXml->limit_num : 0;
    const std::int32_t used = data.copyVo ? data.copyVo->count() : 0;
    // Without a table row the limit counts as 0, so couldShaoDang refuses the stage for lack of
    // attempts.
    return limit - used;
}

// The first failing check decides the code and text the player gets, so the order matters. Without
// a user record VIP, level and stamina all count as 0.
JudgeResult MapModel::couldShaoDang(const CopyData& data) {
    if (!hasPassThisMap(data.xid())) return refuse(JudgeResult::CD_OtherHanlder, "本关没有通关，不能扫荡");
    const std::int32_t left = couldShaodangCishu(data);
    if (left <= 0) return refuse(JudgeResult::CD_HasOverLimit, "挑战次数上限");
    const auto* user = lightmvc::Context::getInjectInstance<UserModel>();
    const gamevo::UserVO* vo = user ? user->userVo.get() : nullptr;
    const std::int32_t vip = vo ? vo->vipLevel() : 0;
    const std::int32_t level = vo ? vo->userLevel() : 0;
    const std::int32_t tili = vo ? vo->currentTili() : 0;
    if (vip < getSaodangMinVip()) {
        if (level < getSaodangMinLevel())
            return refuse(JudgeResult::CD_UserLevelNotEnough, "扫荡等级不够提示");
        // serverNow() is 0 without a set clock, so any cooldown end above 0 then refuses the
        // sweep.
        if (getSaodangFreshTime() > serverNow()) return refuse(JudgeResult::CD_CoolDown, "扫荡冷却");
    }
    // Covers all remaining attempts, not one: 3 left at 6 stamina each need 18. The product is
    // taken in 64 bits so that it cannot overflow.
    const std::int64_t cost = static_cast<std::int64_t>(left) * (data.copyXml ? data.copyXml->cost_tili : 0);
    if (tili < cost) return refuse(JudgeResult::CD_TiliNotEnough, "扫荡体力不足");
    return pass();
}

void MapModel::sendSaodangFight(std::int32_t xid) {
    // Set before sending, so the mark is already there whenever the reply is handled.
    saodangFightPending_ = true;
    net::C2SEmitter::copyFight(xid);
}

// ---- stage-record handler

void MapModel::onArrayVoOP(std::type_index type,
                           const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    // The emptiness test also protects touched.front() below.
    if (type != typeid(gamevo::CopyVO) || touched.empty()) return;
    // Must come before the dispatch, so that a listener reading the list gets it rebuilt from the
    // changed records.
    stale_ = true;
    copyVoArrayChange_SN.dispatch();
    // Assigned after the listeners have run, so they still see the previous record, but before the
    // switch is raised. It is updated even when no battle follows.
    cacheCopyVo = std::dynamic_pointer_cast<gamevo::CopyVO>(touched.front());
    const net::S2CHanlder* dispatcher = net::S2CHanlder::existing();
    const std::string* handler =
        dispatcher && dispatcher->currentMessage() ? &*dispatcher->currentMessage() : nullptr;
    const bool countReset = handler && *handler == REQ_ClearCopyCountHandler;
    const bool sweepFight = saodangFightPending_ && handler && *handler == REQ_ChallengeCopyHandler;
    // With no current message the handler is null, so only isInSaodang can hold the battle back.
    if (countReset || isInSaodang || sweepFight) return;
    core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Map);
}

// The mark is cleared here and not in onArrayVoOP, because an error reply may change no record and
// would otherwise leave it set.
void MapModel::onReplyEnd(const std::string& handler, std::int32_t) {
    // Success or error, the awaited sweep fight has its answer.
    if (handler == REQ_ChallengeCopyHandler) saodangFightPending_ = false;
}

}  // namespace models
