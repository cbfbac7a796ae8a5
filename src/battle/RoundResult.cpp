/*
 * Turns a battle record into rounds that the replay steps through with two cursors, one over the
 * rounds in RoundList and one over the ticks in RoundResult. Both cursors start at -1, so
 * goNextRound comes before curRound, and goNextTick before the first skill is read. Malformed
 * lists are reported as BattleDataError while loading, so the getters work on lists that are
 * already parsed.
 */
#include "battle/RoundResult.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/BattleDataError.h"
#include "battle/BattleNumber.h"
#include "gamevo/RoundresultVO.h"
#include "runtime/JsonValue.h"

namespace battle {

namespace {

std::vector<std::int32_t> tickList(const gamevo::Text& text, const std::string& what) {
    if (!text) throw BattleDataError(what + " is missing");
    const rt::JsonParseResult parsed = rt::parseJson(*text);
    if (!parsed || !parsed.value->is_array()) throw BattleDataError(what + " is not a JSON list: " + *text);
    std::vector<std::int32_t> ids;
    ids.reserve(parsed.value->size());
    for (const rt::Json& entry : *parsed.value) {
        const auto n = rt::looseNumber(entry);
        // An entry with no numeric reading is stored as 0 rather than skipped, so the entries
        // after it keep their tick index.
        ids.push_back(n ? toInt32(*n) : 0);
    }
    return ids;
}

std::int32_t entryAt(const std::vector<std::int32_t>& list, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return 0;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

RoundResult& RoundResult::initFromVo(const gamevo::RoundresultVO& vo) {
    const std::string name = "round " + std::to_string(vo.id());
    id = vo.id();
    card1Id = vo.card1Id();
    card2Id = vo.card2Id();
    winnerId = vo.winId();
    finalXueliang1 = vo.card1CurXueliang();
    finalXueliang2 = vo.card2CurXueling();
    card1RoundSkill = tickList(vo.card1Fire(), name + ": card1Fire");
    card2RoundSkill = tickList(vo.card2Fire(), name + ": card2Fire");
    // The longer list sets the number of ticks: with 3 and 5 entries there are 5, and entryAt
    // gives 0 for the shorter list at ticks 3 and 4.
    attcackLength = static_cast<std::int32_t>(std::max(card1RoundSkill.size(), card2RoundSkill.size()));
    tick_ = -1;
    debugList.reset();
    if (vo.debug() && !vo.debug()->empty()) {
        const rt::JsonParseResult parsed = rt::parseJson(*vo.debug());
        if (!parsed) throw BattleDataError(name + ": debug is not JSON: " + *vo.debug());
        // Valid JSON that is not a list leaves debugList without a value, while an empty list
        // gives it an empty vector.
        if (parsed.value->is_array()) {
            debugList.emplace();
            for (const rt::Json& entry : *parsed.value)
                debugList->push_back(entry.is_string() ? entry.get<std::string>() : rt::dumpJson(entry));
        }
    }
    return *this;
}

std::int32_t RoundResult::getCurSkill_1() const {
    return entryAt(card1RoundSkill, tick_);
}

std::int32_t RoundResult::getCurSkill_2() const {
    return entryAt(card2RoundSkill, tick_);
}

void RoundResult::setStartAttackDir(std::int32_t dir) {
    if (dirSet_) return;
    startDir_ = dir;
    dirSet_ = true;
}

void RoundList::initByVoArray(const std::vector<std::shared_ptr<gamevo::RoundresultVO>>& records) {
    std::vector<RoundResult> built;
    built.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i]) throw BattleDataError("round entry " + std::to_string(i) + " is empty");
        built.emplace_back().initFromVo(*records[i]);
    }
    // The new rounds replace the old ones after every record has loaded, so a throw above leaves
    // rounds_ and cursor_ as they were.
    rounds_ = std::move(built);
    cursor_ = -1;
}

RoundResult& RoundList::curRound() {
    if (cursor_ < 0 || cursor_ >= static_cast<std::int64_t>(rounds_.size()))
        throw std::out_of_range("no round at cursor " + std::to_string(cursor_));
    return rounds_[static_cast<std::size_t>(cursor_)];
}

}  // namespace battle
