// The game server's result codes (above 0 success, 0 or below failure) and the
// client's own codes for a network failure, a server restart and an auth error.
#pragma once

#include <cstdint>
#include <limits>

namespace net {

// Plain int32 constants, so a result code from a reply compares with them without a cast. The
// values are fixed by the server and have gaps, so they must not be renumbered or replaced by a
// counted enum. 0 has no name here, though it counts as a failure.
class ErrorCode {
public:
    ErrorCode() = delete;

    static constexpr std::int32_t SUCCESS = 1;
    static constexpr std::int32_t SKILL_UPGRADE_SUCESS = 1001;
    // Above 0 like 1001, so a test on the sign alone takes it for a success; a caller that needs
    // the difference must compare the value itself. The same holds for 1102 below.
    static constexpr std::int32_t SKILL_UPGRADE_FAILED = 1002;
    static constexpr std::int32_t PET_UPGRADE_SUCESS = 1101;
    static constexpr std::int32_t PET_UPGRADE_FAILED = 1102;
    static constexpr std::int32_t PROMOTER_HASED = 5003;
    static constexpr std::int32_t PROMOTER_KEY_IS_NOT_EXIST = 5004;
    static constexpr std::int32_t PROMOTER_REWARD_CANNOT_GET = 5005;
    static constexpr std::int32_t PROMOTER_CANT_TUIGUANGZIJI = 5006;

    static constexpr std::int32_t AUTHKEY_WRONG = -1;
    // Not the same code as USER_NOT_EXIST (-1006) further down, whose name lacks only the last
    // letter.
    static constexpr std::int32_t USER_NOT_EXISTS = -2;
    static constexpr std::int32_t USER_LEVEL_LOW = -3;
    static constexpr std::int32_t USER_MONEY_LOW = -4;
    static constexpr std::int32_t USER_CASH_LOW = -5;
    static constexpr std::int32_t TIME_NOT_ACHIEVE = -6;
    static constexpr std::int32_t CHIKASHU_ARCHIVE = -7;
    static constexpr std::int32_t YAOQIANSHU_END = -8;
    static constexpr std::int32_t INDEX_WRONG = -9;
    static constexpr std::int32_t TILI_FULL = -10;
    static constexpr std::int32_t CHANMIAN_FULL = -11;
    static constexpr std::int32_t INVALIED_OPER = -12;
    static constexpr std::int32_t NOT_RESOURCE = -13;
    static constexpr std::int32_t SERVER_INNER_ERROR = -14;
    static constexpr std::int32_t HANDLE_FAILED = -15;
    static constexpr std::int32_t REPEATED_OPER = -16;
    static constexpr std::int32_t MESSAGE_ERROR = -17;
    static constexpr std::int32_t FIGHT_COUNT_CRASH = -18;
    static constexpr std::int32_t BATTLE_USER_RANK_ERROR = -19;
    static constexpr std::int32_t BATTLE_LENGQUE_ZHONG = -20;
    static constexpr std::int32_t LEITAIBOX_TIME_NOT_ARCHIVE = -21;
    static constexpr std::int32_t PET_NOT_EXISTS = -22;
    static constexpr std::int32_t SKILL_NOT_EXISTS = -23;
    static constexpr std::int32_t FLAG_NOT_ENOUGH = -24;
    static constexpr std::int32_t BONUS_NOT_EXITS = -25;
    static constexpr std::int32_t KEY_NOT_ENOUGH = -26;
    static constexpr std::int32_t CANMAN_MAX = -27;
    static constexpr std::int32_t LINGQU_MAX = -28;
    // The server sends -30 for both.
    static constexpr std::int32_t USE_TILI_ITEM_ARCHIVE = -30;
    // Equal to the constant above, so a switch with a case for both does not compile, and -30
    // alone cannot tell which of the two was meant.
    static constexpr std::int32_t VIP_NOT_ARCHIVE = -30;
    static constexpr std::int32_t LEVEL_NOT_ARCHIVE = -31;
    static constexpr std::int32_t SHOULAN_NOT_ENOUGH = -32;
    static constexpr std::int32_t SHOULAN_LOCKED = -33;
    static constexpr std::int32_t ALREADY_UNLOCK = -34;
    static constexpr std::int32_t SHOUHUNDAN_NOT_ENOUGH = -35;
    static constexpr std::int32_t FRIEND_NOT_EXISTS = -36;
    static constexpr std::int32_t PET_NOT_IN_SHOULAN = -37;
    static constexpr std::int32_t ATTACH_COUNT_OVER = -38;
    static constexpr std::int32_t FREIEND_HAS_USED = -39;
    static constexpr std::int32_t YONGQI_BUY_LIMIT = -40;
    static constexpr std::int32_t VIP_ITEM_BUY_LIMIT = -41;
    static constexpr std::int32_t LINGQU_TIME_EROR = -42;
    // The numbers jump from -42 to -47 here, and again after -50, -59 and -63.
    static constexpr std::int32_t CD_KEY_WRONG = -47;
    static constexpr std::int32_t ALREADY_LINGQU = -48;
    static constexpr std::int32_t CDKEY_ALREADY_LINGQU = -49;
    static constexpr std::int32_t LIBAO_NOT_EXISTS = -50;
    static constexpr std::int32_t BOSS_HASDIE = -58;
    static constexpr std::int32_t BOSS_OUTOFTIME = -59;
    static constexpr std::int32_t BOSS_TIAOZANCD = -62;
    static constexpr std::int32_t BOSS_GUWUFAIL = -63;
    static constexpr std::int32_t ACCOUNT_ALREADY_EXISTS = -1001;
    static constexpr std::int32_t DEVICE_TOKEN_NOT_EXISTS = -1002;
    static constexpr std::int32_t ACCOUNT_OR_ZONE_ERROR = -1003;
    static constexpr std::int32_t PARAM_ERROR = -1004;
    static constexpr std::int32_t USER_NAME_CONFLICT = -1005;
    // One letter short of USER_NOT_EXISTS (-2), and a different value; code that handles one does
    // not catch the other.
    static constexpr std::int32_t USER_NOT_EXIST = -1006;
    static constexpr std::int32_t ACCOUNT_NOT_EXISTS = -1007;
    static constexpr std::int32_t PASSWORD_ERROR = -1008;
    // The client's event data tables are older than the server's.
    static constexpr std::int32_t HUODONG_XML_ERROR = -8008;

    // The client's own codes, out of the server's range.
    static constexpr std::int32_t NET_ERROR = std::numeric_limits<std::int32_t>::min();
    // NET_ERROR is the smallest int32, -2147483648, so further client codes count upwards from it:
    // this one is -2147483647. Counting down would overflow, and so would negating NET_ERROR.
    static constexpr std::int32_t SERVER_RESTART = NET_ERROR + 1;
    // This is -2147483646. Like its two neighbours it is below 0, so a check for codes above 0
    // treats it as a failure.
    static constexpr std::int32_t AUTHOR_ERROR = NET_ERROR + 2;
};

}  // namespace net
