// The level guide's state that the lower layers read: whether a level or
// card-upgrade guide is running, its current step, and the queries the
// guide offers ask (is there a guide for the player's level, its text, may
// the card-upgrade guide start). Its steps, arrows and flow live with the
// tutorial screens, which set the running flag and install the start.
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
    // No guide running, the current step -1. The installed dispatcher,
    // source and start stay.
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
    };
    static void installSource(Source source);

    // The guide's main step; -1 until a query places it.
    static int currentStep();
    // Places the current step; the guide's flow moves it on step by step.
    static void setCurrentStep(int step);

    // The step of the bond guide that waits for a line-up to be sent.
    static constexpr int JibanBuzhenStep = 15204;
    // The member base-card ids of the bond the bond guide teaches; the
    // guide's flow sets them when it starts; empty otherwise.
    static const std::vector<std::int32_t>& getYindaoJibanKids();
    static void setYindaoJibanKids(std::vector<std::int32_t> kids);
    // "buzhenComplete" moves the bond guide on from JibanBuzhenStep to the
    // step after it; any other state, or any other step, changes nothing.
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

    // Sends a button click with the name to whatever the guides' steps hear;
    // the views install it, since the event lives above here.
    using ClickDispatcher = std::function<void(const std::string& name)>;
    static void installClickDispatcher(ClickDispatcher dispatcher);
    // A click with the name as if the player had tapped a button of that
    // name, whether or not a guide runs; nothing before a dispatcher is
    // installed.
    static void createFadeButtonClick(const std::string& name);

    // Starts the level guide that belongs to the player level (the debug
    // console's "guide"). The guides' steps come with the tutorial screens,
    // so until then it only keeps the level asked for.
    static void startGuideDebug(int level);
    static std::optional<int> debugLevel();

private:
    static bool guiding_;
    static int mainStep_;
    static std::vector<std::int32_t>& jibanKids();
    static ClickDispatcher& dispatcher();
    static Source& source();
    static Starter& starter();
    static bool stepHasRow(int step);
};

}  // namespace global
