// The devserver's game server: decodes each request envelope, looks its
// handler name up in a table and answers from a scripted player state, with
// replies and broken answers that tests script for the next requests.
//
// Install it with DevServer::setGameHandler(game.handler()). The handler
// shares the game server's state, so it stays valid after the object is gone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/CardRules.h"
#include "devserver/EquipRules.h"
#include "devserver/GiftCodes.h"
#include "devserver/HandlerTable.h"
#include "devserver/Handlers.h"
#include "devserver/ItemRules.h"
#include "devserver/TowerHandlers.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

// What the game server knows of its one player: the parts of the init reply.
// The dev data's growth rules the equipment, skill and mount handlers apply.
struct GrowthRules {
    // Slot type of each equipment kind ("wuqi", "yishan", "shoushi").
    std::map<std::int32_t, std::string> equipTypes;
    // The three fragment items of each composable skill kind.
    std::map<std::int32_t, std::array<std::int32_t, 3>> skillFragments;
    std::int32_t skillSellPrice = 300;
    std::int32_t skillMaxLevel = 10;
    // Card levels that open skill positions 1 to 3.
    std::array<std::int32_t, 3> skillOpenLevels{1, 20, 40};
    // Leaving mount level L costs L soul pills and 1000 x L copper.
    std::int32_t petPillItem = 3101;
    std::int32_t petMaxLevel = 10;
    // Soul pills a release gives before the level refund, by mount kind.
    std::map<std::int32_t, std::int32_t> petFangsheng;
    // The next skill upgrade or mount level-up fails (1002 or 1102) while set.
    bool failNextSkillUpgrade = false;
    bool failNextPetLevelUp = false;
};

// The money tree as the dev data has it: copper per harvest of the level row
// (1000 + 100 x level), doubled from VIP "vip_tongqianshu"; the cash tree's
// "yuanbaoshu_cash"; the cooldown a harvest starts.
struct TreeRules {
    std::int32_t vipDouble = 4;
    std::int32_t cash = 20;
    std::uint64_t cooldownMs = 10 * 60 * 1000;
};

// One adventure small stage as the dev data's small-stage table has it.
struct MaoxianStage {
    std::int32_t id = 0;
    std::int32_t tag = 0;  // its middle stage
    std::int32_t step = 1;
    std::int32_t costYongqi = 0;
    std::int32_t baseExp = 0;
    std::int32_t baseMoney = 0;
    std::int32_t rewardExp = 0;
    std::int32_t rewardMoney = 0;
    std::int32_t dropCash = 0;
};
// The world bosses' records and damage ranking a player starts with.
std::vector<msg::BosstiaozhanS2C> defaultBossRecords();
std::vector<msg::BosspaimingpersionS2C> defaultBossRanking();
std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> defaultBossWindows();

struct PlayerState {
    msg::UserS2C user;
    std::vector<msg::CardS2C> cards;
    std::vector<msg::ItemS2C> items;
    std::vector<msg::EquipS2C> equips;
    std::vector<msg::SkillS2C> skills;
    std::vector<msg::PetS2C> pets;
    // The line-up text, as the client reads it: card id -> slot as text.
    msg::ChuzhenS2C chuzhen;
    // The card kinds ever obtained and the codex entries whose reward was claimed.
    std::vector<msg::CardcountS2C> cardcounts;
    std::vector<msg::TujianS2C> tujians;
    // The dev data's base card of each card kind, for the line-up's one-card-per-base rule.
    std::map<std::int32_t, std::int32_t> baseCards;
    // The line-up slots open at the player's level (the level table's `chuzhen`).
    std::int32_t openSlots = 3;
    msg::NvpuS2C nvpu;
    msg::UsertreeS2C usertree;
    // Courage purchases allowed today: constant "yongqi_limit" plus the VIP
    // row's allowance of the dev data at the player's VIP level.
    std::int32_t yongqiBuyCap = 7;
    std::vector<msg::CopyS2C> copys;
    msg::YunshiS2C yunshi;
    msg::ExtrdataS2C extrdata;
    GrowthRules growth;
    // Whether the player wins the next battles: the header's winner of the
    // scripted record their mode is answered with (the monsters' record for
    // stages, the adventure and bosses, the other player's for the rest).
    bool battleWon = true;
    // A named battle script that answers every battle request instead, as it
    // stands (a record the client must refuse, say); empty for the above.
    std::string battleScript;
    // The adventure middle stage the adventure battles report progress for.
    std::int32_t maoxianTag = 1;
    // The adventure records the adventure's init request answers with.
    std::vector<msg::MaoxianS2C> maoxians;
    // The scripted gift codes and those redeemed (GiftCodeOps).
    GiftCodes giftCodes;
    // The bag's item, gift-pack and mystery-chest rules (ItemOps).
    ItemRules itemRules;
    // The comrade-recruitment record (ZhanyouOps).
    msg::ZhanyouS2C zhanyou;
    // The adventure's small stages (MaoxianOps), and the outcomes
    // {jiangliType, boxType} of the ordinary challenges, taken in turn.
    std::vector<MaoxianStage> maoxianStages;
    std::vector<std::pair<std::int32_t, std::int32_t>> maoxianOutcomes;
    std::size_t maoxianOutcomeNext = 0;
    // The home's parts (HomeOps): the reward claim lists of the init reply,
    // the guild membership, the server notices and the money tree's rules.
    msg::RewardsS2C rewards;
    msg::BanghuiselfdataS2C banghuiselfdata;
    std::vector<msg::BanghuiliebiaoS2C> banghuiList;
    std::vector<msg::TongzhiS2C> notices;
    TreeRules tree;
    // The witch tower's record and ranking; the floor a sweep loses on (0:
    // none) and whether the ranking is answered without rows.
    msg::MonvS2C monv = defaultTowerRecord();
    std::vector<msg::MonvpersionS2C> monvpersions = defaultTowerRanking();
    std::int32_t monvSweepLossFloor = 0;
    bool monvRankEmpty = false;
    // The story map: the chests held, what a won stage fight drops (the four
    // drop fields), the chest and the level it gives once (0: none), the
    // sweep's cooldown below its VIP level, and whether the travelling
    // merchant is in town.
    std::vector<msg::CopyboxS2C> copyboxs;
    msg::CopyS2C stageDrops;
    std::int32_t chestOnWin = 0;
    std::int32_t levelOnWin = 0;
    double saodangCooldownMs = 10 * 60 * 1000;
    bool merchantOpen = false;
    // The card sale and codex rules (CardOps).
    CardRules cardRules;
    // The strengthen and refining rules and the scripted outcomes (EquipOps).
    EquipRules equipRules;
    // A second chest a won stage fight adds in the same reply, once (0:
    // none), and whether every chest claim is refused.
    std::int32_t secondChestOnWin = 0;
    bool failChestClaims = false;
    // Whether each of the next stage fights is won, taken in turn before
    // battleWon (a walk's won fight, then a lost one).
    std::deque<bool> stageWins;
    // The world bosses (BossHandlers): a record per boss (six heroines on
    // boss 1, fewer on boss 2), the damage ranking, whether the ranking is
    // answered without rows and whether the claim is answered with -13.
    std::vector<msg::BosstiaozhanS2C> bosstiaozhans = defaultBossRecords();
    std::vector<msg::BosspaimingpersionS2C> bosspaimingpersions = defaultBossRanking();
    bool bossRankEmpty = false;
    bool bossRewardMissing = false;
    // Each boss's daily window as seconds of the local day, both ends inside
    // (the dev data's boss rows); a boss without one is never out of time.
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> bossWindows = defaultBossWindows();
};

// The established player the walk starts with, on the dev data: level 9,
// past the tutorial, two cards in the line-up (one of them at its level cap
// with the material to evolve), equipment, skills and a mount on cards and
// in the stable, a maid, a money tree, the first nine stages cleared, and a
// war-flag refresh already due.
PlayerState defaultPlayer();

// Fills the reply to one request; the header (rce, result code 1, time stamp,
// start time) is filled before and may be changed.
using GameOp =
    std::function<void(const msg::VossaC2SProto& request, PlayerState& state, msg::VossaS2CProto& reply)>;

class GameServer {
public:
    // Result code of a request whose handler name the table lacks.
    static constexpr std::int32_t kUnknownHandlerCode = -12;
    // Result code of a request whose auth key is not the expected one.
    static constexpr std::int32_t kAuthkeyWrongCode = -1;
    // Refusals of a courage purchase.
    static constexpr std::int32_t kCashShortCode = -3;
    static constexpr std::int32_t kBuyCapCode = -4;
    static constexpr std::int32_t kCourageFullCode = -5;
    // Refusals of a line-up change: a text that is not an object of card ids
    // and slots; a card not owned, deleted, or (to take off) not in that slot;
    // a slot not open or taken twice; two cards of one base card; no card left.
    static constexpr std::int32_t kLineupTextCode = -30;
    static constexpr std::int32_t kLineupCardCode = -31;
    static constexpr std::int32_t kLineupSlotCode = -32;
    static constexpr std::int32_t kLineupSameCardCode = -33;
    static constexpr std::int32_t kLineupLastCardCode = -34;
    // Refusals of the equipment, skill and mount requests: the card is not
    // owned or deleted; the piece, skill or mount is missing or deleted; it is
    // worn, armed or stabled where that forbids the request (or not worn,
    // armed or stabled where the request needs it); a position or slot that is
    // closed, a second of a kind, or a text that names nothing; materials,
    // pills or copper short; the top level reached.
    static constexpr std::int32_t kGrowthCardCode = -40;
    static constexpr std::int32_t kGrowthRecordCode = -41;
    static constexpr std::int32_t kGrowthInUseCode = -42;
    static constexpr std::int32_t kGrowthRuleCode = -43;
    static constexpr std::int32_t kGrowthShortCode = -44;
    static constexpr std::int32_t kGrowthTopCode = -45;
    static constexpr std::int32_t kSkillUpgradeSuccess = 1001;
    static constexpr std::int32_t kSkillUpgradeFailed = 1002;
    static constexpr std::int32_t kPetLevelUpSuccess = 1101;
    static constexpr std::int32_t kPetLevelUpFailed = 1102;

    // Answers "GetUserInitHandler" with every part of the player state;
    // "GetYongqiHandler" and "GetUserFlagHandler" by filling courage or war
    // flags up (no next refresh, as they are full); "BuYongqiHandler" by
    // selling one courage purchase, refused with a negative code when cash is
    // short, the day's purchases are used up or courage is full;
    // "CardBuzhenHandlerV2" by taking the text as the whole new line-up and
    // "CardXiexiaHandlerV2" by taking its cards off, each answered with the
    // whole line-up in `chuzhen`, or refused with a line-up code. The
    // equipment, skill and mount handlers (arm and remove equipment and
    // skills, compose, upgrade and sell skills, level up, release, place and
    // remove mounts) answer the records that changed and the player's changed
    // money, or refuse with a growth code.
    explicit GameServer(PlayerState state = defaultPlayer());

    GameHandler handler() const;
    // Answers one request body; what handler() runs.
    BinaryReply handle(const std::string& body) const;

    // Adds or replaces the handler of a name.
    void setOp(const std::string& handlerName, GameOp op);
    // Whether the table has a handler of the name.
    bool hasOp(const std::string& handlerName) const;
    // Changes the player state under the server's lock.
    void editPlayer(const std::function<void(PlayerState&)>& edit);

    // The server's start time (ms), sent in every reply; the construction time by default.
    void setTimeStart(std::uint64_t ms);
    // The server's clock for the time stamps; the system clock by default.
    void setClock(std::function<std::uint64_t()> nowMs);
    // Requests whose auth key differs get result code -1; any key passes while unset.
    void expectAuthkey(std::optional<std::string> authkey);

    // The next request is answered by its handler, then the edit changes the
    // reply (any part, result code, start time). Scripts are used in order,
    // one per request.
    void scriptReply(std::function<void(msg::VossaS2CProto&)> edit);
    // The next request gets these bytes with this status instead of a reply.
    void scriptAnswer(int status, std::string body);

    // The request envelopes received, in order of arrival.
    std::vector<msg::VossaC2SProto> requests() const;

private:
    struct Script {
        std::function<void(msg::VossaS2CProto&)> edit;
        std::optional<BinaryReply> answer;
    };
    struct State {
        mutable std::mutex mutex;
        PlayerState player;
        HandlerTable<GameOp> ops;
        std::uint64_t timeStart = 0;
        std::function<std::uint64_t()> clock;
        std::optional<std::string> authkey;
        std::deque<Script> scripts;
        std::vector<msg::VossaC2SProto> received;
    };
    static BinaryReply answer(State& state, const std::string& body);

    std::shared_ptr<State> state_;
};

}  // namespace devserver
