// The first-time tutorial's manager: the state the transport reads, whether
// the tutorial is complete and the current step sent with every request until
// it is, and the clicks that code reports to the tutorial's steps.
#pragma once

#include <functional>
#include <string>

namespace global {

class PlayerGuideManager {
public:
    // Sends a button click with the name to whatever the tutorial's steps
    // hear; the UI framework installs it, since the event lives above here.
    using ClickDispatcher = std::function<void(const std::string& name)>;

    static PlayerGuideManager& getInstance();
    // A fresh state: incomplete, step -1. The installed dispatcher stays.
    static void reset();

    // The dispatcher for createFadeButtonClick; nullptr removes it.
    static void installClickDispatcher(ClickDispatcher dispatcher);

    // Set from the player's step at each init reply, true once the tutorial is over.
    bool _tutorialComplete = false;

    // -1 until the player model hands over the step of the player record.
    int getCurrentStep() const { return currentStep_; }
    void setCurrentStep(int step) { currentStep_ = step; }

    // While the tutorial is incomplete, a click with the name as if the
    // player had tapped a button of that name, so that a drawer handle or a
    // code-driven action counts as the click a step waits for. Nothing once
    // the tutorial is complete, or before a dispatcher is installed.
    void createFadeButtonClick(const std::string& name);

    // Starts the first-time tutorial where the player left it; nothing once
    // it is complete. The tutorial's steps come later, so it only counts.
    void startGuide() { ++startGuideCount_; }
    int startGuideCount() const { return startGuideCount_; }

private:
    PlayerGuideManager() = default;
    static ClickDispatcher& dispatcher();
    int currentStep_ = -1;
    int startGuideCount_ = 0;
};

}  // namespace global
