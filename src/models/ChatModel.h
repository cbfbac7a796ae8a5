// The chat model: the world and guild channels' display records built from
// the store's lines (sorted by id, rebuilt on read after a change), the
// first-call and refresh requests (one first-call flag for both channels),
// the sends, the chat item and its costs, the add-friend test of a line's
// speaker, and the new-chat flag that the notice poll sets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "models/ChatData.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class ChatModel : public BaseModel {
public:
    using ChatList = std::vector<std::shared_ptr<ChatData>>;
    using BanghuiChatList = std::vector<std::shared_ptr<BanghuiChatData>>;

    ChatModel();
    ~ChatModel() override;

    // Listens to the store's lists and reads the chat item and its costs.
    void onGameInitComplete() override;
    // Stops listening to the store and drops the change signals' listeners.
    void destory() override;

    // The world records, the same list object on every call; rebuilt first
    // when never built or the store's world lines changed.
    const ChatList& chatDataArray();
    const BanghuiChatList& banghuiChatDataArray();

    // The first call of either channel sends its first-call request (always
    // with the busy mark) and sets isInit; later calls send the refresh,
    // busy only when asked.
    void refreshChatInfo(bool showBusy = false);
    void refreshBanghuiChatInfo(bool showBusy = false);
    // Sends the text as one line, unchanged; tests nothing.
    void sendMessage(const std::string& text);
    void sendBanghuiMessage(const std::string& text);

    // Whether a row may offer to add the line's speaker: not the player
    // (its id compared as decimal text), not a friend of that exact name.
    static bool checkCouldAddFriend(const ChatData& record);

    std::int32_t ChatCostItemId() const { return chatCostItemId_; }
    std::int32_t ChatCostItemNum() const { return chatCostItemNum_; }
    std::int32_t BanghuiChatCostItemNum() const { return banghuiChatCostItemNum_; }
    bool isInit() const { return isInit_; }

    bool hasNewChat = false;

    // Fired after the matching flag was set.
    rt::Signal<> voArrayChange;
    rt::Signal<> banghuiVoArrayChange;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void stopListening();

    std::int32_t chatCostItemId_ = 0;
    std::int32_t chatCostItemNum_ = 0;
    std::int32_t banghuiChatCostItemNum_ = 0;
    bool isInit_ = false;
    bool needFresh = false;
    bool needBanghuiFresh = false;
    bool built_ = false;
    bool banghuiBuilt_ = false;
    bool listening_ = false;
    ChatList chats_;
    BanghuiChatList banghuiChats_;
};

}  // namespace models
