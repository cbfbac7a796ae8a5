// The first-time tutorial's flow: the steps 1001 to 1041 of the tutorial
// table, each pointing at one named control of a scene or window that another
// feature owns and waiting for the click name of its row. Installed as the
// flow of global::PlayerGuideManager, whose step and completion it moves.
#pragma once

#include <memory>
#include <string>

#include "global/PlayerGuideManager.h"
#include "tutorial/GuideFlow.h"

namespace tutorial {

class TutorialFlow : public GuideFlow {
public:
    // The one flow; made on first use.
    static TutorialFlow& getInstance();
    // Stops and drops the flow: the state of a fresh process.
    static void reset();
    // Hands the flow and the completion rules to the tutorial's manager.
    static void install();

    // The steps whose row waits for a result window to close.
    static bool isHiddenStep(int step);
    // The final step, which points at the dialogue's own OK button.
    static constexpr int FinalStep = 1041;
    // The step's target, or null while it is not there.
    static std::shared_ptr<rt::DisplayObject> findTarget(int step);

protected:
    int currentStep() const override;
    void point() override;
    void showStep() override;
    bool advanceOn(const std::string& name) override;
    void skip() override;
    std::string warningText() const override;
    bool& warningFlag() const override;
};

}  // namespace tutorial
