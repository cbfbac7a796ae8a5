/*
 * Ties the boss request and reply members to their wire numbers and names. Request names equal the
 * member names, while reply names are snake_case, so a new reply field needs both spellings.
 */
#include "messages/BossMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The key of a bosstiaozhans element, xid, is number 10 there, not 1 as in the request. The
// cooldown spellings differ between numbers 2 and 6, and the members copy each one; making them
// uniform on the wire side would break the match with the server.
PROTO_TABLE(BossC2S, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "guwuType", guwuType),
            PROTO_FIELD(3, "xidList", xidList))

PROTO_TABLE(BosstiaozhanS2C, PROTO_FIELD(1, "teshu_cards", teshuCards),
            PROTO_FIELD(2, "tiaozhan_lenque", tiaozhanLenque),
            PROTO_FIELD(3, "cur_boss_xueliang", curBossXueliang),
            PROTO_FIELD(4, "cur_atk_count", curAtkCount), PROTO_FIELD(5, "cur_rank", curRank),
            PROTO_FIELD(6, "guwu_money_lengque", guwuMoneyLengque),
            PROTO_FIELD(7, "guwu_money_cost", guwuMoneyCost), PROTO_FIELD(8, "guwu_cash_cost", guwuCashCost),
            PROTO_FIELD(9, "hurt_buff", hurtBuff), PROTO_FIELD(10, "xid", xid),
            PROTO_FIELD(11, "player_hurts", playerHurts), PROTO_FIELD(12, "rank_jiangli_id", rankJiangliId),
            PROTO_FIELD(13, "last_rank3", lastRank3), PROTO_FIELD(14, "last_kill", lastKill),
            PROTO_FIELD(15, "cur_user_atk_xueliang", curUserAtkXueliang),
            PROTO_FIELD(16, "has_lingqu_jiangli", hasLingquJiangli),
            PROTO_FIELD(17, "last_user_rank", lastUserRank), PROTO_FIELD(18, "monster_id", monsterId))

PROTO_TABLE(BosspaimingpersionS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "user_rank", userRank),
            PROTO_FIELD(5, "kapais", kapais), PROTO_FIELD(6, "atk_xueliang", atkXueliang))

}  // namespace msg
