// The ranking boards: the request part that names the player worshipped or despised,
// the rows of the four boards and the player's worship and despise state of the day.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `cb`: the ranked player worshipped or despised.
struct ChongbaiOrBishiC2S {
    PROTO_OPTIONAL(std::int32_t, userId, UserId);
    PROTO_MESSAGE(ChongbaiOrBishiC2S);
};

// Reply list `dengjiranks`: one row of the level board, keyed by `uid`. The four
// boards share fields 1 to 6 and add their own from 7 on.
struct DengjirankS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, rank, Rank);
    PROTO_OPTIONAL(std::int32_t, chongbaiCount, ChongbaiCount);
    PROTO_MESSAGE(DengjirankS2C);
};

// Reply list `lianshengranks`: one row of the win-streak board.
struct LianshengrankS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, rank, Rank);
    PROTO_OPTIONAL(std::int32_t, chongbaiCount, ChongbaiCount);
    PROTO_OPTIONAL(std::int32_t, lianshengCount, LianshengCount);
    PROTO_MESSAGE(LianshengrankS2C);
};

// Reply list `xiongbaranks`: one row of the arena champion board.
struct XiongbarankS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, rank, Rank);
    PROTO_OPTIONAL(std::int32_t, chongbaiCount, ChongbaiCount);
    PROTO_OPTIONAL(std::int32_t, leitaiRank, LeitaiRank);
    PROTO_MESSAGE(XiongbarankS2C);
};

// Reply list `tuhaoranks`: one row of the recharge board.
struct TuhaorankS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, rank, Rank);
    PROTO_OPTIONAL(std::int32_t, chongbaiCount, ChongbaiCount);
    PROTO_OPTIONAL(std::int32_t, bishiCount, BishiCount);
    PROTO_OPTIONAL(std::int32_t, vipLevel, VipLevel);
    PROTO_MESSAGE(TuhaorankS2C);
};

// Reply part `rankopt`: the user ids worshipped and despised today on each board, as
// JSON arrays. `lianshen_chongbai` is the server's spelling.
struct RankoptS2C {
    PROTO_OPTIONAL(std::string, levelChongbai, LevelChongbai);
    PROTO_OPTIONAL(std::string, leitaiChongbai, LeitaiChongbai);
    PROTO_OPTIONAL(std::string, tuhaoChongbai, TuhaoChongbai);
    PROTO_OPTIONAL(std::string, lianshenChongbai, LianshenChongbai);
    PROTO_OPTIONAL(std::string, tuhaoBishi, TuhaoBishi);
    PROTO_OPTIONAL(std::int32_t, isHide, IsHide);
    PROTO_MESSAGE(RankoptS2C);
};

}  // namespace msg
