// World bosses: the request part shared by the boss operations, and the reply parts of the
// player's state per boss and of a boss's damage ranking.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `boss`: the boss, the boost kind, or the JSON list of every boss id.
struct BossC2S {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, guwuType, GuwuType);
    PROTO_OPTIONAL(std::string, xidList, XidList);
    PROTO_MESSAGE(BossC2S);
};

// Reply list element `bosstiaozhans`, keyed by `xid`: the player's state for one boss. Its two
// cooldown ends are server ms, spelt `tiaozhan_lenque` and `guwu_money_lengque` on the wire.
struct BosstiaozhanS2C {
    PROTO_OPTIONAL(std::string, teshuCards, TeshuCards);
    PROTO_OPTIONAL(proto::UInt64, tiaozhanLenque, TiaozhanLenque);
    PROTO_OPTIONAL(std::int32_t, curBossXueliang, CurBossXueliang);
    PROTO_OPTIONAL(std::int32_t, curAtkCount, CurAtkCount);
    PROTO_OPTIONAL(std::int32_t, curRank, CurRank);
    PROTO_OPTIONAL(proto::UInt64, guwuMoneyLengque, GuwuMoneyLengque);
    PROTO_OPTIONAL(std::int32_t, guwuMoneyCost, GuwuMoneyCost);
    PROTO_OPTIONAL(std::int32_t, guwuCashCost, GuwuCashCost);
    PROTO_OPTIONAL(double, hurtBuff, HurtBuff);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::string, playerHurts, PlayerHurts);
    PROTO_OPTIONAL(std::int32_t, rankJiangliId, RankJiangliId);
    PROTO_OPTIONAL(std::string, lastRank3, LastRank3);
    PROTO_OPTIONAL(std::string, lastKill, LastKill);
    PROTO_OPTIONAL(std::int32_t, curUserAtkXueliang, CurUserAtkXueliang);
    PROTO_OPTIONAL(std::int32_t, hasLingquJiangli, HasLingquJiangli);
    PROTO_OPTIONAL(std::int32_t, lastUserRank, LastUserRank);
    PROTO_OPTIONAL(std::int32_t, monsterId, MonsterId);
    PROTO_MESSAGE(BosstiaozhanS2C);
};

// Reply list element `bosspaimingpersions`, keyed by `uid`: one row of a damage ranking.
struct BosspaimingpersionS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, userRank, UserRank);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, atkXueliang, AtkXueliang);
    PROTO_MESSAGE(BosspaimingpersionS2C);
};

}  // namespace msg
