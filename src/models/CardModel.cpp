/*
 * Keeps the player's cards as a sorted list and an id map, and writes into the card records which
 * equipment and skills they carry. A merge of cards only marks both views stale; the next access
 * through cardDataArray or cardDataDic rebuilds them together. The slots are filled once at start
 * from the pieces and skills, and afterwards updateCardEquip and updateCardSkill move single
 * entries. The level functions work on the experience table and change no card.
 */
#include "models/CardModel.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/SkillVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/EquipModel.h"
#include "models/UserModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

std::shared_ptr<gamevo::CardVO> liveCard(double id) {
    // Written as a negation so that NaN is refused along with 0 and negative ids, which stand for
    // no card.
    if (!(id > 0)) return nullptr;
    auto card = store().getCardVOByid(id);
    // A record with a negative modifyType counts as deleted even while the store still holds it.
    if (!card || card->modifyType() < 0) return nullptr;
    return card;
}

// Writes the slot of the piece's type; a type without a slot changes nothing.
bool setEquipSlot(gamevo::CardVO& card, std::string_view type, std::int32_t value) {
    if (type == EquipModel::TP_Wuqi)
        card.setWuqiId(value);
    else if (type == EquipModel::TP_Yishan)
        card.setYishanId(value);
    else if (type == EquipModel::TP_Shoushi)
        card.setShoushiId(value);
    else
        return false;
    return true;
}

// Only positions 1 to 3 exist; for any other the card stays unchanged and false tells the caller
// to send no update.
bool setSkillSlot(gamevo::CardVO& card, std::int32_t posId, std::int32_t value) {
    switch (posId) {
        case 1:
            card.setSkillId1(value);
            return true;
        case 2:
            card.setSkillId2(value);
            return true;
        case 3:
            card.setSkillId3(value);
            return true;
        default:
            return false;
    }
}

// The card's weight in the display order: each criterion outweighs all below it.
int sortScore(const CardData& a, const CardData& b) {
    const auto ra = a.cardXml();
    const auto rb = b.cardXml();
    const bool aJinhua = ra && ra->tag == "jinhua";
    const bool bJinhua = rb && rb->tag == "jinhua";
    const bool aNvpu = ra && ra->tag == "nvpu";
    const bool bNvpu = rb && rb->tag == "nvpu";
    // A card without a table row compares as star 0 and carries neither tag.
    const int aStar = ra ? ra->star : 0;
    const int bStar = rb ? rb->star : 0;
    int score = 0;
    // A positive score puts a first. A "jinhua" card against one without the tag scores at most
    // -10000 + 1000 + 100 + 10 + 1 = -8889, so it goes behind whatever the other criteria say.
    if (aJinhua != bJinhua) score += aJinhua ? -10000 : 10000;
    if (aNvpu != bNvpu) score += aNvpu ? -1000 : 1000;
    if (aStar != bStar) score += aStar > bStar ? 100 : -100;
    if (a.level() != b.level()) score += a.level() > b.level() ? 10 : -10;
    if (a.xid != b.xid) score += a.xid < b.xid ? 1 : -1;
    return score;
}

}  // namespace

CardModel::~CardModel() {
    stopListening();
}

void CardModel::stopListening() {
    if (listening_) store().arrayVoOP_SN.remove(this, &CardModel::onArrayVoOP);
    listening_ = false;
}

void CardModel::onGameInitComplete() {
    // Done before listening starts, from the pieces and skills the store holds at that moment.
    fillSlots();
    store().arrayVoOP_SN.add(this, &CardModel::onArrayVoOP);
    listening_ = true;
}

void CardModel::destory() {
    stopListening();
    cardArrayChange_SN.removeAll();
    cards_.clear();
    dic_.clear();
    cacheVoArray.clear();
    cacheCardData.reset();
    BaseModel::destory();
}

void CardModel::fillSlots() {
    for (const auto& piece : store().equips()) {
        if (!(piece->cardId() > 0) || piece->modifyType() < 0) continue;
        const auto card = liveCard(piece->cardId());
        const auto row = XMLDataManager::getEquipById(piece->xid());
        // The piece names its card, and this writes the reverse link from card to piece.
        if (card && row) setEquipSlot(*card, row->type, piece->id());
    }
    // A deleted skill holds no position, as a deleted piece holds no slot.
    for (const auto& skill : store().skills()) {
        if (!(skill->cardId() > 0) || skill->modifyType() < 0) continue;
        if (const auto card = liveCard(skill->cardId())) setSkillSlot(*card, skill->posId(), skill->id());
    }
}

void CardModel::onArrayVoOP(std::type_index type,
                            const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::CardVO)) return;
    // Holds the records of the latest card merge only; getNewCardVoByXid searches just these, so
    // it has to be called before the next merge replaces them.
    cacheVoArray.clear();
    cacheVoArray.reserve(touched.size());
    for (const auto& record : touched)
        if (auto card = std::dynamic_pointer_cast<gamevo::CardVO>(record))
            cacheVoArray.push_back(std::move(card));
    // Set before the dispatch, so a listener that asks for the cards at once gets the rebuilt
    // list.
    stale_ = true;
    cardArrayChange_SN.dispatch(CardArrayChange);
}

void CardModel::rebuild() {
    cards_.clear();
    dic_.clear();
    for (const auto& record : store().cards()) {
        if (record->modifyType() < 0) continue;
        auto card = std::make_shared<CardData>();
        card->cid = record->id();
        card->cardVo = record;
        card->xid = record->xid();
        // The list and the map share one CardData object, so a change made through either is seen
        // in both.
        cards_.push_back(card);
        dic_[card->cid] = std::move(card);
    }
    // Cards with a score of 0 keep the store's order.
    std::stable_sort(cards_.begin(), cards_.end(),
                     [](const auto& a, const auto& b) { return sortScore(*a, *b) > 0; });
    stale_ = false;
}

const CardModel::CardList& CardModel::cardDataArray() {
    // Callers get a reference to the member, whose contents change at the next rebuild; a CardData
    // held by shared pointer outlives that, but is then no longer the one in the list.
    if (stale_) rebuild();
    return cards_;
}

const CardModel::CardDic& CardModel::cardDataDic() {
    if (stale_) rebuild();
    return dic_;
}

std::shared_ptr<CardData> CardModel::getCardDataById(double id) {
    const auto& dic = cardDataDic();
    const auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second;
}

std::int32_t CardModel::cardsNum() {
    return static_cast<std::int32_t>(cardDataArray().size());
}

bool CardModel::couldAddMoreCard() {
    const UserModel* user = lightmvc::Context::getInjectInstance<UserModel>();
    // False without a user model, and also when the count has just reached the limit.
    return user && cardsNum() < user->chikashu();
}

std::shared_ptr<gamevo::CardVO> CardModel::getNewCardVoByXid(std::int32_t xid) const {
    for (const auto& record : cacheVoArray)
        if (record->xid() == xid) return record;
    return nullptr;
}

void CardModel::updateCardEquip(std::int32_t equipId, double newCardId, double oldCardId) {
    const auto piece = store().getEquipVOByid(equipId);
    if (!piece) return;
    const auto row = XMLDataManager::getEquipById(piece->xid());
    if (!row) return;
    // The old card is emptied before the new one is filled. If both ids name the same card, its
    // slot ends up with the piece; the other order would leave -1 there.
    if (const auto old = liveCard(oldCardId); old && setEquipSlot(*old, row->type, -1))
        old->update_SN.dispatch();
    if (const auto card = liveCard(newCardId); card && setEquipSlot(*card, row->type, equipId))
        card->update_SN.dispatch();
}

void CardModel::updateCardSkill(const gamevo::SkillVO& before, const gamevo::SkillVO& after) {
    // The caller must pass the skill's state from before the change separately, since its old card
    // and position are needed to empty the slot. Moving a skill from position 1 to 3 on one card
    // clears slot 1, fills slot 3 and fires update_SN twice.
    if (const auto old = liveCard(before.cardId()); old && setSkillSlot(*old, before.posId(), -1))
        old->update_SN.dispatch();
    if (const auto card = liveCard(after.cardId()); card && setSkillSlot(*card, after.posId(), after.id()))
        card->update_SN.dispatch();
}

// Gives the level a card would reach with the added experience, without changing the card. At
// level 5 with 30 experience, a gain of 200 and costs of 100 and 150, the 230 pays for level 5,
// the remaining 130 falls short of 150, and the result is 6.
std::int32_t CardModel::computeLevel(const CardData& card, std::int32_t added) {
    const auto row = card.cardXml();
    std::int32_t level = card.level();
    if (!row) return level;
    // Summed as a real: a huge gain must not wrap round.
    double remaining = static_cast<double>(added) + card.exp();
    while (remaining > 0 && level < row->lv_max) {
        const auto levelRow = XMLDataManager::getKapai_expById(level);
        // A missing level row ends the climb at the level reached so far.
        if (!levelRow) break;
        const int cost = xmldata::kapaiExpOfStar(*levelRow, row->star);
        if (remaining < cost) break;
        remaining -= cost;
        ++level;
    }
    return level;
}

// Splits a total counted from level 1 into a level and the experience within it. With costs of 100
// and 150, a total of 120 gives level 2 with 20, and exactly 100 gives level 2 with 0.
CardModel::LevelExp CardModel::calculateObjectFromExp(std::int32_t total, std::int32_t star,
                                                      const xmldata::Node_kapai& row) {
    LevelExp result;
    // A real number, so adding up many levels cannot overflow an integer.
    double sum = 0;
    bool found = false;
    // Rows run from id 1 without gaps; the walk stops at the first missing one.
    for (std::int32_t level = 1;; ++level) {
        const auto levelRow = XMLDataManager::getKapai_expById(level);
        if (!levelRow) break;
        const double before = sum;
        sum += xmldata::kapaiExpOfStar(*levelRow, star);
        if (total < sum) {
            result.level = level;
            result.currentExp = static_cast<std::int32_t>(total - before);
            found = true;
            break;
        }
    }
    // Reached when the total exceeds the whole table or lands above the cap. The result is then
    // the cap level with its full cost as current experience, and any surplus is dropped.
    if (!found || result.level > row.lv_max) {
        const auto capRow = XMLDataManager::getKapai_expById(row.lv_max);
        result.level = row.lv_max;
        result.currentExp = capRow ? xmldata::kapaiExpOfStar(*capRow, star) : 0;
    }
    return result;
}

// Compares base_card rather than the kind, so two different kinds with the same base count as the
// same card. Ids without a live card or table row are passed over, so empty places never clash.
bool CardModel::checkHasSameCard(const LineUp& lineUp) {
    std::unordered_set<int> bases;
    for (const auto& [cardId, slot] : lineUp) {
        const auto card = liveCard(cardId);
        if (!card) continue;
        const auto row = XMLDataManager::getKapaiById(card->xid());
        if (row && !bases.insert(row->base_card).second) return true;
    }
    return false;
}

std::vector<std::shared_ptr<const xmldata::Node_jinhua>> CardModel::getJinhuaXmlData() {
    // Returns a copy of the list, so the caller may reorder or filter it; the rows themselves stay
    // shared and constant.
    return *XMLDataManager::Node_jinhuaArray;
}

}  // namespace models
