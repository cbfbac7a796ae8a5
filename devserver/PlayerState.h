// What the game server knows of one account: the parts of its init reply and
// what its handlers need besides. Each feature family keeps its part in its
// own header, beside its rules and handlers; the player state composes them
// (as bases, so a family's handlers name their fields directly) and keeps the
// player record and the parts no family has taken yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ArenaHandlers.h"
#include "devserver/AttrChangeOps.h"
#include "devserver/BossHandlers.h"
#include "devserver/CardRules.h"
#include "devserver/ChatOps.h"
#include "devserver/ChongzhiOps.h"
#include "devserver/EquipRules.h"
#include "devserver/EventOps.h"
#include "devserver/EventTierOps.h"
#include "devserver/GiftCodes.h"
#include "devserver/GrowthOps.h"
#include "devserver/GuildWorld.h"
#include "devserver/ItemRules.h"
#include "devserver/LianhuaRules.h"
#include "devserver/MailOps.h"
#include "devserver/MaoxianOps.h"
#include "devserver/MineHandlers.h"
#include "devserver/PetRules.h"
#include "devserver/QiyuanOps.h"
#include "devserver/RankHandlers.h"
#include "devserver/RewardOps.h"
#include "devserver/ShopRules.h"
#include "devserver/SkillRules.h"
#include "devserver/StageHandlers.h"
#include "devserver/TowerHandlers.h"
#include "devserver/XuanxiuOps.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

// The money tree as the dev data has it: copper per harvest of the level row
// (1000 + 100 x level), doubled from VIP "vip_tongqianshu"; the cash tree's
// "yuanbaoshu_cash"; the cooldown a harvest starts.
struct TreeRules {
    std::int32_t vipDouble = 4;
    std::int32_t cash = 20;
    std::uint64_t cooldownMs = 10 * 60 * 1000;
};

struct PlayerState : CardState,
                     EquipState,
                     SkillState,
                     ItemState,
                     StageState,
                     AdventureState,
                     TowerState,
                     BossState,
                     XuanxiuState,
                     MailState,
                     PetState,
                     ChatState,
                     ArenaState,
                     GuildState,
                     ChongzhiState,
                     EventTierState,
                     GrowthState,
                     LianhuaState,
                     ShopState,
                     QiyuanState,
                     AttrChangeState,
                     RewardState,
                     MineState,
                     RankState {
    // The account's user id (the requests' `userId`) and the name the account
    // server knows it by.
    std::int32_t userId = 0;
    std::string name;
    msg::UserS2C user;
    msg::NvpuS2C nvpu;
    msg::UsertreeS2C usertree;
    msg::YunshiS2C yunshi;
    msg::ExtrdataS2C extrdata;
    // The outcome a walk asks of the next battles, won or lost whatever the
    // two sides' strength; unset, the stronger side wins (BattleFight.h).
    std::optional<bool> battleWon;
    // A named battle script that answers every battle request instead, as it
    // stands (a record the client must refuse, say); empty: battles are fought.
    std::string battleScript;
    // The scripted gift codes and those redeemed (GiftCodeOps).
    GiftCodes giftCodes;
    // The comrade-recruitment record (ZhanyouOps).
    msg::ZhanyouS2C zhanyou;
    // The money tree's rules (HomeOps).
    TreeRules tree;
    // The index of the world's chat lines up to which this player has read.
    std::size_t chatRead = 0;
    // The events' switches, progress, stamina claims and worship (EventOps).
    EventState events;
};

// The established player's account: the user id and name the account
// server's enter-game answers a returning player with.
inline constexpr std::int32_t kEstablishedUserId = 10001;
inline constexpr const char* kEstablishedName = "dev";

// The established player the walk starts with, on the dev data: level 9,
// past the tutorial, two cards in the line-up (one of them at its level cap
// with the material to evolve), equipment, skills and a mount on cards and
// in the stable, a maid, a money tree, the first nine stages cleared, and a
// war-flag refresh already due.
PlayerState defaultPlayer();

// The account `userId` that naming and the first card have just made: level 1 at the
// tutorial's first step (`step`), the card of its first-card choice (`cardXid`,
// card id `cardId`) alone, in the line-up's first slot, nothing past the
// tutorial; the dev data's rules as every player has them.
PlayerState newPlayer(std::int32_t userId, const std::string& name, std::int32_t step, double cardId,
                      std::int32_t cardXid);

}  // namespace devserver
