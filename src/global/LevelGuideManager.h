// The level guide's state that the lower layers read: whether a level or
// card-upgrade guide is running, its main and inserted (minor) step, the
// rules that move the step on, and the queries the guide offers ask (is
// there a guide for the player's level, its text, may the card-upgrade
// guide start). Its arrows and flow live with the tutorial screens, which
// set the running flag and install the start and the stop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace global {

class LevelGuideManager {
public:
    // True while a level or upgrade guide runs; lists refuse drags meanwhile.
    static bool isGuiding();
    static void setGuiding(bool guiding);
    // No guide running, both steps -1, the bond's cards unread. The
    // installed dispatcher, source, start and stop stay.
    static void reset();

    // The first step of the card-upgrade guide.
    static constexpr int UpgradeGuideStep = 1000001;

    // What the queries read from the tables and models above this layer.
    struct Source {
        std::function<int()> playerLevel;
        // The first step of the guide that the level opens; a step without
        // a row (-1) for a level that opens none.
        std::function<int(int level)> firstStepForLevel;
        // The `desc` of the step's row of the level-guide table; none without a row.
        std::function<std::optional<std::string>(int step)> stepDesc;
        // The server allows the card-upgrade guide and the stage last fought is its stage.
        std::function<bool()> couldStartCardUpgrade;
        // The member base cards of the guided bond, in the bond's order.
        std::function<std::vector<std::int32_t>()> bondKids;
        // A card of that base card stands in the line-up.
        std::function<bool(std::int32_t kid)> inLineUp;
    };
    static void installSource(Source source);

    // The minor step while it is above 0, else the main step.
    static int currentStep();
    // Places the main step.
    static void setCurrentStep(int step);
    static int mainStep() { return mainStep_; }
    // The one inserted step: the chest the adventure wheel gives.
    static constexpr int ChestStep = 5000001;
    static int minorStep() { return minorStep_; }
    static void setMinorStep(int step);
    // Clears the minor step and moves the main step on: the bond's line-up
    // loop goes back to its slot while a bond card is still missing, its OK
    // step leads to the line-up tab's part, every other step goes up by one.
    static void nextStep();
    // The step after `step` by the rules above, with `cardsLeft` bond cards missing.
    static int stepAfter(int step, bool cardsLeft);
    // The step a guide's first step leads to once its begin has run: the bond
    // guide skips its line-up part when no bond card is missing.
    static int stepAfterBegin(int firstStep, bool cardsLeft);

    // The step of the bond guide that waits for a line-up to be sent.
    static constexpr int JibanBuzhenStep = 15204;
    // The member base-card ids of the bond the bond guide teaches, read from
    // the source on first use and kept.
    static const std::vector<std::int32_t>& getYindaoJibanKids();
    static void setYindaoJibanKids(std::vector<std::int32_t> kids);
    // The bond's cards that have none of theirs in the line-up, in the bond's order.
    static std::vector<std::int32_t> jibanKidsLeft();
    // "buzhenComplete" at JibanBuzhenStep moves to the next step; any other
    // state, or any other step, changes nothing.
    static void updateState(const std::string& state);
    // While no guide runs: places the current step at the first step for
    // the player's level and answers whether it has a row. While a guide
    // runs: false, the step unchanged.
    static bool hasLevelGuide();
    // While no guide runs: places the current step at UpgradeGuideStep and
    // answers whether it has a row. While a guide runs: false.
    static bool hasUpgradeGuide();
    // The `desc` of the current step's row; empty without one.
    static std::string getShowDesc();
    // False without a source.
    static bool couldStartCardUpgrade();

    // The start of a guide at a step, which the tutorial screens install.
    using Starter = std::function<void(int step)>;
    static void installStarter(Starter starter);
    // When hasLevelGuide(): the installed start at the current step.
    static void startGuide();
    // The installed start at the current step.
    static void startUpgradeGuide();

    // Ends a running guide (the flow installs it): the running flag and the
    // minor step cleared, the main step kept.
    using Stopper = std::function<void()>;
    static void installStopper(Stopper stopper);
    static void stopGuide();

    // Sends a button click with the name to whatever the guides' steps hear;
    // the views install it, since the event lives above here.
    using ClickDispatcher = std::function<void(const std::string& name)>;
    static void installClickDispatcher(ClickDispatcher dispatcher);
    // A click with the name as if the player had tapped a button of that
    // name, whether or not a guide runs; nothing before a dispatcher is
    // installed.
    static void createFadeButtonClick(const std::string& name);

    // The debug console's "guide": places the main step at the first step
    // for the level and, when it has a row, starts it as startGuide does.
    // The level asked for is kept.
    static void startGuideDebug(int level);
    static std::optional<int> debugLevel();

private:
    static bool guiding_;
    static int mainStep_;
    static int minorStep_;
    static Stopper& stopper();
    static std::vector<std::int32_t>& jibanKids();
    static ClickDispatcher& dispatcher();
    static Source& source();
    static Starter& starter();
    static bool stepHasRow(int step);
};

}  // namespace global
