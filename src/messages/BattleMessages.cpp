/*
 * Gives each battle record member its wire number and name. The names are snake_case on the wire
 * and camelCase in the structs, so each entry states both; a changed number or name would no
 * longer match what the server sends.
 */
#include "messages/BattleMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The two sides alternate in the header: counts are 2 and 3, names 4 and 5, user ids 7 and 8,
// attacker first. In a fighter, the current values repeat the order of the base values eight
// numbers later, so base_xueliang 4 pairs with cur_xueliang 12 and base_sudu 7 with cur_sudu 15.
PROTO_TABLE(BattleS2C, PROTO_FIELD(1, "version", version), PROTO_FIELD(2, "gongji_num", gongjiNum),
            PROTO_FIELD(3, "fangyu_num", fangyuNum), PROTO_FIELD(4, "gongji_name", gongjiName),
            PROTO_FIELD(5, "fangyu_name", fangyuName), PROTO_FIELD(6, "round_num", roundNum),
            PROTO_FIELD(7, "gongji_userid", gongjiUserid), PROTO_FIELD(8, "fangyu_userid", fangyuUserid),
            PROTO_FIELD(9, "win_userid", winUserid))

PROTO_TABLE(BattlekapaiS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "xid", xid),
            PROTO_FIELD(3, "wuxing", wuxing), PROTO_FIELD(4, "base_xueliang", baseXueliang),
            PROTO_FIELD(5, "base_gongji", baseGongji), PROTO_FIELD(6, "base_fangyu", baseFangyu),
            PROTO_FIELD(7, "base_sudu", baseSudu), PROTO_FIELD(8, "skills", skills),
            PROTO_FIELD(9, "level", level), PROTO_FIELD(10, "use_headpic", useHeadpic),
            PROTO_FIELD(11, "headpic", headpic), PROTO_FIELD(12, "cur_xueliang", curXueliang),
            PROTO_FIELD(13, "cur_gongji", curGongji), PROTO_FIELD(14, "cur_fangyu", curFangyu),
            PROTO_FIELD(15, "cur_sudu", curSudu), PROTO_FIELD(16, "kapai_type", kapaiType))

PROTO_TABLE(RoundresultS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "card1_id", card1Id),
            PROTO_FIELD(3, "card2_id", card2Id), PROTO_FIELD(4, "card1_cur_xueliang", card1CurXueliang),
            PROTO_FIELD(5, "card2_cur_xueling", card2CurXueling), PROTO_FIELD(6, "card1_fire", card1Fire),
            PROTO_FIELD(7, "card2_fire", card2Fire), PROTO_FIELD(8, "win_id", winId),
            PROTO_FIELD(9, "debug", debug))

}  // namespace msg
