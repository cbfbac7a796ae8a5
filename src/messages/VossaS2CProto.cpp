/*
 * Ties each member of the reply envelope to its wire number and wire name in one table. Numbers 1
 * to 5 are the header fields, and 6 to 74 are the parts, each a single message or a list of
 * messages. The parts' own fields are laid out in tables of their own, such as the one of
 * XuanxiuS2C, so this table stays one level deep. Table-driven code goes by these rows, while
 * write() is a separate path that does not consult them.
 */
#include "messages/VossaS2CProto.h"

#include "proto/FieldTable.h"

namespace msg {

// The numbers run from 1 to 74 without a gap and follow the order of the members in the struct. A
// number is an agreement with the server: rows may be moved in the source, but a changed or reused
// number would put a part into the wrong member. The middle argument is the wire name and differs
// from the member only in retCode, timeStamp and timeStart. The two draw states have rows of their
// own, 12 for xuanxiu and 37 for newxuanxiu.
PROTO_TABLE(
    VossaS2CProto, PROTO_FIELD(1, "rce", rce), PROTO_FIELD(2, "ret_code", retCode),
    PROTO_FIELD(3, "extr", extr), PROTO_FIELD(4, "time_stamp", timeStamp),
    PROTO_FIELD(5, "time_start", timeStart), PROTO_FIELD(6, "user", user), PROTO_FIELD(7, "nvpu", nvpu),
    PROTO_FIELD(8, "cards", cards), PROTO_FIELD(9, "usertree", usertree), PROTO_FIELD(10, "rewards", rewards),
    PROTO_FIELD(11, "items", items), PROTO_FIELD(12, "xuanxiu", xuanxiu), PROTO_FIELD(13, "equips", equips),
    PROTO_FIELD(14, "chuzhen", chuzhen), PROTO_FIELD(15, "tuangou", tuangou),
    PROTO_FIELD(16, "battle", battle), PROTO_FIELD(17, "battlekapais", battlekapais),
    PROTO_FIELD(18, "roundresults", roundresults), PROTO_FIELD(19, "copys", copys),
    PROTO_FIELD(20, "leitai", leitai), PROTO_FIELD(21, "leitaipersions", leitaipersions),
    PROTO_FIELD(22, "friends", friends), PROTO_FIELD(23, "tongzhis", tongzhis),
    PROTO_FIELD(24, "bonus", bonus), PROTO_FIELD(25, "skills", skills),
    PROTO_FIELD(26, "lueduopersions", lueduopersions), PROTO_FIELD(27, "maoxians", maoxians),
    PROTO_FIELD(28, "pets", pets), PROTO_FIELD(29, "yunshi", yunshi), PROTO_FIELD(30, "huodong", huodong),
    PROTO_FIELD(31, "copyboxs", copyboxs), PROTO_FIELD(32, "extrdata", extrdata),
    PROTO_FIELD(33, "cardcounts", cardcounts), PROTO_FIELD(34, "tujians", tujians),
    PROTO_FIELD(35, "chengzhang", chengzhang), PROTO_FIELD(36, "chats", chats),
    PROTO_FIELD(37, "newxuanxiu", newxuanxiu), PROTO_FIELD(38, "shenmishangdian", shenmishangdian),
    PROTO_FIELD(39, "bosspaimingpersions", bosspaimingpersions),
    PROTO_FIELD(40, "bosstiaozhans", bosstiaozhans), PROTO_FIELD(41, "dengjiranks", dengjiranks),
    PROTO_FIELD(42, "lianshengranks", lianshengranks), PROTO_FIELD(43, "xiongbaranks", xiongbaranks),
    PROTO_FIELD(44, "tuhaoranks", tuhaoranks), PROTO_FIELD(45, "rankopt", rankopt),
    PROTO_FIELD(46, "monv", monv), PROTO_FIELD(47, "monvpersions", monvpersions),
    PROTO_FIELD(48, "limitbuy", limitbuy), PROTO_FIELD(49, "qiyuan", qiyuan),
    PROTO_FIELD(50, "xitongkuangs", xitongkuangs), PROTO_FIELD(51, "xitongkuangperson", xitongkuangperson),
    PROTO_FIELD(52, "jinkuanglogs", jinkuanglogs), PROTO_FIELD(53, "jinkuang", jinkuang),
    PROTO_FIELD(54, "gonghui", gonghui), PROTO_FIELD(55, "banghuiliebiaos", banghuiliebiaos),
    PROTO_FIELD(56, "banghuixiangqing", banghuixiangqing),
    PROTO_FIELD(57, "banghuiselfdata", banghuiselfdata), PROTO_FIELD(58, "huodongswitchs", huodongswitchs),
    PROTO_FIELD(59, "huodongdetail", huodongdetail), PROTO_FIELD(60, "shengqingpersions", shengqingpersions),
    PROTO_FIELD(61, "banghuipersions", banghuipersions), PROTO_FIELD(62, "dailyquest", dailyquest),
    PROTO_FIELD(63, "banghuichats", banghuichats), PROTO_FIELD(64, "cdkey", cdkey),
    PROTO_FIELD(65, "jinyan", jinyan), PROTO_FIELD(66, "mails", mails), PROTO_FIELD(67, "zhanyou", zhanyou),
    PROTO_FIELD(68, "baomingbanghuis", baomingbanghuis),
    PROTO_FIELD(69, "banghuizhanjifens", banghuizhanjifens),
    PROTO_FIELD(70, "banghuizhandetails", banghuizhandetails), PROTO_FIELD(71, "gerenzhanjis", gerenzhanjis),
    PROTO_FIELD(72, "chongzhijilus", chongzhijilus), PROTO_FIELD(73, "lingqujilus", lingqujilus),
    PROTO_FIELD(74, "hongbaos", hongbaos))

proto::Bytes VossaS2CProto::write() const {
    // No member is read, so a filled envelope and a fresh one give the same result; the table is
    // needed to get the content out.
    return {};
}

}  // namespace msg
