// Builders of the game start, player state, maid, gift packs, items, group
// buy, growth plan, server notices, shops, daily tasks and recruitment.
#include <cstdint>
#include <optional>
#include <string>

#include "global/KWBaseData.h"
#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"

namespace net {

namespace {

// Converts player, gift pack, item, shop, task and recruitment actions into one request each, sent
// through sendMessage. Most data is a single row or item id placed in the part its handler uses.
// Two methods choose at run time: nvpuOperation decides whether its part is present, and
// harvestLibao picks both field and handler by the kind of pack. RequstNotice also reads the
// global server id, so that value must be set before it is called.
msg::VossaC2SProto withItem(std::int32_t xid, std::int32_t num) {
    return {.items = {msg::ItemC2S{.xid = xid, .num = num}}};
}

}  // namespace

// Paying with cash adds the nvpu part with costCash 1; otherwise the envelope has no nvpu part at
// all, rather than one with costCash 0. Both branches spell out the type because a conditional
// expression cannot take bare braces.
void C2SEmitter::nvpuOperation(std::string_view handler, bool payWithCash) {
    sendMessage(handler,
                payWithCash ? msg::VossaC2SProto{.nvpu = msg::NvPuC2S{.costCash = 1}} : msg::VossaC2SProto{});
}

void C2SEmitter::harverstYaoqianshu() {
    sendMessage(REQ_YaoqianHarvest, {});
}

// The kind selects one of three id fields together with its handler. Kind Type_LevelUp with row 3
// sends shengjiId 3 to the Shengji handler and leaves the other two ids unset. A kind that matches
// none of the three sends nothing, and the caller is not told.
void C2SEmitter::harvestLibao(std::string_view kind, std::int32_t rowId) {
    msg::VossaC2SProto envelope;
    // emplace creates the part inside the envelope and returns a reference to it. The id must be
    // written through that reference before the envelope is moved, and the reference must not be
    // used afterwards.
    msg::LibaoC2S& libao = envelope.libao.emplace();
    // The comparison is by text, not by address, so a kind built at run time matches as well as
    // the constant does.
    if (kind == Type_Denglu) {
        libao.dengluId = rowId;
        sendMessage(REQ_LoginPackHandler, std::move(envelope));
    } else if (kind == Type_LevelUp) {
        libao.shengjiId = rowId;
        sendMessage(REQ_ShengjiLibaoHandler, std::move(envelope));
    } else if (kind == Type_Chongzhi) {
        libao.chongzhiId = rowId;
        sendMessage(REQ_ChongzhiLibaoHandler, std::move(envelope));
    }
}

void C2SEmitter::lingquAllDenglu() {
    sendMessage(REQ_OnekeyDengluLibaoHandler, {});
}

void C2SEmitter::lingquAllDengji() {
    sendMessage(REQ_OnekeyShengjiLibaoHandler, {});
}

void C2SEmitter::getVipDalyReward() {
    sendMessage(REQ_GetVipRewardHandler, {});
}

void C2SEmitter::sellItem(std::int32_t itemId, std::int32_t count) {
    sendMessage(REQ_ItemSellHandler, withItem(itemId, count));
}

void C2SEmitter::useItem(std::int32_t itemId, std::int32_t count) {
    sendMessage(REQ_ItemUseHandler, withItem(itemId, count));
}

// Same item and count as useItem, but sent to the handler for opening this pack.
void C2SEmitter::useShenmiLibao(std::int32_t itemId, std::int32_t count) {
    sendMessage(REQ_OpenShenmiBonusHandler, withItem(itemId, count));
}

// The count is fixed at 1, so buying several takes several calls.
void C2SEmitter::buyItem(std::int32_t itemId) {
    sendMessage(REQ_ItemBuyHandler, withItem(itemId, 1));
}

// Puts the chest id into the bonus part instead of the items list and sends no count.
void C2SEmitter::OpenBox(std::int32_t chestItemId) {
    sendMessage(REQ_OpenBonusHandler, {.bonus = msg::BonusC2S{.bonusXid = chestItemId}});
}

void C2SEmitter::RefreshTuangou() {
    sendMessage(REQ_GetTuangouHandler, {});
}

void C2SEmitter::BuyTuangou(std::int32_t offerId) {
    sendMessage(REQ_BuyTuangouHandler, {.tuangou = msg::TuangouC2S{.id = offerId}});
}

// Passes false as the third argument, the place where other methods pass their busy flag.
// refreshQizhi and RequstNotice do the same.
void C2SEmitter::refreshYongqi() {
    sendMessage(REQ_GetYongqiHandler, {}, false);
}

void C2SEmitter::buyYongyi() {
    sendMessage(REQ_BuYongqiHandler, {});
}

void C2SEmitter::refreshQizhi() {
    sendMessage(REQ_GetUserFlagHandler, {}, false);
}

void C2SEmitter::skipTutorial() {
    sendMessage(REQ_SkipYindaoHandler, {});
}

void C2SEmitter::buyChengzhangjihua() {
    sendMessage(REQ_BuyChengzhangJihuaHandler, {});
}

void C2SEmitter::lingquChengzhangReward(std::int32_t planRowId) {
    sendMessage(REQ_LingquChengzhangJihuaHandler, {.lingqu = msg::LingquJihua{.jihuaXid = planRowId}});
}

// Reads serverId at the moment of the call and passes it through idNumber to fill zoneId, so a
// later change of server affects the next request only.
void C2SEmitter::RequstNotice() {
    sendMessage(REQ_GetServerNoticeHandler,
                {.serverNotice =
                     msg::ServerNoticeC2S{.zoneId = request_texts::idNumber(global::KWBaseData::serverId)}},
                false);
}

void C2SEmitter::getShengmiShangdianData() {
    sendMessage(REQ_ShenmiGetHandler, {});
}

void C2SEmitter::refreshShenmiShangdian() {
    sendMessage(REQ_ShengmiRefreshHandler, {});
}

void C2SEmitter::buyShenmiShangdianItem(std::int32_t goodsRowId) {
    sendMessage(REQ_BuyShenmiItemHandler, {.buySth = msg::BuySthC2S{.xid = goodsRowId}});
}

// Uses the shengwang part and its buyXid field, whereas buyShenmiShangdianItem puts its row into
// buySth.
void C2SEmitter::shengwangBuy(std::int32_t goodsRowId) {
    sendMessage(REQ_ShengwangBuyHandler, {.shengwang = msg::ShengWangC2S{.buyXid = goodsRowId}});
}

void C2SEmitter::lingquDailyTask(std::int32_t rewardRowId) {
    sendMessage(REQ_DailyTaskRewardLinquHandler,
                {.dailyTaskReward = msg::DailyTaskRewardC2S{.rewardXid = rewardRowId}});
}

void C2SEmitter::getZhanyouInitData(bool busy) {
    sendMessage(REQ_GetDataHandler, {}, busy);
}

void C2SEmitter::zhaomuZhanyou(const std::string& inviteCode) {
    sendMessage(REQ_ZhanyouZhaomuCdkeyHandler, {.promoterInfo = msg::PromoterInfoC2S{.cdkey = inviteCode}});
}

void C2SEmitter::getZhanyouRewardInfo() {
    sendMessage(REQ_GetPromoterRewardListHandler, {});
}

// The reward is named by kind and row together, plus the comrade it concerns. All three are 32-bit
// integers, so keep the order kind, row, user.
void C2SEmitter::linquZhanyouJiangli(std::int32_t rewardKind, std::int32_t rewardRowId,
                                     std::int32_t comradeUserId) {
    sendMessage(
        REQ_GetPromoterRewardHandler,
        {.promoterReward = msg::PromoterRewardC2S{
             .rewardType = rewardKind, .rewardXid = rewardRowId, .rewardPromoterUserid = comradeUserId}});
}

}  // namespace net
