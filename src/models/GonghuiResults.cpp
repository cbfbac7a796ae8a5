// The texts and effects of the guild's result codes.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "global/Util.h"
#include "models/GonghuiModel.h"

namespace models {

GonghuiModel::ViewOps GonghuiModel::viewOps_;

void GonghuiModel::installViewOps(ViewOps ops) {
    viewOps_ = std::move(ops);
}

void GonghuiModel::dealWithErrorCode(std::int32_t code) {
    static const std::unordered_map<std::int32_t, std::string_view> texts = {
        {4001, "该帮会的申请人数已经超过上限"},
        {4002, "已经申请过此工会了"},
        {4003, "最多同时申请帮会数量"},
        {4004, "帮会已经解散了"},
        {4005, "不具有权限"},
        {4006, "指定帮会不存在"},
        {4008, "帮会成员已满"},
        {4009, "申请人已经加入其他帮会了"},
        {4010, "申请人已经取消申请了"},
        {4011, "你已经在帮会中了"},
        {4012, "没有帮会"},
        {4013, "您已经被踢出帮会了"},
        {4014, "帮会密码错误"},
        {4015, "成员已经不在帮会中了"},
        {4016, "申请人不在申请列表"},
        {4017, "指定物品不存在"},
        {4018, "兑换次数超过上限"},
        {4019, "个人贡献不足"},
        {4020, "帮会建设度不足"},
        {4021, "不具有权限"},
        {4022, "建筑已经升至最高等级"},
        {4023, "商城等级不足"},
        {4024, "今日已经捐献过了"},
        {4025, "今日已经参拜过了"},
        {4026, "参拜次数被抢光啦，下次早点来吧！"},
        {4027, "参拜时间错误"},
        {4028, "不能踢出自己"},
        {4029, "不能超过大厅等级"},
        {4030, "已经存在相同名字的帮会"},
        {4031, "帮会战报名需要帮会等级"},
        {4032, "帮会已经报名帮会战"},
        {4033, "你所在帮会尚未报名帮会战"},
        {4034, "您还没有擂台排名，不能出战"},
        {4035, "个人帮会战排名不符合要求,不能领取"},
        {4036, "帮会战奖励已领取"},
        {4037, "不在帮会战报名时间段"},
        {4038, "红包不存在"},
        {4039, "下次早点来吧，红包已经被抢光了"},
        {4040, "该红包已经领取过了"},
        {4041, "不能领取自己发放的红包"},
        {4042, "您已经出战帮会战"},
        {4043, "不在领奖时间段内"},
    };
    // Two texts name a limit of the data tables, read when the refusal comes:
    // too many open applications (4003) and a guild below the war's level (4031).
    if (code == 4003) {
        global::Util::flow(texts.at(code), MaxShenqingGonghuiNum());
    } else if (code == 4031) {
        global::Util::flow(texts.at(code), NeedBanghuiLevel_Banghuizhan());
    } else if (const auto it = texts.find(code); it != texts.end()) {
        global::Util::flow(it->second);
    } else if (code == CANNOT_CHAT) {
        if (viewOps_.chatBan) viewOps_.chatBan();
        return;
    }
    // The guild is gone or the player was expelled: the hub closes; the
    // other guild windows stay.
    if ((code == BANGHUI_JIESAN || code == BE_QUITED) && viewOps_.closeHub) viewOps_.closeHub();
}

}  // namespace models
