// The chat model, so far the new-chat flag that the notice poll's replies set
// and the home scene's chat button reads.
#pragma once

#include "models/BaseModel.h"

namespace models {

class ChatModel : public BaseModel {
public:
    ChatModel();
    ~ChatModel() override;

    bool hasNewChat = false;
};

}  // namespace models
