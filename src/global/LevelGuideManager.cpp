#include "global/LevelGuideManager.h"

#include <utility>

namespace global {

bool LevelGuideManager::guiding_ = false;
int LevelGuideManager::mainStep_ = -1;

bool LevelGuideManager::isGuiding() {
    return guiding_;
}

void LevelGuideManager::setGuiding(bool guiding) {
    guiding_ = guiding;
}

namespace {
std::optional<int>& debugLevelSlot() {
    static std::optional<int> level;
    return level;
}
}  // namespace

void LevelGuideManager::reset() {
    guiding_ = false;
    mainStep_ = -1;
    jibanKids().clear();
    debugLevelSlot().reset();
}

void LevelGuideManager::startGuideDebug(int level) {
    debugLevelSlot() = level;
}

std::optional<int> LevelGuideManager::debugLevel() {
    return debugLevelSlot();
}

LevelGuideManager::ClickDispatcher& LevelGuideManager::dispatcher() {
    static ClickDispatcher installed;
    return installed;
}

void LevelGuideManager::installClickDispatcher(ClickDispatcher dispatcher) {
    LevelGuideManager::dispatcher() = std::move(dispatcher);
}

void LevelGuideManager::createFadeButtonClick(const std::string& name) {
    // A copy: the click may reach code that installs another dispatcher.
    const ClickDispatcher send = dispatcher();
    if (send) send(name);
}

}  // namespace global

namespace global {

LevelGuideManager::Source& LevelGuideManager::source() {
    static Source installed;
    return installed;
}

LevelGuideManager::Starter& LevelGuideManager::starter() {
    static Starter installed;
    return installed;
}

void LevelGuideManager::installSource(Source source) {
    LevelGuideManager::source() = std::move(source);
}

void LevelGuideManager::installStarter(Starter starter) {
    LevelGuideManager::starter() = std::move(starter);
}

int LevelGuideManager::currentStep() {
    return mainStep_;
}

bool LevelGuideManager::stepHasRow(int step) {
    return source().stepDesc && source().stepDesc(step).has_value();
}

bool LevelGuideManager::hasLevelGuide() {
    if (guiding_) return false;
    const Source& from = source();
    const int level = from.playerLevel ? from.playerLevel() : 0;
    mainStep_ = from.firstStepForLevel ? from.firstStepForLevel(level) : -1;
    return stepHasRow(mainStep_);
}

bool LevelGuideManager::hasUpgradeGuide() {
    if (guiding_) return false;
    mainStep_ = UpgradeGuideStep;
    return stepHasRow(mainStep_);
}

std::string LevelGuideManager::getShowDesc() {
    if (!source().stepDesc) return {};
    return source().stepDesc(mainStep_).value_or(std::string{});
}

bool LevelGuideManager::couldStartCardUpgrade() {
    return source().couldStartCardUpgrade && source().couldStartCardUpgrade();
}

void LevelGuideManager::startGuide() {
    if (!hasLevelGuide()) return;
    const Starter start = starter();
    if (start) start(mainStep_);
}

void LevelGuideManager::startUpgradeGuide() {
    const Starter start = starter();
    if (start) start(mainStep_);
}

}  // namespace global

namespace global {

void LevelGuideManager::setCurrentStep(int step) {
    mainStep_ = step;
}

std::vector<std::int32_t>& LevelGuideManager::jibanKids() {
    static std::vector<std::int32_t> kids;
    return kids;
}

const std::vector<std::int32_t>& LevelGuideManager::getYindaoJibanKids() {
    return jibanKids();
}

void LevelGuideManager::setYindaoJibanKids(std::vector<std::int32_t> kids) {
    jibanKids() = std::move(kids);
}

void LevelGuideManager::updateState(const std::string& state) {
    if (state != "buzhenComplete" || mainStep_ != JibanBuzhenStep) return;
    mainStep_ = JibanBuzhenStep + 1;
}

}  // namespace global
