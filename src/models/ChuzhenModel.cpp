/*
 * Turns the JSON line-up text of the store's record into cards, cached until the text changes. The
 * text maps card ids to slots; the getters first check whether the cache is out of date and parse
 * if so, which is why even the take-off tests can trigger a parse. An update from the record marks
 * the cache stale, then tells the listeners. The sorted list and the id map are filled together
 * and share the same card objects.
 */
#include "models/ChuzhenModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "gamevo/CardVO.h"
#include "gamevo/ChuzhenVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "runtime/JsonValue.h"

namespace models {

namespace {

void logDataError(const std::string& what) {
    lightmvc::Context::getInsance().logger().error(ChuzhenModel::DataErrorLog, {what});
}

// A card id is written as its decimal digits; anything else names no card.
std::optional<double> cardIdOf(const std::string& name) {
    // Checked first because from_chars alone would also take forms such as "1e5" or "-3". Leading
    // zeros pass, so "07" and "7" both give 7; "0" is refused below.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    double id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size() || !(id > 0)) return std::nullopt;
    return id;
}

// The slot a member holds, read from a text or a number; a whole number from 1 to 15.
std::optional<std::int32_t> slotOf(const rt::Json& value) {
    const std::optional<double> slot = rt::looseNumber(value);
    // A NaN fails the whole-number test, as it equals nothing, and the bounds keep the cast below
    // exact: 3 passes, 3.5 and 16 do not.
    if (!slot || *slot != std::trunc(*slot) || *slot < 1 || *slot > ChuzhenModel::MaxChuzhenNum)
        return std::nullopt;
    return static_cast<std::int32_t>(*slot);
}

}  // namespace

ChuzhenModel::~ChuzhenModel() {
    stopListening();
}

void ChuzhenModel::stopListening() {
    if (chuzhen) chuzhen->update_SN.remove(this, &ChuzhenModel::onUpdate);
}

void ChuzhenModel::onGameInitComplete() {
    chuzhen = gamevo::GameVOManager::getInstance().chuzhen();
    if (chuzhen) chuzhen->update_SN.add(this, &ChuzhenModel::onUpdate);
    stale_ = true;
}

void ChuzhenModel::destory() {
    // Must come before the reset, since the listener is removed through the record pointer.
    stopListening();
    chuzhen.reset();
    cards_.clear();
    dic_.clear();
    BaseModel::destory();
}

void ChuzhenModel::onUpdate() {
    stale_ = true;
    modelUpdata_SN.dispatch();
}

bool ChuzhenModel::needsParse() const {
    // A record first filled after the init reply fires nothing, so the text is compared as well.
    return stale_ || (chuzhen && chuzhen->chuzhenData() != parsedText_);
}

void ChuzhenModel::parse() {
    cards_.clear();
    dic_.clear();
    // Settled before the early returns, so an unreadable text is logged once and not parsed again
    // on each read; the generation rises for such a parse too.
    stale_ = false;
    ++generation_;
    parsedText_ = chuzhen ? chuzhen->chuzhenData() : std::nullopt;
    if (!chuzhen || !chuzhen->chuzhenData()) return;
    const std::string& text = *chuzhen->chuzhenData();
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed.value || !parsed.value->is_object()) {
        logDataError(text);
        return;
    }
    const gamevo::GameVOManager& store = gamevo::GameVOManager::getInstance();
    for (const auto& [name, value] : parsed.value->items()) {
        const std::optional<double> id = cardIdOf(name);
        const std::optional<std::int32_t> slot = slotOf(value);
        // A name that is no id leaves the record null, so the test below stops before it
        // dereferences the id for the duplicate check.
        const auto record = id ? store.getCardVOByid(*id) : nullptr;
        // One bad member no longer spoils the whole line-up: it is logged and left out.
        if (!slot || !record || record->modifyType() < 0 || dic_.count(*id)) {
            logDataError(name);
            continue;
        }
        auto card = std::make_shared<CardData>();
        card->initByCid(*id);
        card->posId = *slot;
        cards_.push_back(card);
        dic_[*id] = std::move(card);
    }
    std::stable_sort(cards_.begin(), cards_.end(),
                     [](const auto& a, const auto& b) { return a->posId < b->posId; });
}

const ChuzhenModel::CardList& ChuzhenModel::getChuzhenCardDataArray() {
    if (needsParse()) parse();
    return cards_;
}

const ChuzhenModel::CardDic& ChuzhenModel::chuzhenDic() {
    if (needsParse()) parse();
    return dic_;
}

ChuzhenModel::SlotObject ChuzhenModel::getChuzhenObj() {
    SlotObject slots;
    // The cards are shared with the cached list, so an edit to a card shows there too, while an
    // edit to the map does not. If two cards hold one slot, the later in the list wins.
    for (const auto& card : getChuzhenCardDataArray()) slots[std::to_string(card->posId)] = card;
    return slots;
}

std::uint64_t ChuzhenModel::parseGeneration() {
    if (needsParse()) parse();
    return generation_;
}

bool ChuzhenModel::checkCardChuzhenStatus(const CardData& card) {
    return chuzhenDic().count(card.cid) > 0;
}

bool ChuzhenModel::couldXiexia() {
    return getChuzhenCardDataArray().size() > 1;
}

bool ChuzhenModel::couldXiexiaCardArray(const std::vector<double>& cardIds) {
    // Compares counts alone: with 3 cards deployed, a list of 2 passes and a list of 3 does not.
    return getChuzhenCardDataArray().size() > cardIds.size();
}

}  // namespace models
