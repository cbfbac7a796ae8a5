// Builders of friends, world chat, mail, the events with the travelling
// merchant, gift codes and the points shop.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "global/ChannelPlatform.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"
#include "runtime/JsonValue.h"

namespace net {

namespace {

// Assembles the requests for friends, chat, mail, events, gift codes and the points shop and
// passes them to sendMessage. Event actions mostly share the yunying part, each filling the one
// field that belongs to it, while those without a parameter send an empty envelope. handleMail is
// the exception to the direct path: it checks its id with fitsInt32 first and may send nothing.
// The part for friends is called friend_ because friend is a reserved word in C++.
msg::VossaC2SProto withFriend(msg::FriendC2S friendPart) {
    return {.friend_ = std::move(friendPart)};
}

msg::VossaC2SProto withYunying(msg::YunYingC2S yunying) {
    return {.yunying = std::move(yunying)};
}

bool fitsInt32(double value) {
    return std::trunc(value) == value && value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

void C2SEmitter::getRandomFriend() {
    sendMessage(REQ_GetFriendNameHandler, {});
}

// A friend is added by name but removed by user id, so the two requests fill different fields of
// the same part.
void C2SEmitter::addFriend(const std::string& playerName) {
    sendMessage(REQ_AddFriendHandler, withFriend(msg::FriendC2S{.name = playerName}));
}

void C2SEmitter::removeFriend(std::int32_t friendUserId) {
    sendMessage(REQ_DeleteFriendHandler, withFriend(msg::FriendC2S{.id = friendUserId}));
}

void C2SEmitter::sendYongqi(std::int32_t friendUserId) {
    sendMessage(REQ_AttachFriendHandler, withFriend(msg::FriendC2S{.id = friendUserId}));
}

void C2SEmitter::initChatInfo(bool busy) {
    sendMessage(REQ_FirstChatHandler, {}, busy);
}

void C2SEmitter::refreshChatInfo(bool busy) {
    sendMessage(REQ_RefreshChatHandler, {}, busy);
}

void C2SEmitter::sendChatInfo(const std::string& line) {
    sendMessage(REQ_ActionChatHandler, {.chat = msg::ChatC2S{.info = line}});
}

void C2SEmitter::getMailList() {
    sendMessage(REQ_GetMailHandler, {});
}

// The parameters run text, name, id, but the message declares id, name, text, and the initializers
// must follow the message. The first two parameters are both strings and could be swapped
// unnoticed.
void C2SEmitter::sendMail(const std::string& text, const std::string& receiverName,
                          std::int32_t receiverUserId) {
    sendMessage(REQ_SendMailHandler,
                {.mailSend = msg::MailSendC2S{
                     .receiveUserId = receiverUserId, .receiveUserName = receiverName, .vars = text}});
}

void C2SEmitter::handleMail(double mailId) {
    // Cutting the id to 32 bits would mark some other mail handled.
    if (!fitsInt32(mailId)) {
        // Logs the value as it arrived, before any narrowing, so the message shows the id that was
        // refused.
        lightmvc::Context::getInsance().logger().error(
            "HandleMailHandler not sent: mail id {0} does not fit the 32-bit mailId field",
            {rt::dumpJson(rt::jsonNumber(mailId))});
        // The caller gets no signal that the request was dropped; the log entry is the only trace.
        return;
    }
    // The cast relies on the check above, since converting a double outside the target range is
    // undefined behaviour. The status is fixed at 1.
    sendMessage(REQ_HandleMailHandler, {.mailHandle = msg::MailHandleC2S{
                                            .mailId = static_cast<std::int32_t>(mailId), .hanleStatus = 1}});
}

// Asks ChannelPlatform for the platform name on each call instead of storing it, so the request
// carries the name valid at that moment.
void C2SEmitter::requestHuodongInfo(bool busy) {
    sendMessage(REQ_GetHuodongListHandler,
                {.huodong = msg::HuodongC2S{.platname = global::ChannelPlatform::getOnlyPlatName()}}, busy);
}

void C2SEmitter::lingquHuodong() {
    sendMessage(REQ_Lingquhandler, {});
}

void C2SEmitter::canbai() {
    sendMessage(REQ_CanBaihandler, {});
}

void C2SEmitter::GetLevelReward_Huodong(std::int32_t rewardRowId) {
    sendMessage(REQ_OpenServerLvHandler, withYunying(msg::YunYingC2S{.lvHuodongRewardId = rewardRowId}));
}

void C2SEmitter::GetChongzhiReward_Huodong(std::int32_t rewardRowId) {
    sendMessage(REQ_OpenServerPayHandler, withYunying(msg::YunYingC2S{.payHuodongRewardId = rewardRowId}));
}

void C2SEmitter::caishenXiazhu() {
    sendMessage(REQ_CaishenRewardhandler, {});
}

void C2SEmitter::startHuodongZhuanpan() {
    sendMessage(REQ_ZhuanpanHandler, {});
}

// Names the position of one card; yijianChouka sends no position.
void C2SEmitter::choukaHuodong(std::int32_t cardPosition) {
    sendMessage(REQ_ChoukaHandler, withYunying(msg::YunYingC2S{.choukaHuodongOrder = cardPosition}));
}

void C2SEmitter::yijianChouka() {
    sendMessage(REQ_YijianChouka, {});
}

void C2SEmitter::huodongGuaguale() {
    sendMessage(REQ_GuagualeHandler, {});
}

// Sends the same collectId as shoujiDuihuanItem, so only the handler separates the two actions on
// a collection row.
void C2SEmitter::shoujiBuqiItem(std::int32_t collectionRowId) {
    sendMessage(REQ_ShoujiBuqi, withYunying(msg::YunYingC2S{.collectId = collectionRowId}));
}

void C2SEmitter::shoujiDuihuanItem(std::int32_t collectionRowId) {
    sendMessage(REQ_ShoujiDuihuan, withYunying(msg::YunYingC2S{.collectId = collectionRowId}));
}

// The code goes into the cdkey field of the yunying part and is sent without trimming or changing
// case.
void C2SEmitter::getNewCdKeyReward(const std::string& giftCode) {
    sendMessage(REQ_NEWCDKeyRewardHandler, withYunying(msg::YunYingC2S{.cdkey = giftCode}));
}

void C2SEmitter::jifenBuy(std::int32_t goodsRowId) {
    sendMessage(REQ_JifenShangChengHandler,
                {.jifenShangChengInfo = msg::JifenShangChengInfoC2S{.scId = goodsRowId}});
}

}  // namespace net
