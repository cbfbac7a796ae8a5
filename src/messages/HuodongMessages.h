// The timed events: the request parts of the event list, the operations requests and
// the points shop, and the reply parts of stamina and worship, event switches and details.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `huodong`: the event-list query, tagged with the channel platform. No
// builder sets `version`.
struct HuodongC2S {
    PROTO_OPTIONAL(std::string, platname, Platname);
    PROTO_OPTIONAL(std::string, version, Version);
    PROTO_MESSAGE(HuodongC2S);
};

// Request part `yunying`: gift codes, level-race and recharge rewards, the card flip
// and the collection event, one field per request. Pages read the sent values back.
struct YunYingC2S {
    PROTO_OPTIONAL(std::string, cdkey, Cdkey);
    PROTO_OPTIONAL(std::int32_t, lvHuodongRewardId, LvHuodongRewardId);
    PROTO_OPTIONAL(std::int32_t, payHuodongRewardId, PayHuodongRewardId);
    PROTO_OPTIONAL(std::int32_t, choukaHuodongOrder, ChoukaHuodongOrder);
    PROTO_OPTIONAL(std::int32_t, collectId, CollectId);
    PROTO_MESSAGE(YunYingC2S);
};

// Request part `jifenShangChengInfo`: one points-shop purchase.
struct JifenShangChengInfoC2S {
    PROTO_OPTIONAL(std::int32_t, scId, ScId);
    PROTO_MESSAGE(JifenShangChengInfoC2S);
};

// Reply part `huodong`: today's stamina claims and the worship event's progress. The
// claim counts' wire names begin with `linqu`, as the server spells them.
struct HuodongS2C {
    PROTO_OPTIONAL(std::int32_t, linquNoonCount, LinquNoonCount);
    PROTO_OPTIONAL(std::int32_t, linquAfternoonCount, LinquAfternoonCount);
    PROTO_OPTIONAL(std::int32_t, canbaiXid, CanbaiXid);
    PROTO_OPTIONAL(std::int32_t, canbaiDay, CanbaiDay);
    PROTO_OPTIONAL(proto::UInt64, canbaiTime, CanbaiTime);
    PROTO_MESSAGE(HuodongS2C);
};

// Reply list `huodongswitchs`: one event switch with its time window, keyed by `id`.
struct HuodongswitchS2C {
    PROTO_OPTIONAL(proto::UInt64, startTime, StartTime);
    PROTO_OPTIONAL(proto::UInt64, endTime, EndTime);
    PROTO_OPTIONAL(std::int32_t, huodongFlag, HuodongFlag);
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_MESSAGE(HuodongswitchS2C);
};

// Reply part `huodongdetail`: the player's progress in the level race, the recharge,
// bet, wheel, card-flip and scratch-card events and the collection fill-ups.
struct HuodongdetailS2C {
    PROTO_OPTIONAL(std::int32_t, levelStart, LevelStart);
    PROTO_OPTIONAL(std::int32_t, levelCur, LevelCur);
    PROTO_OPTIONAL(std::string, levelRewardList, LevelRewardList);
    PROTO_OPTIONAL(std::int32_t, chongzhiStart, ChongzhiStart);
    PROTO_OPTIONAL(std::string, chongzhiRewardList, ChongzhiRewardList);
    PROTO_OPTIONAL(std::int32_t, chongzhiCur, ChongzhiCur);
    PROTO_OPTIONAL(std::int32_t, labaTimes, LabaTimes);
    PROTO_OPTIONAL(std::int32_t, labaRewardsCash, LabaRewardsCash);
    PROTO_OPTIONAL(std::int32_t, zhuanpanRewardid, ZhuanpanRewardid);
    PROTO_OPTIONAL(std::int32_t, zhuanpanCost, ZhuanpanCost);
    PROTO_OPTIONAL(std::string, choukaData, ChoukaData);
    PROTO_OPTIONAL(std::int32_t, choukaCost, ChoukaCost);
    PROTO_OPTIONAL(std::int32_t, choukaAllCost, ChoukaAllCost);
    PROTO_OPTIONAL(std::int32_t, collectSupplyNum, CollectSupplyNum);
    PROTO_OPTIONAL(std::string, guagualeJiangci, GuagualeJiangci);
    PROTO_OPTIONAL(std::string, guagualeReward, GuagualeReward);
    PROTO_OPTIONAL(std::int32_t, guagualeCount, GuagualeCount);
    PROTO_MESSAGE(HuodongdetailS2C);
};

}  // namespace msg
