/*
 * Checks a line-up change locally, builds the request text and sends it only if the checks pass.
 * Two functions make the text and send nothing; the other two fetch the line-up model, pass in the
 * open slot count and send an accepted text. Putting a card in sends the whole resulting line-up,
 * while taking cards off sends just the members to remove; the flag given to the emitter tells the
 * two apart.
 */
#include "models/ChuzhenRequest.h"

#include <algorithm>
#include <string>

#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/ModelSupport.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"

namespace models {

namespace {

JudgeResult withText(std::string text) {
    JudgeResult result = pass();
    result.data = std::move(text);
    return result;
}

std::int32_t openSlotsNow() {
    const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
    // Without a user model 0 slots are open, so every placement is refused as out of range.
    return user ? std::min(user->MaxChuzhenNum(), ChuzhenModel::MaxChuzhenNum) : 0;
}

JudgeResult sendIfAccepted(JudgeResult result, bool takeOff) {
    // The cast throws unless the data holds a std::string, so an accepted result must come from
    // withText.
    if (result.success)
        net::C2SEmitter::BuzhenCardV2(std::any_cast<const std::string&>(result.data), takeOff);
    return result;
}

}  // namespace

JudgeResult ChuzhenRequest::buzhenText(ChuzhenModel& lineUp, std::int32_t openSlots, double cardId,
                                       std::int32_t slot) {
    openSlots = std::min(openSlots, ChuzhenModel::MaxChuzhenNum);
    if (slot < 1 || slot > openSlots) return refuse(JudgeResult::CD_OutOfRange);
    const auto record = gamevo::GameVOManager::getInstance().getCardVOByid(cardId);
    if (!record || record->modifyType() < 0) return refuse(JudgeResult::ERROR_DATA);

    ChuzhenModel::SlotObject slots = lineUp.getChuzhenObj();
    // The card leaves its old slot before it takes the new one, or it would stand twice. With card
    // 7 in slot 1 and card 9 in slot 3, placing 7 in 3 leaves slot 1 empty and drops 9.
    for (auto it = slots.begin(); it != slots.end();) {
        if (it->second->cid == cardId)
            it = slots.erase(it);
        else
            ++it;
    }
    auto chosen = std::make_shared<CardData>();
    chosen->initByCid(cardId);
    chosen->posId = slot;
    slots[std::to_string(slot)] = chosen;

    CardModel::LineUp members;
    // Counts up instead of walking the map, whose text keys put "10" before "2".
    for (std::int32_t s = 1; s <= openSlots; ++s)
        if (const auto it = slots.find(std::to_string(s)); it != slots.end())
            members.emplace_back(it->second->cid, s);
    if (CardModel::checkHasSameCard(members)) return refuse(0, SameCardTip);
    return withText(net::request_texts::lineupText(members));
}

JudgeResult ChuzhenRequest::xiexiaText(ChuzhenModel& lineUp, std::int32_t openSlots,
                                       const std::vector<double>& cardIds) {
    // Comes first so that a lone card gets the tip text; the count test below would refuse it too,
    // but with a code.
    if (cardIds.size() == 1 && !lineUp.couldXiexia()) return refuse(0, LastCardTip);
    if (!lineUp.couldXiexiaCardArray(cardIds)) return refuse(JudgeResult::CD_HasOverLimit);
    openSlots = std::min(openSlots, ChuzhenModel::MaxChuzhenNum);
    const ChuzhenModel::SlotObject slots = lineUp.getChuzhenObj();
    CardModel::LineUp members;
    for (std::int32_t s = 1; s <= openSlots; ++s) {
        const auto it = slots.find(std::to_string(s));
        if (it == slots.end()) continue;
        if (std::find(cardIds.begin(), cardIds.end(), it->second->cid) != cardIds.end())
            members.emplace_back(it->second->cid, s);
    }
    // Reached when none of the ids stands in an open slot, an empty list included.
    if (members.empty()) return refuse(JudgeResult::ERROR_DATA);
    return withText(net::request_texts::lineupText(members));
}

JudgeResult ChuzhenRequest::buzhen(double cardId, std::int32_t slot) {
    ChuzhenModel* lineUp = lightmvc::Context::getInjectInstance<ChuzhenModel>();
    if (!lineUp) return refuse(JudgeResult::ERROR_DATA);
    return sendIfAccepted(buzhenText(*lineUp, openSlotsNow(), cardId, slot), false);
}

JudgeResult ChuzhenRequest::xiexia(const std::vector<double>& cardIds) {
    ChuzhenModel* lineUp = lightmvc::Context::getInjectInstance<ChuzhenModel>();
    if (!lineUp) return refuse(JudgeResult::ERROR_DATA);
    return sendIfAccepted(xiexiaText(*lineUp, openSlotsNow(), cardIds), true);
}

}  // namespace models
