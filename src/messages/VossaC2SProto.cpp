/*
 * Numbers the fields of the request envelope and turns a filled envelope into bytes. A builder
 * sets the header and the parts it needs, then calls `write()`, which hands the whole struct to
 * the shared encoder.
 */
#include "messages/VossaC2SProto.h"

#include "proto/FieldTable.h"

namespace msg {

// Entries stand in ascending number, not in member order: `huodongVersion` is declared beside the
// header fields but is number 59. Number 47 is not used, so the numbers cannot be derived from an
// entry's position. `friend_` needs the `_AS` form because its member name differs from the field
// name `friend`. A part numbers its own fields separately: a group buy is envelope field 18 with
// the offer id as field 1 inside it.
PROTO_TABLE(VossaC2SProto, PROTO_FIELD(1, "protoId", protoId), PROTO_FIELD(2, "req", req),
            PROTO_FIELD(3, "authkey", authkey), PROTO_FIELD(4, "userId", userId),
            PROTO_FIELD(5, "accountId", accountId), PROTO_FIELD(6, "account", account),
            PROTO_FIELD(7, "userInfo", userInfo), PROTO_FIELD(8, "nvpu", nvpu),
            PROTO_FIELD(9, "cards", cards), PROTO_FIELD(10, "items", items),
            PROTO_FIELD(11, "xuanxiu", xuanxiu), PROTO_FIELD(12, "equip", equip),
            PROTO_FIELD(13, "libao", libao), PROTO_FIELD(14, "buzhen", buzhen),
            PROTO_FIELD(15, "cardLevelup", cardLevelup), PROTO_FIELD(16, "copy", copy),
            PROTO_FIELD_AS(17, "friend", friend_, "friend"), PROTO_FIELD(18, "tuangou", tuangou),
            PROTO_FIELD(19, "leitai", leitai), PROTO_FIELD(20, "pet", pet), PROTO_FIELD(21, "skill", skill),
            PROTO_FIELD(22, "rob", rob), PROTO_FIELD(23, "bonus", bonus),
            PROTO_FIELD(24, "serverNotice", serverNotice), PROTO_FIELD(25, "maoxian", maoxian),
            PROTO_FIELD(26, "yinDao", yinDao), PROTO_FIELD(27, "copyBox", copyBox),
            PROTO_FIELD(28, "copyStory", copyStory), PROTO_FIELD(29, "tujian", tujian),
            PROTO_FIELD(30, "yunying", yunying), PROTO_FIELD(31, "clearCopyCount", clearCopyCount),
            PROTO_FIELD(32, "lingqu", lingqu), PROTO_FIELD(33, "chat", chat),
            PROTO_FIELD(34, "mailSend", mailSend), PROTO_FIELD(35, "mailHandle", mailHandle),
            PROTO_FIELD(36, "lianhua", lianhua), PROTO_FIELD(37, "buySth", buySth),
            PROTO_FIELD(38, "boss", boss), PROTO_FIELD(39, "cb", cb), PROTO_FIELD(40, "monvta", monvta),
            PROTO_FIELD(41, "shengwang", shengwang), PROTO_FIELD(42, "xilian", xilian),
            PROTO_FIELD(43, "serverKuang", serverKuang), PROTO_FIELD(44, "userKuang", userKuang),
            PROTO_FIELD(45, "qiyuan", qiyuan), PROTO_FIELD(46, "cardChange", cardChange),
            PROTO_FIELD(48, "banghuiInfo", banghuiInfo), PROTO_FIELD(49, "huodong", huodong),
            PROTO_FIELD(50, "banghuiShenqing", banghuiShenqing),
            PROTO_FIELD(51, "banghuiTiren", banghuiTiren), PROTO_FIELD(52, "banghuiBuy", banghuiBuy),
            PROTO_FIELD(53, "banghuiJianshe", banghuiJianshe), PROTO_FIELD(54, "banghuiChat", banghuiChat),
            PROTO_FIELD(55, "dailyTaskReward", dailyTaskReward),
            PROTO_FIELD(56, "promoterReward", promoterReward), PROTO_FIELD(57, "promoterInfo", promoterInfo),
            PROTO_FIELD(58, "jifenShangChengInfo", jifenShangChengInfo),
            PROTO_FIELD(59, "huodongVersion", huodongVersion))

proto::Bytes VossaC2SProto::write() const {
    // Works on the members as they are at the call and stores no result, so parts assigned
    // afterwards need another `write()`.
    return proto::encode(*this);
}

}  // namespace msg
