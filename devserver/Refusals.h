// The result codes the game server refuses a request with. Each is a code of the
// client's result-code tables with the meaning of the refusal, so that what the
// client shows for it is what went wrong; the handlers refuse only with these.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace devserver::refusal {

// The client's general table (its error display's codes).
inline constexpr std::int32_t kAuthkeyWrong = -1;
inline constexpr std::int32_t kUserNotExists = -2;
inline constexpr std::int32_t kUserLevelLow = -3;
inline constexpr std::int32_t kUserMoneyLow = -4;
inline constexpr std::int32_t kUserCashLow = -5;
inline constexpr std::int32_t kTimeNotAchieved = -6;
inline constexpr std::int32_t kCardCapacityReached = -7;
inline constexpr std::int32_t kMoneyTreeEnd = -8;
inline constexpr std::int32_t kIndexWrong = -9;
inline constexpr std::int32_t kTiliFull = -10;
inline constexpr std::int32_t kChanmianFull = -11;
inline constexpr std::int32_t kInvalidOper = -12;
inline constexpr std::int32_t kNotResource = -13;
inline constexpr std::int32_t kHandleFailed = -15;
inline constexpr std::int32_t kRepeatedOper = -16;
inline constexpr std::int32_t kMessageError = -17;
inline constexpr std::int32_t kFightCountUsed = -18;
inline constexpr std::int32_t kRankChanged = -19;
inline constexpr std::int32_t kCoolingDown = -20;
inline constexpr std::int32_t kChestNotDue = -21;
inline constexpr std::int32_t kPetNotExists = -22;
inline constexpr std::int32_t kSkillNotExists = -23;
inline constexpr std::int32_t kFlagsShort = -24;
inline constexpr std::int32_t kBonusNotExists = -25;
inline constexpr std::int32_t kTiliItemCapReached = -30;
inline constexpr std::int32_t kLevelNotReached = -31;
inline constexpr std::int32_t kStableSlotLocked = -33;
inline constexpr std::int32_t kSoulPillsShort = -35;
inline constexpr std::int32_t kFriendNotExists = -36;
inline constexpr std::int32_t kPetNotStabled = -37;
inline constexpr std::int32_t kCourageBuyLimit = -40;
inline constexpr std::int32_t kCdKeyWrong = -47;
inline constexpr std::int32_t kAlreadyClaimed = -48;
inline constexpr std::int32_t kCdKeyAlreadyClaimed = -49;
inline constexpr std::int32_t kPackNotExists = -50;
inline constexpr std::int32_t kBossDead = -58;
inline constexpr std::int32_t kBossOutOfTime = -59;
inline constexpr std::int32_t kBossCooldown = -62;
inline constexpr std::int32_t kBossBoostFailed = -63;
inline constexpr std::int32_t kAlreadyUnlocked = -34;
inline constexpr std::int32_t kLingquMax = -28;
inline constexpr std::int32_t kLingquTimeError = -42;
// VIP_NOT_ARCHIVE: the client's table gives this name the same number.
inline constexpr std::int32_t kVipNotArchive = kTiliItemCapReached;
// The guild's own table (positive codes).
inline constexpr std::int32_t kNoGuild = 4012;
// The chat's refusal of a muted player's line (the guild model's CANNOT_CHAT).
inline constexpr std::int32_t kCannotChat = 2;
inline constexpr std::int32_t kGuildApplicantsFull = 4001;
inline constexpr std::int32_t kGuildAlreadyApplied = 4002;
inline constexpr std::int32_t kGuildApplyLimit = 4003;
inline constexpr std::int32_t kGuildNotExist = 4006;
inline constexpr std::int32_t kGuildAlreadyIn = 4011;
inline constexpr std::int32_t kGuildNameTaken = 4030;
inline constexpr std::int32_t kGuildNotApplied = 4007;  // shown as nothing
// The gold mines' own table (positive codes).
inline constexpr std::int32_t kMineFree = 3001;
inline constexpr std::int32_t kMineFightMainFirst = 3003;
inline constexpr std::int32_t kMineMainNobody = 3006;
inline constexpr std::int32_t kMineSelfAttach = 3007;
inline constexpr std::int32_t kMineMainNotFriend = 3008;
inline constexpr std::int32_t kMineNotMainsFriend = 3009;
inline constexpr std::int32_t kMineAssistantTaken = 3010;
inline constexpr std::int32_t kMinePlunderMainFirst = 3011;
inline constexpr std::int32_t kMineNotYours = 3012;
inline constexpr std::int32_t kGuildNotYours = 4005;
inline constexpr std::int32_t kGuildMembersFull = 4008;
inline constexpr std::int32_t kGuildJoinedOther = 4009;
inline constexpr std::int32_t kGuildPasswordWrong = 4014;
inline constexpr std::int32_t kGuildNotMember = 4015;
inline constexpr std::int32_t kGuildNotApplicant = 4016;
inline constexpr std::int32_t kGuildContributionLow = 4019;
inline constexpr std::int32_t kGuildPointsShort = 4020;
inline constexpr std::int32_t kGuildNotLeader = 4021;
inline constexpr std::int32_t kGuildBuildingTop = 4022;
inline constexpr std::int32_t kGuildDonatedToday = 4024;
inline constexpr std::int32_t kGuildWorshippedToday = 4025;
inline constexpr std::int32_t kGuildWorshipsGone = 4026;
inline constexpr std::int32_t kGuildWorshipTimeWrong = 4027;
inline constexpr std::int32_t kGuildExpelSelf = 4028;
inline constexpr std::int32_t kGuildAboveHall = 4029;
// A friend's courage gift: the day's cap reached, collected from that friend today.
inline constexpr std::int32_t kFriendGiftCapReached = -38;
inline constexpr std::int32_t kFriendGiftCollected = -39;
// The friend model's code for a player of another server.
inline constexpr std::int32_t kFriendOtherServer = -44;
// The recruitment's codes (the comrades model's constants).
inline constexpr std::int32_t kPromoterBound = 5003;
inline constexpr std::int32_t kPromoterUnknownCode = 5004;
inline constexpr std::int32_t kPromoterRewardNotWaiting = 5005;
inline constexpr std::int32_t kPromoterOwnCode = 5006;
inline constexpr std::int32_t kGuildGoodNotFound = 4017;
inline constexpr std::int32_t kGuildGoodLimitReached = 4018;
inline constexpr std::int32_t kGuildShopLevelLow = 4023;
inline constexpr std::int32_t kGuildPacketNotFound = 4038;
inline constexpr std::int32_t kGuildPacketSpent = 4039;
inline constexpr std::int32_t kGuildPacketClaimed = 4040;
inline constexpr std::int32_t kGuildPacketOwn = 4041;
inline constexpr std::int32_t kGuildWarLevelLow = 4031;
inline constexpr std::int32_t kGuildWarSignedUp = 4032;
inline constexpr std::int32_t kGuildWarNotSignedUp = 4033;
inline constexpr std::int32_t kGuildWarNoArenaRank = 4034;
inline constexpr std::int32_t kGuildWarRankOutside = 4035;
inline constexpr std::int32_t kGuildWarClaimed = 4036;
inline constexpr std::int32_t kGuildWarNotSignUpTime = 4037;
inline constexpr std::int32_t kGuildWarJoined = 4042;
inline constexpr std::int32_t kGuildWarNotClaimTime = 4043;
inline constexpr std::int32_t kKeyNotEnough = -26;

// One refusal code with the name the client's table gives it: for the general
// table the constant's name, for the guild table the text it shows (the
// constant's name for a code shown as nothing).
struct Refusal {
    std::int32_t code;
    // "general", "guild", "chat", "mine", "friend" or "zhanyou" (the friend and
    // comrades models' constants)
    std::string_view table;
    std::string_view name;
};

// Every code above, for a test that reads each against the client's tables.
std::span<const Refusal> all();

}  // namespace devserver::refusal
