#include "devserver/LevelGuideStates.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "devserver/CardRules.h"
#include "devserver/Grants.h"
#include "devserver/MaoxianOps.h"
#include "devserver/PlayerState.h"
#include "devserver/StageHandlers.h"

namespace devserver {

namespace {

constexpr std::int32_t kExpPill = 1001;
constexpr std::int32_t kPastTutorialStep = 1041;

void setItem(PlayerState& player, std::int32_t xid, std::int32_t num) {
    auto row = std::find_if(player.items.begin(), player.items.end(),
                            [xid](const msg::ItemS2C& i) { return i.xid.value() == xid; });
    if (row == player.items.end()) row = player.items.insert(player.items.end(), msg::ItemS2C{});
    row->xid = xid;
    row->num = num;
}

// The story map's last stage of the first chapter, which the guides' walks fight.
constexpr std::int32_t kFoughtStage = 1010;

// Past the tutorial, as the established player is (the tutorial's chapter
// before these starts it again, on a map no stage of which is fought): the
// first map cleared to its last stage.
void pastTutorial(PlayerState& player) {
    player.user.step = kPastTutorialStep;
    if (!player.copys.empty()) return;
    player.copys = defaultPlayer().copys;
    msg::CopyS2C last;
    last.xid = kFoughtStage;
    last.count = 0;
    last.status = 1;
    last.modifyType = 0;
    player.copys.push_back(last);
}

// The fought stage's attempts free and nothing else scripted for its fights.
void freeFight(PlayerState& player) {
    pastTutorial(player);
    player.battleScript.clear();
    player.chestOnWin = 0;
    player.secondChestOnWin = 0;
    player.levelOnWin = 0;
    player.stageDrops = msg::CopyS2C{};
    for (msg::CopyS2C& record : player.copys)
        if (record.xid.value() == kFoughtStage) record.count = 0;
}

// One level under `level`, short of it by half the fought stage's
// experience: the next stage fight, won, crosses into it.
void aWinBelow(PlayerState& player, std::int32_t level) {
    freeFight(player);
    player.user.userLevel = level - 1;
    player.user.userExp = playerLevelExp(level - 1) - stageRule(kFoughtStage).exp / 2;
    player.stageWins = {true};
}

}  // namespace

void addGuideSkillsState(PlayerState& player) {
    aWinBelow(player, 8);
    // Every first skill slot empty: the slot's tap opens the skill chooser.
    for (msg::SkillS2C& skill : player.skills)
        if (skill.posId.value() == 1) {
            skill.cardId.reset();
            skill.posId = 0;
        }
}

void addGuideMinesState(PlayerState& player) {
    aWinBelow(player, 20);
}

void addGuideUpgradeState(PlayerState& player) {
    freeFight(player);
    // Under the second chapter's level: the encounter map opens on the first.
    player.user.userLevel = 9;
    player.user.userExp = 3000;
    player.stageWins = {false, true};
    player.guideUpgradeStage = kFoughtStage;
    player.extrdata.guideUpgrade = 0;
}

void addGuideBondState(PlayerState& player) {
    aWinBelow(player, 15);
    // Bond 2 of the dev data: cards 101, 301 and 401.
    // No other card of the first one's base card: the spare two lead the
    // line-up chooser's list, where the bond's cards come first.
    std::erase_if(player.cards, [](const msg::CardS2C& c) {
        const std::int32_t xid = c.xid.value();
        return (xid >= 101 && xid <= 103) || xid == 902;
    });
    player.chuzhen.chuzhenData = "{}";
    for (const auto& [id, xid, level] :
         {std::tuple{1101.0, 101, 5}, std::tuple{1104.0, 301, 30}, std::tuple{1105.0, 401, 30}})
        player.cards.push_back(cardRecord(id, xid, level, 1));
    player.chuzhen.chuzhenData = R"({"1101":"1"})";
}

void addGuideAdventureState(PlayerState& player) {
    aWinBelow(player, 5);
    // Middle stages 1 to 4 cleared at their bosses: the second chapter open,
    // the stage window on middle stage 5.
    constexpr std::int32_t kGuidedMiddle = 5;
    player.maoxians.clear();
    for (const MaoxianStage& stage : player.maoxianStages) {
        if (stage.tag >= kGuidedMiddle) continue;
        msg::MaoxianS2C cleared;
        cleared.tag = stage.tag;
        cleared.flag = 1;
        cleared.currentGuanka = stage.id;  // the last of its middle stage: the boss
        cleared.currentAccount = 0;
        if (player.maoxians.empty() || player.maoxians.back().tag.value() != stage.tag)
            player.maoxians.push_back(cleared);
        else
            player.maoxians.back() = cleared;
    }
    std::int32_t first = 0;
    std::int32_t courage = 0;
    for (const MaoxianStage& stage : player.maoxianStages)
        if (stage.tag == kGuidedMiddle) {
            if (first == 0) first = stage.id;
            courage += stage.costYongqi;
        }
    msg::MaoxianS2C guided;
    guided.tag = kGuidedMiddle;
    guided.flag = 0;
    guided.currentGuanka = first;
    guided.currentAccount = 0;
    player.maoxians.push_back(guided);
    player.maoxianTag = kGuidedMiddle;
    player.user.currentYongqi = courage;
    player.user.yongqiLimit = courage;
    // The wheel: a chest of cash first, then experience, money and the base reward.
    player.maoxianOutcomes = {{4, 1}, {2, 0}, {3, 0}, {1, 0}};
    player.maoxianOutcomeNext = 0;
    player.battleWon = true;
}

void addGuideArenaState(PlayerState& player) {
    pastTutorial(player);
    player.user.userLevel = 9;
    player.user.userExp = 3000;
    setItem(player, kExpPill, 5);
    // The rank chest already claimed: the scene offers to view the chests.
    player.leitai.baoxiangStatus = 1;
}

}  // namespace devserver
