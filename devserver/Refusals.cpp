/*
 * Pairs refusal codes with the table they belong to and the name they have there, and hands the
 * list out as a read-only view. The numbers come from the header's constants, so changing one
 * there changes it here too. The rows follow neither numeric order nor a strict grouping by table,
 * so a lookup has to scan them and compare codes.
 */
#include "devserver/Refusals.h"

#include <array>

namespace devserver::refusal {

// The code -30 is listed once, as USE_TILI_ITEM_ARCHIVE. Since kVipNotArchive is the same number,
// a search for that refusal finds this row and not a VIP name.
std::span<const Refusal> all() {
    // Static storage is required: the span returned below does not own the rows, and an ordinary
    // local array would be gone when the caller reads it. The array's length is deduced from its
    // entries, so a new row needs no count changed, but it must be spelled out as Refusal for the
    // deduction to work.
    static constexpr std::array table{
        Refusal{kAuthkeyWrong, "general", "AUTHKEY_WRONG"},
        Refusal{kUserNotExists, "general", "USER_NOT_EXISTS"},
        Refusal{kUserLevelLow, "general", "USER_LEVEL_LOW"},
        Refusal{kUserMoneyLow, "general", "USER_MONEY_LOW"},
        Refusal{kUserCashLow, "general", "USER_CASH_LOW"},
        Refusal{kTimeNotAchieved, "general", "TIME_NOT_ACHIEVE"},
        Refusal{kCardCapacityReached, "general", "CHIKASHU_ARCHIVE"},
        Refusal{kMoneyTreeEnd, "general", "YAOQIANSHU_END"},
        Refusal{kIndexWrong, "general", "INDEX_WRONG"},
        Refusal{kTiliFull, "general", "TILI_FULL"},
        Refusal{kChanmianFull, "general", "CHANMIAN_FULL"},
        Refusal{kInvalidOper, "general", "INVALIED_OPER"},
        Refusal{kNotResource, "general", "NOT_RESOURCE"},
        Refusal{kHandleFailed, "general", "HANDLE_FAILED"},
        Refusal{kRepeatedOper, "general", "REPEATED_OPER"},
        Refusal{kMessageError, "general", "MESSAGE_ERROR"},
        Refusal{kFightCountUsed, "general", "FIGHT_COUNT_CRASH"},
        Refusal{kRankChanged, "general", "BATTLE_USER_RANK_ERROR"},
        Refusal{kCoolingDown, "general", "BATTLE_LENGQUE_ZHONG"},
        Refusal{kChestNotDue, "general", "LEITAIBOX_TIME_NOT_ARCHIVE"},
        Refusal{kPetNotExists, "general", "PET_NOT_EXISTS"},
        Refusal{kSkillNotExists, "general", "SKILL_NOT_EXISTS"},
        Refusal{kFlagsShort, "general", "FLAG_NOT_ENOUGH"},
        Refusal{kBonusNotExists, "general", "BONUS_NOT_EXITS"},
        Refusal{kTiliItemCapReached, "general", "USE_TILI_ITEM_ARCHIVE"},
        Refusal{kLevelNotReached, "general", "LEVEL_NOT_ARCHIVE"},
        Refusal{kStableSlotLocked, "general", "SHOULAN_LOCKED"},
        Refusal{kSoulPillsShort, "general", "SHOUHUNDAN_NOT_ENOUGH"},
        Refusal{kFriendNotExists, "general", "FRIEND_NOT_EXISTS"},
        Refusal{kPetNotStabled, "general", "PET_NOT_IN_SHOULAN"},
        Refusal{kCourageBuyLimit, "general", "YONGQI_BUY_LIMIT"},
        Refusal{kCdKeyWrong, "general", "CD_KEY_WRONG"},
        Refusal{kAlreadyClaimed, "general", "ALREADY_LINGQU"},
        Refusal{kCdKeyAlreadyClaimed, "general", "CDKEY_ALREADY_LINGQU"},
        Refusal{kPackNotExists, "general", "LIBAO_NOT_EXISTS"},
        Refusal{kBossDead, "general", "BOSS_HASDIE"},
        Refusal{kBossOutOfTime, "general", "BOSS_OUTOFTIME"},
        Refusal{kBossCooldown, "general", "BOSS_TIAOZANCD"},
        Refusal{kBossBoostFailed, "general", "BOSS_GUWUFAIL"},
        Refusal{kAlreadyUnlocked, "general", "ALREADY_UNLOCK"},
        Refusal{kLingquMax, "general", "LINGQU_MAX"},
        Refusal{kLingquTimeError, "general", "LINGQU_TIME_EROR"},
        Refusal{kNoGuild, "guild", "没有帮会"},
        Refusal{kCannotChat, "chat", "CANNOT_CHAT"},
        Refusal{kGuildApplicantsFull, "guild", "该帮会的申请人数已经超过上限"},
        Refusal{kGuildAlreadyApplied, "guild", "已经申请过此工会了"},
        Refusal{kGuildApplyLimit, "guild", "最多同时申请帮会数量"},
        Refusal{kGuildNotExist, "guild", "指定帮会不存在"},
        Refusal{kGuildAlreadyIn, "guild", "你已经在帮会中了"},
        Refusal{kGuildNameTaken, "guild", "已经存在相同名字的帮会"},
        Refusal{kGuildNotApplied, "guild", "NOT_BANGHUI_SHENQING"},
        Refusal{kFriendGiftCapReached, "general", "ATTACH_COUNT_OVER"},
        Refusal{kFriendGiftCollected, "general", "FREIEND_HAS_USED"},
        Refusal{kFriendOtherServer, "friend", "HaoyouNotInThisServer"},
    };
    // Converts to a span without copying. The names are views of string literals and live as long
    // as the program; their size counts bytes, so for the Chinese texts it is larger than the
    // number of characters.
    return table;
}

}  // namespace devserver::refusal
