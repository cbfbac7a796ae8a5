/*
 * Feeds the notice ticker from the store and from a fixed table list, and keeps the notice poll
 * running. A merge of notices only sets needFresh and fires modelUpdata_SN; the store is read at
 * the next broadDataArray call, so several merges in between cost one pass. While the ticker runs,
 * the server clock drives onSecond, which sends the requests. The store and reply listeners live
 * from onGameInitComplete to destory, independently of that clock.
 */
#include "models/BroadMessageModel.h"

#include <algorithm>
#include <string>

#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/TongzhiVO.h"
#include "lightmvc/Context.h"
#include "models/ChatModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "util/SwitchManager.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemRules.h"

namespace models {

BroadMessageModel::BroadMessageModel() = default;

BroadMessageModel::~BroadMessageModel() {
    stopTimeTick();
    stopListening();
}

void BroadMessageModel::stopListening() {
    // Both destory and the destructor come through here; the flag makes the second call do
    // nothing.
    if (!listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &BroadMessageModel::onArrayVoOP);
    net::S2CHanlder::instance().Opt_Message_SN.remove(this, &BroadMessageModel::onReply);
    listening_ = false;
}

void BroadMessageModel::onGameInitComplete() {
    if (listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &BroadMessageModel::onArrayVoOP);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &BroadMessageModel::onReply);
    listening_ = true;
}

void BroadMessageModel::destory() {
    stopTimeTick();
    stopListening();
    BaseModel::destory();
}

BroadMessageModel::Queue& BroadMessageModel::broadDataArray() {
    if (!needFresh) return queue_;
    needFresh = false;
    for (const auto& vo : gamevo::GameVOManager::getInstance().tongzhis()) {
        const auto& notice = static_cast<const gamevo::TongzhiVO&>(*vo);
        const double id = notice.id();
        const bool remembered =
            std::find(rememberedIds_.begin(), rememberedIds_.end(), id) != rememberedIds_.end();
        // A repeatable id gets past this test but is still remembered below, so it takes up places
        // in the short history like any other.
        if (remembered && id != CanRepeatId) continue;
        // A notice that yields no data is not remembered, so the next refresh tries it again.
        auto data = TongzhiData::make(notice.xid(), id, notice.args().value_or("[]"));
        if (!data) continue;
        rememberedIds_.push_back(id);
        if (rememberedIds_.size() > static_cast<std::size_t>(MaxMessageNum))
            rememberedIds_.erase(rememberedIds_.begin());
        queue_.push_back(std::move(data));
    }
    // Entries still waiting from earlier refreshes are sorted along with the new ones. As text,
    // type 10 comes before type 2.
    std::stable_sort(queue_.begin(), queue_.end(), [](const auto& a, const auto& b) {
        return std::to_string(a->type) < std::to_string(b->type);
    });
    return queue_;
}

void BroadMessageModel::setFadeData() {
    if (!queue_.empty()) return;
    // The switch is read once; the ids collected then serve every later refill.
    if (!fixedCollected_) {
        fixedIds_ = xmldata::fixedNoticeIds(*xmldata::XMLDataManager::Node_xitonggonggaoArray,
                                            util::SwitchManager::getInstance().Switch_Fuliyuanbao);
        fixedCollected_ = true;
    }
    // Pushed straight into the queue, the fixed notices never enter the remembered ids and can
    // return at each refill.
    for (const int xid : fixedIds_)
        if (auto data = TongzhiData::make(xid, CanRepeatId, "[]")) queue_.push_back(std::move(data));
    modelUpdata_SN.dispatch();
}

void BroadMessageModel::startTimeTick() {
    net::C2SEmitter::RequstNotice();
    // Reset before the early return, so starting again while running sends a request and restarts
    // the count without adding a second listener.
    counter_ = 0;
    if (clock_) return;
    // With no clock yet, clock_ stays null and a later start tries to attach again.
    clock_ = net::TimerModel::instance;
    if (clock_) clock_->secondTimer_SN.add(this, &BroadMessageModel::onSecond);
}

void BroadMessageModel::stopTimeTick() {
    counter_ = 0;
    // A clock destroyed meanwhile has dropped its listeners itself.
    if (clock_ && clock_ == net::TimerModel::instance)
        clock_->secondTimer_SN.remove(this, &BroadMessageModel::onSecond);
    clock_ = nullptr;
}

void BroadMessageModel::onSecond() {
    // The count goes up before the test, so the 120th tick sends and the next round starts from 0.
    if (++counter_ < UpdateTime) return;
    counter_ = 0;
    net::C2SEmitter::RequstNotice();
}

void BroadMessageModel::onArrayVoOP(std::type_index type,
                                    const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != typeid(gamevo::TongzhiVO)) return;
    needFresh = true;
    modelUpdata_SN.dispatch();
}

void BroadMessageModel::onReply(const std::string& handler, std::int32_t) {
    if (handler != net::C2SEmitter::REQ_GetServerNoticeHandler) return;
    auto* chat = lightmvc::Context::getInjectInstance<ChatModel>();
    if (!chat) return;
    const auto extras = gamevo::GameVOManager::getInstance().extrdata();
    // A missing extras record clears the mark.
    chat->hasNewChat = extras && extras->hasNewChat() != 0;
}

}  // namespace models
