// The friends model; so far what the shared operations ask: the number of
// friends and the friend request by user name.
#pragma once

#include <cstdint>
#include <string>

#include "models/BaseModel.h"

namespace models {

class FriendModel : public BaseModel {
public:
    FriendModel();
    ~FriendModel() override;

    // The number of friends in the store, deleted entries (modifyType below 0) left out.
    std::int32_t CurrentHaoyouNum() const;
    // Sends "AddFriendHandler" for the user name.
    void addFriend(const std::string& name);
};

}  // namespace models
