/*
 * Keeps a sorted list of skill views that is rebuilt lazily: a change in the store's skill records
 * only marks it stale, and the next getSkillsArray call builds it again. Lookups and the equip and
 * sell checks go through that list, so they share its freshness. Each skill record is also
 * followed on its own, so that an update to it is passed on to the card model. onGameInitComplete
 * must run first, since it reads the unlock levels and attaches the listeners that stopListening
 * takes off again.
 */
#include "models/SkillModel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "gamevo/SkillVO.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/ModelSupport.h"
#include "models/SkillData.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

// Combined with the model's address this forms the listener key, so follow, unfollow and
// stopListening must all use the same tag.
constexpr std::uintptr_t FillTag = 1;

// Returns -1 for a position outside 1 to 3, a value getArmPlacementText leaves out.
std::int32_t skillField(const gamevo::CardVO& card, std::int32_t posId) {
    switch (posId) {
        case 1:
            return card.skillId1();
        case 2:
            return card.skillId2();
        case 3:
            return card.skillId3();
        default:
            return -1;
    }
}

}  // namespace

SkillModel::~SkillModel() {
    stopListening();
}

void SkillModel::stopListening() {
    if (listening_) store().arrayVoOP_SN.remove(this, &SkillModel::onArrayVoOP);
    listening_ = false;
    // The records are held weakly, so one that has already been destroyed is simply passed over.
    for (const auto& weak : followed_)
        if (const auto record = weak.lock()) record->updateConpy_SN.remove(rt::ListenerKey(this, FillTag));
    followed_.clear();
    followedIds_.clear();
}

void SkillModel::onGameInitComplete() {
    setSkillOpenNum();
    store().arrayVoOP_SN.add(this, &SkillModel::onArrayVoOP);
    listening_ = true;
    for (const auto& record : store().skills()) follow(record);
}

// The listeners come off first, so no store event can reach the model while its caches are
// emptied. A maxLevel_ of 0 makes the next getMaxSkillLevel count the rows again.
void SkillModel::destory() {
    stopListening();
    skills_.clear();
    cacheSkillNode.reset();
    stale_ = true;
    maxLevel_ = 0;
    // A new login's tables build their own.
    SkillData::resetExpTable();
    BaseModel::destory();
}

void SkillModel::follow(const std::shared_ptr<gamevo::SkillVO>& record) {
    // The id set admits a record id once, which keeps a record reported as added twice from
    // getting two listeners.
    if (!record || !followedIds_.insert(record->id()).second) return;
    followed_.push_back(record);
    record->updateConpy_SN.add(rt::ListenerKey(this, FillTag),
                               [](const std::shared_ptr<gamevo::BaseVo>& before, gamevo::BaseVo& after) {
                                   // The casts yield null for a missing or different record type,
                                   // and the update is then dropped. The card model is looked up
                                   // at the time of the event, so it need not exist when follow
                                   // runs.
                                   const auto* old = dynamic_cast<const gamevo::SkillVO*>(before.get());
                                   const auto* now = dynamic_cast<const gamevo::SkillVO*>(&after);
                                   auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
                                   if (old && now && cards) cards->updateCardSkill(*old, *now);
                               });
}

void SkillModel::unfollow(const std::shared_ptr<gamevo::SkillVO>& record) {
    if (!record || followedIds_.erase(record->id()) == 0) return;
    record->updateConpy_SN.remove(rt::ListenerKey(this, FillTag));
    // Clears out expired entries along with the record itself, so the list does not gather dead
    // pointers.
    std::erase_if(followed_, [&](const auto& weak) {
        const auto held = weak.lock();
        return !held || held == record;
    });
}

// A modifyType of 1 starts following a record and -1 ends it; any other value leaves the listeners
// as they are but still makes the list stale.
void SkillModel::onArrayVoOP(std::type_index type,
                             const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::SkillVO)) return;
    for (const auto& vo : touched) {
        const auto record = std::dynamic_pointer_cast<gamevo::SkillVO>(vo);
        if (!record) continue;
        if (record->modifyType() == 1)
            follow(record);
        else if (record->modifyType() == -1)
            unfollow(record);
    }
    // Must precede the dispatch, or a listener that calls getSkillsArray would be handed the old
    // views.
    stale_ = true;
    modelUpdata_SN.dispatch();
}

void SkillModel::rebuild() {
    skills_.clear();
    for (const auto& record : store().skills()) {
        // A record marked as removed gets no view, even while the store's list still contains it.
        if (record->modifyType() < 0) continue;
        // A record whose kind or level has no table row is left out of the list, and its id is
        // logged only the first time, since rebuilds are frequent.
        if (auto view = SkillData::make(record)) {
            skills_.push_back(std::move(view));
        } else if (logged_.insert(record->id()).second) {
            lightmvc::Context::getInsance().logger().error(
                DataErrorLog, {std::to_string(record->id()) + "/" + std::to_string(record->xid()) + "/" +
                               std::to_string(record->level())});
        }
    }
    // Armed skills come first, then higher levels, then smaller kind ids, with full ties kept in
    // store order. An armed level 2 skill therefore stands before an unarmed level 9 one.
    std::stable_sort(skills_.begin(), skills_.end(), [](const auto& a, const auto& b) {
        if (a->isArmed() != b->isArmed()) return a->isArmed();
        if (a->skillVo->level() != b->skillVo->level()) return a->skillVo->level() > b->skillVo->level();
        return a->skillXml->id < b->skillXml->id;
    });
    stale_ = false;
}

const SkillModel::SkillList& SkillModel::getSkillsArray() {
    if (stale_) rebuild();
    return skills_;
}

std::shared_ptr<SkillData> SkillModel::getSkillDataById(std::int32_t id) {
    for (const auto& view : getSkillsArray())
        if (view->skillVo->id() == id) return view;
    return nullptr;
}

// Lists each kind once however many unarmed copies there are, in the order of the sorted list.
std::vector<std::int32_t> SkillModel::getNotEquipSkillXmlIds() {
    std::vector<std::int32_t> kinds;
    auto* model = lightmvc::Context::getInjectInstance<SkillModel>();
    if (!model) return kinds;
    for (const auto& view : model->getSkillsArray())
        if (!view->isArmed() && std::find(kinds.begin(), kinds.end(), view->skillXml->id) == kinds.end())
            kinds.push_back(view->skillXml->id);
    return kinds;
}

// A kind the card already carries does not count. If it carries kind 7, an unarmed 7 alone gives
// false, while unarmed 7 and 9 give true. Only kinds are compared, not whether a position is open.
bool SkillModel::checkIfHasSkillCouldEquip(const gamevo::CardVO& card) {
    auto* model = lightmvc::Context::getInjectInstance<SkillModel>();
    if (!model) return false;
    std::vector<std::int32_t> carried;
    for (std::int32_t pos = PosId_One; pos <= PosId_Three; ++pos) {
        const std::int32_t id = skillField(card, pos);
        if (id <= 0) continue;
        if (const auto view = model->getSkillDataById(id)) carried.push_back(view->skillXml->id);
    }
    for (const std::int32_t kind : getNotEquipSkillXmlIds())
        if (std::find(carried.begin(), carried.end(), kind) == carried.end()) return true;
    return false;
}

// With unlock levels 10, 20 and 30, a card of level 25 has 2 open. getArmPlacementText reads this
// count as positions 1 to n, which relies on the unlock levels not falling from one position to
// the next.
std::int32_t SkillModel::getCardSkillNum(std::int32_t cardLevel) const {
    std::int32_t open = 0;
    for (const std::int32_t need : {skill_1_OpenLevel, skill_2_OpenLevel, skill_3_OpenLevel})
        if (cardLevel >= need) ++open;
    return open;
}

std::int32_t SkillModel::getPosNeedCardLevel(std::int32_t posId) const {
    switch (posId) {
        case PosId_One:
            return skill_1_OpenLevel;
        case PosId_Two:
            return skill_2_OpenLevel;
        case PosId_Three:
            return skill_3_OpenLevel;
        default:
            return 0;
    }
}

void SkillModel::setSkillOpenNum() {
    skill_1_OpenLevel = xmldata::ConstReader::intValue("skill_unlock_lv1");
    skill_2_OpenLevel = xmldata::ConstReader::intValue("skill_unlock_lv2");
    skill_3_OpenLevel = xmldata::ConstReader::intValue("skill_unlock_lv3");
}

JudgeResult SkillModel::couldHecheng(const xmldata::Node_skill& skill) {
    for (const int fragment : xmldata::skillFragments(skill)) {
        const auto record = store().getItemVOByxid(fragment);
        if (!record || record->num() < 1) return refuse(JudgeResult::CD_CailiaoNotEnough, "打造碎片不足");
    }
    return pass();
}

JudgeResult SkillModel::couldSellSkill(std::int32_t id) {
    const auto view = getSkillDataById(id);
    if (!view) return refuse(JudgeResult::ERROR_DATA);
    if (view->isArmed()) return refuse(JudgeResult::CD_IsOnUsing, "已装备不能出售");
    return pass();
}

// The row count stands for the top level, which holds as long as the upgrade rows are numbered
// from 1 without gaps.
std::int32_t SkillModel::getMaxSkillLevel() {
    if (maxLevel_ == 0)
        maxLevel_ = static_cast<std::int32_t>(XMLDataManager::Node_skill_upgradeArray->size());
    return maxLevel_;
}

std::string SkillModel::getSkillDescByXidAndLevel(std::int32_t kind, std::int32_t level) {
    // Tested before the kind is looked up, so a caller may pass the current level plus one and
    // show the result as it is.
    if (level > getMaxSkillLevel()) return "已升至最高等级";
    const auto row = XMLDataManager::getSkillById(kind);
    return row ? xmldata::skillDesc(*row, level) : std::string();
}

std::int32_t SkillModel::computeTunshiTotalExp(const SkillList& fodder) {
    std::int64_t sum = 0;
    for (const auto& view : fodder)
        if (view) sum += view->tunshiExp;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Gives the share of the main skill's need_pro that the fodder covers, not capped at 1. A fodder
// with base_pro 10 and need_pro 100 counts 10 + 0.3 x 100 = 40, which against a need of 200 is
// 0.2. An unknown main skill or a need of 0 returns 0 and so avoids the division.
double SkillModel::computeTotalPro(std::int32_t mainId, const SkillList& fodder) {
    const auto main = getSkillDataById(mainId);
    if (!main || main->skillLevelXml->need_pro == 0) return 0;
    double sum = 0;
    for (const auto& view : fodder)
        if (view) sum += view->skillXml->base_pro + 0.3 * view->skillLevelXml->need_pro;
    return sum / main->skillLevelXml->need_pro;
}

// Describes all open positions, not just the changed one: cachePosId takes the chosen skill and
// the others keep what the card has. With 2 open, skill 41 in the first and 57 chosen for the
// second, the pairs are (41, 1) and (57, 2).
std::string SkillModel::getArmPlacementText(const gamevo::CardVO& card, std::int32_t chosenId) const {
    std::vector<std::pair<std::int32_t, std::int32_t>> slots;
    const std::int32_t open = getCardSkillNum(card.level());
    for (std::int32_t pos = PosId_One; pos <= open && pos <= PosId_Three; ++pos) {
        if (pos == cachePosId) {
            slots.emplace_back(chosenId, pos);
            continue;
        }
        const std::int32_t id = skillField(card, pos);
        if (id != -1) slots.emplace_back(id, pos);
    }
    return net::request_texts::skillSlotsText(slots);
}

// Like the senders below, this only issues the request and touches no local state; the list
// changes once the store reports the records through onArrayVoOP.
void SkillModel::skillHecheng(std::int32_t kind) {
    net::C2SEmitter::SkillHecheng(kind);
}

void SkillModel::upgradeSkill(std::int32_t mainId, const std::vector<std::int32_t>& fodderIds) {
    net::C2SEmitter::upgradeSkill(mainId, fodderIds);
}

void SkillModel::sellSkill(std::int32_t id) {
    net::C2SEmitter::sellSkill(id);
}

void SkillModel::equipSkill(double cardId, const std::string& placement) {
    net::C2SEmitter::equipSkill(cardId, placement);
}

void SkillModel::removeSkill(double cardId, std::int32_t skillId) {
    net::C2SEmitter::removeSkill(cardId, skillId);
}

}  // namespace models
