#include "models/JinkuangModel.h"

#include <cmath>
#include <utility>

#include "core/CoreSwitchEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/BattleModel.h"
#include "net/S2CHanlder.h"
#include "xmldata/ConstReader.h"

namespace models {

namespace {
JinkuangModel::Display& display() {
    static JinkuangModel::Display installed;
    return installed;
}

double mineFight() {
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    return extra ? static_cast<double>(extra->jingkuangFight()) : 0;
}
}  // namespace

JinkuangModel::JinkuangModel() = default;

JinkuangModel::~JinkuangModel() {
    unsubscribe();
}

void JinkuangModel::installDisplay(Display installed) {
    display() = std::move(installed);
}

int JinkuangModel::JinkuangNeedLevel() const {
    return xmldata::ConstReader::intValue("jinkuang_lv");
}

void JinkuangModel::onGameInitComplete() {
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &JinkuangModel::onMessage);
    subscribed_ = true;
}

void JinkuangModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &JinkuangModel::onMessage);
}

void JinkuangModel::destory() {
    unsubscribe();
    BaseModel::destory();
}

void JinkuangModel::onMessage(const std::string& handler) {
    const net::S2CHanlder* dispatcher = net::S2CHanlder::existing();
    if (!dispatcher || dispatcher->currentCode() != 1) return;
    if (handler == REQ_OccupyKuangHandler) {
        if (mineFight() > 0) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::JinkuangQugan);
    } else if (handler == REQ_LveduoKuangHandler) {
        // Every plunder reply reports its gain, fight or not; only the
        // return of a plunder battle shows it.
        const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
        lveduoMoney = extra ? static_cast<double>(extra->xitongkuangMoney()) : 0;
        if (mineFight() > 0) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::JinkuangLveduo);
    }
}

bool JinkuangModel::wonLastBattle() {
    const auto* battles = lightmvc::Context::getInjectInstance<BattleModel>();
    return battles && battles->getCopyResult();
}

void JinkuangModel::quganResult() {
    if (display().openMineWindows) display().openMineWindows(cacheKuangType);
    global::Util::flow(wonLastBattle() ? "驱赶成功" : "驱赶失败");
}

void JinkuangModel::lveduoResult() {
    if (display().openMineWindows) display().openMineWindows(cacheKuangType);
    const double money = std::abs(lveduoMoney);
    if (!wonLastBattle()) {
        global::Util::flow("掠夺失败", money);
    } else if (lveduoMoney > 0) {
        if (display().showMoneyReward) display().showMoneyReward(static_cast<int>(money));
    } else {
        global::Util::flow("掠夺成功", money);
    }
}

}  // namespace models
