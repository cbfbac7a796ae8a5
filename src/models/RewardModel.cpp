/*
 * Turns the player's reward record and the reward tables into bundle lists and a cached count of
 * what can be claimed. take() holds one record from the GameVOManager store and listens to its two
 * signals; sync() swaps in the store's current record before the login list, the level list or the
 * count is read. The lists are built anew per call, while the count stays in _harverstCount, where
 * -1 means not counted yet. Record updates are passed on through modelUpdata_SN.
 */
#include "models/RewardModel.h"

#include <algorithm>
#include <string>

#include "gamevo/GameVOManager.h"
#include "gamevo/RewardsVO.h"
#include "gamevo/UserVO.h"
#include "xmldata/ConstReader.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/RewardTables.h"

namespace models {

RewardModel::RewardModel() = default;

// The record is shared with the store and can outlive the model, so the listeners bound to this
// object must come off here.
RewardModel::~RewardModel() {
    stopListening();
}

namespace {

// A bundle of a login-day or level-up row, claimable as the entry says.
template <class Row>
RewardsPackData bundleOf(const xmldata::TabRow<Row>& entry, std::string_view type) {
    RewardsPackData pack = bundleOfRow(*entry.row, std::string(type));
    // bundleOfRow() leaves couldLinqu false, so the entry's own mark has to be copied in
    // afterwards.
    pack.couldLinqu = entry.claimable;
    return pack;
}

}  // namespace

// The signals are reached through rewardsVo_, so the reset comes last. With no record held this
// does nothing, which lets take(), destory() and the destructor call it unconditionally.
void RewardModel::stopListening() {
    if (rewardsVo_) {
        rewardsVo_->update_SN.remove(this, &RewardModel::onRewardsUpdate);
        rewardsVo_->changAttr_SN.remove(this, &RewardModel::onRewardsChange);
    }
    rewardsVo_.reset();
}

void RewardModel::onGameInitComplete() {
    take(gamevo::GameVOManager::getInstance().rewards());
}

void RewardModel::sync() const {
    // A record the store took after the game's first reply is taken on first use.
    const auto& record = gamevo::GameVOManager::getInstance().rewards();
    // Records are compared by pointer, so a refill of the same object does not subscribe again,
    // and a null store record leaves the held one in place. The const_cast lets the const list
    // getters replace the held record, which requires that the model itself is not a const object.
    if (record && record != rewardsVo_) const_cast<RewardModel*>(this)->take(record);
}

// The argument must not be a reference to rewardsVo_ itself: stopListening() resets that member
// before the argument is read.
void RewardModel::take(const std::shared_ptr<gamevo::RewardsVO>& record) {
    stopListening();
    rewardsVo_ = record;
    if (rewardsVo_) {
        rewardsVo_->update_SN.add(this, &RewardModel::onRewardsUpdate);
        rewardsVo_->changAttr_SN.add(this, &RewardModel::onRewardsChange);
    }
    // A count made from the former record does not hold for this one, so the next harverstCount()
    // counts afresh.
    _harverstCount = -1;
}

void RewardModel::destory() {
    stopListening();
    cachePackdata.reset();
    cacheRewardArrays.clear();
    BaseModel::destory();
}

// Leaves _harverstCount alone; dropping the count is left to onRewardsChange(), which is told the
// attribute's name.
void RewardModel::onRewardsUpdate() {
    modelUpdata_SN.dispatch();
}

void RewardModel::onRewardsChange(std::string_view name, const gamevo::AttrValue&, const gamevo::AttrValue&,
                                  gamevo::BaseVo&) {
    // Only the two claim lists change the count; the packs' list does not.
    if (name == "loginRewards" || name == "levelupRewards") _harverstCount = -1;
}

std::int32_t RewardModel::MaxShowDengluRewardNum() {
    return xmldata::ConstReader::intValue("yijianlingqu_num");
}

const std::vector<std::shared_ptr<const xmldata::Node_denglu>>& RewardModel::dengluXmlList() {
    return *xmldata::XMLDataManager::Node_dengluArray;
}

const std::vector<std::shared_ptr<const xmldata::Node_shengji>>& RewardModel::levelUpXmlList() {
    return *xmldata::XMLDataManager::Node_shengjiArray;
}

std::vector<RewardsPackData> RewardModel::getLoginRewards() const {
    sync();
    const auto& store = gamevo::GameVOManager::getInstance();
    const auto& rewards = rewardsVo_;
    const auto user = store.user();
    // Login days come from the store's user on this call, so the list follows a new login day at
    // once, while the cached count does not. Without a user the walk runs with 0 days.
    const auto tab = xmldata::dengluTab(
        *xmldata::XMLDataManager::Node_dengluArray, *xmldata::XMLDataManager::Node_dengluDic,
        user ? user->loginDays() : 0,
        xmldata::jsonIntList(rewards ? rewards->loginRewards().value_or("") : ""), MaxShowDengluRewardNum());
    std::vector<RewardsPackData> out;
    for (const auto& entry : tab) out.push_back(bundleOf(entry, "loginRewards"));
    return out;
}

std::vector<RewardsPackData> RewardModel::getLevelUpRewards() const {
    sync();
    const auto& store = gamevo::GameVOManager::getInstance();
    const auto& rewards = rewardsVo_;
    const auto user = store.user();
    const auto tab =
        xmldata::shengjiTab(*xmldata::XMLDataManager::Node_shengjiArray, user ? user->userLevel() : 0,
                            xmldata::jsonIntList(rewards ? rewards->levelupRewards().value_or("") : ""),
                            MaxShowDengluRewardNum());
    std::vector<RewardsPackData> out;
    // This tag has a capital U, unlike the record attribute "levelupRewards" that
    // onRewardsChange() compares, so the two are not interchangeable.
    for (const auto& entry : tab) out.push_back(bundleOf(entry, "levelUpRewards"));
    return out;
}

std::int32_t RewardModel::harverstCount() {
    sync();
    if (_harverstCount >= 0) return _harverstCount;
    const auto& store = gamevo::GameVOManager::getInstance();
    const auto rewards = rewardsVo_;
    const auto user = store.user();
    // This 0 is not stored, so a later call still counts once both the record and the user are
    // there.
    if (!rewards || !user) return 0;
    _harverstCount = xmldata::homeRewardCount(
        xmldata::jsonIntList(rewards->loginRewards().value_or("")), user->loginDays(),
        xmldata::jsonIntList(rewards->levelupRewards().value_or("")), user->userLevel());
    return _harverstCount;
}

std::vector<ChongzhiLibaoEntry> RewardModel::getChongzhiLibaoArray() const {
    const auto& store = gamevo::GameVOManager::getInstance();
    // Falls back to the store's record without taking it, so this call adds no listeners.
    const auto rewards = rewardsVo_ ? rewardsVo_ : store.rewards();
    const std::vector<int> claimable =
        xmldata::jsonIntList(rewards ? rewards->chongzhiRewards().value_or("") : std::string());
    std::vector<ChongzhiLibaoEntry> out;
    const auto& rows = *xmldata::XMLDataManager::Node_chongzhilibaoArray;
    // Starting at 1 also covers an empty or one-row table, which gives an empty list. With row ids
    // 10, 11, 12 and claimable ids [12], the result is 11 disabled and 12 enabled.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const bool enable = std::find(claimable.begin(), claimable.end(), row->id) != claimable.end();
        out.push_back({row, enable});
    }
    return out;
}

RewardsPackData RewardModel::createCacheFromChongzhiLibao(const xmldata::Node_chongzhilibao& row) {
    return bundleOfRow(row, "chongzhi");
}

}  // namespace models
