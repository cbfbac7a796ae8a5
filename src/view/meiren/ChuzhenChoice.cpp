/*
 * Turns a chosen card and a slot number into a line-up request. The work is done on a copied slot
 * map, so the line-up model is only read here.
 */
#include "view/meiren/ChuzhenChoice.h"

#include <algorithm>
#include <string>

#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenRequest.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"

namespace view::chuzhen {

std::int32_t openSlots() {
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    // An allowance of 20 with a cap of 15 gives 15; with no user model the result is 0, which
    // leaves no slot open.
    return user ? std::min(user->MaxChuzhenNum(), models::ChuzhenModel::MaxChuzhenNum) : 0;
}

bool holds(const models::ChuzhenModel::SlotObject& snapshot, const models::CardData& card) {
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&card](const auto& slot) { return slot.second && slot.second->cid == card.cid; });
}

models::ChuzhenModel::SlotObject snapshot() {
    auto* lineUp = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    return lineUp ? lineUp->getChuzhenObj() : models::ChuzhenModel::SlotObject{};
}

bool sendChoice(models::ChuzhenModel::SlotObject slots, const std::shared_ptr<models::CardData>& chosen,
                std::int32_t posId) {
    if (!chosen) return false;
    // Clearing the old slot first keeps a moved card from standing twice: {1: A, 3: B} with B
    // chosen for slot 1 becomes {1: B}.
    for (auto it = slots.begin(); it != slots.end();) {
        if (it->second && it->second->cid == chosen->cid)
            it = slots.erase(it);
        else
            ++it;
    }
    slots[std::to_string(posId)] = chosen;
    models::CardModel::LineUp members;
    const std::int32_t open = openSlots();
    // Slots are looked up by number, so members come out in ascending slot order whatever the
    // order of the string keys.
    for (std::int32_t s = 1; s <= open; ++s)
        if (const auto it = slots.find(std::to_string(s)); it != slots.end() && it->second)
            members.emplace_back(it->second->cid, s);
    if (models::CardModel::checkHasSameCard(members)) {
        global::Util::flow(models::ChuzhenRequest::SameCardTip);
        return false;
    }
    net::C2SEmitter::BuzhenCardV2(net::request_texts::lineupText(members));
    return true;
}

}  // namespace view::chuzhen
