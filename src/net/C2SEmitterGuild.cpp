// Builders of the guild: list, joining and leaving, members, the leader's
// tools, hall, temple and shop, guild chat, red packets and the guild war.
#include <cstdint>
#include <string>

#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"

namespace net {

namespace {

// Builds the guild requests, from listing and joining through leadership, buildings, shop, chat
// and red packets to the guild war, and sends each through sendMessage. Many of them share the
// banghuiInfo part, filling only the fields their handler needs and leaving the others at their
// defaults. Applications and purchases have parts of their own, built by withShenqing and withBuy.
// Requests with an empty envelope name no guild at all, so nothing in their data says which guild
// is meant.
msg::VossaC2SProto withInfo(msg::BanghuiInfoC2S info) {
    return {.banghuiInfo = std::move(info)};
}

msg::VossaC2SProto withShenqing(msg::BanghuiShenqingC2S shenqing) {
    return {.banghuiShenqing = shenqing};
}

// Used by both shop purchases. The row id does not say which goods list it belongs to; the handler
// does.
msg::VossaC2SProto withBuy(std::int32_t goodsRowId) {
    return {.banghuiBuy = msg::BanghuiBuy{.xid = goodsRowId}};
}

}  // namespace

void C2SEmitter::getBanghuiInitInfo() {
    sendMessage(REQ_GetBanghuiInitHandler, {});
}

void C2SEmitter::getBanghuiList() {
    sendMessage(REQ_GetBanghuiListHandler, {});
}

void C2SEmitter::getBanghuiDetail(std::int32_t guildId) {
    sendMessage(REQ_GetBanghuiInfoHandler, withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId}));
}

// No guild id is set, because the guild is only being founded. The initializers name iconId before
// banghuiName since C++ requires the order in which the struct declares its fields.
void C2SEmitter::banghuiChuanjian(const std::string& name, std::int32_t emblemId) {
    sendMessage(REQ_BanghuiChuangjianHandler,
                withInfo(msg::BanghuiInfoC2S{.iconId = emblemId, .banghuiName = name}));
}

void C2SEmitter::shenQingBanghui(std::int32_t guildId) {
    sendMessage(REQ_JoinBanghuiHandler, withShenqing(msg::BanghuiShenqingC2S{.banghuiId = guildId}));
}

// Sends the same data as shenQingBanghui, the guild id alone, so the cancel handler is what makes
// it a withdrawal.
void C2SEmitter::quxiaoShenqingBanghui(std::int32_t guildId) {
    sendMessage(REQ_JoinCancelBanghuiHandler, withShenqing(msg::BanghuiShenqingC2S{.banghuiId = guildId}));
}

void C2SEmitter::tuichuBanghui(std::int32_t guildId) {
    sendMessage(REQ_QuitBanghuiHandler, withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId}));
}

// The only request here besides the password change that carries a password; it is passed on
// exactly as given.
void C2SEmitter::jiesanBanghui(std::int32_t guildId, const std::string& password) {
    sendMessage(REQ_BanghuiJiesanHandler,
                withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId, .password = password}));
}

void C2SEmitter::getBanghuiChengyuanList(std::int32_t guildId) {
    sendMessage(REQ_GetBanghuiPersonHandler, withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId}));
}

void C2SEmitter::getBanghuishenqingPersionList(std::int32_t guildId) {
    sendMessage(REQ_GetBanghuiShenqingHandler, withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId}));
}

// Accepting and refusing share one handler, so the accept field alone decides: 1 here, 0 in
// jujueBanghuiShenqing. The applicant comes first and the guild second, both as 32-bit integers
// that could be swapped unnoticed.
void C2SEmitter::tongyiBanghuiShenqing(std::int32_t applicantUserId, std::int32_t guildId) {
    sendMessage(
        REQ_BanghuiShenqingHandleHandler,
        withShenqing(msg::BanghuiShenqingC2S{.accept = 1, .userId = applicantUserId, .banghuiId = guildId}));
}

// Sets accept to 0 explicitly, so the refusal is visible in the code and does not depend on the
// field's default.
void C2SEmitter::jujueBanghuiShenqing(std::int32_t applicantUserId, std::int32_t guildId) {
    sendMessage(
        REQ_BanghuiShenqingHandleHandler,
        withShenqing(msg::BanghuiShenqingC2S{.accept = 0, .userId = applicantUserId, .banghuiId = guildId}));
}

// Names only the member to remove, in a part of its own; unlike the requests on applications, it
// sends no guild id.
void C2SEmitter::tichuBanghuiChengyuan(std::int32_t memberUserId) {
    sendMessage(REQ_DeleteBanghuiChengyuanHandler,
                {.banghuiTiren = msg::BanghuiTirenC2S{.userId = memberUserId}});
}

// The old password goes into password and the new one into newpassword. Both parameters are
// strings, so exchanging them would compile and send the new one as the current one.
void C2SEmitter::changeBanghuiPassWord(std::int32_t guildId, const std::string& oldPassword,
                                       const std::string& newPassword) {
    sendMessage(REQ_ChangeBanghuiPasswordHandler,
                withInfo(msg::BanghuiInfoC2S{
                    .banghuiId = guildId, .password = oldPassword, .newpassword = newPassword}));
}

// Shares its part with changeBanghuiXuanyan but fills gonggao where that one fills xuanyan;
// handler and field must match.
void C2SEmitter::changeBanghuiGonggao(std::int32_t guildId, const std::string& notice) {
    sendMessage(REQ_ChangeBanghuiGonggaoHandler,
                withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId, .gonggao = notice}));
}

void C2SEmitter::changeBanghuiXuanyan(std::int32_t guildId, const std::string& declaration) {
    sendMessage(REQ_ChangeBanghuiXuanyanHandler,
                withInfo(msg::BanghuiInfoC2S{.banghuiId = guildId, .xuanyan = declaration}));
}

void C2SEmitter::getBanghuiDatingInfo() {
    sendMessage(REQ_GetBanghuiDatingHandler, {});
}

// The id selects a donation row, and no amount is sent with it.
void C2SEmitter::jiansheDating(std::int32_t donationRowId) {
    sendMessage(REQ_JiansheBanghuiDatingHandler,
                {.banghuiJianshe = msg::BanghuiJianshe{.xid = donationRowId}});
}

// Hall, temple and shop each have their own upgrade handler, and all three requests are empty:
// neither a target level nor a price is sent.
void C2SEmitter::levelupBanghuiDating() {
    sendMessage(REQ_LvupBanghuiDating, {});
}

void C2SEmitter::getGuangongmiaoInfo() {
    sendMessage(REQ_GetBanghuiMiaoHandler, {});
}

void C2SEmitter::canbaiGuangongmiao() {
    sendMessage(REQ_CanbaiBanghiuMiaoHandler, {});
}

void C2SEmitter::levelupBanghuiGuangongmiao() {
    sendMessage(REQ_LvupBanghuiMiaoHandler, {});
}

void C2SEmitter::getShangchengInfo() {
    sendMessage(REQ_GetBanghuiShopHandler, {});
}

// Differs from buyBanghuishangcheng_daoju only in the handler. Row 3 sent here and row 3 sent
// there produce the same envelope.
void C2SEmitter::buyBanghuishangcheng_zhenpin(std::int32_t goodsRowId) {
    sendMessage(REQ_BuyBanghuiZhenpinHandler, withBuy(goodsRowId));
}

void C2SEmitter::buyBanghuishangcheng_daoju(std::int32_t goodsRowId) {
    sendMessage(REQ_BuyBanghuiItemHandler, withBuy(goodsRowId));
}

void C2SEmitter::levelupBanghuiShangcheng() {
    sendMessage(REQ_LvupBanghuiShopHandler, {});
}

// The caller chooses the busy flag, which goes to sendMessage as its third argument and is not
// part of the message data. refreshBanghuiChatInfo does the same.
void C2SEmitter::initBanghuiChatInfo(bool busy) {
    sendMessage(REQ_BanghuiFirstChatHandler, {}, busy);
}

void C2SEmitter::refreshBanghuiChatInfo(bool busy) {
    sendMessage(REQ_BanghuiRefreshChatHandler, {}, busy);
}

// Leaves out the third argument, so sending a line uses the default that sendMessage declares.
void C2SEmitter::sendBanghuiChatInfo(const std::string& line) {
    sendMessage(REQ_BanghuiActionChatHandler, {.banghuiChat = msg::BanghuiChatC2S{.info = line}});
}

void C2SEmitter::openBanghuiHongbaoList() {
    sendMessage(REQ_BanghuiRedPacketListHandler, {});
}

// Reuses the guild info part for the packet id alone; banghuiId stays at its default.
void C2SEmitter::LingquBanghuiHongbaoList(std::int32_t redPacketId) {
    sendMessage(REQ_BanghuiRedPacketGetHandler, withInfo(msg::BanghuiInfoC2S{.redPacketId = redPacketId}));
}

void C2SEmitter::BaomingBanghuiList() {
    sendMessage(REQ_banghuiBaomingListHandler, {});
}

// Sends the Baoming handler, while banghuichengyuanBaoming sends the Canzhan one. Both are empty,
// so the handler is all that separates the two sign-ups.
void C2SEmitter::banghuizhanBanghuiBaoming() {
    sendMessage(REQ_banghuiBaomingHandler, {});
}

void C2SEmitter::banghuichengyuanBaoming() {
    sendMessage(REQ_banghuiCanzhanHandler, {});
}

// Three score requests sit side by side, for the battle list, the detail list and the result list.
// Each has an empty envelope, so a mistaken handler would not show in the data.
void C2SEmitter::banghuizhanJifenList() {
    sendMessage(REQ_banghuiBattleListHandler, {});
}

void C2SEmitter::banghuiJifenDetail() {
    sendMessage(REQ_banghuiDetailListHandler, {});
}

void C2SEmitter::banghuizhanResultJifenList() {
    sendMessage(REQ_BanghuiResultListHandler, {});
}

void C2SEmitter::HuoquBanghuizhanJiangli() {
    sendMessage(REQ_banghuiGetRewardHandler, {});
}

}  // namespace net
