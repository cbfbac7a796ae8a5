// The first-time tutorial's manager: the state the transport reads, whether
// the tutorial is complete and the current step sent with every request until
// it is, the three completion rules, and the clicks that code reports to the
// tutorial's steps. The tutorial's flow (pointing, click filter, warning)
// lives above the feature views and is installed here at start-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace global {

class PlayerGuideManager {
public:
    // Sends a button click with the name to whatever the tutorial's steps
    // hear; the UI framework installs it, since the event lives above here.
    using ClickDispatcher = std::function<void(const std::string& name)>;

    // What the completion rules read of the switches and the tutorial table:
    // the feature switch, the id of the row at index 1 (the first step, after
    // the warning row) and the id of the last row; none without such a row.
    struct Rules {
        bool switchOn = false;
        std::optional<int> firstStep;
        std::optional<int> lastStep;
    };

    // The running flow: start shows the current step and starts pointing,
    // stop takes it all down; running tells whether it is up.
    struct Flow {
        std::function<void()> start;
        std::function<void()> stop;
        std::function<bool()> running;
    };

    static PlayerGuideManager& getInstance();
    // A fresh state: incomplete, step -1, no warning. The installed
    // dispatcher and flow stay.
    static void reset();

    // The dispatcher for createFadeButtonClick; nullptr removes it.
    static void installClickDispatcher(ClickDispatcher dispatcher);
    // The flow that startGuide, stopGuide and PlayerGuideShield run; an
    // empty one removes it.
    static void installFlow(Flow flow);

    // True once the tutorial is over: no request carries a step from then on.
    bool _tutorialComplete = false;
    // True while the skip warning shows.
    bool _warning = false;

    // -1 until the player model hands over the step of the player record.
    int getCurrentStep() const { return currentStep_; }
    // Stores the step and leaves the completion alone.
    void setCurrentStep(int step) { currentStep_ = step; }
    // The login rule: stores the step; the tutorial is incomplete exactly
    // while the switch is on and the step is at most the first step's id.
    void setCurrentStep(int step, const Rules& rules);
    // The advance rule: the next step, complete when the switch is off or
    // the new step reaches the last row's id. Returns the new step.
    int advance(const Rules& rules);
    // The advance rule alone, for the step as it stands.
    void applyAdvanceRule(const Rules& rules);
    // A skip: complete at once; the step stays.
    void skip() { _tutorialComplete = true; }

    // While the tutorial is incomplete, a click with the name as if the
    // player had tapped a button of that name, so that a drawer handle or a
    // code-driven action counts as the click a step waits for. Nothing once
    // the tutorial is complete, or before a dispatcher is installed.
    void createFadeButtonClick(const std::string& name);

    // Starts the installed flow at the current step; nothing once the
    // tutorial is complete or while the flow already runs.
    void startGuide();
    // Takes the flow down (an open warning closed first); step and target stay.
    void stopGuide();
    // Before the screens are torn down (a battle, a reload): stops a running flow.
    void PlayerGuideShield();
    // How often startGuide was asked, complete or not.
    int startGuideCount() const { return startGuideCount_; }

private:
    PlayerGuideManager() = default;
    static ClickDispatcher& dispatcher();
    static Flow& flow();
    int currentStep_ = -1;
    int startGuideCount_ = 0;
};

}  // namespace global
