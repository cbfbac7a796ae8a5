// Items, gift packs, chests and gift codes: the request parts that name an item,
// a gift pack or a chest, and the reply parts of what the player holds or received.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request list element `items`: the item operand of a sale, use, purchase or compose.
struct ItemC2S {
    PROTO_REQUIRED(std::int32_t, xid);
    PROTO_REQUIRED(std::int32_t, num);
    PROTO_MESSAGE(ItemC2S);
};

// Request part `libao`: exactly one of the three gift-pack ids of a claim.
struct LibaoC2S {
    PROTO_OPTIONAL(std::int32_t, dengluId, DengluId);
    PROTO_OPTIONAL(std::int32_t, shengjiId, ShengjiId);
    PROTO_OPTIONAL(std::int32_t, chongzhiId, ChongzhiId);
    PROTO_MESSAGE(LibaoC2S);
};

// Request part `bonus`: the item id of the chest to open.
struct BonusC2S {
    PROTO_OPTIONAL(std::int32_t, bonusXid, BonusXid);
    PROTO_MESSAGE(BonusC2S);
};

// Reply list element `items`: the count the player holds of one item, keyed by `xid`.
struct ItemS2C {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, num, Num);
    PROTO_MESSAGE(ItemS2C);
};

// Reply part `rewards`: the login, level-up and recharge gift packs still claimable.
struct RewardsS2C {
    PROTO_OPTIONAL(std::string, loginRewards, LoginRewards);
    PROTO_OPTIONAL(std::string, levelupRewards, LevelupRewards);
    PROTO_OPTIONAL(std::string, chongzhiRewards, ChongzhiRewards);
    PROTO_MESSAGE(RewardsS2C);
};

// Reply part `bonus`: what an opened chest gave.
struct BonusS2C {
    PROTO_OPTIONAL(std::string, rewardType, RewardType);
    PROTO_OPTIONAL(std::int32_t, rewardXid, RewardXid);
    PROTO_MESSAGE(BonusS2C);
};

// Reply part `cdkey`: what a redeemed gift code gave.
struct CdkeyS2C {
    PROTO_OPTIONAL(std::string, rewards, Rewards);
    PROTO_OPTIONAL(std::string, name, Name);
    PROTO_MESSAGE(CdkeyS2C);
};

}  // namespace msg
