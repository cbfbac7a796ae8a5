#include "models/GonghuiModel.h"

#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GonghuiVO.h"
#include "net/TimerModel.h"

namespace models {

GonghuiModel::GonghuiModel() = default;
GonghuiModel::~GonghuiModel() = default;

void GonghuiModel::onGameInitComplete() {
    auto& store = gamevo::GameVOManager::getInstance();
    gonghuiVo = store.gonghui();
    myBanghuiData = store.banghuiselfdata();
}

void GonghuiModel::destory() {
    gonghuiVo.reset();
    myBanghuiData.reset();
    BaseModel::destory();
}

std::string GonghuiModel::checkBanghuizhanPhase() const {
    const auto& record = gonghuiVo ? gonghuiVo : gamevo::GameVOManager::getInstance().gonghui();
    if (!record || !net::TimerModel::instance) return Lingjiang_Phase;
    const double now = net::TimerModel::instance->serverTime();
    const double signUp = record->banghuizhanBaomingTime() * 1000;
    const double battle = record->banghuizhanBattleTime() * 1000;
    const double reward = record->banghuizhanRewardTime() * 1000;
    if (signUp <= now && now <= battle) return Baoming_Phase;
    if (battle <= now && now <= reward) return Bisai_Phase;
    return Lingjiang_Phase;
}

std::int32_t GonghuiModel::myBid() const {
    const auto& record =
        myBanghuiData ? myBanghuiData : gamevo::GameVOManager::getInstance().banghuiselfdata();
    return record ? record->bid() : 0;
}

}  // namespace models
