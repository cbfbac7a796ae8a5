// Daily tasks, the growth plan, server notices and comrade recruitment: the
// request parts of their claims and the reply parts of their state.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `serverNotice`: the zone whose notices are fetched.
struct ServerNoticeC2S {
    PROTO_OPTIONAL(std::int32_t, zoneId, ZoneId);
    PROTO_MESSAGE(ServerNoticeC2S);
};

// Request part `lingqu`: the growth-plan tier claimed.
struct LingquJihua {
    PROTO_REQUIRED(std::int32_t, jihuaXid);
    PROTO_MESSAGE(LingquJihua);
};

// Request part `dailyTaskReward`: the daily-task chest claimed.
struct DailyTaskRewardC2S {
    PROTO_OPTIONAL(std::int32_t, rewardXid, RewardXid);
    PROTO_MESSAGE(DailyTaskRewardC2S);
};

// Request part `promoterReward`: a comrade-recruitment reward claim (kind 1 level,
// 2 recharge; the reward row; the comrade's user id).
struct PromoterRewardC2S {
    PROTO_OPTIONAL(std::int32_t, rewardType, RewardType);
    PROTO_OPTIONAL(std::int32_t, rewardXid, RewardXid);
    PROTO_OPTIONAL(std::int32_t, rewardPromoterUserid, RewardPromoterUserid);
    PROTO_MESSAGE(PromoterRewardC2S);
};

// Request part `promoterInfo`: the invite code typed, trimmed.
struct PromoterInfoC2S {
    PROTO_OPTIONAL(std::string, cdkey, Cdkey);
    PROTO_MESSAGE(PromoterInfoC2S);
};

// Reply part `dailyquest`: claimed chests and task progress, as JSON texts.
struct DailyquestS2C {
    PROTO_OPTIONAL(std::string, baoxiangLingqu, BaoxiangLingqu);
    PROTO_OPTIONAL(std::string, renwuDetail, RenwuDetail);
    PROTO_MESSAGE(DailyquestS2C);
};

// Reply part `chengzhang`: the growth plan.
struct ChengzhangS2C {
    PROTO_OPTIONAL(std::int32_t, hasGoumai, HasGoumai);
    PROTO_OPTIONAL(std::string, lingquMsg, LingquMsg);
    PROTO_MESSAGE(ChengzhangS2C);
};

// Reply list element `tongzhis`: one server notice, keyed by `id`.
struct TongzhiS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::string, args, Args);
    PROTO_OPTIONAL(std::string, specialDesc, SpecialDesc);
    PROTO_MESSAGE(TongzhiS2C);
};

// Reply part `zhanyou`: the comrade-recruitment record.
struct ZhanyouS2C {
    PROTO_OPTIONAL(std::int32_t, friendUid, FriendUid);
    PROTO_OPTIONAL(std::string, friendName, FriendName);
    PROTO_OPTIONAL(std::string, friendCode, FriendCode);
    PROTO_OPTIONAL(std::int32_t, hasRewards, HasRewards);
    PROTO_OPTIONAL(std::string, levelRewards, LevelRewards);
    PROTO_OPTIONAL(std::string, chongzhiRewards, ChongzhiRewards);
    PROTO_MESSAGE(ZhanyouS2C);
};

}  // namespace msg
