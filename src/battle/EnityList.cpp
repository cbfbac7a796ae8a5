/*
 * Holds one side's cards and walks through them with a cursor that starts before the first card
 * and only moves forward.
 */
#include "battle/EnityList.h"

#include <utility>

#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"

namespace battle {

EnityList::EnityList(std::string name, std::int32_t user, bool gongji)
    : userName(std::move(name)), userId(user), isGongji(gongji) {}

void EnityList::addKapai(const gamevo::BattlekapaiVO& vo) {
    auto card = std::make_shared<BattleEnity>();
    // Runs before the card is appended, so a record that throws leaves the list unchanged.
    card->initFormVo(vo, isGongji);
    enityVect.push_back(std::move(card));
}

bool EnityList::couldBirth() const {
    // With three cards, cursor 2 is the last one: 2 + 1 >= 3 gives false.
    if (cursor_ + 1 >= static_cast<std::int64_t>(enityVect.size())) return false;
    return !cur_ || cur_->hasDie;
}

std::shared_ptr<BattleAction> EnityList::cardBirth() {
    ++cursor_;
    // Past the end the current card stays the last one that entered.
    if (cursor_ >= static_cast<std::int64_t>(enityVect.size())) return nullptr;
    cur_ = enityVect[static_cast<std::size_t>(cursor_)];
    return cur_->birth();
}

void EnityList::destory() {
    enityVect.clear();
    cur_.reset();
}

}  // namespace battle
