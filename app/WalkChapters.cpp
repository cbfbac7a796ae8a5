/*
 * Pairs each chapter's name with the function that builds its steps, in one ordered table, and
 * turns an entry into steps the walk can run. chapterWalk puts a common start, which brings up the
 * home scene, before the steps the entry's function returns. chapterScreens reads that same full
 * list to tell which pictured screens a chapter waits for, and findWalkChapter hands out entries
 * by name. The table is built once and shared, so pointers to its entries stay good for later
 * calls.
 */
#include "WalkChapters.h"

#include <algorithm>
#include <string>

#include "AdventureWalk.h"
#include "ArenaWalk.h"
#include "CardDrawWalk.h"
#include "CardWindowsWalk.h"
#include "ChatWalk.h"
#include "ChongzhiWalk.h"
#include "CodexWalk.h"
#include "EquipSlotWalk.h"
#include "EquipmentWalk.h"
#include "EventRewardWalk.h"
#include "EventWalk.h"
#include "ForgeWalk.h"
#include "FriendWalk.h"
#include "FurnaceWalk.h"
#include "GuildHubWalk.h"
#include "GuildShopWalk.h"
#include "GuildWalk.h"
#include "GuildWarWalk.h"
#include "HomeServiceWalk.h"
#include "HomeWalk.h"
#include "HomeWindowsWalk.h"
#include "JishiWalk.h"
#include "LevelGuideWalk.h"
#include "MailWalk.h"
#include "MeirenWalk.h"
#include "MinesWalk.h"
#include "MountsWalk.h"
#include "RankingWalk.h"
#include "RewardsWalk.h"
#include "SkillsWalk.h"
#include "StoryMapWalk.h"
#include "TowerBossWalk.h"
#include "TutorialWalk.h"
#include "WishesWalk.h"

const std::vector<WalkChapter>& walkChapters() {
    // Built on the first call and const afterwards. main adds chapters to the walk in this order,
    // also when only some are asked for, so moving a line moves the chapter. Keep the names
    // distinct: findWalkChapter stops at the first match and would not reach a second entry of the
    // same name.
    static const std::vector<WalkChapter> chapters = {
        {"main-shell", &MainShellWalk::tabsWalk},
        {"heroines", &meirenWalk},
        {"home", &homeWalk},
        {"home-windows", &homeWindowsWalk},
        {"home-services", &homeServiceWalk},
        {"codex", &codexWalk},
        {"story-map", &storyMapWalk},
        {"tower-bosses", &towerBossWalk},
        {"adventure", &adventureWalk},
        {"card-windows", &cardWindowsWalk},
        {"skills", &skillsWalk},
        {"card-draw", &cardDrawWalk},
        {"equipment", &equipmentWalk},
        {"mail", &mailWalk},
        {"mounts", &mountsWalk},
        {"chat", &chatWalk},
        {"chat-ban", &chatBanWalk},
        {"events", &eventWalk},
        {"arena", &arenaWalk},
        {"equipment-slot", &equipSlotWalk},
        {"forge", &forgeWalk},
        {"guild", &guildWalk},
        {"recharge", &chongzhiWalk},
        {"event-tiers", &eventTiersWalk},
        {"merchant", &merchantWalk},
        {"growth-plan", &growthPlanWalk},
        {"furnace", &furnaceWalk},
        {"wishes", &wishesWalk},
        {"rewards", &rewardsWalk},
        {"event-games", &eventGamesWalk},
        {"mines", &minesWalk},
        {"rankings", &rankingWalk},
        {"guild-hub", &guildHubWalk},
        {"friends", &friendWalk},
        {"recruit", &recruitWalk},
        {"guild-shop", &guildShopWalk},
        {"guild-war-signup", &guildWarSignupWalk},
        {"guild-war-battle", &guildWarBattleWalk},
        {"guild-war-rewards", &guildWarRewardsWalk},
        {"market", &marketWalk},
        {"chests", &chestsWalk},
        {"tutorial", &tutorialWalk},
        {"guide-arena", &guideArenaWalk},
        {"guide-skills", &guideSkillsWalk},
        {"guide-mines", &guideMinesWalk},
        {"guide-upgrade", &guideUpgradeWalk},
        {"guide-bond", &guideBondWalk},
        {"guide-adventure", &guideAdventureWalk},
    };
    return chapters;
}

const WalkChapter* findWalkChapter(std::string_view name) {
    // The whole name has to match, case included: "guild" does not find "guild-hub".
    for (const WalkChapter& chapter : walkChapters())
        if (name == chapter.name) return &chapter;
    return nullptr;
}

std::vector<std::string> chapterScreens(const WalkChapter& chapter,
                                        const std::vector<std::string>& pictured) {
    std::vector<std::string> screens;
    const auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The list from chapterWalk includes the common start, so with home pictured the result begins
    // with home. Waits for home, home-bag and home again give home, home-bag: the second check
    // drops the repeat.
    for (const auto& step : chapterWalk(chapter))
        if (step.kind == MainShellWalk::Step::Kind::WaitShown && has(pictured, step.target) &&
            !has(screens, step.target))
            screens.push_back(step.target);
    return screens;
}

std::vector<MainShellWalk::Step> chapterWalk(const WalkChapter& chapter) {
    using K = MainShellWalk::Step::Kind;
    const std::string name = chapter.name;
    // The refresh loads the data of the core module again and sends the init
    // request (30 s of time-out at most) before the home shows.
    constexpr int kRefreshFrames = 2400;
    // The Chapter step goes first and carries the name as its target. The wait for home has its
    // own frame count to leave room for the refresh.
    std::vector<MainShellWalk::Step> steps = {
        {K::Chapter, "chapter " + name, name, 0},
        {K::WaitShown, "home for the chapter " + name, "home", kRefreshFrames},
        {K::WaitFrames, "home for the chapter " + name + " shown", "", 30},
    };
    // steps() returns its vector by value, and it lives until the loop ends, so its steps can be
    // moved out.
    for (auto& step : chapter.steps()) steps.push_back(std::move(step));
    return steps;
}
