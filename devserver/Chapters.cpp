#include "devserver/Chapters.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "devserver/ArenaHandlers.h"
#include "devserver/ChatOps.h"
#include "devserver/EquipOps.h"
#include "devserver/EventOps.h"
#include "devserver/EventTierOps.h"
#include "devserver/GameServer.h"
#include "devserver/GrowthOps.h"
#include "devserver/GuildWorld.h"
#include "devserver/LevelGuideStates.h"
#include "devserver/LianhuaOps.h"
#include "devserver/MailOps.h"
#include "devserver/MineHandlers.h"
#include "devserver/PetOps.h"
#include "devserver/QiyuanOps.h"
#include "devserver/RankHandlers.h"
#include "devserver/ServerClock.h"
#include "devserver/ShopOps.h"
#include "devserver/SkillOps.h"
#include "devserver/TutorialPlayer.h"
#include "devserver/WalkScripts.h"

namespace devserver {

namespace {

msg::VossaC2SProto send(std::string handler) {
    msg::VossaC2SProto request;
    request.req = std::move(handler);
    return request;
}

msg::VossaC2SProto worship(std::int32_t userId) {
    msg::VossaC2SProto request = send("ChongbaiLevelHonorHandler");
    request.cb.emplace().userId = userId;
    return request;
}

msg::VossaC2SProto prestigeBuy(std::int32_t xid) {
    msg::VossaC2SProto request = send("ShengwangBuyHandler");
    request.shengwang.emplace().buyXid = xid;
    return request;
}

msg::VossaC2SProto handleMail(std::int32_t id) {
    msg::VossaC2SProto request = send("HandleMailHandler");
    msg::MailHandleC2S& part = request.mailHandle.emplace();
    part.mailId = id;
    part.hanleStatus = 1;
    return request;
}

msg::VossaC2SProto lineup(std::string handler, std::string indexes) {
    msg::VossaC2SProto request = send(std::move(handler));
    request.buzhen.emplace().indexes = std::move(indexes);
    return request;
}

msg::VossaC2SProto withCard(std::string handler, double cardId) {
    msg::VossaC2SProto request = send(std::move(handler));
    request.cards.emplace_back().id = proto::Int64::fromNumber(cardId);
    return request;
}

msg::VossaC2SProto withItem(std::string handler, std::int32_t xid, std::int32_t num) {
    msg::VossaC2SProto request = send(std::move(handler));
    request.items.push_back(msg::ItemC2S{.xid = xid, .num = num});
    return request;
}

msg::VossaC2SProto friendRequest(const char* handler, std::int32_t id, std::string name) {
    msg::VossaC2SProto request = send(handler);
    msg::FriendC2S part;
    if (id != 0) part.id = id;
    if (!name.empty()) part.name = std::move(name);
    request.friend_ = part;
    return request;
}

msg::VossaC2SProto recruitCode(std::string code) {
    msg::VossaC2SProto request = send("InputPromoterKeyHandler");
    request.promoterInfo = msg::PromoterInfoC2S{.cdkey = std::move(code)};
    return request;
}

msg::VossaC2SProto recruitClaim(std::int32_t type, std::int32_t row, std::int32_t comrade) {
    msg::VossaC2SProto request = send("GetPromoterRewardHandler");
    msg::PromoterRewardC2S part;
    part.rewardType = type;
    part.rewardXid = row;
    part.rewardPromoterUserid = comrade;
    request.promoterReward = part;
    return request;
}

msg::VossaC2SProto chatLine(std::string text) {
    msg::VossaC2SProto request = send("ActionChatHandler");
    request.chat = msg::ChatC2S{.info = std::move(text)};
    return request;
}

msg::VossaC2SProto stage(std::int32_t xid) {
    msg::VossaC2SProto request = send("ChallengeCopyHandler");
    request.copy.emplace().xid = xid;
    return request;
}

msg::VossaC2SProto storySeen(std::int32_t xid) {
    msg::VossaC2SProto request = send("CopyStoryHandler");
    request.copyStory.emplace().copyXid = xid;
    return request;
}

msg::VossaC2SProto chest(std::int32_t id) {
    msg::VossaC2SProto request = send("DrawCopyBoxHandler");
    request.copyBox.emplace().boxId = id;
    return request;
}

msg::VossaC2SProto tower(std::string handler, std::int32_t floor, std::int32_t target) {
    msg::VossaC2SProto request = send(std::move(handler));
    msg::MonvtaC2S& part = request.monvta.emplace();
    if (floor > 0) part.xid = floor;
    if (target > 0) part.targetId = target;
    return request;
}

msg::VossaC2SProto boss(std::string handler, std::int32_t xid, std::int32_t boostType) {
    msg::VossaC2SProto request = send(std::move(handler));
    msg::BossC2S& part = request.boss.emplace();
    part.xid = xid;
    if (boostType > 0) part.guwuType = boostType;
    return request;
}

msg::VossaC2SProto adventure(std::string handler, std::int32_t xid) {
    msg::VossaC2SProto request = send(std::move(handler));
    request.maoxian.emplace().xid = xid;
    return request;
}

msg::VossaC2SProto draw(std::string handler, std::int32_t choosenId, std::int32_t useCash) {
    msg::VossaC2SProto request = send(std::move(handler));
    msg::XuanXiuC2S& part = request.xuanxiu.emplace();
    if (choosenId >= 0) part.choosenId = choosenId;
    if (useCash >= 0) part.useCash = useCash;
    return request;
}

// A request of the events' reward family: which field `field` sets names the claim.
msg::VossaC2SProto yunying(std::string handler, void (*field)(msg::YunYingC2S&, std::int32_t),
                           std::int32_t id) {
    msg::VossaC2SProto request = send(std::move(handler));
    field(request.yunying.emplace(), id);
    return request;
}

msg::VossaC2SProto planClaim(std::int32_t row) {
    msg::VossaC2SProto request = send("LingquChengzhangJihuaHandler");
    request.lingqu.emplace().jihuaXid = row;
    return request;
}

msg::VossaC2SProto guildApplication(std::string handler, std::int32_t guildId) {
    msg::VossaC2SProto request = send(std::move(handler));
    request.banghuiShenqing.emplace().banghuiId = guildId;
    return request;
}

msg::VossaC2SProto guildFounding(std::string name, std::int32_t icon) {
    msg::VossaC2SProto request = send("BanghuiChuangjianHandler");
    msg::BanghuiInfoC2S& part = request.banghuiInfo.emplace();
    part.banghuiName = std::move(name);
    part.iconId = icon;
    return request;
}

// A request of the guild hub's with its guild part.
msg::VossaC2SProto guildInfo(std::string handler, msg::BanghuiInfoC2S part) {
    msg::VossaC2SProto request = send(std::move(handler));
    request.banghuiInfo = std::move(part);
    return request;
}

// An element conversion of a card, with the minor cards by element as the client sends them.
msg::VossaC2SProto openChest(std::int32_t xid) {
    msg::VossaC2SProto request = send("OpenBonusHandler");
    request.bonus.emplace().bonusXid = xid;
    return request;
}

msg::VossaC2SProto conversion(double cardId, std::string setCards) {
    msg::VossaC2SProto request = send("CardChangeShuxingHandler");
    msg::CardChangeC2S& part = request.cardChange.emplace();
    part.cardId = proto::Int64::fromNumber(cardId);
    part.setCards = std::move(setCards);
    return request;
}

std::vector<msg::VossaC2SProto> guildShopSends() {
    msg::VossaC2SProto treasure = send("BuyBanghuiZhenpinHandler");
    treasure.banghuiBuy.emplace().xid = 4;
    msg::VossaC2SProto good = send("BuyBanghuiItemHandler");
    good.banghuiBuy.emplace().xid = 1;
    msg::VossaC2SProto claim = send("BanghuiRedPacketGetHandler");
    claim.banghuiInfo.emplace().redPacketId = 1;
    return {send("GetBanghuiShopHandler"), treasure, good, claim};
}

std::vector<msg::VossaC2SProto> guildHubSends() {
    msg::VossaC2SProto accept = send("BanghuiShenqingHandleHandler");
    accept.banghuiShenqing = msg::BanghuiShenqingC2S{.accept = 1, .userId = 20015, .banghuiId = kLedGuildId};
    msg::VossaC2SProto expel = send("DeleteBanghuiChengyuanHandler");
    expel.banghuiTiren.emplace().userId = 20014;
    msg::VossaC2SProto donate = send("JiansheBanghuiDatingHandler");
    donate.banghuiJianshe.emplace().xid = 2;
    return {
        accept,
        expel,
        guildInfo("ChangeBanghuiPasswordHandler",
                  {.banghuiId = kLedGuildId, .password = "qlh123", .newpassword = "abc123"}),
        guildInfo("ChangeBanghuiGonggaoHandler",
                  {.banghuiId = kLedGuildId, .gonggao = "明日正午齐聚关公庙参拜"}),
        guildInfo("ChangeBanghuiXuanyanHandler", {.banghuiId = kLedGuildId, .xuanyan = "青龙腾云义字当先"}),
        send("LvupBanghuiShopHandler"),
        donate,
        send("CanbaiBanghiuMiaoHandler"),
        guildInfo("BanghuiJiesanHandler", {.banghuiId = kLedGuildId, .password = "abc123"})};
}

std::vector<Chapter> walkChapters() {
    msg::VossaC2SProto giftCode = send("CDKeyRewardHandler_V2");
    giftCode.yunying.emplace().cdkey = "vossa2026";
    msg::VossaC2SProto codexClaim = send("LingquTujianHandler");
    codexClaim.tujian.emplace().tujianXid = 1;
    msg::VossaC2SProto levelUp = send("CardLevelUpHandelr");
    levelUp.cardLevelup.emplace(
        msg::CardLevelUpC2S{.id = proto::Int64::fromNumber(1002), .indexes = "[4294967297,1004]"});
    msg::VossaC2SProto weapon = withCard("CardArmEquiphandler", 1002);
    weapon.equip.push_back(msg::EquipC2S{.id = 4, .xid = 0});
    return {
        // Entering the game fills the war flags, whose refresh is due.
        {"main-shell", {send("GetUserFlagHandler")}},
        // Card 1005 into the empty slot 3; the spare weapon on card 1002.
        {"heroines", {lineup("CardBuzhenHandlerV2", R"({"1001":"1","1002":"2","1005":"3"})"), weapon}},
        // A money-tree harvest.
        {"home", {send("YaoqianHandler")}},
        {"home-windows", {giftCode}},
        // The five experience pills (a level gained), flowers and a favour for the maid.
        {"home-services",
         {withItem("ItemUseHandelr", 1001, 5), send("NvpuSonghuaHandler"), send("NvpuChanmianHandler")}},
        {"codex", {codexClaim}},
        // The won first clear of stage 1010 (its drops, the level gain, two
        // chests), the chest for sale bought and its item sold, the free chest,
        // the lost fight, the sweep and its fight.
        {"story-map",
         {stage(1010), storySeen(1010), chest(3), withItem("ItemSellHandler", 4003, 1), chest(1), stage(1010),
          send("ShaodangHandler"), stage(1010)}},
        // A won floor, a sweep to floor 8 cancelled after a floor, its rewards,
        // the reset; the boss's rank reward, a money boost and a challenge.
        {"tower-bosses",
         {tower("ChannlengeMonvtaHandler", 1, 0), tower("PreSaodangMonvtaHandler", 0, 8),
          tower("SaodangingMonvtaHandler", 2, 0), send("CancelSaodangHandler"), send("RewardSaodangHandler"),
          send("ResetMonvtaHandler"), boss("LingquYingxionBangHandler", 1, 0),
          boss("GuwuBattleHandler", 1, 2), boss("BattleBossHandler", 1, 0)}},
        // Two trials, a courage purchase, the beaten boss fought again.
        {"adventure",
         {adventure("ChallengeMaoxianHandler", 104), adventure("ChallengeMaoxianHandler", 104),
          send("BuYongqiHandler"), adventure("ChallengeMaoxianHandlerBattle", 103)}},
        // Card 1002 devours the maid card and card 1004; card 1001 comes off
        // the line-up and evolves.
        {"card-windows",
         {levelUp, lineup("CardXiexiaHandlerV2", R"({"1001":"1"})"), withCard("CardJinhuaHandler", 1001)}},
        // Spare skills to arm, sell and devour, and a second upgrade that
        // fails; the chapter's arm, sale and upgrades change them.
        {"skills", {}, &addSkillsChapterState},
        // The card draw finds the default record (no pick, the free premium draw due), copper for a new
        // batch and the open-audition ten-draw, and cash below the premium ten-draw's: the second card
        // picked, a new batch, the ten-draw, the free premium draw.
        {"card-draw",
         {draw("HaixuanChooseHandler_V2", 1, -1), send("HaixuanRefreshHandler_V2"),
          send("HaixuanBatchChooseHandler_V2"), draw("JingxuanChooseHandler_V2", -1, 0)}},
        // The spare level-1 pieces 7 and 8 to refine; the weapon's next
        // strengthens succeed, then crit by six levels.
        {"equipment", {}, &addEquipmentChapterState},
        // The scripted mailbox; the system and reward mails handled.
        {"mail", {handleMail(9), handleMail(10)}, &addMailChapterState},
        // Level 30 with cash for slot 3, slots 1 and 2 open, 赤兔 at level 2
        // in slot 1, 白马 spare, 绝影 free at level 3; a failed then a
        // successful level-up scripted.
        {"mounts", {}, &addMountsChapterState},
        // No guild, chat items and a friend among the speakers, as every
        // player starts; the line the chapter says.
        {"chat", {chatLine("大家好，一起打魔女塔吧")}},
        // A chat ban running through the walk's days: the chapter's lines are refused.
        {"chat-ban", {}, &addChatBanState},
        // Stamina below full inside the noon claim window, worship row 1 a day short of its reward: a
        // claim and the worship that reaches the row's days.
        {"events", {send("Lingquhandler"), send("CanBaihandler")}, &addEventsChapterState},
        // Level 30, rank 120 with its chest waiting, a cooldown to start, flags and cash, a fragment
        // missing; the chapter's claim, challenge and plunder change them. The challenge of the top
        // opponent and the plunder of a robot are won, whatever their line-ups.
        {"arena", {}, &addArenaChapterState, nullptr, true},
        // Each deployed card wears a weapon; stones and copper for the re-roll.
        {"equipment-slot", {}, &addEquipmentSlotChapterState},
        // The forge's materials and the skill fragments (EquipOps.h).
        {"forge", {}, &addForgeChapterState},
        // Level 30 in no guild with the purse to found one: an application to the roster's guild and
        // its withdrawal, then the walk's own guild founded with emblem 3.
        {"guild",
         {guildApplication("JoinBanghuiHandler", 11), guildApplication("JoinCancelBanghuiHandler", 11),
          guildFounding(kWalkGuildName, 3)},
         nullptr,
         &guildSeekerState},
        // The daily VIP reward claimed (the tiers are bought through the channel's
        // notice, and the pack claimed on what they reach).
        {"recharge", {send("GetVipRewardHandler")}, &addChongzhiChapterState},
        // Level 30, 400 recharged when the events began and 900 now.
        {"event-tiers",
         {yunying(
              "OpenServerPayHandler", [](msg::YunYingC2S& p, std::int32_t id) { p.payHuodongRewardId = id; },
              2),
          yunying(
              "OpenServerLvHandler", [](msg::YunYingC2S& p, std::int32_t id) { p.lvHuodongRewardId = id; },
              3)},
         &addEventTiersChapterState},
        // The merchant in town with 10 silk of 10 and 15 spice of 20, cash for a fill-up.
        {"merchant",
         {yunying(
              "CollectExchangeHandler", [](msg::YunYingC2S& p, std::int32_t id) { p.collectId = id; }, 1),
          yunying(
              "CollectSupplyHandler", [](msg::YunYingC2S& p, std::int32_t id) { p.collectId = id; }, 2)},
         &addMerchantChapterState},
        // Level 30 at the plan's VIP level with its price, the plan not bought.
        {"growth-plan", {send("BuyChengzhangJihuaHandler"), planClaim(3)}, &addGrowthChapterState},
        // Level 30 with copper, souls and cash for a refresh, a spare 小兵娘 and ten of fragment 3203,
        // the mystery shop's change time past.
        {"furnace", {}, &addFurnaceChapterState},
        // Ten wish stones, fragment 3201 in slot 1, three spare cards for the conversion and cash
        // for two; a failed then a successful conversion scripted. 蔡文姬 (7001) converted with
        // 黄月英 (7002) pulling to element 1, then alone.
        {"wishes",
         {conversion(7001, R"({"1":7002,"3":0})"), conversion(7001, R"({"1":0,"3":0})")},
         &addWishesChapterState},
        {"rewards", {}, &addRewardsChapterState},
        // The four event games running with cash, six cards dealt and the outcomes fixed (EventOps.h).
        {"event-games", {}, &addEventGamesChapterState},
        // Rank 120 and VIP 2; the player's mine in the second area held 2 h 5 min, a stranger's to
        // plunder, which is won whatever the stranger's line-up.
        {"mines", {}, &addMinesChapterState, nullptr, true},
        // The arena at level 30 with 5,000 prestige: a worship of a level board player, the
        // player hidden on the recharge board, the limit-2 good bought twice.
        {"rankings",
         {worship(20001), send("HideChongzhiHonorHandler"), prestigeBuy(2), prestigeBuy(2)},
         &addRankChapterState},
        // The led guild (GuildWorld.h) at 12:05, inside the temple's window: an applicant accepted, a
        // member expelled, the password, the announcement and the declaration changed, the shop levelled
        // up, a donation and a worship; last the guild disbanded.
        {"guild-hub", guildHubSends(), nullptr, &ledGuildState},
        // The roster's friends; a gift collected, a random name added, a friend deleted.
        {"friends",
         {friendRequest("AttachFriendHandler", 20002, {}), send("GetFriendNameHandler"),
          friendRequest("AddFriendHandler", 0, "东方不败"), friendRequest("DeleteFriendHandler", 20016, {})}},
        // The account's first recruitment record; a wrong code, the roster's code, a level reward
        // claimed.
        {"recruit",
         {recruitCode("VS99999"), recruitCode("VS20001"), send("GetPromoterRewardListHandler"),
          recruitClaim(1, 4, 20015)}},
        // The led guild: the shop's offer fetched, a treasure and an everyday good bought, a red
        // packet claimed.
        {"guild-shop", guildShopSends(), nullptr, &ledGuildState},
        // The led guild (GuildWorld.h) an hour into the war's sign-up: the guild signed up, the leader in the
        // fight. One war over the three chapters: sign-up from Monday 11:05 for two days, the battle from
        // Wednesday 11:05 for two hours, the rewards from 13:05.
        {"guild-war-signup",
         {send("BanghuiBaomingHandler"), send("BanghuiCanzhanHandler")},
         nullptr,
         &guildWarSignUpState,
         std::nullopt,
         1,
         kChapterClock},
        // The led guild an hour into the battle, second on the board, its matches fought and to come.
        {"guild-war-battle", {}, nullptr, &guildWarBattleState, std::nullopt, 3, kChapterClock},
        // The led guild an hour into the rewards, the board final: the reward claimed.
        {"guild-war-rewards",
         {send("BanghuiGetRewardHandler")},
         nullptr,
         &guildWarRewardState,
         std::nullopt,
         3,
         kChapterClock + 2 * 3600},
        // VIP 1 with cash, copper and 1,200 points, no VIP 1 pack yet: a pill bought, the VIP 1 pack
        // bought and used, the group buy's offer fetched.
        {"market",
         {withItem("ItemBuyHandler", 1001, 1), withItem("ItemBuyHandler", 1102, 1),
          withItem("ItemUseHandelr", 1102, 1), send("GetTuangouHandler")},
         &addMarketChapterState},
        // The same with one gold chest and key and one silver chest: gold opened, a gold chest bought.
        {"chests", {openChest(1008), withItem("ItemBuyHandler", 1008, 1)}, &addMarketChapterState},
        {"tutorial", {}, &atTutorialStart},
        // Level 9 with five experience pills, used whole for the arena's level and its guide.
        {"guide-arena", {withItem("ItemUseHandelr", 1001, 5)}, &addGuideArenaState},
        // Level 7 short of level 8 by half stage 1010's experience: its won fight gives level 8 and the
        // skills' guide.
        {"guide-skills", {}, &addGuideSkillsState},
        // Level 19 with stage 1010 free and the arena's rank: the won fight gives the mines' guide.
        {"guide-mines", {}, &addGuideMinesState},
        // Stage 1010 free: its lost fight brings the card-upgrade guide, its next one is won.
        {"guide-upgrade", {}, &addGuideUpgradeState},
        // Level 14 with bond 2's first card alone in the line-up: the won fight gives the bond's guide.
        {"guide-bond", {}, &addGuideBondState},
        // Level 4, the adventure on middle stage 5's first trial: the won fight gives the adventure's guide.
        {"guide-adventure", {}, &addGuideAdventureState},
    };
}

}  // namespace

const std::vector<Chapter>& chapters() {
    static const std::vector<Chapter> list = walkChapters();
    return list;
}

std::vector<std::string> chapterNames() {
    std::vector<std::string> names;
    for (const Chapter& chapter : chapters()) names.push_back(chapter.name);
    return names;
}

bool startChapter(GameServer& game, std::string_view name, const std::function<std::uint64_t()>& system) {
    const auto& list = chapters();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [name](const Chapter& chapter) { return chapter.name == name; });
    if (found == list.end()) return false;
    // At the chapter's time of day, on a later day once the last reply's time is past it.
    game.setClock(clockStartingAt(found->secondOfDay, system, game.lastTimeStamp(), found->weekday));
    game.editPlayer([userId = game.establishedUserId()](PlayerState& player) {
        player = defaultPlayer();
        player.userId = userId;
    });
    game.editPlayerAndWorld(&noGuildState);
    // The player's own chat lines go with the player: the replay below says
    // them again, under the ids they had.
    game.editPlayerAndWorld([](PlayerState& player, World& world) {
        std::erase_if(world.chat, [&player](const ChatLine& line) { return line.from == player.userId; });
    });
    applyWalkScript(game, WalkScript::StoryMap);
    for (auto chapter = list.begin(); chapter != std::next(found); ++chapter) {
        game.editPlayer([&chapter](PlayerState& player) { player.battleWon = chapter->battlesWon; });
        if (chapter->preset) game.editPlayer(chapter->preset);
        if (chapter->sharedPreset) game.editPlayerAndWorld(chapter->sharedPreset);
        if (chapter == found) break;
        for (const msg::VossaC2SProto& request : chapter->sends) game.run(request);
    }
    return true;
}

std::string chapterState(GameServer& game) {
    std::string line;
    game.editPlayerAndWorld([&line](PlayerState& player, World& world) {
        const msg::UserS2C& user = player.user;
        const Guild* guild = ownGuild(player, world);
        line = "level " + std::to_string(user.userLevel.value()) + ", copper " +
               std::to_string(user.userMoney.value()) + ", cash " + std::to_string(user.userCash.value()) +
               ", VIP " + std::to_string(user.vipLevel.value()) + ", " +
               (guild ? "guild " + guild->name : std::string("no guild"));
    });
    return line;
}

ChapterControl chapterControl(GameServer& game, std::function<std::uint64_t()> system) {
    return ChapterControl{chapterNames(),
                          [&game, system = std::move(system)](const std::string& name) {
                              return startChapter(game, name, system);
                          },
                          [&game] { return chapterState(game); }};
}

}  // namespace devserver
