/*
 * Decides whether a boss challenge, a boost or a reward claim is allowed, works out the damage
 * bonus of deployed cards, and turns ranking replies into rows for the view. The checks read the
 * stored records, the table rows and the server time and answer with a JudgeResult; sending the
 * action is left to the caller. A ranking takes two steps: getBossHurtRank notes the stored list
 * and sends the request, then onMessage fires rankRefresh_SN or rankError_SN. onGameInitComplete
 * has to run before that, since it connects onMessage to the dispatcher.
 */
#include "models/BossModel.h"

#include <cstdint>
#include <iostream>
#include <unordered_set>

#include "core/CoreSwitchEvent.h"
#include "gamevo/BosspaimingpersionVO.h"
#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/ChuzhenModel.h"
#include "models/KapaisReader.h"
#include "models/ModelSupport.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"

namespace models {

// ---- ranking rows

BossRankPersionData& BossRankPersionData::setVo(std::shared_ptr<gamevo::BosspaimingpersionVO> record) {
    vo_ = std::move(record);
    // Cleared before the null check, so a row reused with no record does not keep the cards of the
    // previous one.
    cardXidArray_.clear();
    if (!vo_) return *this;
    cardXidArray_ = readKapais(vo_->kapais().value_or(""), ShowCardMaxNum);
    return *this;
}

std::int32_t BossRankPersionData::atkXueliang() const {
    return vo_ ? vo_->atkXueliang() : 0;
}
std::int32_t BossRankPersionData::rank() const {
    return vo_ ? vo_->userRank() : 0;
}
std::int32_t BossRankPersionData::level() const {
    return vo_ ? vo_->userLevel() : 0;
}
std::string BossRankPersionData::name() const {
    return vo_ ? vo_->userName().value_or("") : std::string();
}
std::int32_t BossRankPersionData::userId() const {
    return vo_ ? vo_->uid() : 0;
}

// ---- the model

namespace {

using global::Util;

// A table row a record names is missing: the view keeps its texts and
// pictures empty and the fault is logged.
void missingRow(const std::string& what) {
    std::clog << what << '\n';
}

std::shared_ptr<const xmldata::Node_boss> bossRow(std::int32_t xid) {
    auto row = xmldata::XMLDataManager::getBossById(xid);
    if (!row) missingRow("boss: no boss row " + std::to_string(xid));
    return row;
}

// Points at the user model's own shared pointer, so the result is for immediate use and not for
// keeping. Null covers both a missing model and a model without a record.
const std::shared_ptr<gamevo::UserVO>* userVo() {
    const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
    return user && user->userVo ? &user->userVo : nullptr;
}

}  // namespace

BossModel::BossModel() = default;

BossModel::~BossModel() {
    unsubscribe();
}

void BossModel::onGameInitComplete() {
    // The flag keeps a repeated call from connecting twice and tells unsubscribe whether there is
    // anything to take off.
    if (subscribed_) return;
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &BossModel::onMessage);
    subscribed_ = true;
}

// Called from both destory and the destructor; the flag turns the second call into a no-op. The
// dispatcher may already be gone, hence the null check.
void BossModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->Opt_Message_SN.remove(this, &BossModel::onMessage);
}

void BossModel::destory() {
    unsubscribe();
    rankRefresh_SN.removeAll();
    rankError_SN.removeAll();
    rankAsked_ = false;
    rankBefore_.reset();
    BaseModel::destory();
}

void BossModel::onMessage(const std::string& handler, std::int32_t code) {
    if (handler == REQ_BattleBossHandler) {
        // A code above 0 is success and raises the Boss event. A failed battle request ends here
        // without any signal from this model.
        if (code > 0) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Boss);
        return;
    }
    if (handler != REQ_GetBossRankHandler) return;
    if (code <= 0) {
        rankError_SN.dispatch();
        return;
    }
    std::vector<std::shared_ptr<BossRankPersionData>> rows;
    const auto& stored = gamevo::GameVOManager::getInstance().bosspaimingpersions();
    // The store keeps the last ranking when a reply carries no rows: such a
    // reply is an empty ranking, not the last one asked (maybe another boss's).
    const auto before = rankBefore_.lock();
    // The first stored record still being the one noted at the request means the reply brought no
    // rows. If A was noted and the list still starts with A, the rows stay empty; if it starts
    // with B, they are rebuilt. This relies on a reply with rows storing new record objects.
    // lock() gives null once the old record is gone, so a new record at the same address cannot
    // pass for it.
    const bool carriedRows = !(rankAsked_ && before && !stored.empty() && stored.front() == before);
    rankAsked_ = false;
    rankBefore_.reset();
    if (carriedRows) {
        rows.reserve(stored.size());
        for (const auto& record : stored) {
            auto row = std::make_shared<BossRankPersionData>();
            row->setVo(record);
            rows.push_back(std::move(row));
        }
    }
    // Fired for an empty ranking too, so that the view can drop the rows it showed before.
    rankRefresh_SN.dispatch(rows);
}

std::shared_ptr<gamevo::BosstiaozhanVO> BossModel::getBossVoByXid(std::int32_t xid) const {
    return gamevo::GameVOManager::getInstance().getBosstiaozhanVOByxid(xid);
}

bool BossModel::isInTiaozanTime(std::int32_t xid) const {
    const auto row = bossRow(xid);
    return row && Util::isBetweenTheTime(serverNow(), row->start_time, row->end_time);
}

// If the times of several bosses overlap, the first in table order wins; -1 means that no boss is
// open now.
int BossModel::getSuitableBossXid() const {
    const double now = serverNow();
    for (const auto& boss : *xmldata::XMLDataManager::Node_bossArray)
        if (Util::isBetweenTheTime(now, boss->start_time, boss->end_time)) return boss->id;
    return -1;
}

// The order of the tests decides which reason the player sees: a boss that is both dead and past
// its end time is refused for the time. A moment equal to the start or end time passes the time
// tests.
JudgeResult BossModel::couldTiaozhanBoss(const gamevo::BosstiaozhanVO& vo) const {
    const auto row = bossRow(vo.xid());
    if (!row) return refuse(JudgeResult::ERROR_DATA);
    const double now = serverNow();
    if (Util::contrastTime(now, row->start_time) < 0)
        return refuse(JudgeResult::CD_Time_Nonarrival, "挑战时间还没开始");
    if (Util::contrastTime(now, row->end_time) > 0)
        return refuse(JudgeResult::CD_Time_Out, "挑战时间已经过去");
    if (vo.curBossXueliang() <= 0) return refuse(JudgeResult::CD_BossDie, "boss已经死亡");
    // The cooldown is an end time on the server clock, not a duration, and 0 means none. At server
    // time 5000 a value of 5300 refuses, while 4900 passes.
    const double cooldown = vo.tiaozhanLenque();
    if (cooldown > 0 && cooldown > now) return refuse(JudgeResult::CD_CoolDown);
    return pass();
}

namespace {

// The two steps both boosts start with: the fight still on, the cap not reached.
std::optional<JudgeResult> guwuOpen(const BossModel& model, const gamevo::BosstiaozhanVO& vo) {
    if (!model.isInTiaozanTime(vo.xid()) || vo.curBossXueliang() <= 0)
        return refuse(JudgeResult::CD_OtherHanlder, "本次挑战结束，不用鼓舞");
    // The small margin absorbs rounding in the summed buff: with a cap of 0.5, a buff of 0.4995
    // already counts as full.
    if (vo.hurtBuff() >= xmldata::ConstReader::value("boss_jiacheng_shangxian") - 0.001)
        return refuse(JudgeResult::CD_OtherHanlder, "鼓舞Buff已经加满");
    return std::nullopt;
}

}  // namespace

JudgeResult BossModel::couldGuwuUseMoney(const gamevo::BosstiaozhanVO& vo) const {
    if (auto refused = guwuOpen(*this, vo)) return *refused;
    // Only the money boost has a cooldown; couldGuwuUseCash goes straight from the shared steps to
    // the price. It is tested before the money, so a player short of both is told about the
    // cooldown.
    if (vo.guwuMoneyLengque() > serverNow()) return refuse(JudgeResult::CD_CoolDown, "铜币鼓舞冷却");
    const auto* user = userVo();
    const double money = user ? static_cast<double>((*user)->userMoney()) : 0;
    if (money < xmldata::ConstReader::value("boss_money"))
        return refuse(JudgeResult::CD_UserMoneyNotEnough, "铜币不足");
    return pass();
}

JudgeResult BossModel::couldGuwuUseCash(const gamevo::BosstiaozhanVO& vo) const {
    if (auto refused = guwuOpen(*this, vo)) return *refused;
    const auto* user = userVo();
    const double cash = user ? static_cast<double>((*user)->userCash()) : 0;
    if (cash < xmldata::ConstReader::value("boss_cash")) return refuse(JudgeResult::CD_CashNotEnough);
    return pass();
}

// A last rank above 0 stands for a reward. Rank 3 not yet claimed passes, rank 3 already claimed
// is refused, and rank 0 with nothing claimed is refused with the other text.
JudgeResult BossModel::couldLinquJiangli(const gamevo::BosstiaozhanVO& vo) const {
    const bool claimed = vo.hasLingquJiangli() > 0;
    const bool ranked = vo.lastUserRank() > 0;
    if (claimed && ranked) return refuse(JudgeResult::CD_OtherHanlder, "挑战奖励已经领取");
    if (!claimed && !ranked) return refuse(JudgeResult::CD_OtherHanlder, "挑战没有奖励");
    return pass();
}

std::vector<TeshuMeirenState> BossModel::getTeshuMeireStateArray(const gamevo::BosstiaozhanVO& vo) const {
    std::unordered_set<int> lineUp;
    // The set holds table ids (xid), not the ids of owned cards, because slots are matched by kind
    // of card. Empty line-up places are skipped, and without a line-up model the set stays empty.
    if (auto* chuzhen = lightmvc::Context::getInjectInstance<ChuzhenModel>())
        for (const auto& card : chuzhen->getChuzhenCardDataArray())
            if (card) lineUp.insert(card->xid);
    std::vector<TeshuMeirenState> states;
    for (const auto& slot :
         xmldata::teshuSlots(*xmldata::XMLDataManager::Node_teshumeirenDic, vo.teshuCards().value_or(""))) {
        TeshuMeirenState state;
        state.chuzhen = xmldata::teshuDeployed(slot, lineUp);
        state.node = xmldata::XMLDataManager::getKapaiById(slot.row->card_id);
        // A slot without a card row still gets its state, with a null node, so the states keep the
        // number and order of the slots. Users of node have to check it.
        if (!state.node) missingRow("boss: no kapai row " + std::to_string(slot.row->card_id));
        states.push_back(std::move(state));
    }
    return states;
}

// Only the deployed flags enter the bonus, in slot order, so a slot whose card row is missing
// still counts.
double BossModel::calcTeshuMeirenBuff(const gamevo::BosstiaozhanVO& vo) const {
    std::vector<bool> deployed;
    for (const auto& state : getTeshuMeireStateArray(vo)) deployed.push_back(state.chuzhen);
    using xmldata::ConstReader;
    return xmldata::teshuDamageBonus(deployed, ConstReader::value("shanghai_xishu_1"),
                                     ConstReader::value("shanghai_xishu_2"),
                                     ConstReader::value("shanghai_xishu_3"));
}

void BossModel::getBossHurtRank(std::int32_t xid) {
    const auto& stored = gamevo::GameVOManager::getInstance().bosspaimingpersions();
    // Noted before the request goes out, so that even a reply handled at once finds it. With
    // nothing stored the note is null, and onMessage then takes the list as it stands. A second
    // request before the reply replaces the note of the first.
    rankBefore_ = stored.empty() ? nullptr : stored.front();
    rankAsked_ = true;
    net::C2SEmitter::getBossRankInfo(xid);
}

}  // namespace models
