// The friends model: the live friends of the store as rows sorted by level,
// the friend count, whether a name is a friend's, the friend requests (add,
// delete, collect a friend's courage gift) and the delete reply's floating
// text. modelUpdata_SN fires on every reply that carries friends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "models/FriendItemData.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class FriendModel : public BaseModel {
public:
    // The add reply's code for a name no player bears.
    static constexpr std::int32_t HaoyouNotExist_Code = -36;
    // The add reply's code for a player of another server.
    static constexpr std::int32_t HaoyouNotInThisServer = -44;
    static constexpr const char* DeletedKey = "删除好友浮字";

    FriendModel();
    ~FriendModel() override;

    // Listens to the store (a merge of friends marks the list stale and fires
    // modelUpdata_SN) and to the replies (the delete's floating text).
    void onGameInitComplete() override;
    void destory() override;

    // The live friends (modifyType not -1), highest level first, friends of
    // one level in store order; rebuilt when a reply touched the friends.
    const std::vector<std::shared_ptr<FriendItemData>>& firendItemDataArray();
    std::int32_t CurrentHaoyouNum();
    // Whether a live friend bears exactly this name (case and blanks count).
    bool checkIfisFriend(const std::string& name) const;
    // Sends "AddFriendHandler" for the user name; the callers check the cap.
    void addFriend(const std::string& name);
    // Sends "DeleteFriendHandler" for the friend's user id.
    void removeFriend(std::int32_t uid);

    // The name of the friend whose deletion was sent last.
    std::string cacheFriendName;
    // The row of the friend whose courage gift was asked for last.
    std::shared_ptr<FriendItemData> cacheFriendData;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void onMessage(const std::string& handler);
    void stopListening();

    std::vector<std::shared_ptr<FriendItemData>> sorted_;
    bool dirty_ = true;
    bool listening_ = false;
};

}  // namespace models
