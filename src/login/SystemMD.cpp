/*
 * Loads three switches from the store and pushes each into the music player or the notification
 * manager. A change runs in a fixed order: toggle the field, write the store, raise the signal,
 * apply. Listeners therefore see the new value already stored but not yet in effect.
 */
#include "login/SystemMD.h"

#include <cmath>

#include "core/Music.h"
#include "login/NotificationManager.h"
#include "login/PersistentObj.h"
#include "net/S2CHanlder.h"
#include "xmldata/FieldValue.h"

namespace login {

namespace {

// Any value other than 0 counts as on, so a stored 5 becomes 0 and the next toggle gives 1, never
// 5 again.
int toggled(int value) {
    return value != 0 ? 0 : 1;
}

}  // namespace

SystemMD::SystemMD() : initKey_(rt::ListenerKey::unique()) {
    initModel();
    net::S2CHanlder::instance().initCom_SN.addOnce(initKey_, [this] { onGameInitComplete(); });
}

SystemMD::~SystemMD() {
    // Asks for an existing handler only, so that destroying the model does not create one. The
    // unique key removes just this model's listener, which captures this.
    if (net::S2CHanlder* handler = net::S2CHanlder::existing()) handler->initCom_SN.remove(initKey_);
}

// A missing key is written as 1, so a setting starts switched on. A stored text "0" reads as off,
// and a value that is no number, text or flag gives 0.
int SystemMD::readSwitch(const std::string& key) {
    if (!store_->getValueByKey(key)) {
        store_->setVaule(key, 1.0);
        return 1;
    }
    // The stored value read as an integer: a number, a text holding one, a flag.
    if (auto number = store_->getNumber(key)) return xmldata::toInt32(*number);
    if (auto text = store_->getString(key)) return xmldata::intField(*text);
    if (auto flag = store_->getBool(key)) return *flag ? 1 : 0;
    return 0;
}

void SystemMD::initModel() {
    store_ = std::make_unique<PersistentObj>(path);
    m_yinyueSwitch = readSwitch(Yinyue);
    m_yinxiaoSwitch = readSwitch(Yinxiao);
    m_pushSwitch = readSwitch(PushNotification);
    applyYinyue();
    applyYinxiao();
    applyPush();
}

void SystemMD::applyYinyue() const {
    core::Music::changeYinyueSwitch(m_yinyueSwitch != 0);
}

void SystemMD::applyYinxiao() const {
    core::Music::changeYinxiaoSwitch(m_yinxiaoSwitch != 0);
}

void SystemMD::applyPush() const {
    if (m_pushSwitch != 0)
        NotificationManager::instance().startPush();
    else
        NotificationManager::instance().stopPush();
}

void SystemMD::changeYinyue() {
    m_yinyueSwitch = toggled(m_yinyueSwitch);
    store_->setVaule(Yinyue, static_cast<double>(m_yinyueSwitch));
    _YinyueSigal.dispatch(m_yinyueSwitch);
    applyYinyue();
}

void SystemMD::changeYinxiao() {
    m_yinxiaoSwitch = toggled(m_yinxiaoSwitch);
    store_->setVaule(Yinxiao, static_cast<double>(m_yinxiaoSwitch));
    _YinxiaoSigal.dispatch(m_yinxiaoSwitch);
    applyYinxiao();
}

void SystemMD::changePushNotification() {
    m_pushSwitch = toggled(m_pushSwitch);
    store_->setVaule(PushNotification, static_cast<double>(m_pushSwitch));
    _PushSignal.dispatch(m_pushSwitch);
    applyPush();
}

void SystemMD::onGameInitComplete() {
    applyPush();
}

}  // namespace login
