/*
 * Tracks the guide's step and flag, and reaches everything above this layer through installed
 * callbacks. An offer query such as hasLevelGuide() places the main step and checks that it has a
 * row; a start function then passes that step to the installed starter. Nothing here raises the
 * running flag except setGuiding(). While a guide runs, nextStep() advances by the rules of
 * stepAfter(), and stopGuide() ends it. A callback that is not installed is skipped or replaced by
 * a default.
 */
#include "global/LevelGuideManager.h"

#include <utility>

namespace global {

bool LevelGuideManager::guiding_ = false;
int LevelGuideManager::mainStep_ = -1;
int LevelGuideManager::minorStep_ = -1;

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
    minorStep_ = -1;
    debugLevelSlot().reset();
    // An empty list makes the next getYindaoJibanKids() read the source again.
    jibanKids().clear();
}

// Does not look at the running flag, unlike startGuide(). The level and the main step stay changed
// even when the step has no row and nothing starts.
void LevelGuideManager::startGuideDebug(int level) {
    debugLevelSlot() = level;
    const Source& from = source();
    mainStep_ = from.firstStepForLevel ? from.firstStepForLevel(level) : -1;
    if (!stepHasRow(mainStep_)) return;
    // Called through a copy, so a start that installs another starter does not destroy the
    // function while it runs.
    const Starter start = starter();
    if (start) start(mainStep_);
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
    // Both 0 and -1 count as no minor step.
    return minorStep_ > 0 ? minorStep_ : mainStep_;
}

bool LevelGuideManager::stepHasRow(int step) {
    return source().stepDesc && source().stepDesc(step).has_value();
}

// More than a query: when no guide runs it overwrites the main step, also when the answer is
// false. Without a source the step becomes -1.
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
    return source().stepDesc(currentStep()).value_or(std::string{});
}

bool LevelGuideManager::couldStartCardUpgrade() {
    return source().couldStartCardUpgrade && source().couldStartCardUpgrade();
}

void LevelGuideManager::startGuide() {
    // This call also places the main step that is passed on below.
    if (!hasLevelGuide()) return;
    const Starter start = starter();
    if (start) start(mainStep_);
}

// Places no step and checks no row itself: it starts at whatever main step is set, so
// hasUpgradeGuide() has to come first to put UpgradeGuideStep there.
void LevelGuideManager::startUpgradeGuide() {
    const Starter start = starter();
    if (start) start(mainStep_);
}

LevelGuideManager::Stopper& LevelGuideManager::stopper() {
    static Stopper installed;
    return installed;
}

void LevelGuideManager::installStopper(Stopper stopper) {
    LevelGuideManager::stopper() = std::move(stopper);
}

void LevelGuideManager::stopGuide() {
    // The stopper runs before the fields are cleared, so it still sees the running flag and the
    // minor step; whatever it sets in those two is overwritten afterwards.
    const Stopper stop = stopper();
    if (stop) stop();
    guiding_ = false;
    minorStep_ = -1;
}

}  // namespace global

namespace global {

void LevelGuideManager::setCurrentStep(int step) {
    // The minor step is left alone, and while it is above 0 currentStep() keeps answering with it.
    mainStep_ = step;
}

std::vector<std::int32_t>& LevelGuideManager::jibanKids() {
    static std::vector<std::int32_t> kids;
    return kids;
}

const std::vector<std::int32_t>& LevelGuideManager::getYindaoJibanKids() {
    // An empty read (the tables not yet loaded) is tried again next time.
    if (jibanKids().empty() && source().bondKids) jibanKids() = source().bondKids();
    return jibanKids();
}

// Without an inLineUp callback every card of the bond counts as missing.
std::vector<std::int32_t> LevelGuideManager::jibanKidsLeft() {
    std::vector<std::int32_t> left;
    const auto& inLineUp = source().inLineUp;
    for (const std::int32_t kid : getYindaoJibanKids())
        if (!inLineUp || !inLineUp(kid)) left.push_back(kid);
    return left;
}

void LevelGuideManager::setMinorStep(int step) {
    minorStep_ = step;
}

// At 15204 missing cards lead back to 15202, otherwise on to 15205. From 15205 the guide jumps to
// 15301, and any other step just adds one, as 15301 to 15302.
int LevelGuideManager::stepAfter(int step, bool cardsLeft) {
    if (step == JibanBuzhenStep) return cardsLeft ? JibanBuzhenStep - 2 : JibanBuzhenStep + 1;
    if (step == JibanBuzhenStep + 1) return 15301;
    return step + 1;
}

// The bond guide's 15001 leads to 15201 with cards missing and to 15301 without; another first
// step, such as 1000001, leads to 1000002.
int LevelGuideManager::stepAfterBegin(int firstStep, bool cardsLeft) {
    if (firstStep == 15001) return cardsLeft ? 15201 : 15301;
    return firstStep + 1;
}

void LevelGuideManager::nextStep() {
    minorStep_ = -1;
    // The line-up is only examined at JibanBuzhenStep, the one step where stepAfter() uses the
    // answer.
    mainStep_ = stepAfter(mainStep_, mainStep_ == JibanBuzhenStep && !jibanKidsLeft().empty());
}

void LevelGuideManager::setYindaoJibanKids(std::vector<std::int32_t> kids) {
    jibanKids() = std::move(kids);
}

void LevelGuideManager::updateState(const std::string& state) {
    // Compares the current step, not the main one: with the main step at 15204 and ChestStep
    // inserted, the report is ignored.
    if (state != "buzhenComplete" || currentStep() != JibanBuzhenStep) return;
    nextStep();
}

}  // namespace global
