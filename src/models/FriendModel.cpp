/*
 * Keeps a sorted list of friend rows that is rebuilt lazily from the store. A store merge of
 * friends only sets the dirty flag and fires the model's signal; the next read of the list does
 * the filtering and sorting. Requests go straight to the emitter, and the delete reply is turned
 * into floating text using the name the caller cached beforehand.
 */
#include "models/FriendModel.h"

#include <algorithm>

#include "gamevo/FriendVO.h"
#include "gamevo/GameVOManager.h"
#include "global/Util.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"

namespace models {

namespace {

// Both the row list and the name check filter through this, so they agree on who counts as a
// friend.
bool live(const gamevo::FriendVO& record) {
    return record.modifyType() != -1;
}

}  // namespace

FriendModel::FriendModel() = default;

FriendModel::~FriendModel() {
    stopListening();
}

void FriendModel::stopListening() {
    if (!listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &FriendModel::onArrayVoOP);
    // The dispatcher may not exist at this point, so it is looked up without creating one.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &FriendModel::onMessage);
    listening_ = false;
}

void FriendModel::onGameInitComplete() {
    if (listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &FriendModel::onArrayVoOP);
    net::S2CHanlder::instance().message_SN.add(this, &FriendModel::onMessage);
    listening_ = true;
    dirty_ = true;
}

void FriendModel::destory() {
    stopListening();
    sorted_.clear();
    cacheFriendData.reset();
    cacheFriendName.clear();
    dirty_ = true;
    BaseModel::destory();
}

// The returned reference is to the member list, whose contents the next rebuild replaces; copy it
// to keep a snapshot.
const std::vector<std::shared_ptr<FriendItemData>>& FriendModel::firendItemDataArray() {
    // Kept only while the store's list changes are heard.
    if (!dirty_ && listening_) return sorted_;
    sorted_.clear();
    for (const auto& record : gamevo::GameVOManager::getInstance().friends())
        if (record && live(*record)) sorted_.push_back(std::make_shared<FriendItemData>(record));
    // The stable sort is what keeps equal levels in store order: levels 5, 9, 5 become 9, first 5,
    // second 5.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const auto& a, const auto& b) { return a->level() > b->level(); });
    dirty_ = false;
    return sorted_;
}

std::int32_t FriendModel::CurrentHaoyouNum() {
    return static_cast<std::int32_t>(firendItemDataArray().size());
}

bool FriendModel::checkIfisFriend(const std::string& name) const {
    for (const auto& record : gamevo::GameVOManager::getInstance().friends())
        if (record && live(*record) && record->userName() == name) return true;
    return false;
}

void FriendModel::addFriend(const std::string& name) {
    net::C2SEmitter::addFriend(name);
}

void FriendModel::removeFriend(std::int32_t uid) {
    net::C2SEmitter::removeFriend(uid);
}

void FriendModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != typeid(gamevo::FriendVO)) return;
    // Set before the dispatch, so a listener that reads the list inside its handler gets a rebuilt
    // one.
    dirty_ = true;
    modelUpdata_SN.dispatch();
}

void FriendModel::onMessage(const std::string& handler) {
    // The text takes its name from cacheFriendName, so that must be set before the delete is sent
    // and left alone until the reply arrives.
    if (handler == net::C2SEmitter::REQ_DeleteFriendHandler) global::Util::flow(DeletedKey, cacheFriendName);
}

}  // namespace models
