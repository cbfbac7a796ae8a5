// The first-time tutorial's manager: the state the transport reads, whether
// the tutorial is complete and the current step sent with every request until it is.
#pragma once

namespace global {

class PlayerGuideManager {
public:
    static PlayerGuideManager& getInstance();
    // A fresh state: incomplete, step -1.
    static void reset();

    // Set from the player's step at each init reply, true once the tutorial is over.
    bool _tutorialComplete = false;

    // -1 until the player model hands over the step of the player record.
    int getCurrentStep() const { return currentStep_; }
    void setCurrentStep(int step) { currentStep_ = step; }

private:
    PlayerGuideManager() = default;
    int currentStep_ = -1;
};

}  // namespace global
