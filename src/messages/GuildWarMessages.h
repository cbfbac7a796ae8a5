// The guild war's reply parts: the guilds signed up, the score board, the matches of
// the player's guild and the members' personal records.
#pragma once

#include "proto/Message.h"

namespace msg {

// Reply list `baomingbanghuis`: one guild signed up for the war, keyed by `bid`.
struct BaomingbanghuiS2C {
    PROTO_OPTIONAL(std::int32_t, bid, Bid);
    PROTO_OPTIONAL(std::int32_t, personNum, PersonNum);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, banghuiLevel, BanghuiLevel);
    PROTO_OPTIONAL(std::int32_t, banghuiIcon, BanghuiIcon);
    PROTO_OPTIONAL(std::string, huizhangName, HuizhangName);
    PROTO_OPTIONAL(std::int32_t, huizhangUid, HuizhangUid);
    PROTO_MESSAGE(BaomingbanghuiS2C);
};

// Reply list `banghuizhanjifens`: one guild on the war's score board, keyed by `bid`.
struct BanghuizhanjifenS2C {
    PROTO_OPTIONAL(std::int32_t, rank, Rank);
    PROTO_OPTIONAL(std::int32_t, jifen, Jifen);
    PROTO_OPTIONAL(std::int32_t, bid, Bid);
    PROTO_OPTIONAL(std::int32_t, personNum, PersonNum);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, banghuiLevel, BanghuiLevel);
    PROTO_OPTIONAL(std::int32_t, banghuiIcon, BanghuiIcon);
    PROTO_OPTIONAL(std::string, huizhangName, HuizhangName);
    PROTO_OPTIONAL(std::int32_t, huizhangUid, HuizhangUid);
    PROTO_MESSAGE(BanghuizhanjifenS2C);
};

// Reply list `banghuizhandetails`: one match of the player's guild, keyed by `tid`;
// `result` 0 not fought yet, 1 won, 2 lost.
struct BanghuizhandetailS2C {
    PROTO_OPTIONAL(std::int32_t, tid, Tid);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, order, Order);
    PROTO_OPTIONAL(std::int32_t, result, Result);
    PROTO_MESSAGE(BanghuizhandetailS2C);
};

// Reply list `gerenzhanjis`: one member's personal war record, keyed by `uid`. The
// wire name `total_demage` is the server's spelling.
struct GerenzhanjiS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, uname, Uname);
    PROTO_OPTIONAL(std::int32_t, killNum, KillNum);
    PROTO_OPTIONAL(std::int32_t, totalDemage, TotalDemage);
    PROTO_OPTIONAL(std::int32_t, lingjiangStatus, LingjiangStatus);
    PROTO_MESSAGE(GerenzhanjiS2C);
};

}  // namespace msg
