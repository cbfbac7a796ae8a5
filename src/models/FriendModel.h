// The friends model; so far what the shared operations and the chat ask: the
// number of friends, whether a name is a friend's, the friend request by
// user name, and modelUpdata_SN on every reply that carries friends.
#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class FriendModel : public BaseModel {
public:
    FriendModel();
    ~FriendModel() override;

    // Listens to the store: a merge of friends fires modelUpdata_SN.
    void onGameInitComplete() override;
    void destory() override;

    // The number of friends in the store, deleted entries (modifyType below 0) left out.
    std::int32_t CurrentHaoyouNum() const;
    // Whether a live friend bears exactly this name (case and blanks count).
    bool checkIfisFriend(const std::string& name) const;
    // Sends "AddFriendHandler" for the user name.
    void addFriend(const std::string& name);

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void stopListening();

    bool listening_ = false;
};

}  // namespace models
