/*
 * Keeps two display lists in step with the store's chat lines by marking them stale and rebuilding
 * on demand. After game init the model listens to the store; a change to one channel's lines sets
 * that channel's flag and fires its signal, and the next read of the list rebuilds it. Changes
 * that come between two reads therefore cost one rebuild. Requests and sends go to the emitter and
 * do not touch the lists themselves.
 */
#include "models/ChatModel.h"

#include <algorithm>

#include "gamevo/BanghuichatVO.h"
#include "gamevo/ChatVO.h"
#include "gamevo/GameVOManager.h"
#include "global/HeldNumber.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/FriendModel.h"
#include "net/C2SEmitter.h"
#include "xmldata/ConstReader.h"

namespace models {

namespace {

// Refills `out` in place with one record per stored line, in id order;
// lines whose text is no JSON object are left out and logged.
template <class Record, class Vo>
void rebuild(std::vector<std::shared_ptr<Record>>& out, const std::vector<std::shared_ptr<Vo>>& lines) {
    // Clears rather than replaces the vector, so the reference handed out by the list getters
    // stays valid; iterators into it do not survive a rebuild.
    out.clear();
    for (const auto& vo : lines) {
        if (!vo) continue;
        const double id = vo->id();
        auto record = Record::make(id, vo->chatInfo().value_or(std::string()));
        if (!record) {
            lightmvc::Logger().warn("chat line {0} left out: its text is not a JSON object",
                                    {std::to_string(global::heldInt64(id))});
            continue;
        }
        out.push_back(std::move(record));
    }
    // Stable, so lines with equal ids keep the store's order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

// A chat constant of the table; a table without it leaves the chat at 0
// (logged) rather than failing the whole game start.
std::int32_t chatConstant(const std::string& key) {
    try {
        return xmldata::ConstReader::intValue(key);
    } catch (const xmldata::MissingConstError&) {
        lightmvc::Logger().warn("chat constant {0} missing: 0 used", {key});
        return 0;
    }
}

}  // namespace

ChatModel::ChatModel() = default;

ChatModel::~ChatModel() {
    stopListening();
}

void ChatModel::stopListening() {
    // The flag makes a second call harmless, as when the destructor runs after destory.
    if (!listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &ChatModel::onArrayVoOP);
    listening_ = false;
}

void ChatModel::onGameInitComplete() {
    chatCostItemId_ = chatConstant("liaotian_costItemId");
    chatCostItemNum_ = chatConstant("liaotian_cost");
    banghuiChatCostItemNum_ = chatConstant("Banghui_liaotian_hongchun");
    // The constants are read again on each call, but the listener is added just once until
    // stopListening clears the flag.
    if (listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &ChatModel::onArrayVoOP);
    listening_ = true;
}

void ChatModel::destory() {
    stopListening();
    voArrayChange.removeAll();
    banghuiVoArrayChange.removeAll();
    BaseModel::destory();
}

const ChatModel::ChatList& ChatModel::chatDataArray() {
    // built_ covers the first read, when no change may have been reported yet; needFresh covers
    // the later ones.
    if (!built_ || needFresh) {
        rebuild(chats_, gamevo::GameVOManager::getInstance().chats());
        built_ = true;
        needFresh = false;
    }
    return chats_;
}

const ChatModel::BanghuiChatList& ChatModel::banghuiChatDataArray() {
    if (!banghuiBuilt_ || needBanghuiFresh) {
        rebuild(banghuiChats_, gamevo::GameVOManager::getInstance().banghuichats());
        banghuiBuilt_ = true;
        needBanghuiFresh = false;
    }
    return banghuiChats_;
}

void ChatModel::refreshChatInfo(bool showBusy) {
    if (!isInit_) {
        isInit_ = true;
        net::C2SEmitter::initChatInfo(true);
    } else {
        net::C2SEmitter::refreshChatInfo(showBusy);
    }
}

void ChatModel::refreshBanghuiChatInfo(bool showBusy) {
    if (!isInit_) {
        isInit_ = true;
        net::C2SEmitter::initBanghuiChatInfo(true);
    } else {
        net::C2SEmitter::refreshBanghuiChatInfo(showBusy);
    }
}

void ChatModel::sendMessage(const std::string& text) {
    net::C2SEmitter::sendChatInfo(text);
}

void ChatModel::sendBanghuiMessage(const std::string& text) {
    net::C2SEmitter::sendBanghuiChatInfo(text);
}

bool ChatModel::checkCouldAddFriend(const ChatData& record) {
    // Without a known user id this test is skipped, and without a friend model the speaker counts
    // as no friend, so the answer is then true.
    if (global::KWBaseData::userId && std::to_string(record.uid) == *global::KWBaseData::userId) return false;
    const auto* friends = lightmvc::Context::getInjectInstance<FriendModel>();
    return !(friends && friends->checkIfisFriend(record.userName));
}

void ChatModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type == typeid(gamevo::ChatVO)) {
        // Set before the dispatch so that a listener reading the list in its handler gets the
        // rebuilt one; the reverse order would hand it old records.
        needFresh = true;
        voArrayChange.dispatch();
    } else if (type == typeid(gamevo::BanghuichatVO)) {
        needBanghuiFresh = true;
        banghuiVoArrayChange.dispatch();
    }
}

}  // namespace models
