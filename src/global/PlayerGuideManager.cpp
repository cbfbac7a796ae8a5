/*
 * Keeps the tutorial's step and completion in one process-wide object, while the click dispatcher
 * and the flow sit in function-local statics of their own, so replacing the object leaves both
 * hooks installed. The step rules settle completion, and completion then gates clicks and the
 * start of the flow, but not its stop.
 */
#include "global/PlayerGuideManager.h"

#include <utility>

namespace global {

PlayerGuideManager& PlayerGuideManager::getInstance() {
    static PlayerGuideManager state;
    return state;
}

void PlayerGuideManager::reset() {
    getInstance() = PlayerGuideManager();
}

PlayerGuideManager::ClickDispatcher& PlayerGuideManager::dispatcher() {
    static ClickDispatcher installed;
    return installed;
}

PlayerGuideManager::Flow& PlayerGuideManager::flow() {
    static Flow installed;
    return installed;
}

void PlayerGuideManager::installClickDispatcher(ClickDispatcher dispatcher) {
    PlayerGuideManager::dispatcher() = std::move(dispatcher);
}

void PlayerGuideManager::installFlow(Flow installed) {
    flow() = std::move(installed);
}

void PlayerGuideManager::setCurrentStep(int step, const Rules& rules) {
    currentStep_ = step;
    // Assigned both ways: with firstStep 5, step 5 reopens the tutorial and step 6 completes it.
    // Without a first row it counts as complete.
    _tutorialComplete = !(rules.switchOn && rules.firstStep && step <= *rules.firstStep);
}

int PlayerGuideManager::advance(const Rules& rules) {
    ++currentStep_;
    applyAdvanceRule(rules);
    return currentStep_;
}

void PlayerGuideManager::applyAdvanceRule(const Rules& rules) {
    // Sets the flag but does not clear it, so a finished tutorial stays finished.
    if (!rules.switchOn || !rules.lastStep || currentStep_ >= *rules.lastStep) _tutorialComplete = true;
}

void PlayerGuideManager::createFadeButtonClick(const std::string& name) {
    if (_tutorialComplete) return;
    // A copy: the click may reach code that installs another dispatcher.
    const ClickDispatcher send = dispatcher();
    if (send) send(name);
}

void PlayerGuideManager::startGuide() {
    ++startGuideCount_;
    if (_tutorialComplete) return;
    // The local copy keeps the callbacks alive if one of them installs another flow.
    const Flow running = flow();
    if (!running.start || (running.running && running.running())) return;
    running.start();
}

void PlayerGuideManager::stopGuide() {
    const Flow running = flow();
    if (running.stop) running.stop();
}

void PlayerGuideManager::PlayerGuideShield() {
    const Flow running = flow();
    if (running.running && running.running() && running.stop) running.stop();
}

}  // namespace global
