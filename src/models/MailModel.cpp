#include "models/MailModel.h"

#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"

namespace models {

MailModel::MailModel() = default;
MailModel::~MailModel() = default;

int MailModel::checkIfHasNewMail() const {
    const auto extras = gamevo::GameVOManager::getInstance().extrdata();
    return extras ? extras->mailCount() : 0;
}

}  // namespace models
