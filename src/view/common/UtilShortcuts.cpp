// The feature shortcuts of the shared views' Util: recharge, guild war,
// the adventure chapter notice, the chat ban, guild chat and sharing.
#include <memory>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/JinyanVO.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/MaoxianModel.h"
#include "net/TimerModel.h"
#include "ui/CommonControlFun.h"
#include "ui/JinggaoWindow.h"
#include "util/SwitchManager.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"

namespace view {

// Goes through openOnly, so a second request while that window is recorded as open does nothing.
void Util::openChongzhiWinodow() {
    WindowLinks::openOnly("NewChongzhiWindow");
}

// Picks one of three windows by comparing the guild model's phase string with two constants. Any
// phase that equals neither falls through to the last branch, so a newly added phase would open
// BanghuizhanLingjiangWindow until it gets a branch of its own.
void Util::openBanghuizhan() {
    auto* guild = lightmvc::Context::getInjectInstance<models::GonghuiModel>();
    if (!guild) return;
    const std::string phase = guild->checkBanghuizhanPhase();
    if (phase == models::GonghuiModel::Baoming_Phase) {
        WindowLinks::open("BanghuizhanBaomingWindow");
    } else if (phase == models::GonghuiModel::Bisai_Phase) {
        WindowLinks::open("BanghuizhanZhandouWindow");
    } else {
        WindowLinks::open("BanghuizhanLingjiangWindow");
    }
}

void Util::showMaoxianDaguanUpWindow() {
    auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    if (!adventure || !adventure->hasActivityNewDaguan()) return;
    // Cleared before the alert is built, so the notice counts as given even if the player never
    // confirms it.
    adventure->resetActivityDaguanFlag();
    auto alert =
        std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params({getLanguage("冒险大关通关提示")}));
    alert->addEventListener(core::QorEvent::ALERT_OK, [](rt::Event&) {
        WindowLinks::close("Maoxian2Window");
        WindowLinks::open("Maoxian1Window");
    });
    alert->open();
}

// Measures the ban against server time, not the device clock. An end time of 0 means no ban, and
// the end itself is already free: with an end of 1000 the player is banned at 999 but not at 1000.
// Without a record or a timer the answer is false.
bool Util::checkIfJinyan() {
    const auto& record = gamevo::GameVOManager::getInstance().jinyan();
    if (!record || !net::TimerModel::instance) return false;
    const double end = record->endTime();
    return end != 0 && end > net::TimerModel::instance->serverTime();
}

bool Util::checkIfShijieliaotianJinyan() {
    return checkIfJinyan();
}

// Fills the three places of the text with reason, start and end, or with blanks when there is no
// record. It does not test whether the ban still runs; checkIfJinyan() answers that.
std::string Util::getJinyanShowDesc() {
    const auto& record = gamevo::GameVOManager::getInstance().jinyan();
    if (!record) return getLanguage("禁言提示", "", "", "");
    return getLanguage("禁言提示", record->desc().value_or(std::string{}),
                       ui::CommonControlFun::timeToMRHM(record->startTime()),
                       ui::CommonControlFun::timeToMRHM(record->endTime()));
}

// Not a silent test: a refusal also floats the message to the player. A missing guild model is
// treated like a guild id of 0 or less.
bool Util::checkCouldBanghuiLiaotian() {
    auto* guild = lightmvc::Context::getInjectInstance<models::GonghuiModel>();
    if (!guild || guild->myBid() <= 0) {
        flow("需要加入帮会才能进行帮会聊天");
        return false;
    }
    return true;
}

bool Util::checkIfCouldShare() {
    const FeatureLinks& links = FeatureLinks::instance();
    // Each hook is tested before it is called, because calling an empty std::function throws. A
    // hook that is not installed therefore counts as a refusal, here and for platformSupportShare
    // below.
    if (!links.checkMacVersionCould || !links.checkMacVersionCould()) return false;
    if (!global::PlayerGuideManager::getInstance()._tutorialComplete) return false;
    if (global::LevelGuideManager::isGuiding()) return false;
    if (!links.platformSupportShare || !links.platformSupportShare()) return false;
    return util::SwitchManager::getInstance().Switch_Share;
}

}  // namespace view
