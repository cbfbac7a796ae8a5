/*
 * Keeps a sorted list of the mails to show and rebuilds it lazily. A merge of mail records in the
 * store only marks the list stale and fires MailUpdate_SN; the work is done by the next mailList
 * call, which filters, keys and sorts. The count of new mails is read straight from the reply
 * extras and does not depend on the list.
 */
#include "models/MailModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MailVO.h"
#include "models/MailViewData.h"

namespace models {

namespace {

// A mail id's integer digits (ids are 64-bit numbers held as reals), never
// an exponent form.
std::string idText(double id) {
    // NaN and the infinities have no digits to print, so they sort as "0".
    if (!std::isfinite(id)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", id);
    return text;
}

}  // namespace

MailModel::MailModel() = default;

MailModel::~MailModel() {
    stopListening();
}

void MailModel::onGameInitComplete() {
    // A store reset drops its listeners; adding one already held changes nothing.
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &MailModel::onArrayVoOP);
    listening_ = true;
}

void MailModel::stopListening() {
    if (!listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &MailModel::onArrayVoOP);
    listening_ = false;
}

void MailModel::destory() {
    stopListening();
    MailUpdate_SN.removeAll();
    list_.clear();
    built_ = false;
    stale_ = false;
    BaseModel::destory();
}

void MailModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != std::type_index(typeid(gamevo::MailVO))) return;
    // Stale comes before the signal: a listener that calls mailList from it must not get the old
    // list.
    stale_ = true;
    MailUpdate_SN.dispatch();
}

MailModel::MailList& MailModel::mailList() {
    if (built_ && !stale_) return list_;
    list_.clear();
    std::vector<std::pair<std::string, std::shared_ptr<MailViewData>>> keyed;
    for (const auto& vo : gamevo::GameVOManager::getInstance().mails()) {
        if (vo->modifyType() <= 0) continue;
        keyed.emplace_back(idText(vo->id()), std::make_shared<MailViewData>(vo));
    }
    // Each id text is made once, before the sort; mails with equal texts stay in store order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [id, mail] : keyed) list_.push_back(std::move(mail));
    built_ = true;
    stale_ = false;
    return list_;
}

int MailModel::checkIfHasNewMail() {
    const auto extras = gamevo::GameVOManager::getInstance().extrdata();
    return extras ? extras->mailCount() : 0;
}

}  // namespace models
