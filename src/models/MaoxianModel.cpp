#include "models/MaoxianModel.h"

#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MaoxianVO.h"
#include "net/S2CHanlder.h"

namespace models {

MaoxianModel::MaoxianModel() = default;

MaoxianModel::~MaoxianModel() {
    unsubscribe();
}

void MaoxianModel::onGameInitComplete() {
    if (subscribed_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &MaoxianModel::onArrayVoOP);
    subscribed_ = true;
}

void MaoxianModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &MaoxianModel::onArrayVoOP);
}

void MaoxianModel::initGuanka() {
    if (initFlag) return;
    initFlag = true;
}

void MaoxianModel::destory() {
    activityNewDaguan_ = false;
    initFlag = false;
    unsubscribe();
    BaseModel::destory();
}

void MaoxianModel::onArrayVoOP(std::type_index type,
                               const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::MaoxianVO) || touched.empty()) return;
    const net::S2CHanlder* dispatcher = net::S2CHanlder::existing();
    if (dispatcher && dispatcher->currentMessage() &&
        *dispatcher->currentMessage() == REQ_ChallengeMaoxianHandlerBattle)
        core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Maoxian);
}

}  // namespace models
