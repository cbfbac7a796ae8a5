/*
 * Presents the store's mounts as views joined with their table rows, with the client-side checks
 * and the requests for them. A change to pet records only marks the list stale, and the next
 * zuoqidataArray() call rebuilds it; look-ups by id go through that call too. The release table is
 * separate: running item totals built at game entry for computeFangshengItemNum. The request
 * methods send and leave the list alone until the store signals a change.
 */
#include "models/ZuoqiModel.h"

#include <algorithm>
#include <string>

#include "gamevo/GameVOManager.h"
#include "gamevo/PetVO.h"
#include "lightmvc/Context.h"
#include "models/ItemModel.h"
#include "models/LanweiData.h"
#include "models/ModelSupport.h"
#include "models/UserModel.h"
#include "models/ZuoqiData.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

}  // namespace

ZuoqiModel::~ZuoqiModel() {
    stopListening();
}

void ZuoqiModel::stopListening() {
    if (listening_) store().arrayVoOP_SN.remove(this, &ZuoqiModel::onArrayVoOP);
    listening_ = false;
}

void ZuoqiModel::onGameInitComplete() {
    store().arrayVoOP_SN.add(this, &ZuoqiModel::onArrayVoOP);
    listening_ = true;
    buildReleaseTable();
}

void ZuoqiModel::destory() {
    stopListening();
    mounts_.clear();
    cacheLanwei.reset();
    // Marked stale so that a later read rebuilds the list instead of taking the cleared one for an
    // empty stable.
    stale_ = true;
    BaseModel::destory();
}

// Running totals indexed by level, with zeros for levels 0 and 1, where nothing has been spent.
// Upgrade rows costing 5, 10 and 20 items give 0, 0, 5, 15, 35, so level 3 reads 15, the cost of
// leaving levels 1 and 2. This relies on the rows standing in level order.
void ZuoqiModel::buildReleaseTable() {
    release_.assign(2, 0);
    std::int64_t sum = 0;
    for (const auto& row : *XMLDataManager::Node_pet_upgradeArray) {
        sum += row->item_num;
        release_.push_back(sum);
    }
}

void ZuoqiModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != typeid(gamevo::PetVO)) return;
    if (auto* user = lightmvc::Context::getInjectInstance<UserModel>()) user->setLanweiPetInfo();
    // Set before the dispatch, so a listener that reads the list from its handler already gets the
    // rebuilt one.
    stale_ = true;
    modelUpdata_SN.dispatch();
}

void ZuoqiModel::rebuild() {
    mounts_.clear();
    for (const auto& record : store().pets()) {
        // Records with a negative modifyType get no view.
        if (record->modifyType() < 0) continue;
        if (auto view = ZuoqiData::make(record)) {
            // logged_ remembers record ids across rebuilds, so a record without its rows is
            // reported once and not at every rebuild.
            mounts_.push_back(std::move(view));
        } else if (logged_.insert(record->id()).second) {
            lightmvc::Context::getInsance().logger().error(
                DataErrorLog, {std::to_string(record->id()) + "/" + std::to_string(record->xid()) + "/" +
                               std::to_string(record->level())});
        }
    }
    stale_ = false;
}

// The reference is to the member itself, which a later call may clear and refill after a pet
// change. Keep a view's shared pointer, not the reference, across such a change.
const ZuoqiModel::ZuoqiList& ZuoqiModel::zuoqidataArray() {
    if (stale_) rebuild();
    return mounts_;
}

bool ZuoqiModel::hasZuoqi() {
    return !zuoqidataArray().empty();
}

std::shared_ptr<ZuoqiData> ZuoqiModel::getZuoqiDataById(std::int32_t id) {
    for (const auto& view : zuoqidataArray())
        if (view->petVo->id() == id) return view;
    return nullptr;
}

std::optional<std::string> ZuoqiModel::getAddShuxing(const xmldata::Node_pet& row) {
    switch (xmldata::petBoostedStat(row)) {
        case xmldata::StatKind::Atk:
            return "atk";
        case xmldata::StatKind::Def:
            return "def";
        case xmldata::StatKind::Hp:
            return "hp";
        case xmldata::StatKind::Speed:
            return "speed";
        case xmldata::StatKind::None:
            break;
    }
    return std::nullopt;
}

double ZuoqiModel::getAddValueNum(const xmldata::Node_pet* row, std::int32_t level) const {
    return row ? xmldata::petBonusAtLevel(*row, level) : 0;
}

std::int32_t ZuoqiModel::getMaxPetLevel() {
    // The row count stands for the highest level, which holds while the table has one row per
    // level from 1 without gaps. 0 means not read yet.
    if (maxLevel_ == 0) maxLevel_ = static_cast<std::int32_t>(XMLDataManager::Node_pet_upgradeArray->size());
    return maxLevel_;
}

std::string ZuoqiModel::getPetDesc(std::int32_t kind, std::int32_t level) {
    if (level > getMaxPetLevel()) return "超过最大等级";
    const auto row = XMLDataManager::getPetById(kind);
    return row ? xmldata::petDesc(*row, level) : std::string();
}

// Looks for another mount of the same kind in the slots. Mount 7 of kind 3 gives true when a slot
// holds mount 9 of kind 3; a mount that sits in a slot itself gives false at once.
bool ZuoqiModel::checkIfHasSameZuoqi(const ZuoqiData& view) {
    if (view.petVo->posId() > 0) return false;
    auto* model = lightmvc::Context::getInjectInstance<ZuoqiModel>();
    auto* user = lightmvc::Context::getInjectInstance<UserModel>();
    if (!model || !user) return false;
    for (const auto& slot : user->lanweiDataArray()) {
        // A slot without a positive pet id is empty.
        if (slot->petId <= 0) continue;
        const auto other = model->getZuoqiDataById(slot->petId);
        if (other && other->petXml->id == view.petXml->id && other->petVo->id() != view.petVo->id())
            return true;
    }
    return false;
}

JudgeResult ZuoqiModel::couldSellZuoqi(std::int32_t id) {
    const auto view = getZuoqiDataById(id);
    if (!view) return refuse(JudgeResult::ERROR_DATA);
    if (view->petVo->posId() > 0) return refuse(JudgeResult::CD_IsOnUsing, "正在栏位中，不能出售");
    return pass();
}

// The first failing test decides the answer: level, then items, then copper. The row of the
// current level holds the price of the next one, the same reading the release table uses.
JudgeResult ZuoqiModel::couldLevelup(std::int32_t id) {
    const auto view = getZuoqiDataById(id);
    if (!view) return refuse(JudgeResult::ERROR_DATA);
    if (view->petVo->level() >= getMaxPetLevel())
        return refuse(JudgeResult::CD_HasOverLimit, "已经升至最高等级");
    const auto& row = *view->petLevelXml;
    if (row.item_num > ItemModel::getItemNumByItemId(row.item_id))
        return refuse(JudgeResult::CD_CailiaoNotEnough, "兽魂丹数量不足");
    const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
    // Copper shares its code with the item shortage, so only the text tells the two apart.
    if (!user || !user->couldUseMoneyBuy(row.money_price))
        return refuse(JudgeResult::CD_CailiaoNotEnough, "铜币不足");
    return pass();
}

// Gives the kind's base number plus twice the items spent on levels. With a base of 4 and the
// costs 5, 10 and 20, level 3 gives 4 + 2 * 15 = 34. A level past the table uses its last total,
// and one below 1 adds nothing.
std::int32_t ZuoqiModel::computeFangshengItemNum(const ZuoqiData& view) const {
    std::int64_t spent = 0;
    const std::int32_t level = view.petVo->level();
    if (level >= 1 && !release_.empty())
        spent = release_[std::min<std::size_t>(static_cast<std::size_t>(level), release_.size() - 1)];
    const std::int64_t total = static_cast<std::int64_t>(view.petXml->fangsheng_num) + 2 * spent;
    // The sum is made in 64 bits and then cut to its low 32, so a total too large wraps round.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total));
}

// Sends without checking; couldLevelup is a separate call for the caller to make first.
void ZuoqiModel::levelUppet(std::int32_t id) {
    net::C2SEmitter::PetLevelup(id);
}

void ZuoqiModel::fangshengPet(std::int32_t id) {
    net::C2SEmitter::PetFangsheng(id);
}

void ZuoqiModel::petBuzhen(const ZuoqiData& view, const LanweiData& slot) {
    // Both ids travel in one text, the mount's first and the slot's second.
    net::C2SEmitter::petBuzhen(net::request_texts::petPlacementText(view.petVo->id(), slot.id));
}

void ZuoqiModel::zuoqiRemove(std::int32_t id) {
    net::C2SEmitter::petRemove(id);
}

}  // namespace models
