/*
 * Maps the ranking request, the rows of the boards and the day's worship state to numbered fields.
 * The row tables repeat fields 1 to 6 instead of sharing a base, so a change to a common column
 * has to be made in each of them.
 */
#include "messages/RankMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// From 7 on, a number's meaning depends on the board: it is `liansheng_count`, `leitai_rank` or
// `bishi_count`. These are all int32, so a row read with another board's table would raise no type
// mismatch and just land in the wrong member.
PROTO_TABLE(ChongbaiOrBishiC2S, PROTO_FIELD(1, "userId", userId))

PROTO_TABLE(DengjirankS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "kapais", kapais),
            PROTO_FIELD(5, "rank", rank), PROTO_FIELD(6, "chongbai_count", chongbaiCount))

PROTO_TABLE(LianshengrankS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "kapais", kapais),
            PROTO_FIELD(5, "rank", rank), PROTO_FIELD(6, "chongbai_count", chongbaiCount),
            PROTO_FIELD(7, "liansheng_count", lianshengCount))

PROTO_TABLE(XiongbarankS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "kapais", kapais),
            PROTO_FIELD(5, "rank", rank), PROTO_FIELD(6, "chongbai_count", chongbaiCount),
            PROTO_FIELD(7, "leitai_rank", leitaiRank))

PROTO_TABLE(TuhaorankS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "kapais", kapais),
            PROTO_FIELD(5, "rank", rank), PROTO_FIELD(6, "chongbai_count", chongbaiCount),
            PROTO_FIELD(7, "bishi_count", bishiCount), PROTO_FIELD(8, "vip_level", vipLevel))

PROTO_TABLE(RankoptS2C, PROTO_FIELD(1, "level_chongbai", levelChongbai),
            PROTO_FIELD(2, "leitai_chongbai", leitaiChongbai),
            PROTO_FIELD(3, "tuhao_chongbai", tuhaoChongbai),
            PROTO_FIELD(4, "lianshen_chongbai", lianshenChongbai), PROTO_FIELD(5, "tuhao_bishi", tuhaoBishi),
            PROTO_FIELD(6, "is_hide", isHide))

}  // namespace msg
